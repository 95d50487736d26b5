/*
 * Draws a textured rectangle from one prepared quad: the setters write colours and texture
 * coordinates into mQuad as soon as they change, and the two render methods only fill in the
 * corner positions before handing the quad to the engine. A new texture, texture rectangle or
 * mirroring ends in UpdateTexCoords, which derives the coordinates again from the stored pixel
 * rectangle. The corners run top-left, top-right, bottom-right, bottom-left throughout. The
 * constructor takes an engine reference and the destructor gives it back.
 */
#include "hgeSprite.h"

#include <cmath>
#include <utility>

hgeSprite::hgeSprite(HTEXTURE tex, float x, float y, float w, float h)
    : mHge(hgeCreate(HGE_VERSION)) {
  for (hgeVertex& v : mQuad.v) {
    v.z = 0.5f;
    v.col = 0xFFFFFFFFu;
  }
  mQuad.blend = BLEND_ALPHA;
  mRectX = x;
  mRectY = y;
  mRectW = mWidth = w;
  mRectH = mHeight = h;
  // Comes last because it ends in UpdateTexCoords, which reads the rectangle set above.
  SetTexture(tex);
}

// The delegated constructor takes this sprite's own engine reference; the assignment then copies
// the rest.
hgeSprite::hgeSprite(const hgeSprite& other) : hgeSprite(0, 0, 0, 0, 0) { *this = other; }

// Leaves mHge alone: each sprite releases the reference it took itself.
hgeSprite& hgeSprite::operator=(const hgeSprite& other) {
  if (this == &other) return *this;
  mQuad = other.mQuad;
  mRectX = other.mRectX;
  mRectY = other.mRectY;
  mRectW = other.mRectW;
  mRectH = other.mRectH;
  mWidth = other.mWidth;
  mHeight = other.mHeight;
  mTexWidth = other.mTexWidth;
  mTexHeight = other.mTexHeight;
  mHotX = other.mHotX;
  mHotY = other.mHotY;
  mFlipX = other.mFlipX;
  mFlipY = other.mFlipY;
  return *this;
}

hgeSprite::~hgeSprite() {
  if (mHge) mHge->Release();
}

void hgeSprite::Render(float x, float y) {
  const float x1 = x - mHotX;
  const float y1 = y - mHotY;
  const float x2 = x1 + mWidth;
  const float y2 = y1 + mHeight;
  mQuad.v[0].x = x1;
  mQuad.v[0].y = y1;
  mQuad.v[1].x = x2;
  mQuad.v[1].y = y1;
  mQuad.v[2].x = x2;
  mQuad.v[2].y = y2;
  mQuad.v[3].x = x1;
  mQuad.v[3].y = y2;
  if (mHge) mHge->Gfx_RenderQuad(&mQuad);
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
  if (vscale == 0.0f) vscale = hscale;
  // Corners are measured from the hot spot, so scaling and turning leave that point at (x, y).
  // With width 20, hot spot 5 and hscale 2 they run from -10 to 30.
  const float x1 = -mHotX * hscale;
  const float y1 = -mHotY * vscale;
  const float x2 = (mWidth - mHotX) * hscale;
  const float y2 = (mHeight - mHotY) * vscale;
  const float xs[4] = {x1, x2, x2, x1};
  const float ys[4] = {y1, y1, y2, y2};
  const float c = rot != 0.0f ? std::cos(rot) : 1.0f;
  const float s = rot != 0.0f ? std::sin(rot) : 0.0f;
  for (int i = 0; i < 4; ++i) {
    mQuad.v[i].x = xs[i] * c - ys[i] * s + x;
    mQuad.v[i].y = xs[i] * s + ys[i] * c + y;
  }
  if (mHge) mHge->Gfx_RenderQuad(&mQuad);
}

void hgeSprite::SetTexture(HTEXTURE tex) {
  mQuad.tex = tex;
  // The size stays 1 without a usable texture, so UpdateTexCoords never divides by zero.
  mTexWidth = mTexHeight = 1.0f;
  if (tex && mHge) {
    const int w = mHge->Texture_GetWidth(tex, false);
    const int h = mHge->Texture_GetHeight(tex, false);
    if (w > 0 && h > 0) {
      mTexWidth = float(w);
      mTexHeight = float(h);
    }
  }
  UpdateTexCoords();
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize) {
  mRectX = x;
  mRectY = y;
  mRectW = w;
  mRectH = h;
  if (adjustSize) {
    mWidth = w;
    mHeight = h;
  }
  UpdateTexCoords();
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
  if (x) *x = mRectX;
  if (y) *y = mRectY;
  if (w) *w = mRectW;
  if (h) *h = mRectH;
}

void hgeSprite::SetHotSpot(float x, float y) {
  mHotX = x;
  mHotY = y;
}

void hgeSprite::GetHotSpot(float* x, float* y) const {
  if (x) *x = mHotX;
  if (y) *y = mHotY;
}

void hgeSprite::SetColor(uint32_t color, int corner) {
  if (corner >= 0 && corner < 4) {
    mQuad.v[corner].col = color;
    return;
  }
  for (hgeVertex& v : mQuad.v) v.col = color;
}

uint32_t hgeSprite::GetColor(int corner) const {
  if (corner < 0 || corner >= 4) corner = 0;
  return mQuad.v[corner].col;
}

void hgeSprite::SetFlip(bool flipX, bool flipY, bool moveHotSpot) {
  if (moveHotSpot) {
    // Moves the spot only when the flag changes, so repeating a call does not mirror it back. At
    // width 32, a spot at 8 goes to 24.
    if (flipX != mFlipX) mHotX = mWidth - mHotX;
    if (flipY != mFlipY) mHotY = mHeight - mHotY;
  }
  mFlipX = flipX;
  mFlipY = flipY;
  UpdateTexCoords();
}

void hgeSprite::GetFlip(bool* flipX, bool* flipY) const {
  if (flipX) *flipX = mFlipX;
  if (flipY) *flipY = mFlipY;
}

void hgeSprite::UpdateTexCoords() {
  // A solid quad samples the engine's one white texel: keep it in 0..1.
  float u1 = 0.0f, v1 = 0.0f, u2 = 1.0f, v2 = 1.0f;
  if (mQuad.tex) {
    // Pixels become fractions of the allocated size: x 64 and width 32 in a 256-wide texture give
    // 0.25 to 0.375.
    u1 = mRectX / mTexWidth;
    v1 = mRectY / mTexHeight;
    u2 = (mRectX + mRectW) / mTexWidth;
    v2 = (mRectY + mRectH) / mTexHeight;
  }
  if (mFlipX) std::swap(u1, u2);
  if (mFlipY) std::swap(v1, v2);
  mQuad.v[0].tx = u1;
  mQuad.v[0].ty = v1;
  mQuad.v[1].tx = u2;
  mQuad.v[1].ty = v1;
  mQuad.v[2].tx = u2;
  mQuad.v[2].ty = v2;
  mQuad.v[3].tx = u1;
  mQuad.v[3].ty = v2;
}
