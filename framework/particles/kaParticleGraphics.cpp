/*
 * Looks textures up by name on release as well as on acquire, so a caller need only keep the name,
 * and builds each particle as one engine quad on the spot. An empty name takes no reference and
 * drops none, which keeps the two calls balanced.
 */
#include "particles/kaParticleGraphics.h"

#include <cmath>

#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"

kaParticleGraphics::kaParticleGraphics(HGE* hge) : mHge(hge) {}

HTEXTURE kaParticleGraphics::AcquireTexture(const std::wstring& name) {
  if (name.empty()) return 0;
  return GetTextureManager()->GetTexture(name)->Acquire();
}

void kaParticleGraphics::ReleaseTexture(const std::wstring& name) {
  if (name.empty()) return;
  GetTextureManager()->GetTexture(name)->Release();
}

void kaParticleGraphics::GetTextureSize(HTEXTURE texture, float* width, float* height) {
  float w = 1.0f, h = 1.0f;
  if (texture && mHge) {
    w = float(mHge->Texture_GetWidth(texture));
    h = float(mHge->Texture_GetHeight(texture));
    // A reported width of 0 still comes out as 1, so a caller can divide by the size.
    if (w < 1.0f) w = 1.0f;
    if (h < 1.0f) h = 1.0f;
  }
  *width = w;
  *height = h;
}

void kaParticleGraphics::DrawParticle(HTEXTURE texture, const float uv[4], float x, float y,
                                      float width, float height, float angle, uint32_t colour,
                                      int blend) {
  // Written as a negated test so that a not-a-number size is rejected too.
  if (!mHge || !(width > 0.0f) || !(height > 0.0f)) return;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float hw = width / 2.0f;
  const float hh = height / 2.0f;
  // Corners about the centre: top-left, top-right, bottom-right, bottom-left.
  const float cx[4] = {-hw, hw, hw, -hw};
  const float cy[4] = {-hh, -hh, hh, hh};
  const float tu[4] = {uv[0], uv[2], uv[2], uv[0]};
  const float tv[4] = {uv[1], uv[1], uv[3], uv[3]};
  hgeQuad quad{};
  for (int i = 0; i < 4; ++i) {
    // At angle pi/2 a 4 x 2 particle at (10, 10) has its top-left corner (-2, -1) turned to (11,
    // 8).
    quad.v[i].x = x + cx[i] * c - cy[i] * s;
    quad.v[i].y = y + cx[i] * s + cy[i] * c;
    quad.v[i].z = 0.0f;
    quad.v[i].col = colour;
    quad.v[i].tx = tu[i];
    quad.v[i].ty = tv[i];
  }
  quad.tex = texture;
  quad.blend = blend;
  mHge->Gfx_RenderQuad(&quad);
}
