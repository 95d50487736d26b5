// An on/off box made of a slider whose knob sits at one of the two ends of
// a short track; a click flips it. Its control id is always 3.
#pragma once

#include <string>

#include "ui/kaMenuSlider.h"

class kaMenuCheckBox : public kaMenuSlider {
 public:
  static constexpr int kId = 3;

  kaMenuCheckBox(kaTextureEntry* knob, float x, float y, kaTextureEntry* back, kaFont* font,
                 const wchar_t* label);
  kaMenuCheckBox(kaTextureEntry* knob, float x, float y, kaTextureEntry* back, kaFont* font,
                 const std::wstring& label)
      : kaMenuCheckBox(knob, x, y, back, font, label.c_str()) {}
  ~kaMenuCheckBox() override;

  // Entering takes the container's keyboard focus.
  void MouseOver(bool over) override;
  // Dragging does nothing.
  bool MouseMove(float /*x*/, float /*y*/) override { return false; }
  // A release with the cursor inside flips the value and reports the id,
  // unless the box was hidden or disabled meanwhile.
  bool MouseLButton(bool down) override;
  // 1 for any value above 0, else 0.
  void SetValue(float value) override;
  // The hit rectangle is the whole back picture.
  void UpdateRect() override;
};
