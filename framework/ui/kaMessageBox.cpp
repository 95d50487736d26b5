/*
 * Runs a modal box through its states: opening, waiting, closing, closed. StartShow resets the
 * result, sends the panel sliding, starts the dim and builds fresh controls; Update then moves the
 * panel, drags the buttons after it and advances the state. The controls are updated in the
 * waiting state only, and the id they report becomes the result and triggers Close. Subclasses
 * hook in through CreateButtons, LayoutButtons and GetTextArea, which the shared code here calls
 * at the right moments.
 */
#include "ui/kaMessageBox.h"

#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaStringTable.h"
#include "hgeGUI.h"
#include "kaEngine.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {

// Read on first use, so a test can install its own values first.
struct Tuning {
  float blackFadeAlpha = GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha");
  float blackFadeSpeed = GetGlobalFloat(L"kaMessageBox", L"BlackFadeSpeed");
  float slideSpeed = GetGlobalFloat(L"kaMenu", L"BackSlideSpeed");
  float moveFadeIn = GetGlobalFloat(L"kaMenu", L"BackMoveFadeIn");
  float moveFadeOut = GetGlobalFloat(L"kaMenu", L"BackMoveFadeOut");
};

const Tuning& GetTuning() {
  // Built on the first call and then kept, so later changes to the globals do not reach the boxes.
  static const Tuning tuning;
  return tuning;
}

std::unique_ptr<kaMovementFade> PanelSlide(float x, float y, float scale) {
  const Tuning& t = GetTuning();
  // The speed grows with the screen scale as the layout does: at scale 2 the panel moves twice as
  // many pixels in the same time.
  return std::make_unique<kaMovementFade>(x, y, t.slideSpeed * scale, t.moveFadeIn, t.moveFadeOut);
}

}  // namespace

kaMessageBox::kaMessageBox(kaTextureEntry* buttonSheet)
    : kaMessageBox(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGsmall.dds"),
                   buttonSheet) {}

kaMessageBox::kaMessageBox(kaTextureEntry* panelTexture, kaTextureEntry* buttonSheet)
    : mPanel(std::make_unique<kaObject>(panelTexture, 0.0f, 0.0f)),
      mButtonSheet(buttonSheet),
      mDim(std::make_unique<kaObject>(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight())),
      mButtonFont(GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu)),
      mTextFont(GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu)) {
  // Black with zero alpha: the colour stays black while the fade changes how much of it shows.
  mDim->GetSprite()->SetColor(0x00000000u);
  mDim->SetAlpha(0.0f);
}

kaMessageBox::~kaMessageBox() = default;


float kaMessageBox::PanelWidth() const { return mPanel->GetFrameWidth() * mPanel->GetScaleX(); }

float kaMessageBox::PanelHeight() const { return mPanel->GetFrameHeight() * mPanel->GetScaleY(); }

float kaMessageBox::PanelLeft() const {
  return mPanel->GetX() - mPanel->GetPivotX() * PanelWidth();
}

float kaMessageBox::PanelTop() const {
  return mPanel->GetY() - mPanel->GetPivotY() * PanelHeight();
}

float kaMessageBox::ButtonTop() const {
  for (int id : {1, 2}) {
    auto* button = mControls ? dynamic_cast<kaMenuButton*>(mControls->GetCtrl(id)) : nullptr;
    // Button positions are centres, so half the height leads to the top edge.
    if (button) return button->GetY() - button->GetHeight() / 2.0f;
  }
  return PanelTop() + PanelHeight() - 52.0f * GetScreenScale();
}

void kaMessageBox::Show(const std::wstring& text, const wchar_t* label1, const wchar_t* label2) {
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  // At y = -PanelHeight() the panel is wholly above the screen for a hot spot anywhere within it:
  // a 300-high panel with its hot spot in the middle spans -450 to -150.
  StartShow(w / 2.0f, -PanelHeight(), w / 2.0f, h / 2.0f, text, label1, label2);
}

void kaMessageBox::ShowYesNo(const std::wstring& text) {
  // Kept in local strings so that the pointers passed to Show stay valid throughout the call.
  const std::wstring yes = GetStringTable()->GetString(L"ButtonYes");
  const std::wstring no = GetStringTable()->GetString(L"ButtonNo");
  Show(text, yes.c_str(), no.c_str());
}

