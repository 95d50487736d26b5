// The end screen, headless and silent: verdicts of campaign and endless days,
// the count of its rows, and the buttons that close it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ScreenTestUtil.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "screens/kaEndScreen.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMessageBox.h"

namespace {

// Drives one kaEndScreen at a time through its life, without an owner: Show or ShowEndless hands
// it the day's figures, stepped frames carry it from sliding in to counting to the buttons, and a
// click sends it to the question box or out of view. The tests read its state, rows, pose and
// confetti through getters between steps. Init must succeed before a Show call, and a verdict can
// be checked only once the state is kButtons. The fixture holds the current screen and the
// configured count time, which several tests measure against.
class EndScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    mTimeout = GetGlobalFloat(L"kaGame", L"WaitScreenTimeout");
    // The count checks divide by this time, and DoneEndsTheCountEarly lets the count run to 1
    // second before it clicks, so with a shorter wait there would be no count left to interrupt. A
    // fatal failure here also keeps the test body from running.
    ASSERT_GT(mTimeout, 1.0f);
    Make();
  }
  void TearDown() override {
    // The screen goes first, while what the base fixture set up still stands.
    mEnd.reset();
    ScreenTest::TearDown();
  }
  // A new screen, as one is made for every day's end.
  void Make() {
    // Without this reset the new screen would be built while the old one is still alive, since
    // assignment destroys the old one last.
    mEnd.reset();
    mEnd = std::make_unique<kaEndScreen>();
    ASSERT_TRUE(mEnd->Init());
  }
  // Bound to the current screen's raw pointer, so take a fresh one after Make; one kept from
  // before would step a destroyed screen.
  auto Stepper() { return StepOf(mEnd.get()); }
  // Returns false when the state is not reached within the limit. Called right after Show, the
  // limit must cover the slide in and the whole count.
  bool RunToState(int state, float seconds = 10.0f) {
    return RunUntil(
        Stepper(), [&] { return mEnd->GetState() == state; }, seconds);
  }
  std::wstring Text(const wchar_t* key) { return GetStringTable()->GetString(key); }
  std::wstring RowText(int row) { return mEnd->GetRow(row)->GetAttachedText(); }
  // Emitters placed in the four confetti effects.
  std::vector<size_t> Emitters() {
    std::vector<size_t> counts;
    for (int i = 0; i < 4; ++i) counts.push_back(mEnd->GetEffect(i)->GetEmitters().size());
    return counts;
  }
  // The two flags are independent: 18 patients against an expert count of 15, but with 1400 of
  // 1500 funds, is both lost and expert.
  struct Verdict {
    bool lost, expert;
  };
  // What a verdict shows: pose, confetti, buttons and captions.
  void ExpectVerdict(Verdict v) {
    ASSERT_EQ(mEnd->GetState(), kaEndScreen::kButtons);
    EXPECT_EQ(mEnd->IsLost(), v.lost);
    EXPECT_EQ(mEnd->IsWon(), !v.lost);
    // Lost is tested before expert, here and for the pair below, so an expert count in a lost day
    // still gets the lost pose and no confetti.
    const int pose = v.lost     ? kaEndScreen::kLostPose
                     : v.expert ? kaEndScreen::kExpertPose
                                : kaEndScreen::kWonPose;
    EXPECT_EQ(mEnd->GetPoseFrame(), pose);
    const int pair = v.lost     ? kaEndScreen::kNoPair
                     : v.expert ? kaEndScreen::kSuperPair
                                : kaEndScreen::kCongratsPair;
    EXPECT_EQ(mEnd->GetShownPair(), pair);
    const std::vector<size_t> emitters = Emitters();
    for (int i = 0; i < 4; ++i) {
      // Effects 0 and 1 belong to the congratulations pair, 2 and 3 to the super pair. A loss
      // matches neither half, so all four must be empty.
      const bool shown = (pair == kaEndScreen::kCongratsPair && i < 2) ||
                         (pair == kaEndScreen::kSuperPair && i >= 2);
      EXPECT_EQ(emitters[size_t(i)], shown ? 1u : 0u) << "effect " << i;
    }
    // One button serves both outcomes under the id kQuitButton; after a win just its caption
    // changes to Done. The separate kDoneButton serves the count and must be gone by now.
    EXPECT_EQ(mEnd->GetButton(kaEndScreen::kQuitButton)->GetText(),
              Text(v.lost ? L"ButtonQuit" : L"ButtonDone"));
    EXPECT_FALSE(mEnd->GetButton(kaEndScreen::kDoneButton)->bVisible);
    EXPECT_FALSE(mEnd->GetButton(kaEndScreen::kDoneButton)->bEnabled);
    for (int id : {kaEndScreen::kTryAgainButton, kaEndScreen::kQuitButton}) {
      EXPECT_TRUE(mEnd->GetButton(id)->bVisible);
      EXPECT_TRUE(mEnd->GetButton(id)->bEnabled);
    }
  }

  std::unique_ptr<kaEndScreen> mEnd;
  float mTimeout = 0;
};

