// The head-up display headless: money and satisfaction, the clock's hand,
// Reset and captions, which floor buttons and skip button show, which
// control a click names and which points it keeps from the floors, what each
// mode draws, and the meter, clock and stars drawn where they belong at 800
// and 960 pixels wide whatever the floor camera does.
#include <cmath>
#include <numbers>

#include "HudTestUtil.h"
#include "data/kaStringTable.h"
#include "particles/kaParticles.h"
#include "ui/kaMenuButton.h"

namespace {

// The tests set up a HUD and a game state, step the HUD with Update and then read its values, its
// buttons or the pixels of a drawn frame. Many call Update with 0, which refreshes angles and
// visibility without letting time pass, so exact values can be compared. Click tests go through
// the fixture's pointer and read the id that the HUD reports, while picture tests render inside
// Shot and sample the frame at fixed points. The HUD, game and tutorial are reached through global
// getters, so state set in one case is still there in the next unless it is replaced.
constexpr float kDt = 1.0f / 60.0f;

class HudTest : public HudFixture {};

TEST_F(HudTest, MoneySparksOnlyForRealAmountsAndSatisfactionStopsAtTheMaximum) {
  struct Case {
    float amount;
    float target;
    bool sparks;
  };
  // Tiny amounts still count towards the target but give no sparks; a loss of 50 sparks just as a
  // gain does.
  const Case cases[] = {{0.0f, 0.0f, false},
                        {1e-6f, 1e-6f, false},
                        {-1e-6f, -1e-6f, false},
                        {-50.0f, -50.0f, true},
                        {120.0f, 120.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // A new HUD for each case, as the target adds up: only from zero does it equal the amount.
    DeleteHUD();
    kaHUD* hud = GetHUD();
    hud->AddMoney(c.amount);
    EXPECT_FLOAT_EQ(hud->GetMoneyTarget(), c.target);
    EXPECT_EQ(hud->GetMoneyEffect()->IsActive(), c.sparks);
  }

  kaHUD* hud = GetHUD();
  hud->SetSatisfactionMaximum(500.0f);
  hud->AddSatisfaction(490.0f);
  hud->AddSatisfaction(30.0f);
  // 490 + 30 would be 520, but the target stops at 500. The excess is lost, not stored: taking 800
  // away then gives -300, not -280.
  EXPECT_FLOAT_EQ(hud->GetSatisfactionTarget(), 500.0f);
  // No lower bound.
  hud->AddSatisfaction(-800.0f);
  EXPECT_FLOAT_EQ(hud->GetSatisfactionTarget(), -300.0f);
}

TEST_F(HudTest, TheMoneyCountsUpWithItsSoundAndTheMeterRunsAtItsSpeed) {
  kaHUD* hud = GetHUD();
  const float rate = GetGlobalFloat(L"kaHUD", L"MoneyRaisePerSecond");
  ASSERT_GT(rate, 0.0f);
  // Two seconds' worth of counting. After 0.5 s a quarter of it shows; another 2 s would overshoot
  // by half a second's worth, so the last check proves that it stops at the target.
  hud->AddMoney(rate * 2.0f);
  hud->Update(0.5f);
  EXPECT_FLOAT_EQ(hud->GetMoneyShown(), rate * 0.5f);
  EXPECT_EQ(sound_->Count(kaHUD::kMoneySound), 1);
  hud->Update(2.0f);
  EXPECT_FLOAT_EQ(hud->GetMoneyShown(), rate * 2.0f);

  hud->SetSatisfactionMaximum(500.0f);
  hud->AddSatisfaction(100.0f);
  const float gain = GetGlobalFloat(L"kaHUDObjectives", L"SatisfactionGainPerSecond");
  ASSERT_GT(gain, 0.0f);
  hud->Update(0.5f);
  // The gain comes from the globals and may reach the target within the half second, hence the
  // smaller of the two.
  EXPECT_FLOAT_EQ(hud->GetMeter().value.GetCurrent(), std::min(gain * 0.5f, 100.0f));
  // The shown value runs down at its own speed after a Reset.
  hud->Update(10.0f);
  hud->Reset();
  EXPECT_EQ(hud->GetSatisfactionTarget(), 0.0f);
  // Reset clears the satisfaction target but leaves the shown value at 100, whereas both money
  // values drop to 0 at once.
  EXPECT_EQ(hud->GetMeter().value.GetCurrent(), 100.0f);
  EXPECT_EQ(hud->GetMoneyTarget(), 0.0f);
  EXPECT_EQ(hud->GetMoneyShown(), 0.0f);
}

TEST_F(HudTest, TheClockHandNeverTurnsToNaN) {
  struct Case {
    float elapsed, total, angle;
  };
  const float turn = 2.0f * std::numbers::pi_v<float>;
  // The angle is elapsed / total of a full turn, so 25 of 100 is a quarter. A total of zero or
  // less, or an elapsed time that is not a number, must give 0 instead of a broken angle.
  const Case cases[] = {{25.0f, 100.0f, turn / 4.0f}, {100.0f, 100.0f, turn}, {0.0f, 0.0f, 0.0f},
                        {3.0f, 0.0f, 0.0f},           {3.0f, -5.0f, 0.0f},    {NAN, 10.0f, 0.0f}};
  kaHUD* hud = GetHUD();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.elapsed << " of " << c.total);
    hud->GetClock().elapsed = c.elapsed;
    hud->GetClock().total = c.total;
    // The clock's fields were written directly; a step of 0 works out the angle without moving the
    // time on.
    hud->Update(0.0f);
    EXPECT_NEAR(hud->GetClock().angle, c.angle, 1e-4f);
  }
  // Reset: elapsed 0, or the total when that is not positive.
  for (float total : {60.0f, 0.0f, -5.0f}) {
    hud->GetClock().total = total;
    hud->GetClock().elapsed = 30.0f;
    hud->treatedCount = hud->objectiveCount = hud->leftCount = 3;
    hud->SetMeterExpert(true);
    hud->Reset();
    EXPECT_EQ(hud->GetClock().elapsed, total > 0.0f ? 0.0f : total);
    EXPECT_EQ(hud->treatedCount + hud->objectiveCount + hud->leftCount, 0);
    EXPECT_FALSE(hud->IsMeterExpert());
  }
}

