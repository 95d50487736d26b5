/*
 * Holds the slider's value at 0 or 1, so the knob rests at one end or the other, and runs
 * ApplyLimits after each change. The flip is decided on release alone.
 */
#include "ui/kaMenuCheckBox.h"

#include "hgeGUI.h"
#include "hgeGUISlider.h"
#include "input/kaMouse.h"
#include "scene/kaObject.h"

kaMenuCheckBox::kaMenuCheckBox(kaTextureEntry* knob, float x, float y, kaTextureEntry* back,
                               kaFont* font, const wchar_t* label)
    : kaMenuSlider(knob, kId, x, y, back, font, label,
                   Layout{0.0f, 234.0f, 8.0f, 20.0f, 24.0f, 184.0f}) {
  // The base placed its own rectangle: this box's covers the whole back.
  UpdateRect();
}

kaMenuCheckBox::~kaMenuCheckBox() = default;

void kaMenuCheckBox::MouseOver(bool over) {
  if (over && gui) gui->SetFocus(id);
}

bool kaMenuCheckBox::MouseLButton(bool down) {
  // A press is not reported, so one click flips the box once.
  if (down) return false;
  // Hidden or disabled while held, the box lets go without flipping.
  if (!bVisible || !bEnabled) return false;
  kaMouse* mouse = GetMouse();
  if (!rect.TestPoint(mouse->GetX(), mouse->GetY())) return false;
  // Any value other than 0 counts as on and flips to 0.
  mSlider->SetValue(GetValue() == 0.0f ? 1.0f : 0.0f);
  ApplyLimits();
  return true;
}

void kaMenuCheckBox::SetValue(float value) {
  mSlider->SetValue(value > 0.0f ? 1.0f : 0.0f);
  ApplyLimits();
}

void kaMenuCheckBox::UpdateRect() {
  // The base goes first because its rectangle is then replaced.
  kaMenuSlider::UpdateRect();
  const float left = BackLeft();
  const float top = BackTop();
  rect.Set(left, top, left + mBack->GetDisplayWidth(), top + mBack->GetDisplayHeight());
}
