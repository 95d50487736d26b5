/*
 * Turns the container's callbacks into flags and picks the sprite frame from them at draw time.
 * The image holds the position, scale and movement, and the position calls forward to it. Whatever
 * moves or scales the image must be followed by UpdateRect, or clicks would be tested against the
 * old place. Enter, Leave, Focus and MouseOver share one highlight flag.
 */
#include "ui/kaMenuButton.h"

#include <cmath>

#include "assets/kaFont.h"
#include "audio/kaSound.h"
#include "hgeGUI.h"
#include "input/kaMouse.h"

kaMenuButton::kaMenuButton(const wchar_t* text, int id, float x, float y, kaTextureEntry* sheet,
                           kaFont* font, int frameCount, int cols, int rows)
    : mImage(std::make_unique<kaObjectAnimation>(sheet, x, y, 1.0f, frameCount, cols, rows)),
      mFont(font) {
  this->id = id;
  // This class answers position calls from the image, but kaMenuButtonAttach lays itself out about
  // mPos, so the pair must be filled before its constructor body runs.
  mPos[0] = x;
  mPos[1] = y;
  if (text) mText = text;
  // During construction this call reaches this class's version even for a subclass, so one with
  // its own layout has to lay out again in its own constructor.
  UpdateRect();
}

kaMenuButton::~kaMenuButton() {
  if (mTickSound) GetSound()->Release(mTickSound);
  if (mSelectSound) GetSound()->Release(mSelectSound);
}

void kaMenuButton::Render() { RenderAt(0.0f, 0.0f); }

void kaMenuButton::Update(float dt) { Animate(dt); }

void kaMenuButton::Enter() { mHighlighted = true; }

void kaMenuButton::Leave() { mHighlighted = false; }

void kaMenuButton::Focus(bool focused) { mHighlighted = focused; }

void kaMenuButton::MouseOver(bool over) {
  if (!bEnabled || !bVisible) return;
  const bool was = mHighlighted;
  mHighlighted = over;
  // Acts on the change from off to on alone, so resting on the button does not repeat the tick,
  // and neither does entering one already highlighted by focus.
  if (over && !was) {
    if (gui) gui->SetFocus(id);
    GetSound()->PlaySound(mTickSound, kTickFile, false, false);
  }
}

bool kaMenuButton::MouseLButton(bool down) {
  if (!bEnabled || !bVisible) {
    // A press taken before the button was hidden or disabled must not leave
    // it showing the pressed frame once it comes back.
    if (!down) mPressed = false;
    return false;
  }
  mPressed = down;
  if (down) GetSound()->PlaySound(mSelectSound, kSelectFile, false, false);
  // The release returns false in this mode, so one click is not reported twice.
  if (mFireOnPress) return down;
  if (down) return false;
  kaMouse* mouse = GetMouse();
  return rect.TestPoint(mouse->GetX(), mouse->GetY());
}

void kaMenuButton::SetFrames(int normal, int disabled, int highlighted, int pressed) {
  mNormalFrame = normal;
  mDisabledFrame = disabled;
  mHighlightedFrame = highlighted;
  mPressedFrame = pressed;
}

void kaMenuButton::Animate(float dt) {
  mImage->Update(dt);
  UpdateRect();
}

float kaMenuButton::GetWidth() const { return mImage->GetFrameWidth() * mImage->GetScaleX(); }

float kaMenuButton::GetHeight() const { return mImage->GetFrameHeight() * mImage->GetScaleY(); }

void kaMenuButton::SetMovement(std::unique_ptr<kaMovement> movement) {
  mImage->SetMovement(std::move(movement));
}

bool kaMenuButton::IsMoving() const { return !mImage->IsMovementDone(); }

kaMovement* kaMenuButton::GetMovement() const { return mImage->GetMovement(); }

void kaMenuButton::SetText(const wchar_t* text) {
  if (text)
    mText = text;
  else
    mText.clear();
}

void kaMenuButton::SetFlip(bool flipX, bool flipY) {
  mImage->GetSprite()->SetFlip(flipX, flipY, false);
}

void kaMenuButton::UpdateRect() {
  // The qualified calls keep to the image's size even where a subclass reports a larger one. A
  // frame 80 wide at scale 0.5, centred on x 100, gives a rectangle from 80 to 120.
  const float halfW = kaMenuButton::GetWidth() * 0.5f;
  const float halfH = kaMenuButton::GetHeight() * 0.5f;
  const float x = mImage->GetX();
  const float y = mImage->GetY();
  rect.Set(x - halfW, y - halfH, x + halfW, y + halfH);
}

float* kaMenuButton::GetPosition() { return mImage->GetPosition(); }

const float* kaMenuButton::GetPositionConst() const { return mImage->GetPositionConst(); }

void kaMenuButton::SetPosition(const float pos[2]) {
  mImage->SetPosition(pos);
  UpdateRect();
}

float kaMenuButton::GetX() const { return mImage->GetX(); }

float kaMenuButton::GetY() const { return mImage->GetY(); }

void kaMenuButton::SetX(float x) {
  mImage->SetX(x);
  UpdateRect();
}

void kaMenuButton::SetY(float y) {
  mImage->SetY(y);
  UpdateRect();
}

int kaMenuButton::GetStateFrame() const {
  if (!bEnabled) return mDisabledFrame;
  if (mPressed) return mPressedFrame;
  if (mHighlighted) return mHighlightedFrame;
  return mNormalFrame;
}

void kaMenuButton::RenderAt(float offsetX, float offsetY) {
  if (!mImage->IsPlaying()) {
    mImage->SetFrame(GetStateFrame());
  }
  if (mDrawImage) mImage->RenderAt(offsetX, offsetY);
  if (mFont && !mText.empty()) {
    // Whole pixels keep the glyphs sharp. The caption follows the offset as
    // the image does.
    const float x = std::floor(mImage->GetX() + offsetX + 0.5f);
    // Adding 0.5 before the floor rounds to the nearest pixel: y 100 with line height 15 gives
    // 92.5, drawn at 93.
    const float y = std::floor(mImage->GetY() + offsetY - mFont->GetLineHeight() * 0.5f + 0.5f);
    mFont->Render(x, y, kaFont::kAlignCentre, mText.c_str());
  }
}

bool kaMenuButton::HitTest(float x, float y) { return mImage->HitTest(x, y); }
