// A rectangle of a texture drawn as one quad: texture rectangle in texture
// pixels, hot spot (the point placed at the drawing position, and the centre
// of rotation and scaling), a colour per corner that multiplies the texels,
// mirroring and a blend mode. Texture 0 draws a solid quad in its colour.
#pragma once

#include <cstdint>

#include "hge.h"

class hgeSprite {
 public:
  // The rectangle (x, y, w, h) of tex in texture pixels; hot spot (0, 0),
  // white, alpha blending, not mirrored.
  hgeSprite(HTEXTURE tex, float x, float y, float w, float h);
  hgeSprite(const hgeSprite& other);
  hgeSprite& operator=(const hgeSprite& other);
  ~hgeSprite();

  void Render(float x, float y);
  // Rotation in radians about the hot spot; vscale 0 means hscale.
  void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);

  // Keeps the texture rectangle in pixels; the texture coordinates follow
  // the new texture's allocated size.
  void SetTexture(HTEXTURE tex);
  HTEXTURE GetTexture() const { return mQuad.tex; }
  // adjustSize false keeps the drawn width and height.
  void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
  void GetTextureRect(float* x, float* y, float* w, float* h) const;
  void SetHotSpot(float x, float y);
  void GetHotSpot(float* x, float* y) const;
  // corner -1: all four (top-left, top-right, bottom-right, bottom-left).
  void SetColor(uint32_t color, int corner = -1);
  uint32_t GetColor(int corner = 0) const;
  // Mirrors the texture coordinates inside the rectangle; with moveHotSpot
  // the hot spot is mirrored with them.
  void SetFlip(bool flipX, bool flipY, bool moveHotSpot = false);
  void GetFlip(bool* flipX, bool* flipY) const;
  void SetBlendMode(int blend) { mQuad.blend = blend; }
  int GetBlendMode() const { return mQuad.blend; }
  float GetWidth() const { return mWidth; }
  float GetHeight() const { return mHeight; }

 private:
  void UpdateTexCoords();

  HGE* mHge;  // one engine reference per sprite
  hgeQuad mQuad{};
  float mRectX = 0.0f;  // texture rectangle, texture pixels
  float mRectY = 0.0f;
  float mRectW = 0.0f;
  float mRectH = 0.0f;
  float mWidth = 0.0f;  // drawn size before scaling
  float mHeight = 0.0f;
  float mTexWidth = 1.0f;  // allocated size of the texture; 1 without one
  float mTexHeight = 1.0f;
  float mHotX = 0.0f;
  float mHotY = 0.0f;
  bool mFlipX = false;
  bool mFlipY = false;
};
