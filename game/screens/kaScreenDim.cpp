/*
 * Draws one screen-sized black object and moves its alpha with linear fades. FadeIn and FadeOut
 * only install a fade; the alpha changes as Update is called.
 */
#include "screens/kaScreenDim.h"

#include "data/kaGlobals.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"

namespace {

struct DimTuning {
  float alpha = GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha");
  float speed = GetGlobalFloat(L"kaMessageBox", L"BlackFadeSpeed");
};
// The static is filled at the first fade, not at program start, and both numbers then stay fixed
// for the rest of the run.
const DimTuning& Tuning() {
  static const DimTuning tuning;
  return tuning;
}

}  // namespace

kaScreenDim::kaScreenDim()
    : mObject(std::make_unique<kaObject>(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight())) {
  mObject->GetSprite()->SetColor(0xFF000000u);
  mObject->SetAlpha(0.0f);
}

// Defaulted here, where kaObject is a complete type, as the unique_ptr needs.
kaScreenDim::~kaScreenDim() = default;

void kaScreenDim::FadeIn() {
  mObject->SetAlpha(0.0f);
  mObject->SetFade(std::make_unique<kaFadeLinear>(Tuning().alpha, Tuning().speed));
}

void kaScreenDim::FadeOut() {
  mObject->SetFade(std::make_unique<kaFadeLinear>(0.0f, Tuning().speed));
}

void kaScreenDim::Update(float dt) { mObject->Update(dt); }

void kaScreenDim::Render() { mObject->Render(); }

float kaScreenDim::GetAlpha() const { return mObject->GetAlpha(); }

bool kaScreenDim::IsFading() const { return !mObject->IsFadeDone(); }
