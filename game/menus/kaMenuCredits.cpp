/*
 * Shows the credits on a panel that slides in from above, scrolls the text in a loop and slides
 * out below when OK is pressed. Init must come before Show, as it makes the panel, fonts and
 * button the other methods use. Update moves the panel first and then places the button by it.
 * Render draws the panel and button, while RenderText draws the scrolling text separately, clipped
 * to the column beside the button.
 */
#include "menus/kaMenuCredits.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaMovementLinear.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {
constexpr float kScrollStartY = 400.0f;
// One pass covers 400 + 2200 = 2600 units, which at speed 50 takes 52 units of Update time. Longer
// credits need an end further up, or the scroll restarts before the last lines have passed.
constexpr float kScrollEndY = -2200.0f;
constexpr float kScrollSpeed = 50.0f;
constexpr float kBorder = 20.0f;
}  // namespace

// A line break inside the names starts a new line on screen, and LineCount uses it to space the
// entries.
const kaMenuCredits::Entry kaMenuCredits::kEntries[kEntryCount] = {
    {L"Velorin", L"A Palvex production"},
    {L"Game design", L"Ilsa Morrow\nTeodor Quill"},
    {L"Lead programming", L"Brannoch Hale"},
    {L"Engine programming", L"Wren Atterby\nDaviot Sorel"},
    {L"Hospital simulation", L"Maribel Ostrander"},
    {L"Menus and screens", L"Osric Penhallow"},
    {L"Art direction", L"Liesl Thornquist"},
    {L"Hospital art", L"Perpetua Bellweather\nCassian Drollin"},
    {L"Patient animation", L"Juno Ashgrove\nFelix Mardle"},
    {L"Nurse Lumra's outfits", L"Henrike Solvang"},
    {L"Machines and gadgets", L"Ambrose Tillinghast"},
    {L"Music", L"Corvo Sound Works"},
    {L"Sound effects", L"Odalys Ferncroft\nCorvo Sound Works"},
    {L"Hospital and stage design", L"Greer Halloway\nTamsin Oakhurst\nRuadh Pellicane"},
    {L"Tutorial and letters", L"Posy Winterbourne"},
    {L"Testing", L"Bartholomew Quince\nNell Arkwright\nSeb Thistlewood"},
    {L"Language", L"Emrys Calloway"},
    {L"Production", L"Delphine Marchbank"},
    {L"Executive producer", L"Augustin Ravell"},
    {L"Word of mouth", L"Clementine Hargreave"},
    {L"Engine", L"The KA engine team"},
    {L"Medical advice", L"Dr. Hesper Aldane"},
    {L"Built with", L"SDL, OpenAL Soft, libvorbis,\nlibzip, TinyXML-2, cairo and FreeType"},
    {L"Special thanks", L"The night shift of ward seven\nand every nurse who stayed late"},
    {L"Published by", L"Palvex"},
};

const wchar_t* const kaMenuCredits::kNotice =
    L"Velorin is a work of fiction. Its hospitals, patients and staff are invented, and any "
    L"likeness to real persons is coincidental. Thank you for playing!";

kaMenuCredits::kaMenuCredits() : mScroll(0.0f, 0.0f) {}

kaMenuCredits::~kaMenuCredits() = default;

int kaMenuCredits::LineCount(const wchar_t* text) {
  if (!text) return 0;
  // Text without a break is one line, so the count starts at 1: "a\nb" gives 2, an empty string 1
  // and null 0.
  int lines = 1;
  for (const wchar_t* c = text; *c; ++c) lines += *c == L'\n';
  return lines;
}

bool kaMenuCredits::Init() {
  kaFontCache* fonts = GetFontCache();
  mHeadingFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mNamesFont = fonts->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  mNoticeFont = fonts->GetFont(L"Media\\fonts\\TektonPro.fnt", 0xFF000000u);
  mPanel = std::make_unique<kaMenuPanel>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGbig.dds"),
      GetScreenWidth() / 2.0f, 0.0f);
  // The panel's position is its centre, so half its height above the top edge puts it just out of
  // sight.
  GetPanel()->SetY(-mPanel->GetHeight() / 2.0f);
  mControls.AddCtrl(
      new kaMenuButton(MenuText(L"ButtonOk").c_str(), kOk, 0.0f, 0.0f,
                       GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"),
                       mHeadingFont, 3, 3, 1));
  // Needs both the panel and the button to exist, since it places one by the other's size.
  Layout();
  return true;
}

void kaMenuCredits::Show() {
  mPanel->SlideIn(GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f);
  mState = kSlidingIn;
  RestartScroll();
}

void kaMenuCredits::RestartScroll() {
  // The position is set back before the new movement is attached, so each pass runs the full way
  // from the start.
  mScroll.SetPosition(0.0f, kScrollStartY);
  mScroll.SetMovement(std::make_unique<kaMovementLinear>(0.0f, kScrollEndY, kScrollSpeed));
}

