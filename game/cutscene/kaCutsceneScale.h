// Brings the target image's scale pair to a value at a constant speed.
#pragma once

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneScale : public kaCutsceneTransform {
 public:
  kaCutsceneScale(float scaleX, float scaleY) : mScale{scaleX, scaleY} {}

  // The speed covers the straight way from the present pair in duration; a
  // scale still attached first jumps to its end pair.
  void Start(float duration) override;
  // Removes a running scale; scale = the target pair.
  void Apply() override;

  float GetTargetX() const { return mScale[0]; }
  float GetTargetY() const { return mScale[1]; }

 private:
  float mScale[2];
};
