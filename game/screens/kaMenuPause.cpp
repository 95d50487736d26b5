/*
 * Runs the pause menu as a chain of states: the panel slides in, the buttons fly in one by one,
 * then presses are read; Hide sends the buttons out first and the panel after them. Update returns
 * the chosen button's id, or 0, and an id with a question is held back until the message box is
 * answered. It neither acts on the id nor hides the menu, which is the caller's part. Until Init
 * or Build has run, Show, Hide, Update and Render do nothing.
 */
#include "screens/kaMenuPause.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaCamera.h"
#include "scene/kaObject.h"
#include "screens/kaScreenDim.h"
#include "screens/kaSlideTuning.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"

namespace {

constexpr float kFirstButtonGap = 45.0f;
constexpr float kButtonStepFactor = 1.125f;  // the buttons overlap a little
constexpr int kEscape = 27;

// The pause menu's own copy of the kaMenu values, as they stand in the file.
struct PauseTuning {
  float nextButtonSlideTimeout = GetGlobalFloat(L"kaMenu", L"NextButtonSlideTimeout");
  kaSlideTuning button = kaSlideTuning::Read(L"kaMenu", L"ButtonSlideSpeed", L"ButtonMoveFadeIn",
                                             L"ButtonMoveFadeOut");
  kaSlideTuning back =
      kaSlideTuning::Read(L"kaMenu", L"BackSlideSpeed", L"BackMoveFadeIn", L"BackMoveFadeOut");
};
// Read at the first call and then fixed: later changes to the kaMenu values do not reach this
// menu.
const PauseTuning& Tuning() {
  static const PauseTuning tuning;
  return tuning;
}

struct PauseButton {
  int id;
  const wchar_t* caption;
  const wchar_t* question;  // null: none
};
// The order here is the order on the panel from top to bottom, and the order in which the buttons
// fly.
constexpr PauseButton kButtons[] = {
    {kaMenuPause::kResume, L"ButtonResume", nullptr},
    {kaMenuPause::kRestart, L"ButtonRestart", L"RestartQuestion"},
    {kaMenuPause::kOptions, L"ButtonOptions", nullptr},
    {kaMenuPause::kMainMenu, L"ButtonMainMenu", L"MenuQuestion"},
    {kaMenuPause::kQuit, L"ButtonQuit", L"QuitQuestion"},
};

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

}  // namespace

kaMenuPause::kaMenuPause() = default;

kaMenuPause::~kaMenuPause() = default;

