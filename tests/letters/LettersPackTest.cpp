// The pack's letters, weather pictures and their sounds: a letter is a sheet
// of paper whose text area is blank and light, with its sender's colours;
// every weather a day of levels.xml names has its picture for every floor of
// that hospital, the outside showing it while the inside stays as it is;
// the rain's loop runs on without a seam and the letter's sound ends quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FloorPlans.h"
#include "Pictures.h"
#include "PicturesLetters.h"
#include "PicturesWeather.h"
#include "Sounds.h"
#include "TestFolders.h"
#include "TestPictures.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"

namespace {

const Picture* Find(const std::string& name) {
  for (const Picture& p : RegisteredPictures()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::vector<uint32_t> Render(const Picture& p) {
  std::vector<uint32_t> argb;
  EXPECT_TRUE(RenderPicture(p, argb));
  return argb;
}

int Red(uint32_t p) { return int((p >> 16) & 0xFF); }
int Green(uint32_t p) { return int((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return int(p & 0xFF); }
int Light(uint32_t p) { return (Red(p) + Green(p) + Blue(p)) / 3; }

// The mean colour of a rectangle of a w-wide picture.
uint32_t Mean(const std::vector<uint32_t>& argb, int w, int x0, int y0, int x1, int y1) {
  long long sum[3] = {0, 0, 0};
  long long n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = argb[size_t(y) * size_t(w) + size_t(x)];
      sum[0] += Red(p), sum[1] += Green(p), sum[2] += Blue(p), ++n;
    }
  }
  return uint32_t(sum[0] / n) << 16 | uint32_t(sum[1] / n) << 8 | uint32_t(sum[2] / n);
}

// Pixels of a rectangle that differ between two pictures of width w.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w, int x0, int y0,
              int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      n += a[size_t(y) * size_t(w) + size_t(x)] != b[size_t(y) * size_t(w) + size_t(x)];
    }
  }
  return n;
}

// The WeatherIds of every hospital of the pack's levels.xml, by 0-based
// hospital.
std::map<int, std::vector<int>> PackWeathers() {
  std::map<int, std::vector<int>> all;
  const std::string text = ReadTestFile(SourceDir() + "/media/Media/levels.xml");
  std::unique_ptr<kaXmlHandle> levels = kaXmlHandle::Parse(text.c_str());
  if (!levels || !levels->EnterChild(L"HospitalObjectives")) return all;
  for (int h = 0; h < 7; ++h) {
    std::unique_ptr<kaXmlHandle> hospital = levels->CreateSubHandle();
    if (!hospital->EnterChild((L"Hospital" + std::to_wstring(h + 1)).c_str())) continue;
    kaTokenReader ids(hospital->GetChildText(L"WeatherIds"));
    for (int id = 0; ids.Int(id);) all[h].push_back(id);
  }
  return all;
}

}  // namespace

