/*
 * Draws a row of stars by reusing one picture, switching its frame and shifting it for each star.
 */
#include "hud/kaHUDStars.h"

#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"

kaHUDStars::kaHUDStars(float meterWidth) : count(GetGlobalInt(L"kaGame", L"StageCount")) {
  picture = std::make_unique<kaObjectAnimation>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\Interfaces\\interface_stars.dds"), 0.0f,
      0.0f, 0.0f, 2, 2, 1);
  const float h = picture->GetDisplayHeight() * picture->GetScaleY();
  picture->SetPosition(meterWidth + GetStarWidth() / 2.0f, h);
}

float kaHUDStars::GetStarWidth() const { return picture->GetDisplayWidth() * picture->GetScaleX(); }

void kaHUDStars::Render() {
  const float step = GetStarWidth();
  // A lit count above count lights the whole row, and one of 0 or less leaves it dark.
  for (int i = 0; i < count; ++i) {
    picture->SetFrame(i < lit ? kLitFrame : kDarkFrame);
    picture->RenderAt(float(i) * step, 0.0f);
  }
}
