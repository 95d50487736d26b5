/*
 * Draws the satisfaction meter and scales its fill. The constructor picks the picture by language
 * and places it by its displayed size. Render shows the frame first, then asks GetFillHeight how
 * much of the fill frame to lay over it.
 */
#include "hud/kaHUDObjectives.h"

#include <algorithm>
#include <string>

#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaStringTable.h"

namespace {

// The language code goes into a file name: letters only, else English.
std::wstring MeterFile() {
  std::wstring code = GetStringTable()->GetLanguageCode();
  const bool letters = !code.empty() && std::all_of(code.begin(), code.end(), [](wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
  });
  // The code becomes part of a path, so an empty one, or one such as "E1", falls back to EN.
  if (!letters) code = L"EN";
  return L"Media\\Textures\\Interfaces\\interface_meeter" + code + L".dds";
}

}  // namespace

kaHUDObjectives::kaHUDObjectives()
    : value(0.0f, 0.0f, false, 0.0f,
            GetGlobalFloat(L"kaHUDObjectives", L"SatisfactionGainPerSecond")) {
  picture = std::make_unique<kaObjectAnimation>(GetTextureManager()->GetTexture(MeterFile()), 0.0f,
                                                0.0f, 0.0f, 3, 3, 1);
  picture->SetPosition(GetDisplayWidth() / 2.0f, GetDisplayHeight() / 2.0f);
}

float kaHUDObjectives::GetDisplayWidth() const {
  return picture->GetDisplayWidth() * picture->GetScaleX();
}

float kaHUDObjectives::GetDisplayHeight() const {
  return picture->GetDisplayHeight() * picture->GetScaleY();
}

float kaHUDObjectives::GetFillHeight() const {
  const float height = GetDisplayHeight();
  // Written as a negated test so that a NaN maximum also stops here, before the division.
  if (!(maximum > 0.0f)) return 0.0f;
  const float fill = value.GetCurrent() / maximum * height;
  if (!(fill > 0.0f)) return 0.0f;  // also NaN
  // A value of 30 with a maximum of 120 fills 50 of a 200 pixel picture.
  return std::min(fill, height);
}

void kaHUDObjectives::Render() {
  if (!picture->IsPlaying()) picture->SetFrame(expert ? kExpertFrame : kNormalFrame);
  picture->Render();
  const float fill = GetFillHeight();
  if (fill <= 0.0f) return;
  const int shown = picture->GetCurrentFrame();
  picture->SetFrame(kFillFrame);
  picture->RenderPart(0.0f, GetDisplayHeight() - fill, GetDisplayWidth(), -fill);
  // One picture serves both layers, so the frame shown before is put back.
  picture->SetFrame(shown);
}
