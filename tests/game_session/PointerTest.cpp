// The pointer on a two-floor hospital drawn headless: each floor is drawn
// where the camera puts it (a marked pixel), and a press on the pixels where
// a patient is drawn picks that patient, with the ground floor shown after
// loading, on the upper floor at rest, and in the middle of the slide.
#include <gtest/gtest.h>

#include <cmath>

#include "SessionTestUtil.h"
#include "hgeSprite.h"
#include "scene/kaObject.h"

namespace {

constexpr uint32_t kMarkColour = 0xFF00FF;  // nowhere in the pack's pictures
constexpr float kMarkX = 760.0f, kMarkY = 40.0f, kMarkSize = 8.0f;

class PointerTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    game_ = LoadPackHospital(2);
    ASSERT_EQ(game_->GetFloorCount(), 2);
    game_->SetState(kaGame::kPlaying);
    for (int floor = 0; floor < 2; ++floor) {
      // A magenta square among the floor's actors; the floor's layers own it.
      auto* mark = new kaObject(kMarkX, kMarkY, kMarkSize, kMarkSize);
      marks_[floor] = mark;
      mark->GetSprite()->SetColor(0xFF000000u | kMarkColour);
      mark->SetLayer(game_->GetFloor(floor)->GetActorsLayer());
      patients_[floor] = StandingOn(floor, 450.0f, 470.0f);
    }
  }

  // The frame as the game draws it.
  void Draw() {
    Frame([&] { game_->Render(); });
  }

  // The mark of the floor is drawn where its floor point maps to: there the
  // frame turns magenta (through a floor fading over it, less so) and does
  // not without the mark.
  void ExpectMarkDrawn(int floor) {
    float sx = 0.0f, sy = 0.0f;
    ToScreen(floor, kMarkX + kMarkSize / 2.0f, kMarkY + kMarkSize / 2.0f, sx, sy);
    ASSERT_GE(sx, 0.0f);
    ASSERT_GE(sy, 0.0f);
    ASSERT_LT(sx, float(kW));
    ASSERT_LT(sy, float(kH));
    Draw();
    const uint32_t with = Pixel(int(sx), int(sy));
    marks_[floor]->SetVisible(false);
    Draw();
    const uint32_t without = Pixel(int(sx), int(sy));
    marks_[floor]->SetVisible(true);
    const auto green = [](uint32_t rgb) { return int((rgb >> 8) & 0xFF); };
    EXPECT_GE(green(without) - green(with), 60) << std::hex << with << " " << without;
    if (!game_->IsCrossFading()) {
      EXPECT_TRUE(NearColour(with, kMarkColour));
    }
  }

  // A press where the floor's patient is drawn picks it up; the release
  // puts it back.
  void ExpectPressPicks(int floor) {
    kaPatient* patient = patients_[floor];
    float x = 0.0f, y = 0.0f, sx = 0.0f, sy = 0.0f;
    ASSERT_TRUE(FindHit(patient, x, y));
    ToScreen(floor, x, y, sx, sy);
    float back[2];
    game_->ScreenToFloor(back, sx, sy);
    EXPECT_NEAR(back[0], x, 0.01f);
    EXPECT_NEAR(back[1], y, 0.01f);
    game_->MouseDown(sx, sy, kaGame::kLeftButton);
    EXPECT_EQ(game_->GetFloor(floor)->GetPressed(), static_cast<kaMouseDriven*>(patient));
    game_->MouseUp(sx, sy, kaGame::kLeftButton);
    EXPECT_EQ(game_->GetFloor(floor)->GetPressed(), nullptr);
    // Back where it stood, for the next look.
    for (int i = 0; i < 200 && patient->IsMoving(); ++i) patient->Update(0.05f);
  }

  kaGame* game_ = nullptr;
  kaPatient* patients_[2] = {nullptr, nullptr};
  kaObject* marks_[2] = {nullptr, nullptr};
};

TEST_F(PointerTest, APressLandsWhereThePatientIsDrawn) {
  // After loading the ground floor is shown, not the top one.
  EXPECT_EQ(game_->GetCurrentFloor(), 0);
  ExpectMarkDrawn(0);
  ExpectPressPicks(0);

  // The upper floor, once the camera rests there.
  game_->FloorUp();
  for (int i = 0; i < 300 && game_->IsCameraMoving(); ++i) game_->Update(0.02f);
  ASSERT_FALSE(game_->IsCameraMoving());
  ASSERT_EQ(game_->GetCurrentFloor(), 1);
  ExpectMarkDrawn(1);
  ExpectPressPicks(1);

  // Half way down again: the ground floor slides into view.
  game_->FloorDown();
  for (int i = 0; i < 300; ++i) {
    game_->Update(0.01f);
    const float y = game_->GetCamera()->GetY();
    if (y < -200.0f && y > -280.0f) break;
  }
  ASSERT_TRUE(game_->GetCamera()->IsMoving());
  ExpectMarkDrawn(0);
  ExpectPressPicks(0);
}

}  // namespace
