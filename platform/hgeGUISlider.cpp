#include "hgeGUISlider.h"

hgeGUISlider::hgeGUISlider(int id, float x1, float y1, float x2, float y2, HTEXTURE tex, float tx,
                           float ty, float sw, float sh, bool vertical)
    : knob_(std::make_unique<hgeSprite>(tex, tx, ty, sw, sh)), vertical_(vertical) {
  this->id = id;
  rect.Set(x1, y1, x2, y2);
}

hgeGUISlider::~hgeGUISlider() = default;

float hgeGUISlider::Clamped(float value) const {
  // Written out rather than std::clamp: a range given upside down must not
  // be undefined behaviour; it pins the value to the minimum.
  if (value > max_) value = max_;
  if (value < min_) value = min_;
  return value;
}

void hgeGUISlider::SetMode(float min, float max, int mode) {
  min_ = min;
  max_ = max;
  mode_ = mode;
  value_ = Clamped(value_);
}

void hgeGUISlider::SetValue(float value) { value_ = Clamped(value); }

bool hgeGUISlider::MouseLButton(bool down) {
  pressed_ = down;
  return false;
}

bool hgeGUISlider::MouseMove(float x, float y) {
  if (!pressed_) return false;
  const float length = vertical_ ? rect.y2 - rect.y1 : rect.x2 - rect.x1;
  if (!(length > 0)) return false;
  float along = vertical_ ? y : x;
  if (along < 0) along = 0;
  if (along > length) along = length;
  const float old = value_;
  value_ = Clamped(min_ + along / length * (max_ - min_));
  return value_ != old;
}

void hgeGUISlider::Render() {
  const float width = rect.x2 - rect.x1;
  const float height = rect.y2 - rect.y1;
  const float range = max_ - min_;
  const float share = range > 0 ? (value_ - min_) / range : 0.0f;
  float knobX = 0, knobY = 0, knobW = 0, knobH = 0;
  knob_->GetTextureRect(&knobX, &knobY, &knobW, &knobH);
  knob_->SetColor(color);

  if (mode_ == kModeBar) {
    // Stretched over the filled part; nothing to draw at the start.
    if (knobW <= 0 || knobH <= 0) return;
    const float fillW = vertical_ ? width : width * share;
    const float fillH = vertical_ ? height * share : height;
    if (fillW <= 0 || fillH <= 0) return;
    knob_->RenderEx(rect.x1, rect.y1, 0, fillW / knobW, fillH / knobH);
    return;
  }

  // The value's place on the track; the knob starts there (mode 0) or is
  // centred on it (mode 2), and is centred across the track.
  const float place = vertical_ ? rect.y1 + height * share : rect.x1 + width * share;
  const float lead = mode_ == kModeFromStart ? 0.0f : (vertical_ ? knobH : knobW) / 2;
  if (vertical_) {
    knob_->Render(rect.x1 + (width - knobW) / 2, place - lead);
  } else {
    knob_->Render(place - lead, rect.y1 + (height - knobH) / 2);
  }
}
