// The main menu's fly sounds on OpenAL Soft's null device: however often the
// menu comes and goes, it holds a bounded number of sound sources and new
// sounds still load. (Its own program: the real sound service cannot come
// back once a test has put the silent one in its place.)
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuTestUtil.h"
#include "app/kaScreenStateMachine.h"
#include "audio/kaSoundDummy.h"
#include "menus/kaMenuMain.h"
#include "menus/kaMenuOptions.h"
#include "ui/kaMenuButton.h"

namespace {

class MenuSoundTest : public MenuScreenTest {
 protected:
  MenuSoundTest() { mSilent = false; }
  void SetUp() override {
    MenuScreenTest::SetUp();
    ASSERT_EQ(dynamic_cast<kaSoundDummy*>(GetSound()), nullptr);
    static const bool opened = GetSound()->Init();
    ASSERT_TRUE(opened) << "no null audio device";
  }
  void TearDown() override {
    DeleteMenuScreens();
    MenuScreenTest::TearDown();
  }
};

TEST_F(MenuSoundTest, FiftyVisitsKeepTheSourcesBounded) {
  ASSERT_TRUE(BuildMainMenu());
  kaMenuMain* menu = gMainMenu;
  auto step = [menu](float dt) { menu->Update(dt); };
  size_t most = 0;
  for (int visit = 0; visit < 50; ++visit) {
    for (bool in : {true, false}) {
      if (in) {
        menu->Show(true);
      } else {
        menu->Hide(true);
      }
      const int until = in ? kaMenuMain::kActive : kaMenuMain::kGone;
      for (int frame = 0; frame < 600 && menu->GetState() != until; ++frame) {
        step(kDt);
        most = std::max({most, menu->GetButtonFlyInSounds().GetSourceCount(),
                         menu->GetButtonFlyOutSounds().GetSourceCount()});
      }
      ASSERT_EQ(menu->GetState(), until) << "visit " << visit;
    }
  }
  EXPECT_GT(most, 0u);  // they did play
  EXPECT_LE(most, 8u);  // and never piled up
  // After 600 fly sounds the service still hands out sources.
  ASSERT_NE(menu->GetButtonFlyInSounds().GetLatest(), 0u);
  menu->Show(false);
  for (int frame = 0; frame < 600 && menu->GetState() != kaMenuMain::kActive; ++frame) step(kDt);
  EXPECT_NE(menu->GetButtonFlyInSounds().GetLatest(), 0u);
}

// Dragging the music slider changes the music volume while the knob is
// held; Ok stores the last value as "%f" text.
TEST_F(MenuSoundTest, TheMusicSliderActsAtOnceAndOkStoresIt) {
  GetSound()->SetMusicVolume(0.9f);
  kaMenuOptions options;
  ASSERT_TRUE(options.Init());
  EXPECT_FLOAT_EQ(options.GetMusicSlider()->GetValue(), 0.9f);
  options.Show(false);
  auto step = [&](float dt) {
    GetMouse()->UpdatePosition();
    options.Update(dt);
  };
  ASSERT_TRUE(RunUntil(step, [&] { return options.GetState() == kaMenuOptions::kActive; }));
  float held = -1.0f;
  DragSlider(options.GetMusicSlider(), 0.9f, 0.25f, step,
             [&] { held = GetSound()->GetMusicVolume(); });
  EXPECT_FLOAT_EQ(held, 0.25f);
  EXPECT_EQ(GetProfileStore()->GetCommonValue(L"MusicVolume"), std::wstring(L"0.500000"));
  Click(options.GetOkButton(), step);
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"MusicVolume")), L"0.250000");
}

}  // namespace
