// The map screen on the pack's data, tuning and pictures, headless at a fixed
// frame time: heading frames, hospital markers, the map file's bad lines, a
// flight through its four states with one engine sound, and what is drawn at
// 800 and 960 pixels wide.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "Pictures.h"
#include "PicturesMap.h"
#include "TestPictures.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "map/kaMapScreen.h"
#include "map/kaPlane.h"
#include "scene/kaMovement.h"
#include "scene/kaObject.h"
#include "scene/kaScale.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
const int kBase[7] = {3, 0, 6, 9, 12, 15, 18};

float Tuning(const wchar_t* key) { return GetGlobalFloat(L"kaMapScreen", key); }

// A registered picture's pixels (straight ARGB).
std::vector<uint32_t> PictureArgb(const std::string& name, int* width) {
  for (const Picture& p : RegisteredPictures()) {
    if (p.name != name) continue;
    std::vector<uint32_t> argb;
    EXPECT_TRUE(RenderPicture(p, argb));
    *width = p.width;
    return argb;
  }
  ADD_FAILURE() << "no picture " << name;
  return {};
}

// A headless window of a chosen width; the map reads the pack's tuning.
class MapScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalsForTest(nullptr);
    Open(800);
  }
  void TearDown() override {
    Close();
    hge_->System_SetStateInt(hgeState::ScreenWidth, 800);
  }
  void Open(int width) {
    hge_ = GetEngine();
    ASSERT_NE(hge_, nullptr);
    hge_->System_SetStateInt(hgeState::ScreenWidth, width);
    hge_->System_SetStateInt(hgeState::ScreenHeight, 600);
    hge_->System_SetStateBool(hgeState::Windowed, true);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
    ASSERT_TRUE(hge_->System_Initiate());
    hge_->Test_CaptureFrames(true);
    width_ = width;
  }
  void Close() { hge_->System_Shutdown(); }

  void Draw(kaMapScreen& map) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    // A zoomed floor's view left behind by what was drawn first.
    hge_->Gfx_SetTransform(400, 300, -120, 40, 0, 0.75f, 0.75f);
    map.Render();
    hge_->Gfx_EndScene();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(width_) * 600);
  }
  uint32_t Pixel(int x, int y) const {
    return hge_->Test_GetFrame()[size_t(y) * size_t(width_) + size_t(x)] & 0xFFFFFFu;
  }
  // Steps until the map leaves its state (at most 30 s); false when it stays.
  bool StepWhile(kaMapScreen& map, int state) {
    for (int i = 0; i < 30 * 60 && map.GetState() == state; ++i) map.Update(kDt);
    return map.GetState() != state;
  }

  HGE* hge_ = nullptr;
  int width_ = 800;
};

// The direction of frame f's nose, as the sheet is drawn.
double FrameAngle(int f) { return 2 * std::numbers::pi * f / 23.0; }

TEST_F(MapScreenTest, HeadingFramesFollowTheFlight) {
  struct Case {
    float dx, dy;
    int frame;
  };
  const Case cases[] = {
      {0, 1, 0}, {1, 0, 5}, {0, -1, 11},   {-1, 0, 17},
      {1, 1, 2}, {0, 0, 0}, {-0.0f, 1, 0}, {0, 250, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    EXPECT_EQ(kaMapScreen::GetHeadingFrame(c.dx, c.dy), c.frame);
  }
  // All the way round: a frame of the sheet whose nose lies at most one frame
  // behind the heading.
  for (int step = 0; step < 360; ++step) {
    const double a = step * std::numbers::pi / 180.0;  // from "down", through "right"
    const int frame =
        kaMapScreen::GetHeadingFrame(float(std::sin(a) * 100), float(std::cos(a) * 100));
    ASSERT_GE(frame, 0);
    ASSERT_LT(frame, kaPlane::kHeadingCount);
    const double behind = std::remainder(a - FrameAngle(frame), 2 * std::numbers::pi);
    EXPECT_GE(behind, -1e-6) << step;
    EXPECT_LT(behind, 2 * std::numbers::pi / 23 + 1e-6) << step;
  }
}

TEST_F(MapScreenTest, MarkersShowPassedAheadAndDestination) {
  struct Case {
    int from, to;
    int kind[7];  // 0 passed, 1 ahead, 2 destination
  };
  const Case cases[] = {
      {-1, 0, {2, 1, 1, 1, 1, 1, 1}},
      {2, 3, {0, 0, 0, 2, 1, 1, 1}},
      {5, 6, {0, 0, 0, 0, 0, 0, 2}},
      {6, -2, {1, 1, 1, 1, 1, 1, 1}},
  };
  kaMapScreen map;
  ASSERT_TRUE(map.Init());
  for (const Case& c : cases) {
    map.StartFlight(c.from, c.to);
    EXPECT_EQ(map.GetDestination(), c.to);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(map.GetMarkerFrame(i), kBase[i] + c.kind[i]) << c.from << "->" << c.to << " #" << i;
    }
  }
}