TEST(LettersPack, LettersArePaperWithRoomForTheText) {
  const std::vector<Picture> letters = LetterPictures();
  ASSERT_EQ(letters.size(), 7u);
  std::vector<uint32_t> montage(size_t(kLetterW) * 4 * size_t(kLetterH) * 2, 0xFF3A3A3Au);
  std::vector<uint32_t> crests;
  for (int n = 2; n <= 8; ++n) {
    const std::string name = "Media/Textures/Hospitals/Letter_" + std::to_string(n) + ".dds";
    SCOPED_TRACE(name);
    const Picture* picture = Find(name);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, kLetterW);
    ASSERT_EQ(picture->height, kLetterH);
    const std::vector<uint32_t> argb = Render(*picture);
    const auto at = [&](int x, int y) { return argb[size_t(y) * kLetterW + size_t(x)]; };
    // Transparent around the sheet, opaque paper inside.
    EXPECT_EQ(at(2, kLetterH - 2) >> 24, 0u);
    EXPECT_EQ(at(kLetterW - 2, 2) >> 24, 0u);
    for (int y : {60, 200, 300, 420, 500}) EXPECT_EQ(at(kLetterW / 2, y) >> 24, 255u) << y;
    // The text area (margins 50, 50, 140, 100) is light paper for black
    // text: only faint ruled lines cross it.
    int dark = 0;
    for (int y = 140; y < kLetterH - 100; ++y) {
      for (int x = 50; x < kLetterW - 50; ++x) dark += Light(at(x, y)) < 160;
    }
    EXPECT_EQ(dark, 0);
    EXPECT_GT(Light(Mean(argb, kLetterW, 50, 140, kLetterW - 50, kLetterH - 100)), 225);
    // Written by hand: ink strokes in the signature band below the text.
    int ink = 0;
    for (int y = kLetterH - 95; y < kLetterH - 20; ++y) {
      for (int x = 220; x < 400; ++x)
        ink += Blue(at(x, y)) > Red(at(x, y)) + 40 && Light(at(x, y)) < 140;
    }
    EXPECT_GT(ink, 150);
    // The letterhead in the sender's colour.
    crests.push_back(Mean(argb, kLetterW, 40, 40, 84, 84));
    for (int y = 0; y < kLetterH; ++y) {
      for (int x = 0; x < kLetterW; ++x) {
        const size_t col = size_t((n - 2) % 4), row = size_t((n - 2) / 4);
        const uint32_t p = argb[size_t(y) * kLetterW + size_t(x)];
        if (p >> 24) {
          montage[(row * kLetterH + size_t(y)) * kLetterW * 4 + col * kLetterW + size_t(x)] = p;
        }
      }
    }
  }
  EXPECT_EQ(std::set<uint32_t>(crests.begin(), crests.end()).size(), crests.size());
  EXPECT_TRUE(SaveTestPicture(montage, kLetterW * 4, kLetterH * 2, "letters.png"));
}

TEST(LettersPack, EveryWeatherOfTheDaysHasItsFloorPictures) {
  const std::map<int, std::vector<int>> weathers = PackWeathers();
  ASSERT_EQ(weathers.size(), 7u);
  std::set<int> seen;
  for (const auto& [hospital, ids] : weathers) {
    EXPECT_EQ(ids.size(), 9u) << hospital;
    const std::vector<int>& drawn = HospitalWeathers(hospital);
    for (int id : ids) {
      SCOPED_TRACE(testing::Message() << "hospital " << hospital << " weather " << id);
      ASSERT_TRUE(id >= 0 && id <= 2);
      seen.insert(id);
      if (id == 0) continue;
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), id), drawn.end());
      for (const FloorPlan& floor : HospitalPlans()[size_t(hospital)].floors) {
        EXPECT_NE(
            Find("Media/Textures/Hospitals/" + WeatherFloorPictureName(hospital, floor.floor, id)),
            nullptr)
            << floor.floor;
      }
    }
  }
  // Some days rain and some snow.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(LettersPack, RainAndSnowShowOutsideAndLeaveTheInside) {
  // The ground floor of the third hospital and its floor above, as the
  // player sees them: picture rows from 600 + the floor's offset.
  struct Case {
    int floor;
    int weather;
    const char* file;
  };
  const Case cases[] = {{0, FloorWeather::kRain, "weather-hospital3-floor0-rain.png"},
                        {1, FloorWeather::kRain, "weather-hospital3-floor1-rain.png"},
                        {0, FloorWeather::kSnow, "weather-hospital3-floor0-snow.png"}};
  constexpr int w = kFloorPictureW, h = kFloorPictureH;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Picture* clearPicture =
        Find("Media/Textures/Hospitals/" + WeatherFloorPictureName(2, c.floor, 0));
    const Picture* weatherPicture =
        Find("Media/Textures/Hospitals/" + WeatherFloorPictureName(2, c.floor, c.weather));
    ASSERT_NE(clearPicture, nullptr);
    ASSERT_NE(weatherPicture, nullptr);
    const std::vector<uint32_t> clear = Render(*clearPicture);
    const std::vector<uint32_t> weather = Render(*weatherPicture);
    const int top = h / 2 + int(FloorOffset(c.floor));  // floor y 0
    // Inside the building (the floor's own wards) nothing changes.
    EXPECT_EQ(Differing(clear, weather, w, 300, top + 200, 780, top + 480), 0);
    // The sky over the building and the drive beside it show the weather.
    const uint32_t skyClear = Mean(clear, w, 0, 0, w, 40);
    const uint32_t skyWeather = Mean(weather, w, 0, 0, w, 40);
    EXPECT_GT(Blue(skyClear) - Red(skyClear), 60);
    EXPECT_LT(Blue(skyWeather) - Red(skyWeather), 40);
    EXPECT_GT(Differing(clear, weather, w, 0, 0, w, 40), w * 40 / 2);
    if (c.floor == 0) {
      const uint32_t driveClear = Mean(clear, w, 10, top + 200, 100, top + 480);
      const uint32_t driveWeather = Mean(weather, w, 10, top + 200, 100, top + 480);
      // Wet and dark in the rain; lighter under snow.
      if (c.weather == FloorWeather::kRain) {
        EXPECT_LT(Light(driveWeather), Light(driveClear));
      } else {
        const uint32_t pavement = Mean(weather, w, 0, top + 520, w, top + 600);
        EXPECT_GT(Light(pavement), Light(Mean(clear, w, 0, top + 520, w, top + 600)) + 20);
        EXPECT_GT(Light(driveWeather), Light(driveClear));
      }
    }
    // The part the player sees: the floor's own 600 rows.
    std::vector<uint32_t> seenPart(weather.begin() + std::ptrdiff_t(top) * w,
                                   weather.begin() + std::ptrdiff_t(top + 600) * w);
    EXPECT_TRUE(SaveTestPicture(seenPart, w, 600, c.file));
  }
}

