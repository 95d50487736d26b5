// The credits scroll and its clipping, and the endless difficulty screen.
#include <gtest/gtest.h>

#include <memory>

#include "MenuTestUtil.h"
#include "menus/kaMenuCredits.h"
#include "menus/kaMenuEndless.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {

// Runs the credits and endless difficulty screens headless, with injected clicks and fixed time
// steps. Both are driven the same way: Init, Show, updates until the panel is active, a click that
// starts the slide out, then updates until the state is done. The credits tests compare drawn
// pixels with the clip rectangle, move the panel by hand to check that rectangle, and time the
// scroll camera. The endless tests write the player's hospital number to the profiles store first,
// because it decides which difficulty buttons open.
class CreditsTest : public MenuScreenTest {};
class EndlessTest : public MenuScreenTest {};

// While the panel slides in, stays and slides out, the credits never draw a
// pixel outside the panel's text column.
TEST_F(CreditsTest, TheTextStaysInsideItsColumn) {
  kaMenuCredits credits;
  ASSERT_TRUE(credits.Init());
  credits.Show();
  auto step = [&](float dt) { credits.Update(dt); };
  auto drawnOutside = [&] {
    Frame([&] { credits.RenderText(); });
    const kaMenuCredits::Rect clip = credits.GetClip();
    int outside = 0, inside = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // A pixel value of 0 counts as untouched, so whatever is drawn on top of the empty frame
        // falls into one of the two counts.
        if (Pixel(x, y) == 0) continue;
        const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        (in ? inside : outside)++;
      }
    }
    // The clip was read after the drawing with no update in between, so it belongs to the same
    // panel position as the pixels.
    return std::make_pair(outside, inside);
  };
  // Sliding in, the text is not drawn at all.
  step(0.1f);
  EXPECT_EQ(drawnOutside(), std::make_pair(0, 0));
  ASSERT_TRUE(RunUntil(step, [&] { return credits.GetState() == kaMenuCredits::kActive; }));
  // Let the text scroll up into the column.
  for (int i = 0; i < 180; ++i) step(kDt);
  // The 180 steps just taken are 3 seconds, about 150 pixels of scroll at 50 per second, which
  // brings enough text into the column to count.
  auto [outside, inside] = drawnOutside();
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 500);

  Click(credits.GetControls().GetCtrl(kaMenuCredits::kOk), step);
  ASSERT_EQ(credits.GetState(), kaMenuCredits::kSlidingOut);
  int frames = 0, drawn = 0;
  // The limit of 300 frames, 5 seconds, ends the loop if the panel never leaves; the state check
  // after it then fails instead of the test hanging.
  while (credits.GetState() == kaMenuCredits::kSlidingOut && frames < 300) {
    step(kDt);
    auto [out, in] = drawnOutside();
    EXPECT_EQ(out, 0) << "frame " << frames;
    // Counts the frames that still showed text. Without it, a slide out that drew nothing would
    // pass the check for stray pixels.
    drawn += in > 0;
    ++frames;
  }
  EXPECT_EQ(credits.GetState(), kaMenuCredits::kDone);
  EXPECT_GT(drawn, 5);
}

// The column as a clip kept on the screen; none at all when the panel is off it.
TEST_F(CreditsTest, TheClipIsKeptOnTheScreen) {
  kaMenuCredits credits;
  ASSERT_TRUE(credits.Init());
  kaObject* panel = credits.GetPanel();
  const float ph = panel->GetDisplayHeight(), pw = panel->GetDisplayWidth();
  // Y is the panel's centre. At ph / 2 - 100 the panel's top edge is at -100, and at kH + ph / 2 -
  // 200 it is 200 above the screen's bottom. The last two cases put the whole panel above or below
  // the screen.
  struct Case {
    float y;
    bool topAtZero, bottomAtScreen, empty;
  } cases[] = {{kH / 2.0f, false, false, false},
               {ph / 2 - 100, true, false, false},
               {kH + ph / 2 - 200, false, true, false},
               {-ph, false, false, true},
               {kH + ph, false, false, true}};
  panel->SetY(kH / 2.0f);
  // Measured with the panel centred, where neither screen edge cuts the column; the cut heights
  // are compared with this one.
  const int fullHeight = credits.GetClip().h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    panel->SetY(c.y);
    const kaMenuCredits::Rect r = credits.GetClip();
    // Only Y changes between cases, so the left edge stays 20 pixels inside the panel even when
    // the clip is empty.
    EXPECT_EQ(r.x, int(kW / 2 - pw / 2 + 20));
    EXPECT_EQ(r.w == 0 || r.h == 0, c.empty);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.h, kH);
    if (c.topAtZero) {
      // Only what is left of the column below the screen's top edge.
      EXPECT_EQ(r.y, 0);
      // The column starts 20 pixels below the panel's top edge: with that edge at -100 the column
      // begins at -80, so 80 pixels are lost.
      EXPECT_EQ(r.h, fullHeight - 80);
    }
    if (c.bottomAtScreen) {
      EXPECT_EQ(r.y + r.h, kH);
    }
  }
  EXPECT_EQ(kaMenuCredits::LineCount(L"one\ntwo\nthree"), 3);
}

