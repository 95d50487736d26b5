// A labelled horizontal slider for a value from 0 to 1 over the engine's
// knob slider: a back picture with the label in a box at its left and a
// track at its right. The value can be capped below 1 and snapped to steps.
//
// Geometry (s = screen height / 600, taken at construction): the track runs
// from 207 s to 269 s right of the back picture's left edge; the hit zone
// reaches a margin of 37.5 s beyond it on each side, so a press in a margin
// gives 0 or 1.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hgeGUIObject.h"
#include "scene/kaRenderable.h"

class hgeGUISlider;
class kaFont;
class kaObject;
class kaTextureEntry;

class kaMenuSlider : public hgeGUIObject, public kaRenderable {
 public:
  // The back picture centred at (x, y); holds one reference on the knob
  // texture, whose whole picture is the knob. A null label is an empty one.
  kaMenuSlider(kaTextureEntry* knob, int id, float x, float y, kaTextureEntry* back, kaFont* font,
               const wchar_t* label);
  kaMenuSlider(kaTextureEntry* knob, int id, float x, float y, kaTextureEntry* back, kaFont* font,
               const std::wstring& label)
      : kaMenuSlider(knob, id, x, y, back, font, label.c_str()) {}
  ~kaMenuSlider() override;
  kaMenuSlider(const kaMenuSlider&) = delete;
  kaMenuSlider& operator=(const kaMenuSlider&) = delete;

  // hgeGUIObject (Render is also kaRenderable's: RenderAt(0, 0)).
  void Render() override;
  // x, y relative to the hit rectangle; true when the value changed, so the
  // container reports the id while the knob is dragged.
  bool MouseMove(float x, float y) override;
  // Presses and releases the knob; reports nothing.
  bool MouseLButton(bool down) override;

  // Clamped to [0, 1], then capped and snapped.
  virtual void SetValue(float value);
  virtual float GetValue() const;
  // Places the hit rectangle and the track on the back picture.
  virtual void UpdateRect();

  // kaRenderable: the position is the back picture's centre.
  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;
  // The back picture, the label and the knob, displaced by the offset.
  void RenderAt(float offsetX, float offsetY) override;
  bool HitTest(float /*x*/, float /*y*/) override { return false; }

  // Values above the maximum are cut to it (1 at start).
  void SetMaxValue(float maxValue) { mMaxValue = maxValue; }
  float GetMaxValue() const { return mMaxValue; }
  // 0: continuous; n > 0: the value snaps to multiples of 1/n.
  void SetStepCount(int steps) { mStepCount = steps; }
  int GetStepCount() const { return mStepCount; }

  const std::wstring& GetLabel() const { return mLabel; }
  kaObject* GetBack() const { return mBack.get(); }
  hgeGUISlider* GetEngineSlider() const { return mSlider.get(); }
  float GetMargin() const { return mMargin; }

 protected:
  // Where the track and the label sit on the back picture, in units of a
  // 600-pixel-high screen: the track from trackLeft to trackLeft +
  // trackWidth right of the back's left edge and trackTop below its top,
  // trackHeight high (none: the back's height); the hit zone reaches margin
  // beyond it on each side; the label box is labelWidth wide.
  struct Layout {
    float margin;
    float trackLeft;
    float trackTop;
    float trackWidth;
    std::optional<float> trackHeight;
    float labelWidth;
  };

  kaMenuSlider(kaTextureEntry* knob, int id, float x, float y, kaTextureEntry* back, kaFont* font,
               const wchar_t* label, const Layout& layout);

  // Caps and snaps the engine slider's value.
  void ApplyLimits();
  // The back picture's displayed top-left corner.
  float BackLeft() const;
  float BackTop() const;

  float mZoneX = 0.0f;  // from the back picture's left edge
  float mZoneY = 0.0f;  // from its top edge
  float mZoneWidth = 0.0f;
  float mZoneHeight = 0.0f;
  float mLabelWidth = 0.0f;
  float mMargin = 0.0f;
  kaTextureEntry* mKnobTexture = nullptr;  // one reference held
  std::unique_ptr<kaObject> mBack;
  std::unique_ptr<hgeGUISlider> mSlider;
  std::wstring mLabel;
  kaFont* mFont = nullptr;
  float mMaxValue = 1.0f;
  int mStepCount = 0;
};