void kaMenuCredits::Layout() {
  auto* ok = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kOk));
  if (!ok) return;
  const float pw = mPanel->GetWidth(), ph = mPanel->GetHeight();
  // Positions are centres, so half of each size comes in. With the panel centred at 400 and 600
  // wide and a button 100 wide, x is 400 + 300 - 50 - 20 = 630, and the button's right edge stays
  // 20 inside the panel's.
  ok->SetPosition(mPanel->GetX() + pw / 2 - ok->GetWidth() / 2 - kBorder,
                  mPanel->GetY() + ph / 2 - ok->GetHeight() / 2 - kBorder);
}

void kaMenuCredits::Leave() {
  // Half a panel height below the screen's bottom edge, where the panel is fully out of view.
  mPanel->SlideOut(GetScreenHeight() + mPanel->GetHeight() / 2.0f);
  mState = kSlidingOut;
}

void kaMenuCredits::Update(float dt) {
  const bool arrived = mPanel->Update(dt);
  // Done in every state, so the button travels with the panel during both slides.
  Layout();
  switch (mState) {
    case kSlidingIn:
      if (arrived) mState = kActive;
      break;
    case kActive:
      // The scroll advances in this state alone; while the panel slides out, the text keeps its
      // scroll position and moves with the panel.
      mScroll.Update(dt);
      if (!mScroll.IsMoving()) RestartScroll();
      // The button is asked for clicks only here, so a press during a slide cannot start a second
      // Leave.
      if (mControls.Update(dt) == kOk) Leave();
      break;
    case kSlidingOut:
      if (arrived) mState = kDone;
      break;
    default:
      break;
  }
  GetMouse()->UpdatePosition();
}

void kaMenuCredits::Render() {
  mPanel->Render();
  mControls.Render();
}

// Gives the text column in screen units from the panel's present place. A panel of 600 x 500 with
// a button 40 high gives 600 - 60 = 540 wide and 500 - 40 - 40 = 420 high, so the column ends
// level with the button's top edge.
void kaMenuCredits::Column(float* left, float* top, float* width, float* height) const {
  const float pw = mPanel->GetWidth(), ph = mPanel->GetHeight();
  auto* ok = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kOk));
  *left = mPanel->GetX() - pw / 2 + kBorder;
  *top = mPanel->GetY() - ph / 2 + kBorder;
  *width = pw - 3 * kBorder;
  *height = ph - 2 * kBorder - (ok ? ok->GetHeight() : 0.0f);
}

kaMenuCredits::Rect kaMenuCredits::GetClip() const {
  const int sw = int(GetScreenWidth()), sh = int(GetScreenHeight());
  float left, top, width, height;
  Column(&left, &top, &width, &height);
  // The part of the column on the screen: a column partly above (left of)
  // the screen loses that part rather than reaching further down (right).
  const int x0 = int(std::floor(left)), y0 = int(std::floor(top));
  // The far edges come from the unclamped near ones: a top of -100 and a height of 300 give 200,
  // so the clip runs from 0 to 200.
  const int x1 = x0 + int(std::ceil(width)), y1 = y0 + int(std::ceil(height));
  Rect r;
  r.x = std::clamp(x0, 0, sw);
  r.y = std::clamp(y0, 0, sh);
  // Using r.x as the lower limit keeps the width from going negative; a column wholly off the
  // screen gets size 0.
  r.w = std::clamp(x1, r.x, sw) - r.x;
  r.h = std::clamp(y1, r.y, sh) - r.y;
  return r;
}

void kaMenuCredits::RenderText() {
  if (mState == kSlidingIn) return;
  HGE* hge = GetEngine();
  if (!hge) return;
  const Rect clip = GetClip();
  // A clip of no size would mean "the whole screen" to the engine.
  if (clip.w == 0 || clip.h == 0) return;
  float left, top, width, height;
  Column(&left, &top, &width, &height);
  hge->Gfx_SetClipping(clip.x, clip.y, clip.w, clip.h);
  // The scroll object serves as the view here, so the text below is laid out from the column's top
  // as if it never moved.
  mScroll.Apply();
  const float px = mPanel->GetX();
  float y = top;
  for (const Entry& entry : kEntries) {
    mHeadingFont->Render(px, y, kaFont::kAlignCentre, entry.heading);
    y += mHeadingFont->GetLineHeight();
    mNamesFont->Render(px, y, kaFont::kAlignCentre, entry.names);
    // The added 1 leaves a blank line after each entry: two names advance y by three line heights.
    y += float(LineCount(entry.names) + 1) * mNamesFont->GetLineHeight();
  }
  mNoticeFont->RenderBox(left, y, width, 1.0f, kaFont::kAlignCentre | kaFont::kAlignTop,
                         std::wstring(kNotice));
  // Clipping and view are engine state; left as they are, they would cut off and shift whatever is
  // drawn next.
  hge->Gfx_SetClipping();
  GetGlobalCamera()->Apply();
}
