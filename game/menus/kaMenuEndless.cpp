/*
 * Runs the choice of endless difficulty as a small state machine: Show starts the panel sliding in
 * and greys out what the player has not reached, Update steps the panel and carries the buttons
 * along, and Render draws both. Clicks are taken only once the panel has arrived; a click on any
 * of the four buttons starts the slide out. Init must come first, since the other steps use the
 * panel without checking it.
 */
#include "menus/kaMenuEndless.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {
constexpr float kEasyGap = 55.0f;
constexpr float kButtonStep = 0.7f;
constexpr float kCancelGap = 10.0f;

// The values are read when the first instance is built, which happens on the first call of
// GetThresholds, so a later change to the globals has no effect.
struct Thresholds {
  int easy = GetGlobalInt(L"kaGame", L"EndlessEasyHospital");
  int medium = GetGlobalInt(L"kaGame", L"EndlessMediumHospital");
  int hard = GetGlobalInt(L"kaGame", L"EndlessHardHospital");
};
const Thresholds& GetThresholds() {
  static const Thresholds thresholds;
  return thresholds;
}
}  // namespace

kaMenuEndless::kaMenuEndless() = default;

kaMenuEndless::~kaMenuEndless() = default;

int kaMenuEndless::UnlockHospital(int id) {
  const Thresholds& t = GetThresholds();
  switch (id) {
    case kEasy:
      return t.easy;
    case kMedium:
      return t.medium;
    case kHard:
      return t.hard;
    // An unknown id, kCancel included, needs hospital 0.
    default:
      return 0;
  }
}

kaMenuButton* kaMenuEndless::GetButton(int id) const {
  return dynamic_cast<kaMenuButton*>(mControls.GetCtrl(id));
}

bool kaMenuEndless::Init(kaTextureEntry* panelTexture) {
  const float s = GetScreenScale();
  mPanel = std::make_unique<kaMenuPanel>(panelTexture, GetScreenWidth() / 2.0f, 0.0f);
  const float ph = mPanel->GetHeight();
  GetPanel()->SetY(-ph);
  mNormalFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mGreyFont = GetFontCache()->GetFont(L"Media\\fonts\\20_grey.fnt", 0xFFFFFFFFu);

  kaTextureEntry* sheet =
      GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\montage_mediobutton.dds");
  const float px = mPanel->GetX();
  // The controls keep the pointer to each new button, and later code finds it again by id through
  // GetButton.
  auto add = [&](int id, const wchar_t* key, float y) {
    auto* button = new kaMenuButton(MenuText(key).c_str(), id, px, y, sheet, mNormalFont, 3, 3, 1);
    mControls.AddCtrl(button);
    return button;
  };
  kaMenuButton* easy = add(kEasy, L"ButtonEasy", mPanel->GetY() - ph / 2 + kEasyGap * s);
  // Medium and Hard are placed from Easy's height, so Easy has to exist first. With a button 60
  // high the step is 42, putting them 42 and 84 below Easy.
  const float step = kButtonStep * easy->GetHeight();
  add(kMedium, L"ButtonMedium", easy->GetY() + step);
  add(kHard, L"ButtonHard", easy->GetY() + 2 * step);
  // Added at y 0 and moved afterwards, because its distance from the panel's bottom edge depends
  // on its own height.
  kaMenuButton* cancel = add(kCancel, L"ButtonCancel", 0.0f);
  cancel->SetY(mPanel->GetY() + ph / 2 - cancel->GetHeight() / 2 - kCancelGap * s);
  return true;
}

void kaMenuEndless::Show() {
  mState = kSlidingIn;
  mPanel->SlideIn(mPanel->GetX(), GetScreenHeight() / 2.0f);
  mChosenId = 0;
  const int reached = GetCurrentHospitalNumber();
  // Evaluated on every Show, so progress made since the last visit counts. Cancel is left out and
  // keeps its state.
  for (int id : {kEasy, kMedium, kHard}) {
    kaMenuButton* button = GetButton(id);
    if (!button) continue;
    const bool open = reached >= UnlockHospital(id);
    button->bEnabled = open;
    button->SetFont(open ? mNormalFont : mGreyFont);
  }
}

void kaMenuEndless::Leave() {
  mState = kSlidingOut;
  mPanel->SlideOut(GetScreenHeight() + mPanel->GetHeight());
}

void kaMenuEndless::Update(float dt) {
  const float x = mPanel->GetX(), y = mPanel->GetY();
  const bool arrived = mPanel->Update(dt);
  // The buttons ride on the panel.
  const float dx = mPanel->GetX() - x, dy = mPanel->GetY() - y;
  // Moving by the panel's change in this step keeps each button's offset: if the panel goes from y
  // 100 to 112, each button gains 12.
  if (dx != 0.0f || dy != 0.0f) {
    for (int id : {kEasy, kMedium, kHard, kCancel}) {
      if (kaMenuButton* button = GetButton(id)) {
        button->SetPosition(button->GetX() + dx, button->GetY() + dy);
      }
    }
  }
  switch (mState) {
    case kSlidingIn:
      if (arrived) mState = kActive;
      break;
    case kActive:
      // The id stays readable through GetChosenId while the panel leaves and after kDone, because
      // only this state and Show write it.
      mChosenId = mControls.Update(dt);
      if (mChosenId != 0) Leave();
      break;
    case kSlidingOut:
      if (arrived) mState = kDone;
      break;
    default:
      break;
  }
}

void kaMenuEndless::Render() {
  mPanel->Render();
  mControls.Render();
}