TEST_F(MapScreenTest, MapFileSkipsBadLines) {
  const std::string file =
      "<MapInfo>"
      "<planeStart>10 20</planeStart>"
      "<hospitalInfo>0 100 200 1 2</hospitalInfo>"
      "<hospitalInfo>1 110 210 0 0</hospitalInfo>"
      "<hospitalInfo>1 999 999 0</hospitalInfo>"      // a number short
      "<hospitalInfo>2 120 220 0 0 5</hospitalInfo>"  // one too many
      "<hospitalInfo>3 1x0 230 0 0</hospitalInfo>"    // not whole
      "<hospitalInfo>4 inf 240 0 0</hospitalInfo>"    // not finite
      "<hospitalInfo>5 130 -1e7 0 0</hospitalInfo>"   // beyond any map
      "<hospitalInfo>7 130 250 0 0</hospitalInfo>"    // no such hospital
      "<hospitalInfo>-1 130 250 0 0</hospitalInfo>"
      "<hospitalInfo>5.5 130 250 0 0</hospitalInfo>"
      "<hospitalInfo>6 300 400 0 0</hospitalInfo>"
      "<planeEnd>1 2 3</planeEnd>"
      "<planeEnd>30</planeEnd>"
      "<somethingElse>1 2</somethingElse>"
      "<planeEnd>40 50</planeEnd>"
      "</MapInfo>";
  kaMapScreen map;
  ASSERT_TRUE(map.ParseMapInfo(file.data(), file.size()));
  struct Expect {
    float x, y;
  };
  const Expect hospitals[7] = {{100, 200}, {110, 210}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 400}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(map.GetHospital(i).x, hospitals[i].x) << i;
    EXPECT_FLOAT_EQ(map.GetHospital(i).y, hospitals[i].y) << i;
    EXPECT_EQ(map.GetHospital(i).baseFrame, kBase[i]);
  }
  EXPECT_FLOAT_EQ(map.GetHospital(0).extra[1], 2.0f);
  EXPECT_FLOAT_EQ(map.GetPlaneStartX(), 10);
  EXPECT_FLOAT_EQ(map.GetPlaneStartY(), 20);
  EXPECT_FLOAT_EQ(map.GetPlaneEndX(), 40);
  EXPECT_FLOAT_EQ(map.GetPlaneEndY(), 50);

  for (const std::string bad : {"<Other><planeStart>1 2</planeStart></Other>", "<MapInfo>", ""}) {
    kaMapScreen other;
    EXPECT_FALSE(other.ParseMapInfo(bad.data(), bad.size())) << bad;
  }
  const std::string empty = "<MapInfo/>";
  EXPECT_TRUE(kaMapScreen().ParseMapInfo(empty.data(), empty.size()));
}

// The pack's map: every hospital and both plane points stand on land.
TEST_F(MapScreenTest, PackPlacesStandOnLand) {
  kaMapScreen map;
  ASSERT_TRUE(map.Init());
  int w = 0;
  const std::vector<uint32_t> picture = PictureArgb("Media/Textures/Map/map_background.dds", &w);
  ASSERT_EQ(w, 960);
  auto land = [&](float x, float y) {
    const uint32_t p = picture[size_t(y) * 960 + size_t(x + 80)];
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return g > b && g > r / 2;  // green or sand, not sea
  };
  for (int i = 0; i < 7; ++i) {
    EXPECT_GT(map.GetHospital(i).x, 0.0f);
    EXPECT_TRUE(land(map.GetHospital(i).x, map.GetHospital(i).y)) << "hospital " << i;
  }
  EXPECT_TRUE(land(map.GetPlaneStartX(), map.GetPlaneStartY()));
  EXPECT_TRUE(land(map.GetPlaneEndX(), map.GetPlaneEndY()));
  // London, where the first flight lands, as the picture projects it.
  double x = 0, y = 0;
  MapPoint(-0.1, 51.5, x, y);
  EXPECT_NEAR(map.GetHospital(0).x + 80, x, 1.0);
  EXPECT_NEAR(map.GetHospital(0).y, y, 1.0);
  EXPECT_GT(Tuning(L"PlaneMaxScale"), 0.4f);
}