TEST_F(HudTest, TheMenuButtonTakesTheCaptionOfItsMode) {
  kaHUD* hud = GetHUD();
  kaMenuButton* menu = hud->GetMenuButton();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetText(), GetStringTable()->GetString(L"ButtonMenu"));
  EXPECT_EQ(hud->GetSkipTutorialButton()->GetText(),
            GetStringTable()->GetString(L"ButtonSkipTutorial"));
  // Two missing texts would also compare equal above, so the caption must not be empty.
  EXPECT_FALSE(hud->GetSkipTutorialButton()->GetText().empty());
  const wchar_t* keys[] = {L"ButtonMenu", L"ButtonOk", L"ButtonContinue", L"ButtonCancel"};
  // The button starts with caption 0, and in this order each caption differs from the one before,
  // so a call that did nothing would be noticed.
  for (int caption : {1, 3, 2, 0}) {
    hud->SetMenuButtonCaption(caption, kaHUD::kMenuButton);
    EXPECT_EQ(menu->GetText(), GetStringTable()->GetString(keys[caption]));
  }
  // A caption without a text leaves the one shown.
  hud->SetMenuButtonCaption(2);
  for (int caption : {4, -1, 99}) hud->SetMenuButtonCaption(caption);
  // The calls without an id reach the menu button too, since its text went from the menu caption
  // to this one.
  EXPECT_EQ(menu->GetText(), GetStringTable()->GetString(L"ButtonContinue"));
}

