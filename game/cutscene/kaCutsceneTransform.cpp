/*
 * Works out the constant speed for the effects and refuses one that cannot be used.
 */
#include "cutscene/kaCutsceneTransform.h"

#include <cmath>
#include <limits>

kaCutsceneTransform::~kaCutsceneTransform() = default;

bool kaCutsceneTransform::SpeedOver(double distance, float duration, float& speed) {
  // The negated comparisons also turn away NaN.
  if (!(duration > kInstant)) return false;
  const double perSecond = distance / duration;
  if (!(perSecond <= std::numeric_limits<float>::max())) return false;
  speed = float(perSecond);
  return true;
}