void kaMessageBox::StartShow(float startX, float startY, float destX, float destY,
                             const std::wstring& text, const wchar_t* label1,
                             const wchar_t* label2) {
  mState = kOpening;
  // An answer belongs to one showing only.
  mResult = kNone;

  mPanel->SetPosition(startX, startY);
  mPanel->SetMovement(PanelSlide(destX, destY, GetScreenScale()));

  mDim->GetSprite()->SetColor(0x00000000u);
  mDim->SetAlpha(0.0f);
  mDim->SetFade(
      std::make_unique<kaFadeLinear>(GetTuning().blackFadeAlpha, GetTuning().blackFadeSpeed));

  mText = text;

  mControls.reset();
  mHasButton1 = mHasButton2 = false;
  // The GUI must exist before CreateButtons adds to it, and deleting the old one deletes its
  // controls. Pointers obtained from an earlier showing are therefore dead from here on.
  mControls = std::make_unique<hgeGUI>();
  CreateButtons(label1, label2);
  // Puts the buttons on the panel's starting place at once, so a Render before the first Update
  // does not find them at (0, 0).
  LayoutButtons();
}

void kaMessageBox::CreateButtons(const wchar_t* label1, const wchar_t* label2) {
  if (label1) {
    // The GUI takes ownership of the button. The ids 1 and 2 must match kFirst and kSecond,
    // because Update stores the reported id as the result unchanged.
    mControls->AddCtrl(new kaMenuButton(label1, 1, 0.0f, 0.0f, mButtonSheet, mButtonFont, 3, 3, 1));
    mHasButton1 = true;
  }
  if (label2) {
    mControls->AddCtrl(new kaMenuButton(label2, 2, 0.0f, 0.0f, mButtonSheet, mButtonFont, 3, 3, 1));
    mHasButton2 = true;
  }
}

void kaMessageBox::LayoutButtons() {
  if (!mControls) return;
  const float s = GetScreenScale();
  const float pw = PanelWidth();
  const float centre = PanelLeft() + pw / 2.0f;
  // A panel with its top at 150 and a height of 300 gives 398 at scale 1.
  const float y = PanelTop() + PanelHeight() - 52.0f * s;
  auto place = [&](int id, float x) {
    auto* button = dynamic_cast<kaMenuButton*>(mControls->GetCtrl(id));
    if (!button) return;
    button->SetPosition(x, y);
  };
  // For a 400-wide panel centred at 400, two buttons sit at 300 and 500. With no button at all,
  // the lookup of id 2 finds nothing and place returns.
  if (mHasButton1 && mHasButton2) {
    place(1, centre - pw / 4.0f);
    place(2, centre + pw / 4.0f);
  } else {
    // A lone button, whichever it is, sits in the middle.
    place(mHasButton1 ? 1 : 2, centre);
  }
}

void kaMessageBox::Update(float dt) {
  if (mState == kClosed) return;
  mPanel->Update(dt);
  // The buttons ride along with the sliding panel.
  LayoutButtons();
  mDim->Update(dt);
  switch (mState) {
    case kOpening:
      if (mPanel->IsMovementDone()) mState = kWaiting;
      break;
    case kWaiting:
      // Overwritten on every waiting frame. A click leaves this state through Close in the same
      // frame, which preserves the answer until the next StartShow.
      mResult = mControls ? mControls->Update(dt) : kNone;
      if (mResult != kNone) Close();
      break;
    case kClosing:
      if (mPanel->IsMovementDone()) mState = kClosed;
      break;
    default:
      break;
  }
}

void kaMessageBox::Close() {
  // A box that is not shown has nothing to slide away.
  if (mState == kClosed) return;
  mState = kClosing;
  mDim->SetFade(std::make_unique<kaFadeLinear>(0.0f, GetTuning().blackFadeSpeed));
  // Starts from wherever the panel is, so a box can also be closed while still opening. A full
  // panel height below the screen's bottom edge hides it for a hot spot anywhere within the panel.
  mPanel->SetMovement(PanelSlide(mPanel->GetX(), GetScreenHeight() + PanelHeight(), GetScreenScale()));
}

void kaMessageBox::RenderBackground() {
  if (mDimmed) mDim->Render();
  mPanel->Render();
}

void kaMessageBox::RenderControls() {
  if (mControls) mControls->Render();
}

kaMessageBox::TextArea kaMessageBox::GetTextArea() const {
  const float s = GetScreenScale();
  const float pw = PanelWidth();
  const float ph = PanelHeight();
  // Treats the panel's position as its middle. A 400 by 300 panel at (400, 300) gives, at scale 1,
  // an area at (230, 165), 340 wide and 195 high.
  return {std::floor(mPanel->GetX() - pw / 2.0f) + 30.0f * s,
          std::floor(mPanel->GetY() - ph / 2.0f + 15.0f * s), pw - 60.0f * s,
          0.75f * ph - 30.0f * s, kaFont::kAlignCentre | kaFont::kAlignMiddle};
}

void kaMessageBox::Render() {
  if (mState == kClosed) return;
  RenderBackground();
  const TextArea area = GetTextArea();
  mTextFont->RenderBox(area.x, area.y, area.width, area.height, area.align, mText);
  RenderControls();
}