// A campaign day is won at its objectives exactly; a patient or a unit of
// funds short loses it; the expert count wins as expert, but only with the
// funds reached.
TEST_F(EndScreenTest, CampaignVerdicts) {
  struct Case {
    const char* what;
    int treated, goal, expert;
    float funds, fundsGoal;
    Verdict verdict;
    const wchar_t* fundsText;
  } cases[] = {
      {"equal wins", 10, 10, 15, 1500, 1500, {false, false}, L"1500"},
      {"a patient less loses", 9, 10, 15, 1500, 1500, {true, false}, L"1500"},
      {"a unit of funds less loses", 10, 10, 15, 1499, 1500, {true, false}, L"1499"},
      {"the expert count", 15, 10, 15, 2000, 1500, {false, true}, L"2000"},
      {"expert with low funds loses", 18, 10, 15, 1400, 1500, {true, true}, L"1400"},
      {"money lost, goal below it", 10, 10, 15, -120, -500, {false, false}, L"-120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    mEnd->Show(c.treated, c.goal, c.expert, c.funds, c.fundsGoal, 4, 2);
    // Before the first step nothing may give the result away, so even a day that will be won
    // starts with the neutral pose and the Quit caption.
    EXPECT_EQ(mEnd->GetPoseFrame(), kaEndScreen::kNeutralPose);
    EXPECT_EQ(mEnd->GetButton(kaEndScreen::kQuitButton)->GetText(), Text(L"ButtonQuit"));
    ASSERT_TRUE(RunToState(kaEndScreen::kButtons));
    ExpectVerdict(c.verdict);
    EXPECT_EQ(mEnd->IsExpert(), c.verdict.expert);
    EXPECT_EQ(RowText(kaEndScreen::kGoalRow), std::to_wstring(c.goal));
    EXPECT_EQ(RowText(kaEndScreen::kLeftRow), L"4");
    EXPECT_EQ(RowText(kaEndScreen::kAmbulanceRow), L"2");
    EXPECT_EQ(RowText(kaEndScreen::kTreatedRow), std::to_wstring(c.treated));
    EXPECT_EQ(RowText(kaEndScreen::kFundsRow), c.fundsText);
    EXPECT_FLOAT_EQ(mEnd->GetFundsValue(), c.funds);
  }
}

// An endless day is measured by its score against the best one stored for
// the difficulty: won above it, as expert from one and a half times it.
TEST_F(EndScreenTest, EndlessVerdictsCompareTheScoreWithTheBest) {
  struct Case {
    const char* what;
    float score, best;
    Verdict verdict;
    const wchar_t* goalText;
  } cases[] = {
      {"below the best", 999, 1000, {true, false}, L"1000"},
      {"at the best", 1000, 1000, {true, false}, L"1000"},
      {"above the best", 1001, 1000, {false, false}, L"1000"},
      {"just short of 1.5 times", 1499, 1000, {false, false}, L"1000"},
      {"1.5 times the best", 1500, 1000, {false, true}, L"1000"},
      {"a fraction above", 1234.6f, 1234.5f, {false, false}, L"1234"},
      {"no best yet, nothing earned", 0, 0, {true, true}, L"0"},
      {"no best yet, a first score", 50, 0, {false, true}, L"0"},
      {"an unreadable best", 50, NAN, {false, true}, L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    // Few treated patients: the verdict does not look at them.
    mEnd->ShowEndless(2, c.score, c.best, 3, 1);
    ASSERT_TRUE(RunToState(kaEndScreen::kButtons));
    ExpectVerdict(c.verdict);
    // In endless mode the goal row carries the best score instead of a patient goal, and the funds
    // value carries the day's score.
    EXPECT_EQ(RowText(kaEndScreen::kGoalRow), c.goalText);
    EXPECT_EQ(RowText(kaEndScreen::kLeftRow), L"3");
    EXPECT_EQ(RowText(kaEndScreen::kTreatedRow), L"2");
    EXPECT_FLOAT_EQ(mEnd->GetFundsValue(), c.score);
  }
}

// The goal shows from the start; the other rows count up together and
// reach their values at WaitScreenTimeout, when the verdict comes.
TEST_F(EndScreenTest, RowsCountUpToTheirValuesOverTheWait) {
  // Indexed by row minus one, in the order of the rows, which is not the order of Show's
  // arguments: 6 and 9 come last in the call but fill rows 2 and 3.
  const float targets[] = {20, 6, 9, 30, 600};
  mEnd->Show(30, 20, 40, 600, 500, 6, 9);
  EXPECT_EQ(RowText(kaEndScreen::kGoalRow), L"20");
  for (int row = 2; row <= 5; ++row) EXPECT_EQ(RowText(row), L"0");
  ASSERT_TRUE(RunToState(kaEndScreen::kCounting));
  for (int row = 2; row <= 5; ++row) EXPECT_EQ(mEnd->GetRowValue(row), 0.0f);

  bool halfwaySeen = false;
  while (mEnd->GetState() == kaEndScreen::kCounting) {
    Tick(Stepper());
    const float t = mEnd->GetCountTimer();
    ASSERT_LE(t, mTimeout + kDt) << "the count overran";
    // The step that ends the count has already put the final values in place, so they are checked
    // after the loop and not against a share of the time.
    if (mEnd->GetState() != kaEndScreen::kCounting) break;
    EXPECT_FLOAT_EQ(mEnd->GetRowValue(kaEndScreen::kGoalRow), 20.0f);
    for (int row = 2; row <= 5; ++row) {
      const float share = std::min(1.0f, t / mTimeout);
      // At half the wait the funds should be near 300 and row 2 near 3. The tolerance is two
      // frames' worth of counting, plus a little for rounding.
      ASSERT_NEAR(mEnd->GetRowValue(row), targets[row - 1] * share,
                  targets[row - 1] * 2 * kDt / mTimeout + 1e-3f)
          << "row " << row << " at " << t;
    }
    if (!halfwaySeen && t >= mTimeout / 2) {
      halfwaySeen = true;
      EXPECT_EQ(RowText(kaEndScreen::kFundsRow),
                kaFont::Format(L"%.0f", double(mEnd->GetRowValue(kaEndScreen::kFundsRow))));
      EXPECT_LT(mEnd->GetRowValue(kaEndScreen::kFundsRow), 600.0f);
    }
  }
  // Fails if the count jumped past its middle, which would have skipped the text check above
  // unnoticed.
  EXPECT_TRUE(halfwaySeen);
  ASSERT_EQ(mEnd->GetState(), kaEndScreen::kButtons);
  EXPECT_NEAR(mEnd->GetCountTimer(), mTimeout, kDt);
  for (int row = 1; row <= 5; ++row) {
    EXPECT_FLOAT_EQ(mEnd->GetRowValue(row), targets[row - 1]);
    EXPECT_EQ(RowText(row), kaFont::Format(L"%.0f", double(targets[row - 1])));
  }
}

// Done during the count shows the final values and the verdict at once.
TEST_F(EndScreenTest, DoneEndsTheCountEarly) {
  mEnd->Show(12, 10, 20, 700, 500, 1, 3);
  ASSERT_TRUE(RunToState(kaEndScreen::kCounting));
  while (mEnd->GetCountTimer() < 1.0f) Tick(Stepper());
  EXPECT_LT(mEnd->GetRowValue(kaEndScreen::kFundsRow), 700.0f);
  Click(mEnd->GetButton(kaEndScreen::kDoneButton), Stepper());
  ExpectVerdict({false, false});
  // A timer still under half the wait shows that the click ended the count and not the timeout.
  EXPECT_LT(mEnd->GetCountTimer(), mTimeout / 2);
  EXPECT_EQ(RowText(kaEndScreen::kFundsRow), L"700");
  EXPECT_EQ(RowText(kaEndScreen::kTreatedRow), L"12");
}

// After a loss Try again and Quit close the panel at once; after a win Try
// again asks first, and No goes back to the buttons with nothing chosen.
TEST_F(EndScreenTest, ButtonsCloseThePanelAndTryAgainAsksAfterAWin) {
  struct Case {
    const char* what;
    bool lost;
    int button;
    int answer;  // 0 no question, 1 Yes, 2 No then Yes
    bool quitAfterLoss;
  } cases[] = {
      {"try again after a loss", true, kaEndScreen::kTryAgainButton, 0, false},
      {"quit after a loss", true, kaEndScreen::kQuitButton, 0, true},
      {"done after a win", false, kaEndScreen::kQuitButton, 0, false},
      {"try again after a win, yes", false, kaEndScreen::kTryAgainButton, 1, false},
      {"try again after a win, no first", false, kaEndScreen::kTryAgainButton, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    // Funds are met in all cases, so the patients decide: 5 of 10 loses, while 10 wins without
    // reaching the expert count of 20.
    mEnd->Show(c.lost ? 5 : 10, 10, 20, 600, 500, 0, 0);
    ASSERT_TRUE(RunToState(kaEndScreen::kButtons));
    kaMenuButton* button = mEnd->GetButton(c.button);
    Click(button, Stepper());
    if (c.answer != 0) {
      ASSERT_EQ(mEnd->GetState(), kaEndScreen::kQuestion);
      kaMessageBox* box = mEnd->GetQuestionBox();
      EXPECT_EQ(box->GetText(), Text(L"TryAgainQuestion"));
      EXPECT_FALSE(box->GetText().empty());
      // Waits until the box is ready for input, clicks the control whose id is the result, then
      // steps until the screen has taken the answer and left the question.
      auto answer = [&](int result) {
        ASSERT_TRUE(RunUntil(Stepper(), [&] { return box->GetState() == kaMessageBox::kWaiting; }));
        Click(box->GetControls()->GetCtrl(result), Stepper());
        ASSERT_TRUE(
            RunUntil(Stepper(), [&] { return mEnd->GetState() != kaEndScreen::kQuestion; }));
      };
      if (c.answer == 2) {
        answer(kaMessageBox::kSecond);
        EXPECT_EQ(mEnd->GetState(), kaEndScreen::kButtons);
        EXPECT_EQ(mEnd->GetPressedId(), 0);
        // Asking a second time shows that No left the button usable.
        Click(button, Stepper());
        ASSERT_EQ(mEnd->GetState(), kaEndScreen::kQuestion);
      }
      answer(kaMessageBox::kFirst);
    }
    EXPECT_EQ(mEnd->GetState(), kaEndScreen::kSlidingOut);
    EXPECT_EQ(mEnd->GetPressedId(), c.button);
    ASSERT_TRUE(RunToState(kaEndScreen::kDone));
    // Y is the panel's centre, so at this height its top edge lies half a panel below the screen.
    EXPECT_FLOAT_EQ(mEnd->GetPanel()->GetY(), kH + mEnd->GetPanel()->GetDisplayHeight());
    EXPECT_EQ(mEnd->GetPressedId(), c.button);
    // The pressed id cannot tell this alone, as kQuitButton is also the Done of a win.
    EXPECT_EQ(mEnd->IsQuitAfterLoss(), c.quitAfterLoss);
  }
}

// Everything on the panel moves with it, the confetti of a win included.
TEST_F(EndScreenTest, ThePanelCarriesItsRowsPoseAndConfetti) {
  // 20 patients pass the expert count of 15 with the funds met, so the super pair, and with it
  // effect 3, will fire.
  mEnd->Show(20, 10, 15, 900, 500, 0, 0);
  kaObject* panel = mEnd->GetPanel();
  EXPECT_FLOAT_EQ(panel->GetY(), -panel->GetDisplayHeight());
  // Offsets are taken before the first step and must hold through the whole slide.
  const float poseDy = mEnd->GetPose()->GetY() - panel->GetY();
  const float rowDy = mEnd->GetRow(1)->GetY() - panel->GetY();
  while (mEnd->GetState() == kaEndScreen::kSlidingIn) {
    Tick(Stepper());
    ASSERT_NEAR(mEnd->GetPose()->GetY() - panel->GetY(), poseDy, 1e-3f);
    ASSERT_NEAR(mEnd->GetRow(1)->GetY() - panel->GetY(), rowDy, 1e-3f);
  }
  EXPECT_FLOAT_EQ(panel->GetY(), kH / 2.0f);
  EXPECT_NEAR(poseDy, -30.0f, 1e-3f);
  // The pose stands left of the rows, inside the panel.
  const float left = panel->GetX() - panel->GetDisplayWidth() / 2;
  EXPECT_GT(mEnd->GetPose()->GetX() - mEnd->GetPose()->GetDisplayWidth() / 2, left);
  EXPECT_LT(mEnd->GetPose()->GetX(), mEnd->GetRow(1)->rect.x1);

  // Ends the count so that the confetti is placed before its position is measured.
  Click(mEnd->GetButton(kaEndScreen::kDoneButton), Stepper());
  ASSERT_EQ(mEnd->GetShownPair(), kaEndScreen::kSuperPair);
  kaPyroParticles* right = mEnd->GetEffect(3);
  const float top = panel->GetY() - panel->GetDisplayHeight() / 2;
  EXPECT_NEAR(right->GetX(), left + panel->GetDisplayWidth() - 30, 1e-3f);
  EXPECT_NEAR(right->GetY(), top + 30, 1e-3f);
  Click(mEnd->GetButton(kaEndScreen::kQuitButton), Stepper());
  const float rightDy = right->GetY() - panel->GetY();
  while (mEnd->GetState() == kaEndScreen::kSlidingOut) {
    Tick(Stepper());
    ASSERT_NEAR(right->GetY() - panel->GetY(), rightDy, 1e-3f);
    // Emitters keep a position of their own, so moving the effect alone would leave a burst
    // already fired hanging in place.
    for (const auto& e : right->GetEmitters()) ASSERT_NEAR(e.y, right->GetY(), 1e-3f);
  }
}

}  // namespace