bool kaMenuPause::Init(kaTextureEntry* picture) {
  const float s = GetScreenScale();
  mInitialised = true;
  mFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mCamera = std::make_unique<kaCamera>(0.0f, 0.0f);
  mPanel = std::make_unique<kaObject>(picture, GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f);
  mPanelRestY = mPanel->GetY();
  mDim = std::make_unique<kaScreenDim>();
  // Centre of the first button: at scale 1, a panel 400 high centred at y 360 puts it at 360 - 200
  // + 45 = 205.
  mNextButtonY = mPanel->GetY() - mPanel->GetDisplayHeight() / 2.0f + kFirstButtonGap * s;
  mButtonX = mPanel->GetX();
  mButtonSheet = Texture(kButtonSheet);
  mQuestionBox =
      std::make_unique<kaMessageBox>(Texture(L"Media\\Textures\\gui\\messagebox.dds"),
                                     Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"));
  return true;
}

void kaMenuPause::AddButton(const std::wstring& text, int id) {
  // The container would replace a button of the same id and leave it listed here.
  if (!mInitialised || GetButton(id) || mControls.GetCtrl(id)) return;
  auto* button =
      new kaMenuButton(text.c_str(), id, mButtonX, mNextButtonY, mButtonSheet, mFont, 3, 3, 1);
  button->bEnabled = true;
  mControls.AddCtrl(button);
  // mButtons and mRestX grow together, so one index serves both.
  mButtons.push_back(button);
  mRestX.push_back(button->GetX());
  // A button 72 high puts the next one 64 lower.
  mNextButtonY += button->GetHeight() / kButtonStepFactor;
}

bool kaMenuPause::Build() {
  if (!Init(Texture(kPicture))) return false;
  for (const PauseButton& button : kButtons) AddButton(MenuText(button.caption), button.id);
  return true;
}

// Null covers both a button without a question and an unknown id, so Update can pass in 0 for no
// press.
const wchar_t* kaMenuPause::QuestionKey(int id) {
  for (const PauseButton& button : kButtons) {
    if (button.id == id) return button.question;
  }
  return nullptr;
}

kaMenuButton* kaMenuPause::GetButton(int id) const {
  for (kaMenuButton* button : mButtons) {
    if (button->id == id) return button;
  }
  return nullptr;
}

float kaMenuPause::GetRestX(size_t index) const {
  return index < mRestX.size() ? mRestX[index] : 0.0f;
}

void kaMenuPause::Show() {
  if (!mInitialised) return;
  mState = kPanelIn;
  mAskedId = 0;
  mDim->FadeIn();
  // The panel comes back to its place from above the top edge.
  mPanel->SetMovement(nullptr);
  mPanel->SetY(-mPanel->GetDisplayHeight());
  mPanel->SetMovement(Tuning().back.MakeSlide(mPanel->GetX(), mPanelRestY));
  for (kaMenuButton* button : mButtons) {
    // An unfinished slide is dropped first, or it could go on moving the button after SetX.
    button->SetMovement(nullptr);
    button->SetX(-button->GetWidth());
  }
  mFlyTimer = 0.0f;
  mNextButton = 0;
  mControls.SetFocus(0);
}

void kaMenuPause::Hide() {
  if (!mInitialised) return;
  mState = kButtonsOut;
  mFlyTimer = 0.0f;
  mNextButton = 0;
  mDim->FadeOut();
}

// Starts at most one button per call, then moves all of them. Show and Hide set the timer to 0, so
// with a timeout of 0.2 and frames of 0.1 buttons start on calls 1, 3 and 5. Returns true once the
// last button has been started and has come to rest; with no buttons it is true at once.
bool kaMenuPause::FlyButtons(float dt, bool in) {
  mFlyTimer -= dt;
  if (mFlyTimer <= 0.0f && mNextButton < mButtons.size()) {
    mFlyTimer = Tuning().nextButtonSlideTimeout;
    kaMenuButton* button = mButtons[mNextButton];
    const float x = in ? mRestX[mNextButton] : button->GetWidth() + GetScreenWidth();
    button->SetMovement(Tuning().button.MakeSlide(x, button->GetY()));
    // Each in a source of its own, overlapping the one before.
    (in ? mButtonFlyIn : mButtonFlyOut).Play();
    ++mNextButton;
  }
  // Update polls mControls only in kIdle, so the flight is driven here.
  for (kaMenuButton* button : mButtons) button->Animate(dt);
  return mNextButton == mButtons.size() && (mButtons.empty() || !mButtons.back()->IsMoving());
}

int kaMenuPause::Update(float dt) {
  if (!mInitialised) return 0;
  mCamera->Update(dt);
  mPanel->Update(dt);
  mDim->Update(dt);
  // Sources whose sound has ended go back to the sound service.
  mButtonFlyIn.Update();
  mButtonFlyOut.Update();
  GetMouse()->UpdatePosition();

  switch (mState) {
    case kPanelIn:
      mWindowFlyIn.KeepPlaying();
      if (mPanel->IsMovementDone()) mState = kButtonsIn;
      break;
    case kButtonsIn:
      if (FlyButtons(dt, true)) mState = kIdle;
      break;
    case kIdle: {
      HGE* hge = GetEngine();
      // Checked before the buttons, so Escape wins over a click in the same frame.
      if (hge && hge->Input_GetKey() == kEscape) return kResume;
      const int id = mControls.Update(dt);
      if (const wchar_t* question = QuestionKey(id)) {
        mQuestionBox->ShowYesNo(MenuText(question));
        mAskedId = id;
        mState = kQuestion;
        // Reported as no press; the id waits in mAskedId for the answer.
        return 0;
      }
      return id;
    }
    case kQuestion:
      mQuestionBox->Update(dt);
      if (mQuestionBox->IsClosed()) {
        // The state stays kQuestion here: the caller must move the menu on, for instance with
        // Hide.
        if (mQuestionBox->GetResult() == kaMessageBox::kFirst) return mAskedId;
        mAskedId = 0;
        mState = kIdle;
      }
      break;
    case kButtonsOut:
      if (FlyButtons(dt, false)) {
        mState = kPanelOut;
        mPanel->SetMovement(Tuning().back.MakeSlide(
            mPanel->GetX(), GetScreenHeight() + mPanel->GetDisplayHeight()));
      }
      break;
    case kPanelOut:
      mWindowFlyOut.KeepPlaying();
      if (mPanel->IsMovementDone()) {
        // Back in place for the next Show.
        for (size_t i = 0; i < mButtons.size(); ++i) {
          mButtons[i]->SetMovement(nullptr);
          mButtons[i]->SetX(mRestX[i]);
        }
        mPanel->SetMovement(nullptr);
        mPanel->SetY(mPanelRestY);
        mState = kDone;
      }
      break;
    default:
      break;
  }
  return 0;
}

void kaMenuPause::Render() {
  if (!mInitialised) return;
  // Screen coordinates, whatever view the hospital was drawn with.
  mCamera->Apply();
  mDim->Render();
  // The dim is drawn before this check because its fade may outlast the slides.
  if (mState == kDone) return;
  mPanel->Render();
  mControls.Render();
  if (mState == kQuestion) mQuestionBox->Render();
}

void kaMenuPause::PauseGameSounds() {
  GetSound()->PauseAll();
  // Comes after PauseAll, so the music plays on while the other sounds wait.
  GetMusicPlayer()->Resume();
}

// Show and Hide do not call this or PauseGameSounds, so the caller must pair the two.
void kaMenuPause::ResumeGameSounds() { GetSound()->ResumeAll(); }
