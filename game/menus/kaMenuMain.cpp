/*
 * Drives the title menu through timed stages: the panel slides, then the buttons fly one by one,
 * and only then are clicks taken; leaving runs the buttons first and the panel last. Setup order
 * matters: Init makes the objects, AddPlayerButton fixes the panel's place and the column for the
 * stack, and AddButton fills that column downwards. The resting places recorded during setup are
 * the targets of later slides. Update advances the stages and hands the chosen id to the caller,
 * which is expected to call Hide itself.
 */
#include "menus/kaMenuMain.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "menus/kaMenuEndless.h"
#include "scene/kaCamera.h"
#include "scene/kaFade.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMessageBox.h"

namespace {
constexpr float kLogoRestFactor = 1.9f;
constexpr float kPlayerXFactor = 1.85f;
constexpr float kPlayerYFactor = 2.3f;
constexpr float kPanelYFactor = 1.85f;
constexpr float kFirstButtonGap = 50.0f;
constexpr float kButtonStepFactor = 1.25f;
}  // namespace

kaMenuMain::kaMenuMain() = default;

kaMenuMain::~kaMenuMain() = default;

bool kaMenuMain::Init(kaTextureEntry* panelTexture) {
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  kaTextureManager* textures = GetTextureManager();
  kaFontCache* fonts = GetFontCache();

  mCamera = std::make_unique<kaCamera>(0.0f, 0.0f);
  mLogo = std::make_unique<kaObject>(textures->GetTexture(kLogo), 0.0f, 0.0f);
  mLogo->SetY(-LogoHeight());
  // The rest position needs the logo's height, so it is computed after the texture is loaded.
  mLogoRestY = LogoHeight() / kLogoRestFactor;
  mPanel = std::make_unique<kaObject>(panelTexture, 0.0f, 0.0f);
  mBackground = std::make_unique<kaObject>(textures->GetTexture(kBackground), w / 2.0f, h / 2.0f);
  mNormalFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mGreyFont = fonts->GetFont(L"Media\\fonts\\20_grey.fnt", 0xFFFFFFFFu);
  mNameFont = fonts->GetFont(L"Media\\fonts\\TektonPro.fnt", kNameColour);
  mQuitBox = std::make_unique<kaMessageBox>(
      textures->GetTexture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"));
  return true;
}

float kaMenuMain::LogoHeight() const { return mLogo ? mLogo->GetDisplayHeight() : 0.0f; }

void kaMenuMain::AddPlayerButton(kaTextureEntry* sheet, const std::wstring& caption,
                                 kaTextureEntry* boxImage, const std::wstring& boxText) {
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  mPlayerButton =
      new kaMenuButtonAttach(sheet, kPlayerButtonId, caption.c_str(), 0.0f, 0.0f, mNormalFont,
                             boxImage, mNameFont, boxText.c_str(), true, false);
  mPlayerButton->bEnabled = true;
  mControls.AddCtrl(mPlayerButton);

  const float pw = mPlayerButton->GetWidth();
  const float ph = mPlayerButton->GetHeight();
  mPlayerButton->SetPosition(w - pw / kPlayerXFactor, h - ph / kPlayerYFactor);
  // Show slides the button back to this x, so it must be taken after the button has been placed.
  mPlayerHomeX = mPlayerButton->GetX();

  // The panel sits centred in the room left of the player button.
  const float panelX = (mPlayerButton->GetX() - pw / 2.0f) / 2.0f;
  // On a screen 1024 wide with a player button 200 wide, the button is centred near 916, its left
  // edge is near 816 and the panel's centre lands near 408.
  const float panelH = mPanel->GetDisplayHeight();
  mPanel->SetPosition(panelX, h - panelH / kPanelYFactor);
  mPanelHomeY = mPanel->GetY();
  mLogo->SetX(panelX);
  mButtonX = panelX;
  mNextButtonY = mPanel->GetY() - panelH / 2.0f + kFirstButtonGap * GetScreenScale();
}

void kaMenuMain::AddButton(int id, kaTextureEntry* sheet, const std::wstring& caption) {
  // Past the limit the button is dropped without notice, which keeps mHomeX within its bounds.
  if (mButtons.size() >= kMaxButtons) return;
  auto* button =
      new kaMenuButton(caption.c_str(), id, mButtonX, mNextButtonY, sheet, mNormalFont, 3, 3, 1);
  button->bEnabled = true;
  mControls.AddCtrl(button);
  // Stored before push_back, while size() is still the new button's index, so mHomeX[i] always
  // belongs to mButtons[i].
  mHomeX[mButtons.size()] = button->GetX();
  mButtons.push_back(button);
  mNextButtonY += button->GetHeight() / kButtonStepFactor;
}

// Searches the stacked buttons only; the player button is not in this list.
kaMenuButton* kaMenuMain::GetButton(int id) const {
  for (kaMenuButton* button : mButtons) {
    if (button->id == id) return button;
  }
  return nullptr;
}

void kaMenuMain::PlayMusic() {
  mState = kSilent;
  GetMusicPlayer()->Play(kMusic);
}

// This stage ends in kGone, not kActive, so the menu stays hidden and takes no clicks until Show.
void kaMenuMain::ShowLogo() {
  mState = kLogoIn;
  mLogo->SetY(-LogoHeight());
  mLogo->SetMovement(MakeBackSlide(mLogo->GetX(), mLogoRestY));
}

void kaMenuMain::Show(bool withLogo) {
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  mState = kPanelIn;
  mWindowFlyIn.Restart();

  mPanel->SetY(mPanel->GetDisplayHeight() + h);
  mPanel->SetMovement(MakeBackSlide(mPanel->GetX(), mPanelHomeY));
  if (withLogo) {
    mLogo->SetY(-LogoHeight());
    mLogo->SetMovement(MakeBackSlide(mLogo->GetX(), mLogoRestY));
  }
  if (mPlayerButton) {
    mPlayerButton->SetX(mPlayerButton->GetWidth() + w);
    mPlayerButton->SetMovement(MakeBackSlide(mPlayerHomeX, mPlayerButton->GetY()));
  }
  // Parks every button left of the screen and drops any old movement, so nothing moves until
  // FlyButtons sends it.
  for (kaMenuButton* button : mButtons) {
    button->SetMovement(nullptr);
    button->SetX(-button->GetWidth());
  }
  // With the timer at 0 the first step of FlyButtons sends the first button at once. Hide resets
  // the pair for the same reason.
  mFlyTimer = 0.0f;
  mFlyIndex = 0;
  mControls.SetFocus(0);

  // Checked on each Show, against the easiest endless difficulty: the button opens as soon as Easy
  // does.
  if (kaMenuButton* endless = GetButton(kEndlessButtonId)) {
    const bool open =
        GetCurrentHospitalNumber() >= kaMenuEndless::UnlockHospital(kaMenuEndless::kEasy);
    endless->bEnabled = open;
    endless->SetFont(open ? mNormalFont : mGreyFont);
  }
}

// The panel stays put here; Update starts its slide once the last button is out.
void kaMenuMain::Hide(bool withLogo) {
  mState = kButtonsOut;
  mFlyTimer = 0.0f;
  mFlyIndex = 0;
  if (withLogo) mLogo->SetMovement(MakeBackSlide(mLogo->GetX(), -LogoHeight()));
  if (mPlayerButton) {
    mPlayerButton->SetMovement(
        MakeBackSlide(mPlayerButton->GetWidth() + GetScreenWidth(), mPlayerButton->GetY()));
  }
}

// Sends at most one button per call, however long dt is. With a timeout of 0.1 and steps of 0.04,
// one leaves on the first step and the next on the fourth, when the timer has gone 0.06, 0.02,
// -0.02. Only the last button is tested for landing, as it was sent last. With no buttons the
// result is true at once.
bool kaMenuMain::FlyButtons(float dt, bool in) {
  mFlyTimer -= dt;
  if (mFlyTimer <= 0.0f && mFlyIndex < mButtons.size()) {
    mFlyTimer = GetMenuTuning().nextButtonSlideTimeout;
    kaMenuButton* button = mButtons[mFlyIndex];
    const float x = in ? mHomeX[mFlyIndex] : button->GetWidth() + GetScreenWidth();
    button->SetMovement(MakeButtonSlide(x, button->GetY()));
    (in ? mButtonFlyIn : mButtonFlyOut).Play();
    ++mFlyIndex;
  }
  for (kaMenuButton* button : mButtons) button->Animate(dt);
  return mFlyIndex == mButtons.size() && (mButtons.empty() || !mButtons.back()->IsMoving());
}

int kaMenuMain::Update(float dt) {
  mCamera->Update(dt);
  mBackground->Update(dt);
  mPanel->Update(dt);
  mLogo->Update(dt);
  // In the active state the controls step every button, this one included.
  if (mPlayerButton && mState != kActive) mPlayerButton->Animate(dt);
  mButtonFlyIn.Update();
  mButtonFlyOut.Update();

  int result = 0;
  switch (mState) {
    case kLogoIn:
      if (mLogo->IsMovementDone()) mState = kGone;
      break;
    case kPanelIn:
      if (mPanel->IsMovementDone()) mState = kButtonsIn;
      break;
    case kButtonsIn:
      if (FlyButtons(dt, true)) mState = kActive;
      break;
    case kQuitQuestion:
      mQuitBox->Update(dt);
      if (mQuitBox->IsClosed()) {
        // The state is left at kQuitQuestion on a yes, so the controls stay inactive while the
        // caller quits.
        if (mQuitBox->GetResult() == kaMessageBox::kFirst) {
          result = kQuitConfirmed;
        } else {
          mState = kActive;
        }
      }
      break;
    case kButtonsOut:
      if (FlyButtons(dt, false)) {
        mState = kPanelOut;
        mWindowFlyOut.Restart();
        mPanel->SetMovement(
            MakeBackSlide(mPanel->GetX(), GetScreenHeight() + mPanel->GetDisplayHeight()));
      }
      break;
    case kPanelOut:
      if (mPanel->IsMovementDone()) {
        // Ready for the next Show.
        for (size_t i = 0; i < mButtons.size(); ++i) {
          mButtons[i]->SetMovement(nullptr);
          mButtons[i]->SetX(mHomeX[i]);
        }
        mPanel->SetMovement(nullptr);
        mPanel->SetY(mPanelHomeY);
        mState = kGone;
      }
      break;
    default:
      break;
  }

  GetMouse()->UpdatePosition();

  // Comes after the switch, so clicks count from the very step in which the last button lands or
  // the quit box is declined.
  if (mState == kActive) {
    const int id = mControls.Update(dt);
    if (id == kQuitButtonId) {
      mState = kQuitQuestion;
      mQuitBox->Show(MenuText(L"QuitQuestion"), MenuText(L"ButtonYes").c_str(),
                     MenuText(L"ButtonNo").c_str());
      // The Quit button and kQuitConfirmed share the value 7. Returning the id here would tell the
      // caller that quitting was already confirmed.
      return 0;
    }
    return id;
  }
  return result;
}

void kaMenuMain::Render() {
  mCamera->Apply();
  mBackground->Render();
  // The logo is drawn over the panel and the quit box over everything else.
  if (mState != kSilent && mState != kLogoIn && mState != kGone) {
    mPanel->Render();
    mControls.Render();
  }
  mLogo->Render();
  if (mState == kQuitQuestion) mQuitBox->Render();
}

void kaMenuMain::SetBackgroundAlpha(float alpha) { mBackground->SetAlpha(alpha); }

void kaMenuMain::FadeBackground(std::unique_ptr<kaFade> fade) {
  mBackground->SetFade(std::move(fade));
}

bool kaMenuMain::IsFading() const { return !mBackground->IsFadeDone(); }
