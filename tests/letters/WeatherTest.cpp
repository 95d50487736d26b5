// The weather of a stage on a pack hospital of two floors, headless: each
// weather shows its own floor pictures, rain and snow fall in front of the
// building at their offsets, only rain brings splashes and its looping
// sound; going back to clear leaves no texture reference and no sound source
// behind, and an id outside 0..2 is clear.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "TestPictures.h"
#include "data/kaXmlHandle.h"
#include "hgeParticleSystem.h"
#include "particles/kaParticles.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaObject.h"
#include "session/kaWeather.h"

namespace {

// Records what is played, as the floor tests' sound does, and which sources
// are still held.
class CountingSound : public RecordingSound {
 public:
  bool PlaySound(unsigned int& source, const std::wstring& fileName, bool loop,
                 bool keep) override {
    RecordingSound::PlaySound(source, fileName, loop, keep);
    live.insert(source);
    if (loop) looped.insert(fileName);
    return true;
  }
  bool Release(unsigned int& source) override {
    live.erase(source);
    source = 0;
    return true;
  }
  std::set<unsigned int> live;
  std::set<std::wstring> looped;
};

class WeatherTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    auto sound = std::make_unique<CountingSound>();
    counting_ = sound.get();
    sound_ = sound.get();
    InstallSoundForTest(std::move(sound));
  }

  static std::wstring FloorPicture(int hospital, int floor, int weather) {
    return L"Media\\Textures\\Hospitals\\hospital" + std::to_wstring(hospital + 1) + L"_piso" +
           std::to_wstring(floor) + L"_" + std::to_wstring(weather) + L".dds";
  }
  // The references of every texture the weather touches.
  static std::map<std::wstring, int> References(int hospital, int floors) {
    std::map<std::wstring, int> counts;
    std::vector<std::wstring> names = {L"Media\\Textures\\particles.dds"};
    for (int f = 0; f < floors; ++f) {
      for (int w = 0; w < 3; ++w) names.push_back(FloorPicture(hospital, f, w));
    }
    for (const std::wstring& name : names) {
      counts[name] = GetTextureManager()->GetTexture(name)->GetReferenceCount();
    }
    return counts;
  }

  CountingSound* counting_ = nullptr;
};

TEST_F(WeatherTest, ClearRainSnowClear) {
  constexpr int kHospital = 2;
  kaGame* game = LoadPackHospital(kHospital);
  ASSERT_EQ(game->GetFloorCount(), 2);
  ASSERT_EQ(game->GetWeather(), kaGame::kWeatherClear);
  const std::map<std::wstring, int> start = References(kHospital, 2);
  const std::set<unsigned int> sourcesAtStart = counting_->live;

  struct Step {
    int weather;
    const char* psi;  // the particles' file, or none
  };
  const Step steps[] = {{kaGame::kWeatherClear, nullptr},
                        {kaGame::kWeatherRain, "rain"},
                        {kaGame::kWeatherSnow, "snow"},
                        {kaGame::kWeatherClear, nullptr}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "weather " << step.weather);
    game->SetWeather(step.weather);
    EXPECT_EQ(game->GetWeather(), step.weather);
    for (int f = 0; f < 2; ++f) {
      const kaObject* picture = game->GetFloor(f)->GetBackground();
      EXPECT_EQ(picture->GetTextureEntry()->GetFileName(),
                FloorPicture(kHospital, f, step.weather));
      EXPECT_NE(picture->GetTextureEntry()->GetTexture(), 0u) << "the pack has it";
      EXPECT_EQ(picture->GetDisplayWidth(), 800.0f);
    }
    kaWeather* weather = game->GetWeatherObject();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->GetParticles() != nullptr, step.psi != nullptr);
    // Rain alone splashes on the ground floor and is heard, looping.
    const bool rain = step.weather == kaGame::kWeatherRain;
    EXPECT_EQ(game->GetFloor(0)->GetRainSplashes() != nullptr, rain);
    EXPECT_EQ(game->GetFloor(1)->GetRainSplashes(), nullptr);
    EXPECT_EQ(weather->GetRainSound() != 0, rain);
    EXPECT_EQ(counting_->live.count(weather->GetRainSound()) == 1, rain);
    if (kaParticles* particles = weather->GetParticles()) {
      // Fired above the top of the screen; stepped, it fills.
      EXPECT_EQ(particles->GetY(), -100.0f);
      EXPECT_TRUE(particles->IsActive());
      EXPECT_TRUE(particles->GetParticleSystem()->IsEmitting());
      for (int i = 0; i < 30; ++i) weather->Update(1.0f / 30.0f);
      EXPECT_GT(particles->GetParticleSystem()->GetParticlesAlive(), 10u);
    }
  }
  EXPECT_TRUE(counting_->looped.count(L"Media\\Audio\\RainLoop.ogg"));
  // Back to clear: the references and the sources as they were.
  EXPECT_EQ(References(kHospital, 2), start);
  EXPECT_EQ(counting_->live, sourcesAtStart);
}