TEST_F(HudTest, FloorButtonsShowTheWayToOtherFloorsWhileTheFloorsArePlayed) {
  struct Case {
    int state, floors, floor;
    bool up, down;
  };
  // Floors count from 0. Up shows below the top floor and down above the ground floor, but only in
  // the playing and workshop states: floor 1 of 3 has both arrows in the workshop view and none
  // while uncovering.
  const Case cases[] = {
      {kaGame::kPlaying, 1, 0, false, false},      {kaGame::kPlaying, 2, 0, true, false},
      {kaGame::kPlaying, 2, 1, false, true},       {kaGame::kPlaying, 4, 0, true, false},
      {kaGame::kWorkshopView, 3, 1, true, true},   {kaGame::kWorkshopView, 4, 3, false, true},
      {kaGame::kWorkshopView, 1, 0, false, false}, {kaGame::kLetter, 2, 0, false, false},
      {kaGame::kUncovering, 3, 1, false, false},   {kaGame::kFinalDeparture, 4, 2, false, false},
  };
  kaGame* game = GetGame();
  kaHUD* hud = GetHUD();
  kaHUDFloorButtons& buttons = hud->GetFloorButtons();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "state " << c.state << ", floor " << c.floor << " of " << c.floors);
    game->CreateFloors(c.floors);
    game->GoToFloor(c.floor);
    game->SetState(c.state);
    hud->Update(0.0f);
    EXPECT_EQ(buttons.GetUp()->bVisible, c.up);
    EXPECT_EQ(buttons.GetUp()->bEnabled, c.up);
    EXPECT_EQ(buttons.GetDown()->bVisible, c.down);
    EXPECT_EQ(buttons.GetDown()->bEnabled, c.down);
    // Frame and number belong to the pair: they show as soon as one arrow does.
    EXPECT_EQ(buttons.GetFrame()->IsVisible(), c.up || c.down);
    EXPECT_EQ(buttons.GetNumber()->IsVisible(), c.up || c.down);
    if (c.up || c.down) {
      // The picture's frames run from 0 like the floors, so no offset is needed. A hidden number
      // is not checked.
      EXPECT_EQ(buttons.GetNumber()->GetCurrentFrame(), c.floor);
    }
  }
}

TEST_F(HudTest, TheSkipButtonShowsOnlyInNormalPlayOfAnActiveTutorial) {
  struct Case {
    bool tutorial;
    int mode;
    bool shown;
  };
  const Case cases[] = {{false, 0, false}, {true, 0, true},  {true, 1, false},
                        {true, 2, false},  {true, 3, false}, {false, 3, false}};
  kaHUD* hud = GetHUD();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tutorial << " mode " << c.mode);
    if (c.tutorial) {
      GetTutorial()->SetStep(11200);  // a step of the lesson: the tutorial runs
    } else {
      // Ends a tutorial left running by the case before, which would otherwise show the button.
      GetTutorial()->Close();
    }
    hud->mode = c.mode;
    hud->Update(0.0f);
    EXPECT_EQ(hud->GetSkipTutorialButton()->bVisible, c.shown);
    EXPECT_EQ(hud->GetSkipTutorialButton()->bEnabled, c.shown);
  }
  GetTutorial()->Close();
}

class HudClickTest : public HudFixture {
 protected:
  // A click (press, release) with the HUD stepping each frame: the id it
  // reported, or 0.
  int Click(kaHUD* hud, float x, float y) {
    // The id is read after the press step and again after the release step, so a control may
    // report on either. If both report, the later one wins.
    int clicked = 0;
    PressAt(x, y);
    hud->Update(kDt);
    if (hud->clickedId) clicked = hud->clickedId;
    Release();
    hud->Update(kDt);
    if (hud->clickedId) clicked = hud->clickedId;
    // One more frame with the pointer up, so the next click does not start inside this one.
    Frame();
    hud->Update(kDt);
    return clicked;
  }
};

