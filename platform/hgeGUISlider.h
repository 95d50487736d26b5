// A slider control: a knob picture moved along a track (the rectangle) by
// the mouse; the value lies between a minimum and a maximum.
#pragma once

#include <memory>

#include "hge.h"
#include "hgeGUIObject.h"
#include "hgeSprite.h"

class hgeGUISlider : public hgeGUIObject {
 public:
  // Mode 0: the knob's left (top) edge follows the value; 1: the knob
  // picture is stretched over the rectangle from the track's start to the
  // value, a bar; 2: the knob is centred on the value. Across the track the
  // knob of modes 0 and 2 is centred on the rectangle.
  enum Mode { kModeFromStart = 0, kModeBar = 1, kModeCentred = 2 };

  // The knob is the texture rectangle (tx, ty, sw, sh) of tex.
  hgeGUISlider(int id, float x1, float y1, float x2, float y2, HTEXTURE tex, float tx, float ty,
               float sw, float sh, bool vertical = false);
  ~hgeGUISlider() override;

  // The value is clamped into the new range.
  void SetMode(float min, float max, int mode);
  // Clamped into [min, max].
  void SetValue(float value);
  float GetValue() const { return value_; }

  void Render() override;
  // While the knob is held: value = min + clamp(x, 0, w) / w * (max - min),
  // from y and the height when vertical. True when the value changed.
  bool MouseMove(float x, float y) override;
  // Presses or releases the knob; reports nothing.
  bool MouseLButton(bool down) override;

 private:
  float Clamped(float value) const;

  std::unique_ptr<hgeSprite> knob_;
  bool pressed_ = false;
  bool vertical_;
  int mode_ = kModeCentred;
  float min_ = 0, max_ = 100, value_ = 0;
};
