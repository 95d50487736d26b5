/*
 * Wraps an hgeGUISlider, which keeps the value and draws the knob, and adds a cap, steps and a
 * label. Mouse moves and SetValue reach the engine slider first; ApplyLimits then reads its raw
 * value back and stores the capped and snapped one. Two rectangles are kept in step: the wider hit
 * rectangle and the engine slider's track inside it. Both derive from the back picture, so a move
 * must update the picture before UpdateRect runs.
 */
#include "ui/kaMenuSlider.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaTextureEntry.h"
#include "hgeGUISlider.h"
#include "kaEngine.h"
#include "scene/kaObject.h"


// With no track height given, the hit zone takes the back picture's displayed height. At scale 1
// the zone starts at 207 - 37.5 = 169.5 and is 62 + 2 * 37.5 = 137 wide.
kaMenuSlider::kaMenuSlider(kaTextureEntry* knob, int id, float x, float y, kaTextureEntry* back,
                           kaFont* font, const wchar_t* label)
    : kaMenuSlider(knob, id, x, y, back, font, label,
                   Layout{37.5f, 207.0f, 0.0f, 62.0f, {}, 184.0f}) {}

kaMenuSlider::kaMenuSlider(kaTextureEntry* knob, int id, float x, float y, kaTextureEntry* back,
                           kaFont* font, const wchar_t* label, const Layout& layout)
    : mKnobTexture(knob), mLabel(label ? label : L""), mFont(font) {
  this->id = id;

  HTEXTURE knobTexture = 0;
  float knobWidth = 0.0f;
  float knobHeight = 0.0f;
  if (mKnobTexture) {
    knobTexture = mKnobTexture->Acquire();
    knobWidth = float(mKnobTexture->GetWidth());
    knobHeight = float(mKnobTexture->GetHeight());
  }
  mSlider = std::make_unique<hgeGUISlider>(id, 0.0f, 0.0f, 0.0f, 0.0f, knobTexture, 0.0f, 0.0f,
                                           knobWidth, knobHeight, false);
  mSlider->SetMode(0.0f, 1.0f, hgeGUISlider::kModeCentred);
  mSlider->SetValue(0.0f);

  mPos[0] = x;
  mPos[1] = y;
  mBack = std::make_unique<kaObject>(back, x, y);

  const float s = GetScreenScale();  // the layout was drawn for a 600-pixel-high screen
  mMargin = layout.margin * s;
  mZoneX = layout.trackLeft * s - mMargin;
  mZoneY = layout.trackTop * s;
  mZoneWidth = layout.trackWidth * s + 2.0f * mMargin;
  mZoneHeight = layout.trackHeight ? *layout.trackHeight * s : mBack->GetDisplayHeight();
  mLabelWidth = layout.labelWidth * s;
  UpdateRect();
}

kaMenuSlider::~kaMenuSlider() {
  // The knob sprite goes before its texture.
  mSlider.reset();
  // Members are destroyed after this body, so without the reset above the sprite would outlive the
  // reference given up here.
  if (mKnobTexture) mKnobTexture->Release();
}

void kaMenuSlider::Render() { RenderAt(0.0f, 0.0f); }

bool kaMenuSlider::MouseMove(float x, float y) {
  const float before = GetValue();
  // The incoming x counts from the hit rectangle, but the engine slider counts from the track,
  // mMargin further right. At scale 1, x = 68.5 becomes 31, the middle of the 62-wide track.
  mSlider->MouseMove(x - mMargin, y);
  ApplyLimits();
  // Compared after snapping, so a drag that stays on the same step returns false.
  return GetValue() != before;
}

bool kaMenuSlider::MouseLButton(bool down) {
  mSlider->MouseLButton(down);
  return false;
}

void kaMenuSlider::SetValue(float value) {
  mSlider->SetValue(value);
  ApplyLimits();
}

float kaMenuSlider::GetValue() const { return mSlider->GetValue(); }

void kaMenuSlider::ApplyLimits() {
  float value = std::min(mSlider->GetValue(), mMaxValue);
  // With 4 steps and a maximum of 1, 0.6 passes 0, 0.25 and 0.5 and stops at 0.75, so it becomes
  // 0.5; 0.625 is a tie and becomes 0.75. The 0.001 keeps the last step in reach when repeated
  // addition lands slightly above the maximum.
  if (mStepCount > 0 && mMaxValue + 0.001f >= 0.0f) {
    // The nearest multiple of 1/n that does not pass the maximum; of two
    // equally near the higher one.
    const float step = 1.0f / float(mStepCount);
    float best = value;
    float bestDistance = 1.0f;
    for (float c = 0.0f; c <= mMaxValue + 0.001f;) {
      const float distance = std::fabs(c - value);
      if (distance > bestDistance) break;
      bestDistance = distance;
      best = c;
      const float next = c + step;
      if (next <= c) break;  // steps too fine for single precision
      c = next;
    }
    value = best;
  }
  mSlider->SetValue(value);
}

float kaMenuSlider::BackLeft() const {
  return mBack->GetX() - mBack->GetPivotX() * mBack->GetDisplayWidth();
}

float kaMenuSlider::BackTop() const {
  return mBack->GetY() - mBack->GetPivotY() * mBack->GetDisplayHeight();
}

void kaMenuSlider::UpdateRect() {
  const float x1 = BackLeft() + mZoneX;
  const float y1 = BackTop() + mZoneY;
  rect.Set(x1, y1, x1 + mZoneWidth, y1 + mZoneHeight);
  mSlider->rect.Set(rect.x1 + mMargin, rect.y1, rect.x2 - mMargin, rect.y2);
}

void kaMenuSlider::SetPosition(const float pos[2]) {
  kaRenderable::SetPosition(pos);
  mBack->SetPosition(pos);
  UpdateRect();
}

void kaMenuSlider::SetX(float x) {
  kaRenderable::SetX(x);
  mBack->SetX(x);
  UpdateRect();
}

void kaMenuSlider::SetY(float y) {
  kaRenderable::SetY(y);
  mBack->SetY(y);
  UpdateRect();
}

void kaMenuSlider::RenderAt(float offsetX, float offsetY) {
  mBack->RenderAt(offsetX, offsetY);
  if (mFont) {
    mFont->RenderBox(BackLeft() + offsetX, BackTop() + offsetY, mLabelWidth,
                     mBack->GetDisplayHeight(), kaFont::kAlignCentre | kaFont::kAlignMiddle,
                     mLabel);
  }
  // The engine slider draws at its rectangle: displace it for this draw only.
  const hgeRect track = mSlider->rect;
  mSlider->rect.Set(track.x1 + offsetX, track.y1 + offsetY, track.x2 + offsetX, track.y2 + offsetY);
  mSlider->Render();
  mSlider->rect = track;
}
