// Brings the target image's alpha to a value at a constant speed.
#pragma once

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneFade : public kaCutsceneTransform {
 public:
  explicit kaCutsceneFade(float alpha) : mAlpha(alpha) {}

  // The speed covers the distance from the present alpha in duration; a
  // fade still attached first jumps to its end alpha.
  void Start(float duration) override;
  // Removes a running fade; alpha = the target alpha.
  void Apply() override;

  float GetTargetAlpha() const { return mAlpha; }

 private:
  float mAlpha;
};
