/*
 * Reads a panel's speed and easing values from the globals and makes a fresh movement object for
 * each slide, so one tuning serves many slides.
 */
#include "screens/kaSlideTuning.h"

#include "data/kaGlobals.h"

kaSlideTuning kaSlideTuning::Read(const wchar_t* section, const wchar_t* speedKey,
                                  const wchar_t* fadeInKey, const wchar_t* fadeOutKey) {
  return {GetGlobalFloat(section, speedKey), GetGlobalFloat(section, fadeInKey),
          GetGlobalFloat(section, fadeOutKey)};
}

std::unique_ptr<kaMovementFade> kaSlideTuning::MakeSlide(float x, float y) const {
  return std::make_unique<kaMovementFade>(x, y, speed, fadeIn, fadeOut);
}