TEST_F(MapScreenTest, PlacesOutsideTheMapEndTheFlightAtOnce) {
  kaMapScreen map;
  ASSERT_TRUE(map.Init());
  for (const auto& [from, to] :
       std::vector<std::pair<int, int>>{{7, 0}, {0, 7}, {-3, 1}, {2, -9}}) {
    map.StartFlight(0, 1);
    ASSERT_EQ(map.GetState(), kaMapScreen::kFadingIn);
    map.StartFlight(from, to);
    EXPECT_EQ(map.GetState(), kaMapScreen::kDone) << from << "->" << to;
    EXPECT_EQ(map.GetPlane(), nullptr);
    EXPECT_FLOAT_EQ(map.GetBlackOverlay()->GetAlpha(), 1.0f);
    map.Update(kDt);
    EXPECT_EQ(map.GetState(), kaMapScreen::kDone);
    Draw(map);  // nothing to draw but black
    EXPECT_EQ(Pixel(400, 300), 0u);
  }
}

// From the plane's start to hospital 0: fade in, fly (growing, then shrinking
// and fading near the end), fade out; the engine is heard once.
TEST_F(MapScreenTest, FlightRunsItsStatesWithOneSound) {
  kaSound* sound = GetSound();
  ASSERT_TRUE(sound->Init());
  unsigned int held = 0;
  {
    kaMapScreen map;
    ASSERT_TRUE(map.Init());
    map.StartFlight(kaMapScreen::kPlaneStart, 0);
    const kaPlane* plane = map.GetPlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_FLOAT_EQ(plane->GetX(), map.GetPlaneStartX());
    EXPECT_FLOAT_EQ(plane->GetScaleX(), Tuning(L"PlaneMinScale"));
    EXPECT_EQ(plane->GetCurrentFrame(),
              kaMapScreen::GetHeadingFrame(map.GetHospital(0).x - plane->GetX(),
                                           map.GetHospital(0).y - plane->GetY()));

    std::vector<int> states = {map.GetState()};
    float shrinkDistance = -1.0f;
    unsigned int firstSound = 0;
    for (int i = 0; i < 30 * 60 && map.GetState() != kaMapScreen::kDone; ++i) {
      const bool wasShrinking =
          plane->GetScaleEffect() && plane->GetScaleEffect()->GetEndX() == Tuning(L"PlaneMinScale");
      map.Update(kDt);
      if (map.GetState() != states.back()) states.push_back(map.GetState());
      const kaScale* scale = plane->GetScaleEffect();
      if (!wasShrinking && scale && scale->GetEndX() == Tuning(L"PlaneMinScale")) {
        const kaMovement* move = plane->GetMovement();
        shrinkDistance = std::hypot(move->GetDestinationX() - plane->GetX(),
                                    move->GetDestinationY() - plane->GetY());
      }
      EXPECT_LE(plane->GetScaleX(), Tuning(L"PlaneMaxScale") + 1e-5f);
      if (map.GetFlightSound() && !firstSound) firstSound = map.GetFlightSound();
      if (firstSound) {
        EXPECT_EQ(map.GetFlightSound(), firstSound);
      }
      if (map.GetState() == kaMapScreen::kFlying && !map.IsFlightSoundStarted()) {
        EXPECT_LE(plane->GetScaleX(), 0.4f);
      }
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(plane->GetX(), map.GetHospital(0).x);
    EXPECT_FLOAT_EQ(plane->GetY(), map.GetHospital(0).y);
    EXPECT_GE(shrinkDistance, 0.0f) << "the plane never shrank";
    EXPECT_LE(shrinkDistance, Tuning(L"PlaneDistToScale"));
    EXPECT_LT(plane->GetAlpha(), Tuning(L"PlaneMaxFade"));
    EXPECT_FLOAT_EQ(map.GetBlackOverlay()->GetAlpha(), 1.0f);
    ASSERT_NE(firstSound, 0u);
    kaSoundStreamState state;
    ASSERT_TRUE(sound->Test_GetStreamState(firstSound, state));
    EXPECT_NE(state.fileName.find(L"MapPlaneFlight.ogg"), std::wstring::npos);
    EXPECT_FALSE(state.loop);
    held = firstSound;

    // The next flight plays it again, in place of the first.
    map.StartFlight(0, 1);
    ASSERT_TRUE(StepWhile(map, kaMapScreen::kFadingIn));
    for (int i = 0; i < 60 && !map.IsFlightSoundStarted(); ++i) map.Update(kDt);
    ASSERT_TRUE(map.IsFlightSoundStarted());
    held = map.GetFlightSound();
    ASSERT_TRUE(sound->Test_GetStreamState(held, state));
  }
  kaSoundStreamState state;
  EXPECT_FALSE(sound->Test_GetStreamState(held, state)) << "the map keeps no sound";
  sound->StopAll(true);
}

// The plane and the markers sit (W - 800) / 2 right of their file points;
// the map picture is centred.
TEST_F(MapScreenTest, PixelsAt800And960) {
  int sheetW = 0;
  const std::vector<uint32_t> sheet = PictureArgb("Media/Textures/Map/hospitals.dds", &sheetW);
  int mapW = 0;
  const std::vector<uint32_t> picture = PictureArgb("Media/Textures/Map/map_background.dds", &mapW);
  for (int width : {800, 960}) {
    SCOPED_TRACE(width);
    if (width != width_) {
      Close();
      Open(width);
    }
    const float shift = (width - 800) / 2.0f;
    kaMapScreen map;
    ASSERT_TRUE(map.Init());
    map.StartFlight(2, 3);
    ASSERT_TRUE(StepWhile(map, kaMapScreen::kFadingIn));
    for (int i = 0; i < 30; ++i) map.Update(kDt);
    ASSERT_EQ(map.GetState(), kaMapScreen::kFlying);
    Draw(map);
    ASSERT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), width, 600,
                                "map-" + std::to_string(width) + ".png"));

    // The map's centre texel at the screen's centre.
    EXPECT_TRUE(NearColour(Pixel(width / 2, 300), picture[300 * size_t(mapW) + 480] & 0xFFFFFF, 3));
    // Each marker other than the blinking one: its frame's centre texels at
    // the hospital's point (within the rounding of a pixel).
    for (int i : {0, 1, 2, 4, 5, 6}) {
      const int frame = map.GetMarkerFrame(i);
      const int cx = (frame % 6) * kMapMarkerCell + kMapMarkerCell / 2;
      const int cy = (frame / 6) * kMapMarkerCell + kMapMarkerCell / 2;
      const uint32_t shown = Pixel(int(map.GetHospital(i).x + shift), int(map.GetHospital(i).y));
      bool found = false;
      for (int ty = cy - 1; ty <= cy + 1; ++ty) {
        for (int tx = cx - 1; tx <= cx + 1; ++tx) {
          const uint32_t texel = sheet[size_t(ty) * size_t(sheetW) + size_t(tx)];
          ASSERT_EQ(texel >> 24, 0xFFu) << "marker centre not opaque, frame " << frame;
          found = found || NearColour(shown, texel & 0xFFFFFF, 3);
        }
      }
      EXPECT_TRUE(found) << "hospital " << i << " shows " << std::hex << shown;
    }
    // The plane, told apart by drawing it hidden: it shows at its point plus
    // the shift and nowhere else near.
    const kaPlane* plane = map.GetPlane();
    const int px = int(plane->GetX() + shift), py = int(plane->GetY());
    const uint32_t withPlane = Pixel(px, py);
    const uint32_t unshifted = Pixel(int(plane->GetX()), py);
    map.GetPlane()->SetVisible(false);
    Draw(map);
    EXPECT_NE(Pixel(px, py), withPlane);
    if (shift > 0) {
      EXPECT_EQ(Pixel(int(plane->GetX()), py), unshifted);
    }
    map.GetPlane()->SetVisible(true);
  }
}

}  // namespace