TEST_F(HudClickTest, AButtonClickBeatsAFloorButtonClick) {
  kaGame* game = GetGame();
  game->CreateFloors(2);
  game->GoToFloor(0);
  game->SetState(kaGame::kPlaying);
  kaHUD* hud = GetHUD();
  // The arrow's visibility is decided in Update, so it must run before the button is checked or
  // clicked.
  hud->Update(0.0f);
  kaMenuButton* up = hud->GetFloorButtons().GetUp();
  ASSERT_TRUE(up->bVisible);
  EXPECT_EQ(Click(hud, up->GetX(), up->GetY()), kaHUD::kFloorUp);
  kaMenuButton* menu = hud->GetMenuButton();
  EXPECT_EQ(Click(hud, menu->GetX(), menu->GetY()), kaHUD::kMenuButton);
  // Both under one click: the menu button's id.
  menu->SetPosition(up->GetX(), up->GetY());
  // The button's rectangle must follow the move, so that both buttons lie under the same point.
  menu->UpdateRect();
  EXPECT_EQ(Click(hud, up->GetX(), up->GetY()), kaHUD::kMenuButton);
}

TEST_F(HudClickTest, ThePointsOverControlsAreKeptFromTheFloors) {
  kaGame* game = GetGame();
  game->CreateFloors(1);
  game->SetState(kaGame::kPlaying);
  kaHUD* hud = GetHUD();
  hud->Update(0.0f);
  kaMenuButton* menu = hud->GetMenuButton();
  kaMenuButton* skip = hud->GetSkipTutorialButton();
  kaMenuButton* up = hud->GetFloorButtons().GetUp();
  kaMenuButton* down = hud->GetFloorButtons().GetDown();
  ASSERT_FALSE(up->bVisible);  // one floor: hidden, still kept from the floor
  struct Case {
    const char* what;
    float x, y;
    bool over;
  };
  // Hidden controls differ: the arrows keep their place from the floor even when unseen, but the
  // skip button blocks it only while it shows.
  const Case cases[] = {{"menu", menu->GetX(), menu->GetY(), true},
                        {"hidden up", up->GetX(), up->GetY(), true},
                        {"hidden down", down->GetX(), down->GetY(), true},
                        {"hidden skip", skip->GetX(), skip->GetY(), false},
                        {"floor", 400.0f, 300.0f, false},
                        {"top left", 5.0f, 300.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(hud->IsMouseOverControl(c.x, c.y), c.over);
  }
  GetTutorial()->SetStep(11200);  // a step of the lesson: the tutorial runs
  hud->Update(0.0f);
  EXPECT_TRUE(hud->IsMouseOverControl(skip->GetX(), skip->GetY()));
  // The floor arrows are still kept from the floor while it shows.
  EXPECT_TRUE(hud->IsMouseOverControl(up->GetX(), up->GetY()));
  EXPECT_FALSE(hud->IsMouseOverControl(400.0f, 300.0f));
  GetTutorial()->Close();
  hud->Update(0.0f);

  // A pressed menu button holds the pointer wherever it goes.
  PressAt(menu->GetX(), menu->GetY());
  hud->Update(kDt);
  ASSERT_TRUE(menu->IsPressed());
  // The same point was free a moment ago. Without this hold, a press that began on the button
  // could reach the floor once the pointer slid off it.
  EXPECT_TRUE(hud->IsMouseOverControl(400.0f, 300.0f));
  Release();
  hud->Update(kDt);
  EXPECT_FALSE(hud->IsMouseOverControl(400.0f, 300.0f));
}

// Takes a pixel with alpha in the top byte, which is ignored. Red 0xe0, green 0x60, blue 0x90
// passes; white fails on its green and blue.
bool Pink(uint32_t p) {
  const int r = int(p >> 16) & 0xFF, g = int(p >> 8) & 0xFF, b = int(p) & 0xFF;
  return r >= 0xc0 && g < 0xa0 && b >= 0x40 && b < 0xd0;
}

TEST_F(HudTest, TheMeterFillsFromTheBottomAndNeverOutsideItself) {
  // The tube's column and its span; the picture is 104 high at the corner.
  constexpr int kX = 28, kTubeTop = 26, kTubeBottom = 96, kHeight = 104;
  struct Case {
    const char* what;
    float maximum, value;
    int pinkFrom;  // first pink row of the tube (kHeight: none)
  };
  // The first pink row is the picture's height times the missing share, counted over the whole 104
  // rows and not just the tube: 250 of 500 gives row 52. Values outside the range are held to full
  // or empty, and a maximum of zero or less counts as empty.
  const Case cases[] = {{"empty", 500.0f, 0.0f, kHeight},
                        {"half", 500.0f, 250.0f, kHeight / 2},
                        {"full", 500.0f, 500.0f, 0},
                        {"over", 500.0f, 700.0f, 0},
                        {"negative", 500.0f, -100.0f, kHeight},
                        {"no maximum", 0.0f, 100.0f, kHeight},
                        {"negative maximum", -10.0f, 100.0f, kHeight}};
  kaHUD* hud = GetHUD();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->GetMeter().maximum = c.maximum;
    // Current value and maximum are set without an Update, so the gauge cannot run on before it is
    // drawn.
    hud->GetMeter().value.SetCurrent(c.value);
    // The floor camera is skewed first, so the meter lands in its corner only if the HUD's own
    // camera replaces it. The meter is drawn alone here, so that camera has to be applied by hand.
    Shot([&] {
      SkewFloorCamera();
      hud->GetCamera().Apply();
      hud->GetMeter().Render();
    });
    for (int y = kTubeTop; y <= kTubeBottom; y += 2) {
      EXPECT_EQ(Pink(At(kX, y)), y >= c.pinkFrom) << "row " << y;
    }
    // Nothing of the fill below the meter.
    for (int y = kHeight + 1; y < kHeight + 60; y += 3) EXPECT_EQ(At(kX, y), 0u) << "row " << y;
    if (std::string(c.what) == "half") Keep("hud_meter_half.png");
  }
}