TEST(LettersPack, RainLoopsWithoutASeamAndTheLetterEndsQuiet) {
  std::map<std::string, Sound> sounds;
  for (const Sound& s : RegisteredSounds()) sounds.emplace(s.name, s);
  ASSERT_EQ(sounds.count("Media/Audio/RainLoop.ogg"), 1u);
  ASSERT_EQ(sounds.count("Media/Audio/Letter.ogg"), 1u);

  const Sound& rain = sounds.at("Media/Audio/RainLoop.ogg");
  const std::vector<float> loop = SynthesiseSound(rain)[0];
  ASSERT_GT(loop.size(), size_t(rain.rate));
  float peak = 0.0f;
  double step = 0.0;
  for (size_t i = 0; i < loop.size(); ++i) {
    ASSERT_TRUE(std::isfinite(loop[i]));
    peak = std::max(peak, std::fabs(loop[i]));
    if (i) step += std::fabs(loop[i] - loop[i - 1]);
  }
  step /= double(loop.size() - 1);
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 1.0f);
  // Rain is never silent, and the turn from the end to the start is a step
  // like any other.
  EXPECT_GT(std::fabs(loop.front()) + std::fabs(loop.back()), 0.0f);
  EXPECT_LT(std::fabs(loop.front() - loop.back()), 4.0 * step);
  double rmsStart = 0.0, rmsEnd = 0.0;
  const size_t tenth = loop.size() / 10;
  for (size_t i = 0; i < tenth; ++i) {
    rmsStart += double(loop[i]) * loop[i];
    rmsEnd += double(loop[loop.size() - 1 - i]) * loop[loop.size() - 1 - i];
  }
  EXPECT_NEAR(rmsStart / rmsEnd, 1.0, 0.35);

  const std::vector<float> letter = SynthesiseSound(sounds.at("Media/Audio/Letter.ogg"))[0];
  float letterPeak = 0.0f;
  for (float v : letter) letterPeak = std::max(letterPeak, std::fabs(v));
  EXPECT_GT(letterPeak, 0.3f);
  EXPECT_LT(std::fabs(letter.back()), 0.01f);
  std::vector<uint8_t> ogg;
  ASSERT_TRUE(EncodeSoundOgg(rain, ogg));
  EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
}
