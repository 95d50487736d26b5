/*
 * Draws a patient's health as overlapping hearts. RenderAt reuses its own single picture for the
 * whole row: it moves X from heart to heart and puts it back at the end, so the position set by
 * the owner survives each drawing.
 */
#include "patients/kaHealthIndicator.h"

#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"

namespace {
struct Tuning {
  int maxHearts = GetGlobalInt(L"kaPatient", L"PatientMaxHearts");
  float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
};
// The globals are read once, on the first call.
const Tuning& GetTuning() {
  static const Tuning tuning;
  return tuning;
}
}  // namespace

kaHealthIndicator::kaHealthIndicator(float x, float y)
    : kaObjectAnimation(GetTextureManager()->GetTexture(L"Media\\Textures\\heart.dds"), x, y, 1.0f,
                        3, 3, 1) {}

float kaHealthIndicator::GetRowWidth() const {
  const int hearts = GetTuning().maxHearts > 0 ? GetTuning().maxHearts : 1;
  return GetDisplayWidth() * GetScaleX() * float(hearts) / 1.25f;
}

void kaHealthIndicator::RenderAt(float offsetX, float offsetY) {
  if (!IsVisible()) return;
  const Tuning& t = GetTuning();
  const int hearts = t.maxHearts > 0 ? t.maxHearts : 1;
  const float w = GetDisplayWidth() * GetScaleX();
  const float row = GetRowWidth();
  const float x = GetX();
  if (mFill <= 0.0f || !(t.maxHealth > 0.0f)) {
    SetFrame(1);
    // The single empty heart stands where a full row would begin.
    SetX(x + w / 2.0f - row / 2.0f);
    kaObject::RenderAt(offsetX, offsetY);
    SetX(x);
    return;
  }
  SetFrame(2);
  const float perHeart = t.maxHealth / float(hearts);
  float h = mFill * t.maxHealth;
  // With 5 hearts, health 100 and fill 0.5, the row is 4w wide, the first heart sits at x - 0.5w
  // and the shares are 1, 1 and 0.5.
  float hx = x - row * mFill / 2.0f + w / 2.0f;
  // A full row of n hearts is at most n of them, whatever the rounding.
  for (int i = 0; h > 0.0f && i < hearts + 1; ++i) {
    const float share = h / perHeart < 1.0f ? h / perHeart : 1.0f;
    SetX(hx);
    RenderPart(offsetX, offsetY, w * share, GetDisplayHeight() * GetScaleY());
    hx += w / 1.25f;
    h -= perHeart;
  }
  SetX(x);
}