TEST_F(HudTest, ClockAndStarsStayInTheirCornersWhateverTheFloorCamera) {
  for (int width : {800, 960}) {
    SCOPED_TRACE(width);
    kaHUD* hud = Widen(width);
    kaGame* game = GetGame();
    game->CreateFloors(2);
    game->GoToFloor(0);
    game->SetState(kaGame::kPlaying);
    hud->SetSatisfactionMaximum(500.0f);
    // 300 of 500 starts the fill near row 42 of 104, so the tube is pink at row 90, which is
    // sampled below.
    hud->GetMeter().value.SetCurrent(300.0f);
    hud->GetStars().lit = 2;
    hud->Update(0.0f);
    // Money just came in: its sparks fly over the money box.
    hud->AddMoney(80.0f);
    // A tenth of a second, enough for the effect to have live particles when the frame is drawn.
    for (int i = 0; i < 6; ++i) hud->Update(kDt);
    EXPECT_GT(hud->GetMoneyEffect()->GetParticleSystem()->GetParticlesAlive(), 0u);
    Shot([&] {
      SkewFloorCamera();
      hud->Render();
    });
    // The clock's dial right of its hand, at the top-right corner.
    EXPECT_TRUE(NearColour(At(width - 48 + 24, 48 + 6), 0xfffdf4, 12));
    EXPECT_EQ(At(width - 1, 120), 0u);  // nothing under the clock
    // Lit stars gold, the next one dark, beside the meter.
    const auto gold = [](uint32_t p) { return (p >> 16 & 0xFF) > 0xd0 && (p & 0xFF) < 0x80; };
    // Each star is 28 pixels wide and the first starts at x 256, so the samples fall at 270, 298
    // and 326.
    const int star = 28;
    EXPECT_TRUE(gold(At(256 + star / 2, star)));
    EXPECT_TRUE(gold(At(256 + star + star / 2, star)));
    const uint32_t dark = At(256 + 2 * star + star / 2, star);
    EXPECT_FALSE(gold(dark));
    // An unlit star must still be drawn: a pixel of 0 would also pass as not gold.
    EXPECT_NE(dark, 0u);
    // The meter's board in the top-left corner, the fill in its tube.
    EXPECT_TRUE(NearColour(At(150, 5), 0xe6f1fe, 12));
    EXPECT_TRUE(Pink(At(28, 90)));
    // The menu button in the bottom-right corner, the floor arrow above it.
    EXPECT_GT(LitIn(width - 30, kH - 20, width, kH), 100);
    const kaMenuButton* up = hud->GetFloorButtons().GetUp();
    EXPECT_NE(At(int(up->GetX()), int(up->GetY())), 0u);
    EXPECT_GT(up->GetX(), width - 64.0f);
    Keep("hud_corners_" + std::to_string(width) + ".png");
  }
}

