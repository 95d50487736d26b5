// Turns the target image to an angle at a constant speed.
#pragma once

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneRotation : public kaCutsceneTransform {
 public:
  // radians.
  explicit kaCutsceneRotation(float angle) : mAngle(angle) {}

  // The speed covers the turn from the present angle in duration; a turn
  // still running is replaced where it stands.
  void Start(float duration) override;
  // Removes a running turn; rotation = the target angle.
  void Apply() override;

  float GetTargetAngle() const { return mAngle; }

 private:
  float mAngle;
};
