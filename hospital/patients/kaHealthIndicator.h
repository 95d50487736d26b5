// The row of hearts above a patient: full hearts for the health left, the
// last one cut to the remaining share, centred on the indicator's position.
#pragma once

#include "scene/kaObjectAnimation.h"

class kaHealthIndicator : public kaObjectAnimation {
 public:
  // "Media\Textures\heart.dds": frame 0 unused, 1 empty heart, 2 full heart.
  kaHealthIndicator(float x, float y);
  void RenderAt(float offsetX, float offsetY) override;

  // Health / maximum health; set before the first drawing.
  void SetFill(float fill) { mFill = fill; }
  float GetFill() const { return mFill; }
  // Set once the stay has ended and the hearts fade away.
  void SetFinishing(bool finishing) { mFinishing = finishing; }
  bool IsFinishing() const { return mFinishing; }
  // Width of the full row: heart width x hearts / 1.25.
  float GetRowWidth() const;

 private:
  float mFill = 1.0f;
  bool mFinishing = false;
};
