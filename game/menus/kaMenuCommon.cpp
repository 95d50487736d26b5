/*
 * Provides the menu screens with shared tuning values, the slide movements made from them, short
 * lookups of progress and text, and a window sound that holds its own source.
 */
#include "menus/kaMenuCommon.h"

#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"

const kaMenuTuning& GetMenuTuning() {
  static const kaMenuTuning tuning = [] {
    auto get = [](const wchar_t* key) { return GetGlobalFloat(L"kaMenu", key); };
    // The scale is taken once, together with the values, so a later change of screen size does not
    // reach the slide speeds.
    const float s = GetScreenScale();
    // The values fill the fields by position and are all floats, so the compiler would not notice
    // two swapped ones; keep this order equal to the struct's.
    return kaMenuTuning{
        get(L"NextButtonSlideTimeout"), get(L"BackSlideSpeed") * s,   get(L"BackMoveFadeIn"),
        get(L"BackMoveFadeOut"),        get(L"ButtonSlideSpeed") * s, get(L"ButtonMoveFadeIn"),
        get(L"ButtonMoveFadeOut"),      get(L"MenuFadeInSpeed"),      get(L"MenuFadeOutSpeed")};
  }();
  return tuning;
}

std::unique_ptr<kaMovementFade> MakeBackSlide(float x, float y) {
  const kaMenuTuning& t = GetMenuTuning();
  return std::make_unique<kaMovementFade>(x, y, t.backSlideSpeed, t.backMoveFadeIn,
                                          t.backMoveFadeOut);
}

std::unique_ptr<kaMovementFade> MakeButtonSlide(float x, float y) {
  const kaMenuTuning& t = GetMenuTuning();
  return std::make_unique<kaMovementFade>(x, y, t.buttonSlideSpeed, t.buttonMoveFadeIn,
                                          t.buttonMoveFadeOut);
}

int GetCurrentHospitalNumber() { return GetProfileStore()->GetInt(L"hospitalNumber"); }

std::wstring MenuText(const wchar_t* key) { return GetStringTable()->GetString(key); }

kaWindowSound::~kaWindowSound() {
  if (mSource) GetSound()->Release(mSource);
}

void kaWindowSound::Restart() { GetSound()->PlaySound(mSource, mFileName, false, false); }

// Differs from Restart in the last argument alone, which leaves a sound that is still playing
// undisturbed.
void kaWindowSound::KeepPlaying() { GetSound()->PlaySound(mSource, mFileName, false, true); }
