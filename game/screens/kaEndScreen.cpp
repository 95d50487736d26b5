/*
 * Shows the result of a day on a panel that slides in, counts its rows up, gives a verdict and
 * slides out after a button. Show and ShowEndless reduce their figures to row targets and two
 * flags, lost and expert, which Start stores and ShowVerdict turns into pose, sound, confetti and
 * buttons. Update drives the states and passes the panel's movement on to everything that sits on
 * it. Init must come first: without the panel, Start, Update and Render do nothing. The id of the
 * pressed button is kept for the owner to read after the panel has gone.
 */
#include "screens/kaEndScreen.h"

#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaCamera.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "screens/kaSlideTuning.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMessageBox.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The distances in this group are multiplied by the screen scale where they are used;
// kRowStepFactor and kSecondRowSteps are ratios of a row's height and are not.
constexpr float kPoseLift = 30.0f;
constexpr float kPoseInset = 60.0f;
constexpr float kRowsTop = 90.0f;
constexpr float kRowStepFactor = 0.6f;
constexpr float kSecondRowSteps = 1.65f;
constexpr float kRowsGap = 20.0f;       // between the pose and the rows
constexpr float kValueBoxGap = -20.0f;  // the value box tucks under the caption's end
constexpr float kButtonsLift = 60.0f;
constexpr float kTitleTop = 30.0f;
constexpr float kConfettiInset = 30.0f;
const wchar_t* const kEmitter = L"Emitter";

struct EndTuning {
  // Serves twice, as the time the rows take to count up and as the length of the counting state,
  // so both end together.
  float waitScreenTimeout = GetGlobalFloat(L"kaGame", L"WaitScreenTimeout");
  kaSlideTuning slide =
      kaSlideTuning::Read(L"kaEndScreen", L"SlideSpeed", L"MoveFadeIn", L"MoveFadeOut");
};
const EndTuning& Tuning() {
  static const EndTuning tuning;
  return tuning;
}

// Left before right, plain pair before super pair: ShownPair picks two neighbours starting at
// index 0 or 2, so the order matters.
constexpr const wchar_t* kEffectFiles[4] = {
    L"Media\\Particles\\CongratsLeft.pyro", L"Media\\Particles\\CongratsRight.pyro",
    L"Media\\Particles\\CongratsSuperLeft.pyro", L"Media\\Particles\\CongratsSuperRight.pyro"};

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// A stored score as a whole number of the goal row: nothing readable counts
// as 0, and it never leaves the int range.
float WholeScore(float score) {
  // Written as a negated test so that NaN, for which every ordered comparison is false, also
  // becomes 0.
  if (!(score >= 0.0f)) return 0.0f;
  if (score >= 2.0e9f) return 2.0e9f;
  return std::trunc(score);
}

}  // namespace

