/*
 * Draws either the image or the overlay, then the text, and reports clicks on release. The image
 * holds the position: the overlay's place is worked out from it at each draw, the hit rectangle
 * after each step or move. Selection changes the drawing alone, so the hit area stays the image's
 * even while the overlay shows.
 */
#include "ui/kaMenuImgItem.h"

#include "assets/kaFont.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

kaMenuImgItem::kaMenuImgItem(const wchar_t* text, int id, float x, float y, kaTextureEntry* image,
                             kaTextureEntry* overlay, kaFont* font)
    : mImage(std::make_unique<kaObject>(image, x, y)),
      mOverlay(std::make_unique<kaObject>(overlay, 0.0f, 0.0f)),
      mFont(font),
      mText(text ? text : L"") {
  this->id = id;
  // Drawn from the image's left edge, at its vertical middle.
  mOverlay->SetPivot(0.0f, 0.5f);
  mOverlay->SetRotationCentre(0.0f, 0.5f);
  UpdateRect();
}

kaMenuImgItem::~kaMenuImgItem() = default;

void kaMenuImgItem::Render() {
  const float x = mImage->GetX();
  const float y = mImage->GetY();
  if (mSelected) {
    // The overlay hangs from its left edge, so half the image's width comes off its centre: x 200
    // and width 120 give 140.
    mOverlay->RenderAt(x - mImage->GetDisplayWidth() / 2.0f, y);
  } else {
    mImage->Render();
  }
  if (!mFont || mText.empty()) return;
  // Text looks better filtered; the caller's setting comes back afterwards.
  HGE* hge = GetEngine();
  const bool filtered = hge && hge->System_GetStateBool(hgeState::TextureFilter);
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, true);
  mFont->Render(x, y - mFont->GetLineHeight() / 2.0f, kaFont::kAlignCentre, mText);
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, filtered);
}

void kaMenuImgItem::Update(float dt) {
  mImage->Update(dt);
  UpdateRect();
}

bool kaMenuImgItem::MouseLButton(bool down) {
  if (down) return false;
  kaMouse* mouse = GetMouse();
  return rect.TestPoint(mouse->GetX(), mouse->GetY());
}

void kaMenuImgItem::SetText(const wchar_t* text) { mText = text ? text : L""; }

void kaMenuImgItem::SetPosition(float x, float y) {
  mImage->SetPosition(x, y);
  UpdateRect();
}

void kaMenuImgItem::UpdateRect() {
  // The pivot is a fraction of the displayed size: 0.25 of width 120 at x 200 puts the left edge
  // at 170.
  const float left = mImage->GetX() - mImage->GetPivotX() * mImage->GetDisplayWidth();
  const float top = mImage->GetY() - mImage->GetPivotY() * mImage->GetDisplayHeight();
  rect.Set(left, top, left + mImage->GetDisplayWidth(), top + mImage->GetDisplayHeight());
}
