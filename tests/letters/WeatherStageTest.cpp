// Rainy and snowy days of the pack played through the stage harness with the
// head-up display, at 800 and 960 wide: the weather of the day, its
// particles falling through play, and pictures mid-play to look at.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "TestPictures.h"
#include "hgeParticleSystem.h"
#include "hud/kaHUD.h"
#include "particles/kaParticles.h"
#include "session/kaGame.h"
#include "session/kaWeather.h"

namespace {

class WeatherStageTest : public HeadlessWindow {
 protected:
  void TearDown() override {
    if (hge_) hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    HeadlessWindow::TearDown();
  }
};

TEST_F(WeatherStageTest, RainAndSnowThroughADayWithTheHeadUpDisplay) {
  struct Case {
    int hospital;
    int stage;
    int weather;
    int width;
    const char* file;
  };
  const Case cases[] = {
      {2, 5, kaGame::kWeatherRain, 800, "stage-rain-800.png"},
      {2, 5, kaGame::kWeatherRain, 960, "stage-rain-960.png"},
      {4, 3, kaGame::kWeatherSnow, 800, "stage-snow-800.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    hge_->System_SetStateInt(hgeState::ScreenWidth, c.width);
    StageHarness harness;
    StageHarnessOptions options;
    options.hospital = c.hospital;
    options.stage = c.stage;
    options.seed = 5;
    // Nobody plays: the patients wait and weaken, and the alerts come.
    options.scripted = false;
    ASSERT_TRUE(harness.Start(options));
    kaGame* game = harness.GetGame();
    ASSERT_GT(game->GetFloorCount(), 1);
    EXPECT_EQ(game->GetWeather(), c.weather);
    while (!harness.IsOver() && game->GetElapsed() < game->GetStageTime() * 0.6f) harness.Step();
    EXPECT_EQ(game->GetState(), kaGame::kPlaying);
    // Play steps the rain or snow.
    EXPECT_GT(game->GetWeatherObject()->GetParticles()->GetParticleSystem()->GetParticlesAlive(),
              20u);
    EXPECT_GT(game->CountPatients(), 0);
    harness.Draw();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(c.width) * kH);
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), c.width, kH, c.file));
    harness.Finish();
  }
}

}  // namespace