TEST_F(WeatherTest, AnIdOutsideTheWeathersIsClear) {
  kaGame* game = LoadPackHospital(2);
  for (int id : {3, -1, 99}) {
    game->SetWeather(kaGame::kWeatherRain);
    game->SetWeather(id);
    EXPECT_EQ(game->GetWeather(), kaGame::kWeatherClear) << id;
    EXPECT_EQ(game->GetWeatherObject()->GetParticles(), nullptr);
    EXPECT_EQ(game->GetFloor(0)->GetRainSplashes(), nullptr);
    EXPECT_EQ(game->GetFloor(1)->GetBackground()->GetTextureEntry()->GetFileName(),
              FloorPicture(2, 1, 0));
  }
}

TEST_F(WeatherTest, TheDaysBringTheirWeather) {
  // The third hospital: rain on days 5 and 6, snow on day 8.
  const int expected[9] = {0, 0, 0, 0, 1, 1, 0, 2, 0};
  kaGame* game = LoadPackHospital(2);
  for (int stage = 1; stage <= 9; ++stage) {
    game->LoadStage(stage);
    EXPECT_EQ(game->GetWeather(), expected[stage - 1]) << stage;
  }
  // The same read from the hospital's element of levels.xml.
  std::unique_ptr<kaXmlHandle> levels = kaXmlHandle::Load(L"Media\\levels.xml");
  ASSERT_TRUE(levels && levels->EnterChild(L"HospitalObjectives") &&
              levels->EnterChild(L"Hospital3"));
  game->SetWeather(*levels, 8);
  EXPECT_EQ(game->GetWeather(), kaGame::kWeatherSnow);
}

TEST_F(WeatherTest, RainAndSnowDrawAtTheirOffsetsShiftedByTheCamera) {
  struct Case {
    int type;
    int count;
    kaWeather::Offset last;
  };
  const Case cases[] = {{kaWeather::kRain, 9, {-180.0f, -855.0f}},
                        {kaWeather::kSnow, 3, {-390.0f, -1060.0f}},
                        {kaWeather::kClear, 0, {0.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const kaWeather::OffsetRow row = kaWeather::GetOffsets(c.type);
    ASSERT_EQ(row.count, c.count);
    kaWeather weather;
    EXPECT_TRUE(weather.SetType(c.type));
    if (!c.count) {
      EXPECT_EQ(weather.GetParticles(), nullptr);
      continue;
    }
    EXPECT_EQ(row.offsets[c.count - 1].dx, c.last.dx);
    EXPECT_EQ(row.offsets[c.count - 1].dy, c.last.dy);
    // The last copy drawn sits at its offset, the camera's y taken off, and
    // on a wide screen as far to the right as the floors.
    for (int width : {800, 960}) {
      hge_->System_SetStateInt(hgeState::ScreenWidth, width);
      weather.Render(-300.0f);
      float dx = 0.0f, dy = 0.0f;
      weather.GetParticles()->GetParticleSystem()->GetTransposition(&dx, &dy);
      EXPECT_EQ(dx, c.last.dx + (width - 800) / 2) << width;
      EXPECT_EQ(dy, 300.0f + c.last.dy) << width;
    }
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
  }
}

TEST_F(WeatherTest, RainyAndSnowyHospitalsToLookAt) {
  struct Case {
    int hospital;
    int stage;
    int floor;
    const char* file;
  };
  const Case cases[] = {{2, 5, 1, "weather-rain-floor1.png"}, {4, 3, 0, "weather-snow-floor0.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    kaGame* game = LoadPackHospital(c.hospital);
    game->LoadStage(c.stage);
    game->SetState(kaGame::kPlaying);
    game->GoToFloor(c.floor);
    for (int i = 0; i < 120; ++i) game->Update(1.0f / 30.0f);
    ASSERT_EQ(game->GetCurrentFloor(), c.floor);
    Frame([&] { game->Render(); });
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, c.file));
    EXPECT_GT(game->GetWeatherObject()->GetParticles()->GetParticleSystem()->GetParticlesAlive(),
              10u);
    DeleteGame();
  }
}

}  // namespace
