// The head-up display in a stage played through the harness: a floor arrow
// clicked changes the floor and its press never reaches the floor under it,
// and the whole frame (floors, HUD, alerts over weak patients, rain) is kept
// to look at, 800 and 960 pixels wide.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "TestPictures.h"
#include "data/kaGlobals.h"
#include "hud/kaHUD.h"
#include "patients/kaPatient.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "ui/kaMenuButton.h"

namespace {

class HudStageTest : public HeadlessWindow {
 protected:
  void TearDown() override {
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    HeadlessWindow::TearDown();
  }
  // The second hospital of two floors, idle player.
  bool Start(StageHarness& harness) {
    StageHarnessOptions options;
    options.hospital = 2;
    options.scripted = false;
    options.seed = 5;
    return harness.Start(options);
  }
  static void Steps(StageHarness& harness, int frames) {
    for (int i = 0; i < frames; ++i) harness.Step();
  }
  static ScriptedPlayer::Pointer At(float x, float y, bool down) {
    ScriptedPlayer::Pointer pointer;
    pointer.x = x;
    pointer.y = y;
    pointer.down = down;
    return pointer;
  }
};

TEST_F(HudStageTest, AFloorArrowChangesTheFloorAndKeepsItsPressFromTheFloor) {
  StageHarness harness;
  ASSERT_TRUE(Start(harness));
  kaGame* game = harness.GetGame();
  ASSERT_EQ(game->GetFloorCount(), 2);
  Steps(harness, 5);
  const kaMenuButton* up = GetHUD()->GetFloorButtons().GetUp();
  ASSERT_TRUE(up->bVisible);
  harness.SetPointer(At(up->GetX(), up->GetY(), true));
  harness.Step();
  EXPECT_EQ(game->GetFloor(0)->GetPressed(), nullptr);
  harness.SetPointer(At(up->GetX(), up->GetY(), false));
  harness.Step();
  EXPECT_EQ(harness.GetCounts().hudClicks[kaHUD::kFloorUp], 1);
  EXPECT_EQ(game->GetCurrentFloor(), 1);
  EXPECT_EQ(GetHUD()->clickedId, kaHUD::kNone);  // taken and cleared
  Steps(harness, 120);
  const kaMenuButton* down = GetHUD()->GetFloorButtons().GetDown();
  ASSERT_TRUE(down->bVisible);
  EXPECT_FALSE(up->bVisible);
  harness.SetPointer(At(down->GetX(), down->GetY(), true));
  harness.Step();
  harness.SetPointer(At(down->GetX(), down->GetY(), false));
  harness.Step();
  EXPECT_EQ(harness.GetCounts().hudClicks[kaHUD::kFloorDown], 1);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
}

TEST_F(HudStageTest, ARainyStageMidPlayWithTheWholeHud) {
  for (int width : {800, 960}) {
    SCOPED_TRACE(width);
    hge_->System_SetStateInt(hgeState::ScreenWidth, width);
    StageHarness harness;
    ASSERT_TRUE(Start(harness));
    kaGame* game = harness.GetGame();
    game->SetWeather(kaGame::kWeatherRain);
    // Long enough for a few patients, then two of them weak.
    Steps(harness, 60 * 25);
    const float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
    const float share = GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage");
    int weak = 0;
    for (kaPatient* patient : game->GetFloor(0)->GetPatientList()) {
      if (weak == 2 || patient->GetLifecycle() != kaPatient::kLifeInHospital) continue;
      patient->SetHealth(maxHealth * share * (weak ? 0.2f : 0.8f));
      ++weak;
    }
    ASSERT_GT(weak, 0);
    GetHUD()->AddMoney(250.0f);
    Steps(harness, 120);
    EXPECT_EQ(int(GetHUD()->GetAlerts().GetEntries().size()), weak);
    harness.Draw();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(width) * kH);
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), width, kH,
                                "hud_stage_rain_" + std::to_string(width) + ".png"));
  }
}

}  // namespace