TEST_F(HudTest, EachModeDrawsItsShareAndTheFilteringComesBack) {
  kaGame* game = GetGame();
  game->CreateFloors(2);
  game->SetState(kaGame::kPlaying);
  kaHUD* hud = GetHUD();
  hud->SetSatisfactionMaximum(500.0f);
  hud->Update(0.0f);
  struct Case {
    int mode;
    bool meter, menu;
  };
  // Modes 0, 1 and 3 draw both meter and menu, mode 2 leaves the meter out, and values outside
  // these draw neither.
  const Case cases[] = {{0, true, true},  {1, true, true},   {3, true, true},
                        {2, false, true}, {7, false, false}, {-1, false, false}};
  // Both settings are tried, because a Render that always left the filter on, or always off, would
  // pass with one of them.
  for (bool filter : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " filter " << filter);
      hge_->System_SetStateBool(hgeState::TextureFilter, filter);
      hud->mode = c.mode;
      Shot([&] { hud->Render(); });
      EXPECT_EQ(LitIn(0, 0, 250, 100) > 1000, c.meter);
      EXPECT_EQ(LitIn(kW - 30, kH - 20, kW, kH) > 100, c.menu);
      EXPECT_EQ(hge_->System_GetStateBool(hgeState::TextureFilter), filter);
    }
  }
}

TEST_F(HudTest, TheEndlessMarkerTakesTheObjectivesPlace) {
  kaGame* game = GetGame();
  game->CreateFloors(1);
  game->SetState(kaGame::kPlaying);
  kaHUD* hud = GetHUD();
  // The count stays at 88 for both pictures, so only the game's mode can change what the box
  // shows.
  hud->objectiveCount = 88;
  hud->Update(0.0f);
  // White digits and gold in the objective's box, right of the slash.
  const auto count = [&](auto test) {
    int n = 0;
    for (int y = 70; y < 100; ++y) {
      for (int x = 200; x < 248; ++x) n += test(At(x, y));
    }
    return n;
  };
  const auto white = [](uint32_t p) { return (p >> 16 & 0xFF) > 0xd0 && (p & 0xFF) > 0xd0; };
  // Gold needs strong red and green but little blue, so a white pixel is never counted as both.
  const auto gold = [](uint32_t p) {
    return (p >> 16 & 0xFF) > 0xe0 && (p >> 8 & 0xFF) > 0xb0 && (p & 0xFF) < 0x80;
  };
  game->SetMode(kaGame::kModeCampaign);
  Shot([&] { hud->Render(); });
  EXPECT_GT(count(white), 10);
  EXPECT_EQ(count(gold), 0);
  // No Update follows the change of mode, so Render itself must pick the marker over the digits.
  game->SetMode(kaGame::kModeEndless);
  Shot([&] { hud->Render(); });
  Keep("hud_endless.png");
  EXPECT_EQ(count(white), 0);
  EXPECT_GT(count(gold), 20);
}

}  // namespace
