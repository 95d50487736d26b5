// Moves the target image straight to a point at a constant speed.
#pragma once

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneTranslation : public kaCutsceneTransform {
 public:
  kaCutsceneTranslation(float x, float y) : mPosition{x, y} {}

  // The speed covers the way from the present position in duration; a
  // movement still attached first jumps to its destination.
  void Start(float duration) override;
  // Removes a running movement; position = the target point.
  void Apply() override;

  float GetTargetX() const { return mPosition[0]; }
  float GetTargetY() const { return mPosition[1]; }

 private:
  float mPosition[2];
};
