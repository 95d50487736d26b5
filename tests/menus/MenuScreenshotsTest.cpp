// Every menu screen and start-up logo drawn headless from the pack, kept in
// the build tree's test-pictures folder to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestUtil.h"
#include "TestPictures.h"
#include "app/kaLogoSequence.h"
#include "app/kaScreenStateMachine.h"
#include "menus/kaMenuCredits.h"
#include "menus/kaMenuEndless.h"
#include "menus/kaMenuHighscores.h"
#include "menus/kaMenuMain.h"
#include "menus/kaMenuOptions.h"
#include "menus/kaMenuProfile.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"

namespace {

// Walks through the start-up logos and the menu screens in one long test, saving a picture of each
// once it has settled. Every picture goes through Keep, which also compares it with the one
// before, so a screen that failed to appear shows up as too little change. The order matters: the
// main menu is built and sent away first, the other screens are drawn over it, and it comes back
// at the end for the quit question.
class MenuScreenshotsTest : public MenuScreenTest {
 protected:
  void TearDown() override {
    // The menu screens go first, while the textures, fonts and profiles store that the base class
    // tears down still exist.
    DeleteMenuScreens();
    MenuScreenTest::TearDown();
  }
  // Draws one frame, keeps it, and checks it is not the frame kept before.
  // lit: the share of the screen at least drawn in a colour.
  template <typename Draw>
  void Keep(const std::string& name, Draw draw, int lit = kW * kH / 2) {
    SCOPED_TRACE(name);
    Frame(draw);
    const std::vector<uint32_t> frame = hge_->Test_GetFrame();
    EXPECT_TRUE(SaveTestPicture(frame, kW, kH, "menus-" + name + ".png"));
    int changed = 0;
    // The first picture has nothing to be compared with; the test for an empty mLast keeps the
    // loop from reading it.
    for (size_t i = 0; i < frame.size() && !mLast.empty(); ++i) {
      // The mask leaves out the top byte, so only a difference in colour counts as a change.
      changed += (frame[i] & 0xFFFFFF) != (mLast[i] & 0xFFFFFF);
    }
    if (!mLast.empty()) {
      EXPECT_GT(changed, 5000);
    }
    EXPECT_GT(LitPixels(), lit);
    // Replaced even when a check above has failed, so the next picture is still compared with its
    // direct predecessor.
    mLast = frame;
  }
  template <typename Step, typename Done>
  void Settle(Step step, Done done) {
    // Allows 10 seconds instead of RunUntil's usual 5.
    ASSERT_TRUE(RunUntil(step, done, 10.0f));
  }
  // The frame kept last, empty until the first picture is taken.
  std::vector<uint32_t> mLast;
};

TEST_F(MenuScreenshotsTest, LogosAndEveryScreen) {
  kaLogoSequence logos;
  ASSERT_TRUE(logos.Build());
  for (size_t shown = 1; shown <= logos.GetPictureCount(); ++shown) {
    // Both conditions are needed: the index shows that this logo's turn has come, and the holding
    // phase that it is standing still on the screen.
    while (logos.GetNextIndex() < shown || logos.GetPhase() != kaLogoSequence::kHolding) {
      // Update returning false here ends the test, so a sequence that finishes early can't leave
      // the loop spinning.
      ASSERT_TRUE(logos.Update(kDt));
    }
    // A logo lights far less of the screen than a menu, so a thirtieth is asked for instead of the
    // default half.
    Keep(
        "logo" + std::to_string(shown), [&] { logos.Render(); }, kW * kH / 30);
  }

  AddPlayers({L"Ada", L"Bea"});
  kaProfileStore* store = GetProfileStore();
  // Stored before the screens are built: the score gives Ada a place among the best nurses, and
  // the hospital number decides which endless difficulties are open.
  ASSERT_TRUE(store->SetProfileValue(L"Ada", L"score", L"4321"));
  ASSERT_TRUE(store->SetProfileInt(L"Ada", L"hospitalNumber", 5));
  ASSERT_TRUE(BuildMainMenu());
  kaMenuMain* menu = gMainMenu;
  auto menuStep = [&](float dt) { menu->Update(dt); };
  menu->Show(true);
  Settle(menuStep, [&] { return menu->GetState() == kaMenuMain::kActive; });
  Keep("main", [&] { menu->Render(); });
  // The screens open over the menu once it has left, as in the game.
  menu->Hide(false);
  Settle(menuStep, [&] { return menu->GetState() == kaMenuMain::kGone; });

  gMenuProfile->Show();
  auto profileStep = [&](float dt) { gMenuProfile->Update(dt); };
  Settle(profileStep, [&] { return gMenuProfile->GetState() == kaMenuProfile::kActive; });
  // The menu is drawn first, so the screen lies on top of it.
  Keep("profile", [&] {
    menu->Render();
    gMenuProfile->Render();
  });

  kaMenuOptions options;
  ASSERT_TRUE(options.Init());
  options.Show(false);
  Settle([&](float dt) { options.Update(dt); },
         [&] { return options.GetState() == kaMenuOptions::kActive; });
  Keep("options", [&] {
    menu->Render();
    options.Render();
  });

  kaMenuHighscores best;
  ASSERT_TRUE(best.Init());
  best.Show();
  Settle([&](float dt) { best.Update(dt); },
         [&] { return best.GetState() == kaMenuHighscores::kActive; });
  Keep("bestnurses", [&] {
    menu->Render();
    best.Render();
  });

  kaMenuCredits credits;
  ASSERT_TRUE(credits.Init());
  credits.Show();
  Settle([&](float dt) { credits.Update(dt); },
         [&] { return credits.GetState() == kaMenuCredits::kActive; });
  // Four more seconds, about 200 pixels of scroll; right after the slide in, the column would have
  // little or no text to show.
  for (int i = 0; i < 240; ++i) credits.Update(kDt);
  Keep("credits", [&] {
    menu->Render();
    credits.Render();
    // The scrolling text has a draw call of its own and comes after the panel, which would
    // otherwise cover it.
    credits.RenderText();
  });

  kaMenuEndless endless;
  ASSERT_TRUE(
      endless.Init(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGsmall.dds")));
  endless.Show();
  Settle([&](float dt) { endless.Update(dt); },
         [&] { return endless.GetState() == kaMenuEndless::kActive; });
  Keep("endless", [&] {
    menu->Render();
    endless.Render();
  });

  // The menu had left, so it has to come back and become active before Quit can take a click.
  menu->Show(false);
  Settle(menuStep, [&] { return menu->GetState() == kaMenuMain::kActive; });
  Click(menu->GetButton(kChoiceQuit), menuStep);
  // The click only opens the question; the picture waits until the box is ready for an answer.
  Settle(menuStep, [&] { return menu->GetQuitBox()->GetState() == kaMessageBox::kWaiting; });
  Keep("quit", [&] { menu->Render(); });
}

}  // namespace
