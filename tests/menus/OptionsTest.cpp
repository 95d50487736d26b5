// The options window with the silent sound service: what it shows, what it
// writes to the profiles file and when, and how it moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuTestUtil.h"
#include "menus/kaMenuOptions.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuCheckBox.h"
#include "ui/kaMenuSlider.h"

namespace {

class OptionsTest : public MenuScreenTest {
 protected:
  auto Stepper() {
    return [this](float dt) {
      GetMouse()->UpdatePosition();
      mOptions->Update(dt);
    };
  }
  void TearDown() override {
    mOptions.reset();
    hge_->System_SetStateBool(hgeState::Windowed, true);
    MenuScreenTest::TearDown();
  }
  void Open(bool withDim = false) {
    mOptions = std::make_unique<kaMenuOptions>();
    ASSERT_TRUE(mOptions->Init());
    mOptions->Show(withDim);
    ASSERT_TRUE(
        RunUntil(Stepper(), [&] { return mOptions->GetState() == kaMenuOptions::kActive; }));
  }
  std::wstring Common(const wchar_t* key) {
    const wchar_t* text = GetProfileStore()->GetCommonValue(key);
    return text ? text : L"(none)";
  }
  std::wstring SavedCommon(const wchar_t* key) {
    kaProfileStore saved;
    EXPECT_TRUE(saved.Load());
    const wchar_t* text = saved.GetCommonValue(key);
    return text ? text : L"(none)";
  }

  std::unique_ptr<kaMenuOptions> mOptions;
};

// Without a sound device the service knows no volumes: the sliders show the
// saved ones, and neither Ok nor a window switch writes 0 over them.
TEST_F(OptionsTest, TheSilentServiceKeepsTheSavedVolumes) {
  kaProfileStore* store = GetProfileStore();
  ASSERT_TRUE(store->SetCommonFloat(L"MusicVolume", 0.4f));
  ASSERT_TRUE(store->SetCommonFloat(L"SoundFXVolume", 0.7f));
  Open();
  EXPECT_FLOAT_EQ(mOptions->GetMusicSlider()->GetValue(), 0.4f);
  EXPECT_FLOAT_EQ(mOptions->GetEffectsSlider()->GetValue(), 0.7f);

  mOptions->SyncFullscreen();
  EXPECT_EQ(SavedCommon(L"MusicVolume"), L"0.400000");
  EXPECT_EQ(SavedCommon(L"SoundFXVolume"), L"0.700000");

  // A drag still counts: the value the player chose is what Ok saves.
  DragSlider(mOptions->GetMusicSlider(), 0.8f, 0.25f, Stepper());
  EXPECT_FLOAT_EQ(mOptions->GetMusicSlider()->GetValue(), 0.25f);
  Click(mOptions->GetOkButton(), Stepper());
  EXPECT_EQ(mOptions->GetState(), kaMenuOptions::kSlidingOut);
  EXPECT_EQ(SavedCommon(L"MusicVolume"), L"0.250000");
  EXPECT_EQ(SavedCommon(L"SoundFXVolume"), L"0.700000");
  ASSERT_TRUE(RunUntil(Stepper(), [&] { return mOptions->GetState() == kaMenuOptions::kDone; }));
}

// The box switches the window at once; only Ok and SyncFullscreen store it.
TEST_F(OptionsTest, FullscreenIsStoredOnlyByOkOrSync) {
  ASSERT_TRUE(GetProfileStore()->SetFullscreen(false));
  Open();
  kaMenuCheckBox* box = mOptions->GetFullscreenBox();
  EXPECT_EQ(box->GetValue(), 0.0f);

  Click(box, Stepper());
  EXPECT_FALSE(hge_->System_GetStateBool(hgeState::Windowed));
  EXPECT_EQ(box->GetValue(), 1.0f);
  EXPECT_EQ(Common(L"Fullscreen"), L"0");

  // A switch made elsewhere: the box follows and the setting is stored.
  hge_->System_SetStateBool(hgeState::Windowed, true);
  EXPECT_EQ(box->GetValue(), 1.0f);
  mOptions->SyncFullscreen();
  EXPECT_EQ(box->GetValue(), 0.0f);
  EXPECT_EQ(SavedCommon(L"Fullscreen"), L"0");

  Click(box, Stepper());
  EXPECT_EQ(Common(L"Fullscreen"), L"0");
  Click(mOptions->GetOkButton(), Stepper());
  EXPECT_EQ(SavedCommon(L"Fullscreen"), L"1");
}

// Moving the window carries the panel and every control with it; shown from
// the main menu nothing darkens, shown in a game the screen dims.
TEST_F(OptionsTest, MovingTheWindowMovesAllItHoldsAndTheDimIsAsked) {
  Open(false);
  EXPECT_FLOAT_EQ(mOptions->GetX(), kW / 2.0f);
  EXPECT_FLOAT_EQ(mOptions->GetY(), kH / 2.0f);
  EXPECT_FLOAT_EQ(mOptions->GetDim()->GetAlpha(), 0.0f);
  struct Pos {
    float x, y;
  };
  auto where = [&] {
    return std::vector<Pos>{
        {mOptions->GetPanel()->GetX(), mOptions->GetPanel()->GetY()},
        {mOptions->GetMusicSlider()->GetX(), mOptions->GetMusicSlider()->GetY()},
        {mOptions->GetEffectsSlider()->GetX(), mOptions->GetEffectsSlider()->GetY()},
        {mOptions->GetFullscreenBox()->GetX(), mOptions->GetFullscreenBox()->GetY()},
        {mOptions->GetOkButton()->GetX(), mOptions->GetOkButton()->GetY()}};
  };
  const std::vector<Pos> before = where();
  mOptions->SetPosition(mOptions->GetX() + 30, mOptions->GetY() - 20);
  mOptions->SetX(mOptions->GetX() - 10);
  mOptions->SetY(mOptions->GetY() + 5);
  const std::vector<Pos> after = where();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_FLOAT_EQ(after[i].x - before[i].x, 20.0f) << i;
    EXPECT_FLOAT_EQ(after[i].y - before[i].y, -15.0f) << i;
  }

  mOptions.reset();
  Open(true);
  EXPECT_FLOAT_EQ(mOptions->GetDim()->GetAlpha(),
                  GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha"));
}

}  // namespace
