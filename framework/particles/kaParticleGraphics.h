// The particle library's drawing adapter on the engine: textures shared
// through the texture manager, particles drawn as turned, tinted textured
// quads with additive or alpha blending (so the view transform applies).
#pragma once

#include <cstdint>
#include <string>

#include "hge.h"

class kaParticleGraphics {
 public:
  explicit kaParticleGraphics(HGE* hge);

  // A reference on the named texture; 0 when it does not load (the
  // reference counts all the same and is dropped by ReleaseTexture).
  HTEXTURE AcquireTexture(const std::wstring& name);
  void ReleaseTexture(const std::wstring& name);
  // Allocated size of the texture in pixels; 1 x 1 for none.
  void GetTextureSize(HTEXTURE texture, float* width, float* height);

  // One particle: the texture rectangle uv (left, top, right, bottom in
  // 0..1), centred at (x, y), width x height, turned by angle radians.
  void DrawParticle(HTEXTURE texture, const float uv[4], float x, float y, float width,
                    float height, float angle, uint32_t colour, int blend);

  HGE* GetEngine() const { return mHge; }

 private:
  HGE* mHge;
};