kaEndScreen::kaEndScreen() {
  for (int i = 0; i < 4; ++i)
    mEffects[size_t(i)] = std::make_unique<kaPyroParticles>(kEffectFiles[i]);
  mQuestionBox =
      std::make_unique<kaMessageBox>(Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"));
}

kaEndScreen::~kaEndScreen() {
  kaSound* sound = GetSound();
  for (unsigned int* source : {&mCountSound, &mLostSound, &mWonSound, &mExpertSound}) {
    // A source of 0 means that sound was never played or not loaded, so there is nothing to
    // release.
    if (*source) sound->Release(*source);
  }
}

kaMenuButtonAttach* kaEndScreen::AddRowButton(int id, const wchar_t* captionKey, float x, float y) {
  auto* row = new kaMenuButtonAttach(Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds"), id,
                                     MenuText(captionKey).c_str(), x, y, mRowFont,
                                     Texture(L"Media\\Textures\\gui\\insertbuttonSmall.dds"),
                                     mValueFont, L"0", false, false);
  // The negative gap makes the value box overlap the end of the caption.
  row->SetGap(kValueBoxGap * GetScreenScale());
  row->bStatic = true;  // shows a value, takes no click
  // The caption stands on the card itself: blue on the blue face would not read.
  row->SetDrawImage(false);
  mControls.AddCtrl(row);
  return row;
}

kaMenuButton* kaEndScreen::AddButton(int id, const wchar_t* captionKey, float x, float y) {
  auto* button = new kaMenuButton(MenuText(captionKey).c_str(), id, x, y,
                                  Texture(L"Media\\Textures\\gui\\montage_mediobutton.dds"),
                                  mButtonFont, 3, 3, 1);
  mControls.AddCtrl(button);
  return button;
}

bool kaEndScreen::Init() {
  const float s = GetScreenScale();
  kaFontCache* fonts = GetFontCache();
  mRowFont = fonts->GetFont(L"Media\\fonts\\20_blue.fnt", kWhite);
  mButtonFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", kWhite);
  // The plain font's glyphs are white: dark on the pale value boxes.
  mValueFont = fonts->GetFont(L"Media\\fonts\\arial.fnt", kNameColour);
  mTitleFont = fonts->GetFont(L"Media\\fonts\\24_pink.fnt", kWhite);
  mTitle = MenuText(L"Objectives");

  mPanel = std::make_unique<kaObject>(Texture(L"Media\\Textures\\gui\\menuBGHappy.dds"),
                                      GetScreenWidth() / 2.0f, 0.0f);
  const float pw = mPanel->GetDisplayWidth();
  const float ph = mPanel->GetDisplayHeight();
  // The height is known only once the picture exists, so the panel is made at y 0 and then moved
  // above the screen.
  mPanel->SetY(-ph);
  // The contents are placed around the panel while it is still hidden; from then on MoveChildren
  // carries them along by the same displacement.
  const float left = mPanel->GetX() - pw / 2.0f;
  const float top = mPanel->GetY() - ph / 2.0f;

  mPose = std::make_unique<kaObjectAnimation>(Texture(L"Media\\Textures\\Menu\\nurse_poses.dds"),
                                              0.0f, 0.0f, 1.0f, 4, 2, 2);
  const float poseWidth = mPose->GetDisplayWidth();
  mPose->SetPosition(left + poseWidth / 2.0f + kPoseInset * s, mPanel->GetY() - kPoseLift * s);
  mPose->SetFrame(kNeutralPose);

  static const wchar_t* const kRowCaptions[kRowCount] = {
      L"ButtonGoal", L"ButtonLeftHospital", L"ButtonAmbulance", L"ButtonTreated", L"ButtonFunds"};
  const float rowsLeft = mPose->GetX() + poseWidth / 2.0f + kRowsGap * s;
  float y = top + kRowsTop * s;
  for (int row = 1; row <= kRowCount; ++row) {
    kaMenuButtonAttach* button = AddRowButton(row, kRowCaptions[row - 1], 0.0f, y);
    // The row's width depends on the made control, so it is created at x 0 and then shifted to
    // line its left edge up with rowsLeft.
    button->SetX(rowsLeft + button->GetWidth() / 2.0f);
    const float p = kRowStepFactor * button->GetHeight();
    // The goal row is set apart from the other four. With rows 100 high, p is 60, so the second
    // row lies 99 below the first and the later ones follow at steps of 60.
    y += row == 1 ? kSecondRowSteps * p : p;
  }

  const float buttonsY = top + ph - kButtonsLift * s;
  AddButton(kDoneButton, L"ButtonDone", mPanel->GetX(), buttonsY);
  AddButton(kTryAgainButton, L"ButtonTryAgain", mPanel->GetX() - pw / 4.0f, buttonsY);
  AddButton(kQuitButton, L"ButtonQuit", mPanel->GetX() + pw / 4.0f, buttonsY);
  // These two take the place of Done once the verdict is shown, so they start hidden and disabled.
  for (int id : {kTryAgainButton, kQuitButton}) {
    kaMenuButton* button = GetButton(id);
    button->bVisible = false;
    button->bEnabled = false;
  }
  return true;
}

kaMenuButton* kaEndScreen::GetButton(int id) const {
  return dynamic_cast<kaMenuButton*>(mControls.GetCtrl(id));
}

kaMenuButtonAttach* kaEndScreen::GetRow(int row) const {
  // Row numbers double as control ids, 1 to kRowCount; the check keeps the ids of the buttons from
  // being taken for rows.
  if (row < 1 || row > kRowCount) return nullptr;
  return dynamic_cast<kaMenuButtonAttach*>(mControls.GetCtrl(row));
}

kaPyroParticles* kaEndScreen::GetEffect(int index) const {
  return index >= 0 && index < 4 ? mEffects[size_t(index)].get() : nullptr;
}

float kaEndScreen::GetRowValue(int row) const {
  return row >= 1 && row <= kRowCount ? mRows[size_t(row - 1)].GetCurrent() : 0.0f;
}

float kaEndScreen::GetRowTarget(int row) const {
  return row >= 1 && row <= kRowCount ? mRows[size_t(row - 1)].GetTarget() : 0.0f;
}

std::vector<kaPyroParticles*> kaEndScreen::ShownPair() const {
  // Empty until a win is shown, and after a loss, so the loops over the pair in moving, updating
  // and drawing need no test of their own.
  if (mShownPair == kNoPair) return {};
  const size_t first = mShownPair == kSuperPair ? 2 : 0;
  return {mEffects[first].get(), mEffects[first + 1].get()};
}

int kaEndScreen::GetPoseFrame() const { return mPose ? mPose->GetCurrentFrame() : kNeutralPose; }

unsigned int kaEndScreen::GetVerdictSound() const {
  // The sources outlive a single showing, so one left from an earlier day must not be reported
  // before this day's verdict.
  if (mState == kSlidingIn || mState == kCounting) return 0;
  return mLost ? mLostSound : mExpert ? mExpertSound : mWonSound;
}

void kaEndScreen::Show(int treated, int goal, int expertGoal, float funds, float fundsGoal,
                       int leftCount, int ambulanceCount) {
  // Missing either goal loses the day. The expert flag looks at patients alone, so it can be set
  // on a lost day, for instance 16 treated of an expert goal of 15 with the funds short;
  // ShowVerdict tests the loss first.
  Start(treated, float(goal), funds, leftCount, ambulanceCount, treated < goal || funds < fundsGoal,
        treated >= expertGoal);
}

void kaEndScreen::ShowEndless(int treated, float score, float storedBest, int leftCount,
                              int ambulanceCount) {
  // The score is measured against the best, not the patients treated.
  const float best = std::isfinite(storedBest) ? storedBest : 0.0f;
  // The small addition keeps a best stored just under a whole number, such as 119.995, from being
  // cut to 119. With a best of 120 the goal row shows 120; a score of 120 loses, 150 wins and 180
  // is expert. A NaN score counts as lost.
  Start(treated, WholeScore(best + 0.01f), score, leftCount, ambulanceCount, !(score > best),
        score >= 1.5f * best);
}

void kaEndScreen::Start(int treated, float goal, float funds, int leftCount, int ambulanceCount,
                        bool lost, bool expert) {
  if (!mPanel) return;
  mState = kSlidingIn;
  // The order must match the captions set in Init, since a target reaches its row by index alone.
  const float targets[kRowCount] = {goal, float(leftCount), float(ambulanceCount), float(treated),
                                    funds};
  for (int i = 0; i < kRowCount; ++i) {
    kaScrollNumber& row = mRows[size_t(i)];
    row.SetTimed(true);
    row.SetCurrent(0.0f);
    row.SetDuration(Tuning().waitScreenTimeout);
    row.SetTarget(targets[i]);
  }
  // The goal shows from the start.
  mRows[0].SetCurrent(goal);
  // Puts the reset values on the card at once, so the numbers of the previous showing are not seen
  // during the slide.
  ShowRowValues();
  mLost = lost;
  mExpert = expert;
  mWon = false;
  mPressedId = 0;
  mCountTimer = 0.0f;
  mCountStarted = false;
  mShownPair = kNoPair;
  mPose->SetFrame(kNeutralPose);
  mPanel->SetMovement(Tuning().slide.MakeSlide(mPanel->GetX(), GetScreenHeight() / 2.0f));
  // Undoes what ShowVerdict did to the buttons at the end of an earlier showing.
  kaMenuButton* done = GetButton(kDoneButton);
  done->bVisible = true;
  done->bEnabled = true;
  for (int id : {kTryAgainButton, kQuitButton}) {
    kaMenuButton* button = GetButton(id);
    button->bVisible = false;
    button->bEnabled = false;
  }
  // A win changes this caption to Done, so it has to be set back for a day that may be lost.
  GetButton(kQuitButton)->SetText(MenuText(L"ButtonQuit"));
  mControls.SetFocus(0);
}

void kaEndScreen::ShowRowValues() {
  for (int row = 1; row <= kRowCount; ++row) {
    // Values are rounded to whole numbers for display only: 12.6 while counting reads 13, and the
    // row keeps its fraction.
    GetRow(row)->SetAttachedText(kaFont::Format(L"%.0f", double(GetRowValue(row))));
  }
}

void kaEndScreen::UpdateRows(float dt) {
  for (kaScrollNumber& row : mRows) row.Update(dt);
  ShowRowValues();
}

void kaEndScreen::ShowVerdict() {
  mState = kButtons;
  kaSound* sound = GetSound();
  // Only stopped here; the source itself is kept for the next showing and released by the
  // destructor.
  if (mCountSound) sound->Stop(mCountSound);
  // The loss is tested before the expert flag because both may be set.
  if (mLost) {
    mPose->SetFrame(kLostPose);
    sound->PlaySound(mLostSound, L"Media\\Audio\\EndLevelLose.ogg", false, false);
    mWon = false;
  } else {
    if (mExpert) {
      mPose->SetFrame(kExpertPose);
      mShownPair = kSuperPair;
      sound->PlaySound(mExpertSound, L"Media\\Audio\\EndLevelWinExpert.ogg", false, false);
    } else {
      mPose->SetFrame(kWonPose);
      mShownPair = kCongratsPair;
      sound->PlaySound(mWonSound, L"Media\\Audio\\EndLevelWin.ogg", false, false);
    }
    // After a win the pair reads Try Again and Done; after a loss Start's Quit caption stays.
    GetButton(kQuitButton)->SetText(MenuText(L"ButtonDone"));
    mWon = true;
  }
  // The pair's left and right effects at the panel's upper corners.
  const float o = kConfettiInset * GetScreenScale();
  const float pw = mPanel->GetDisplayWidth();
  const float left = mPanel->GetX() - pw / 2.0f;
  const float top = mPanel->GetY() - mPanel->GetDisplayHeight() / 2.0f;
  // With the panel's left edge at 212, a width of 600 and a scale of 1, the two effects sit at x
  // 242 and 782.
  const float xs[2] = {left + o, left + pw - o};
  int side = 0;
  for (kaPyroParticles* effect : ShownPair()) {
    effect->SetPosition(xs[side], top + o);
    effect->SetAutoExpire(true);
    // The effects are made once and used for later showings as well, so the emitter is added at
    // the effect's present clock rather than at zero.
    effect->AddEmitter(kEmitter, effect->GetClock(), 0.0f, xs[side], top + o, 0.0f, 0.0f);
    ++side;
  }
  // Every row at its final value at once.
  for (kaScrollNumber& row : mRows) row.SetCurrent(row.GetTarget());
  ShowRowValues();
  // The reverse of the setting in Start: Done gives way to the two final buttons.
  kaMenuButton* done = GetButton(kDoneButton);
  done->bVisible = false;
  done->bEnabled = false;
  for (int id : {kTryAgainButton, kQuitButton}) {
    kaMenuButton* button = GetButton(id);
    button->bVisible = true;
    button->bEnabled = true;
  }
}

void kaEndScreen::OnButton(float dt) {
  const int id = mControls.Update(dt);
  if (id == 0) return;
  mPressedId = id;
  // Only after a win does trying again need a confirmation; in other cases the button closes the
  // screen directly.
  if (mWon && id == kTryAgainButton) {
    mQuestionBox->ShowYesNo(MenuText(L"TryAgainQuestion"));
    mState = kQuestion;
    return;
  }
  Hide();
}

void kaEndScreen::UpdateQuestion(float dt) {
  mQuestionBox->Update(dt);
  if (!mQuestionBox->IsClosed()) return;
  // On a yes mPressedId still holds the Try Again button, which is what the owner will read.
  if (mQuestionBox->GetResult() == kaMessageBox::kFirst) {
    Hide();
  } else {
    // The press is taken back, so the declined Try Again is not left as the answer while the
    // buttons are offered again.
    mPressedId = 0;
    mState = kButtons;
  }
}

void kaEndScreen::Hide() {
  mState = kSlidingOut;
  mPanel->SetMovement(
      Tuning().slide.MakeSlide(mPanel->GetX(), GetScreenHeight() + mPanel->GetDisplayHeight()));
}

void kaEndScreen::MoveChildren(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  // Runs over the consecutive ids from the first row to the last button; a control added with an
  // id outside this range would stay behind when the panel moves.
  for (int id = kGoalRow; id <= kQuitButton; ++id) {
    if (auto* control = dynamic_cast<kaRenderable*>(mControls.GetCtrl(id))) {
      control->SetPosition(control->GetX() + dx, control->GetY() + dy);
    }
  }
  mPose->SetPosition(mPose->GetX() + dx, mPose->GetY() + dy);
  // Only the visible pair is moved. A pair that is not shown needs no upkeep, since ShowVerdict
  // gives it a fresh position from the panel.
  for (kaPyroParticles* effect : ShownPair()) {
    effect->SetPosition(effect->GetX() + dx, effect->GetY() + dy);
  }
}

void kaEndScreen::Update(float dt) {
  if (!mPanel) return;
  // The position before the step is kept because the contents are moved by the difference, not
  // placed anew.
  const float x = mPanel->GetX(), y = mPanel->GetY();
  mPanel->Update(dt);
  MoveChildren(mPanel->GetX() - x, mPanel->GetY() - y);
  for (kaPyroParticles* effect : ShownPair()) effect->Update(dt);
  switch (mState) {
    case kSlidingIn:
      if (mPanel->IsMovementDone()) {
        mState = kCounting;
        // Counting starts from zero on arrival, and this frame's dt is not included.
        mCountTimer = 0.0f;
      }
      break;
    case kCounting: {
      // The flag makes the sound start once per showing, though this state runs every frame.
      if (!mCountStarted) {
        GetSound()->PlaySound(mCountSound, kCountingSoundFile, true, false);
        mCountStarted = true;
      }
      mCountTimer += dt;
      const int id = mControls.Update(dt);
      // Done cuts the counting short. With a timeout of 3 and frames of 0.5, the verdict otherwise
      // comes on the sixth frame of this state.
      if (mCountTimer >= Tuning().waitScreenTimeout || id == kDoneButton) ShowVerdict();
      UpdateRows(dt);
      break;
    }
    case kButtons:
      OnButton(dt);
      break;
    case kSlidingOut:
      // kDone is reached only after the panel has left, so the owner can wait for it before
      // removing the screen.
      if (mPanel->IsMovementDone()) mState = kDone;
      break;
    case kQuestion:
      UpdateQuestion(dt);
      break;
    default:
      break;
  }
}

void kaEndScreen::Render() {
  if (!mPanel) return;
  // Screen coordinates, whatever view the hospital was drawn with.
  GetGlobalCamera()->Apply();
  mPanel->Render();
  const float top = mPanel->GetY() - mPanel->GetDisplayHeight() / 2.0f;
  // The title's place is worked out from the panel on each draw, so MoveChildren has no part in
  // moving it.
  mTitleFont->Render(mPanel->GetX(), top + kTitleTop * GetScreenScale(), kaFont::kAlignCentre,
                     mTitle);
  mControls.Render();
  mPose->Render();
  for (kaPyroParticles* effect : ShownPair()) effect->Render();
  // Drawn last so that the question lies over the panel, the controls and the confetti.
  mQuestionBox->Render();
}