// The scroll runs 2600 pixels at 50 per second, then starts again.
TEST_F(CreditsTest, TheScrollStartsAgainAfterFiftyTwoSeconds) {
  kaMenuCredits credits;
  ASSERT_TRUE(credits.Init());
  credits.Show();
  for (int i = 0; i < 600 && credits.GetState() != kaMenuCredits::kActive; ++i) credits.Update(kDt);
  ASSERT_EQ(credits.GetState(), kaMenuCredits::kActive);
  EXPECT_FLOAT_EQ(credits.GetScrollCamera().GetY(), 400.0f);
  float lowest = 400.0f;
  int frames = 0;
  // One minute of frames, longer than the expected 52 seconds. If the scroll never restarts, the
  // count ends at 3600 and the time check below fails.
  for (; frames < 60 * 60; ++frames) {
    credits.Update(kDt);
    const float y = credits.GetScrollCamera().GetY();
    // The camera's Y falls by less than a pixel a frame, so only the jump from about -2200 back to
    // 400 can pass this limit.
    if (y > lowest + 1000) break;  // started again
    lowest = y;
  }
  EXPECT_NEAR(frames * kDt, 52.0f, 0.1f);
  // 400 - 2600 = -2200. One frame moves 50 / 60, about 0.83 pixels, so the tolerance covers
  // stopping a frame short.
  EXPECT_NEAR(lowest, -2200.0f, 1.0f);
}

TEST_F(EndlessTest, EachDifficultyOpensAtItsHospital) {
  const int easy = kaMenuEndless::UnlockHospital(kaMenuEndless::kEasy);
  const int medium = kaMenuEndless::UnlockHospital(kaMenuEndless::kMedium);
  const int hard = kaMenuEndless::UnlockHospital(kaMenuEndless::kHard);
  // The cases below rely on this order. With easy at least 1, easy - 1 is never negative and so
  // can't be mistaken for the -1 that means no player.
  ASSERT_TRUE(1 <= easy && easy < medium && medium < hard && hard <= 6);
  struct Case {
    const char* what;
    int hospital;  // -1: no player
    bool open[3];
  } cases[] = {
      {"no player", -1, {false, false, false}},
      {"below easy", easy - 1, {false, false, false}},
      {"easy", easy, {true, false, false}},
      {"between medium and hard", medium + 1, {true, true, false}},
      {"hard", hard, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the player of the case before, so that "no player" really means an empty store and Ada
    // can be created anew.
    FreshProfiles();
    if (c.hospital >= 0) {
      AddPlayers({L"Ada"});
      ASSERT_TRUE(GetProfileStore()->SetProfileInt(L"Ada", L"hospitalNumber", c.hospital));
    }
    kaMenuEndless screen;
    ASSERT_TRUE(
        screen.Init(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGsmall.dds")));
    screen.Show();
    for (int id = kaMenuEndless::kEasy; id <= kaMenuEndless::kHard; ++id) {
      kaMenuButton* button = screen.GetButton(id);
      // The difficulty ids run from 1 to 3, hence the - 1 to index the expected values.
      EXPECT_EQ(button->bEnabled, c.open[id - 1]) << id;
      EXPECT_EQ(button->GetFont(), c.open[id - 1] ? screen.GetNormalFont() : screen.GetGreyFont());
    }
    EXPECT_TRUE(screen.GetButton(kaMenuEndless::kCancel)->bEnabled);
  }
}

// The buttons ride on the panel; the clicked one is the answer, read once
// the panel has gone.
TEST_F(EndlessTest, TheChoiceIsReadWhenThePanelHasGone) {
  AddPlayers({L"Ada"});
  // No threshold is above 6, so every difficulty is open and Medium can take the click.
  ASSERT_TRUE(GetProfileStore()->SetProfileInt(L"Ada", L"hospitalNumber", 6));
  for (int id : {int(kaMenuEndless::kMedium), int(kaMenuEndless::kCancel)}) {
    kaMenuEndless screen;
    ASSERT_TRUE(
        screen.Init(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGsmall.dds")));
    kaMenuButton* button = screen.GetButton(id);
    // Taken before Show. The same distance after the slide in proves that the button moved along
    // with the panel.
    const float offset = button->GetY() - screen.GetPanel()->GetY();
    screen.Show();
    auto step = [&](float dt) {
      GetMouse()->UpdatePosition();
      screen.Update(dt);
    };
    ASSERT_TRUE(RunUntil(step, [&] { return screen.GetState() == kaMenuEndless::kActive; }));
    EXPECT_FLOAT_EQ(screen.GetPanel()->GetY(), kH / 2.0f);
    EXPECT_FLOAT_EQ(button->GetY() - screen.GetPanel()->GetY(), offset);
    Click(button, step);
    EXPECT_EQ(screen.GetState(), kaMenuEndless::kSlidingOut);
    ASSERT_TRUE(RunUntil(step, [&] { return screen.GetState() == kaMenuEndless::kDone; }));
    EXPECT_EQ(screen.GetChosenId(), id);
  }
}

}  // namespace
