// Drawing and textures: quads go straight to SDL_RenderGeometry after the
// view transform is applied on the CPU; textures live as ARGB pixels on the
// CPU and get a GPU copy when first drawn.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "DdsImage.h"
#include "QuadClip.h"
#include "hgeEngine.h"

namespace {

// Largest texture side we allocate; far above anything the game draws.
constexpr int kMaxTextureSide = 16384;

SDL_Color ToSdlColor(uint32_t argb) {
  return SDL_Color{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

using Corner = QuadCorner;
constexpr int kMaxCorners = kMaxQuadCorners;

// Every edge of the quad runs along an axis.
bool IsAxisAligned(const Corner* c) {
  for (int i = 0; i < 4; ++i) {
    const Corner& a = c[i];
    const Corner& b = c[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

Uint8 ToByte(float value) {
  if (value <= 0) return 0;
  if (value >= 255) return 255;
  return Uint8(value + 0.5f);
}

}  // namespace

// --- Scene

bool hgeEngine::Gfx_BeginScene(HTEXTURE target) {
  if (!renderer_) return false;
  if (target != 0) {
    System_Log(L"Gfx_BeginScene: drawing into a texture is not supported.");
    return false;
  }
  inScene_ = true;
  Gfx_SetClipping();
  Gfx_SetTransform();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void hgeEngine::Gfx_EndScene() {
  if (!renderer_ || !inScene_) return;
  if (capture_) CaptureFrame();
  SDL_RenderPresent(renderer_);
  inScene_ = false;
}

void hgeEngine::CaptureFrame() {
  frame_.assign(size_t(screenWidth_) * size_t(screenHeight_), 0);
  SDL_Rect rect{0, 0, screenWidth_, screenHeight_};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, frame_.data(),
                           screenWidth_ * 4) != 0) {
    frame_.clear();
    return;
  }
  // The screen has no meaningful alpha.
  for (uint32_t& pixel : frame_) pixel |= 0xFF000000u;
}

void hgeEngine::Gfx_Clear(uint32_t color) {
  if (!renderer_) return;
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void hgeEngine::Gfx_SetClipping(int x, int y, int w, int h) {
  if (x == 0 && y == 0 && w == 0 && h == 0) {
    clipOn_ = false;
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Kept inside the screen; an empty rectangle draws nothing.
  clipOn_ = true;
  clipLeft_ = std::max(x, 0);
  clipTop_ = std::max(y, 0);
  clipRight_ = std::max(std::min(x + std::max(w, 0), screenWidth_), clipLeft_);
  clipBottom_ = std::max(std::min(y + std::max(h, 0), screenHeight_), clipTop_);
  if (!renderer_ || clipRight_ == clipLeft_ || clipBottom_ == clipTop_) return;
  SDL_Rect rect{clipLeft_, clipTop_, clipRight_ - clipLeft_, clipBottom_ - clipTop_};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void hgeEngine::Gfx_SetTransform(float cx, float cy, float dx, float dy, float rot, float hscale,
                                 float vscale) {
  tcx_ = cx;
  tcy_ = cy;
  tdx_ = dx;
  tdy_ = dy;
  trot_ = rot;
  tsx_ = hscale == 0 ? 1 : hscale;
  tsy_ = vscale == 0 ? 1 : vscale;
  transformOn_ = !(cx == 0 && cy == 0 && dx == 0 && dy == 0 && rot == 0 && tsx_ == 1 && tsy_ == 1);
}

void hgeEngine::Gfx_RenderQuad(const hgeQuad* quad) {
  if (!renderer_ || !quad) return;
  SDL_BlendMode mode = quad->blend == BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Solid quads go through a white texel too: the software renderer blends
  // untextured geometry as alpha whatever the mode.
  SDL_Texture* gpu = nullptr;
  if (quad->tex) {
    Texture* texture = FindTexture(quad->tex);
    if (!texture) return;
    gpu = GpuTexture(*texture);
  } else {
    gpu = WhiteTexture();
  }
  if (!gpu) return;
  SDL_SetTextureBlendMode(gpu, mode);
  // The scale mode is read when queued draws run, so draws queued under the
  // other mode go out first.
  SDL_ScaleMode scale = textureFilter_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode current;
  if (SDL_GetTextureScaleMode(gpu, &current) != 0 || current != scale) {
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(gpu, scale);
  }

  float cosRot = 1, sinRot = 0;
  if (trot_ != 0) {
    cosRot = std::cos(trot_);
    sinRot = std::sin(trot_);
  }
  Corner corners[kMaxCorners];
  for (int i = 0; i < 4; ++i) {
    const hgeVertex& in = quad->v[i];
    Corner& out = corners[i];
    out.x = in.x;
    out.y = in.y;
    if (transformOn_) {
      float sx = (in.x - tcx_) * tsx_;
      float sy = (in.y - tcy_) * tsy_;
      out.x = sx * cosRot - sy * sinRot + tcx_ + tdx_;
      out.y = sx * sinRot + sy * cosRot + tcy_ + tdy_;
    }
    out.c[0] = float((in.col >> 16) & 0xFF);
    out.c[1] = float((in.col >> 8) & 0xFF);
    out.c[2] = float(in.col & 0xFF);
    out.c[3] = float(in.col >> 24);
    out.u = in.tx;
    out.v = in.ty;
  }
  // Cut to the clip rectangle, or to the screen: SDL's software renderer
  // drops a textured triangle that the clip rectangle cuts, and spends time
  // on all of a triangle, also where it lies off the screen.
  const Corner uncut[4] = {corners[0], corners[1], corners[2], corners[3]};
  const int count =
      clipOn_ ? ClipToRectangle(corners, 4, float(clipLeft_), float(clipTop_), float(clipRight_),
                                float(clipBottom_))
              : ClipToRectangle(corners, 4, 0.0f, 0.0f, float(screenWidth_), float(screenHeight_));
  if (count < 3) return;
  bool cut = count != 4;
  for (int i = 0; i < count && !cut; ++i) {
    cut = corners[i].x != uncut[i].x || corners[i].y != uncut[i].y;
  }
  // A whole axis-aligned quad goes out as one call; SDL's software renderer
  // draws it as a copy. A turned or cut one goes out a triangle at a time:
  // that renderer takes two triangles forming a turned rectangle for a
  // rotated copy and maps it wrongly, and a cut rectangle may start at
  // another corner.
  if (!cut && IsAxisAligned(corners)) {
    DrawPolygon(gpu, corners, count, false);
    return;
  }
  if (!softwareRenderer_) {
    DrawPolygon(gpu, corners, count, true);
    return;
  }
  // The software renderer's triangle fill overflows its 32-bit sums when a
  // triangle is large and spans many texels (a floor picture cut at the
  // screen's top, filling its width): it then reads outside the texture.
  // Such polygons are drawn in square pieces small enough for those sums.
  int tw = 1, th = 1;
  SDL_QueryTexture(gpu, nullptr, nullptr, &tw, &th);
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  float uLow = corners[0].u, uHigh = uLow, vLow = corners[0].v, vHigh = vLow;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, corners[i].x);
    right = std::max(right, corners[i].x);
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
    uLow = std::min(uLow, corners[i].u);
    uHigh = std::max(uHigh, corners[i].u);
    vLow = std::min(vLow, corners[i].v);
    vHigh = std::max(vHigh, corners[i].v);
  }
  const double texels = std::max(1.0, (uHigh - uLow) * double(tw) + (vHigh - vLow) * double(th));
  const double side = std::max(16.0, std::floor(std::sqrt(double(1 << 26) / texels)));
  if (double(right - left) <= side && double(bottom - top) <= side) {
    DrawPolygon(gpu, corners, count, true);
    return;
  }
  for (double y = top; y < bottom; y += side) {
    for (double x = left; x < right; x += side) {
      Corner piece[kMaxCorners];
      for (int i = 0; i < count; ++i) piece[i] = corners[i];
      const int n = ClipToRectangle(piece, count, float(x), float(y), float(std::min(x + side, double(right))),
                                    float(std::min(y + side, double(bottom))));
      if (n >= 3) DrawPolygon(gpu, piece, n, true);
    }
  }
}

void hgeEngine::DrawPolygon(SDL_Texture* gpu, const Corner* corners, int count,
                            bool triangleAtATime) {
  SDL_Vertex vertices[kMaxCorners];
  int indices[3 * (kMaxCorners - 2)];
  for (int i = 0; i < count; ++i) {
    const Corner& in = corners[i];
    vertices[i].position = SDL_FPoint{in.x, in.y};
    vertices[i].color =
        SDL_Color{ToByte(in.c[0]), ToByte(in.c[1]), ToByte(in.c[2]), ToByte(in.c[3])};
    vertices[i].tex_coord = SDL_FPoint{in.u, in.v};
  }
  int indexCount = 0;
  for (int i = 0; i + 2 < count; ++i) {
    indices[indexCount++] = 0;
    indices[indexCount++] = i + 1;
    indices[indexCount++] = i + 2;
  }
  if (recordPolygons_) {
    hgeDrawnPolygon& drawn = polygons_.emplace_back();
    drawn.nativeTexture = gpu;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(gpu, &mode);
    drawn.blend = mode == SDL_BLENDMODE_ADD ? BLEND_ADD : BLEND_ALPHA;
    drawn.separateTriangles = triangleAtATime && softwareRenderer_;
    drawn.count = count;
    for (int i = 0; i < count; ++i) {
      const SDL_Vertex& in = vertices[i];
      drawn.v[i] = hgeDrawnVertex{in.position.x, in.position.y, in.color.r, in.color.g,
                                  in.color.b,    in.color.a,    in.tex_coord.x, in.tex_coord.y};
    }
  }
  if (!triangleAtATime) {
    SDL_RenderGeometry(renderer_, gpu, vertices, count, indices, indexCount);
    return;
  }
  for (int i = 0; i < indexCount; i += 3) {
    SDL_RenderGeometry(renderer_, gpu, vertices, count, indices + i, 3);
  }
}

// --- Textures

hgeEngine::Texture* hgeEngine::FindTexture(HTEXTURE tex) {
  auto it = textures_.find(tex);
  return it == textures_.end() ? nullptr : it->second.get();
}

SDL_Texture* hgeEngine::GpuTexture(Texture& texture) {
  if (!renderer_) return nullptr;
  if (!texture.gpu) {
    texture.gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    texture.width, texture.height);
    if (!texture.gpu) return nullptr;
    SDL_SetTextureBlendMode(texture.gpu, SDL_BLENDMODE_BLEND);
    texture.stale = true;
  }
  if (texture.stale) {
    SDL_UpdateTexture(texture.gpu, nullptr, texture.pixels.data(), texture.width * 4);
    texture.stale = false;
  }
  return texture.gpu;
}

SDL_Texture* hgeEngine::WhiteTexture() {
  if (!renderer_) return nullptr;
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) return nullptr;
    const uint32_t pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
  }
  return white_;
}

void hgeEngine::DropGpuTextures() {
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  for (auto& entry : textures_) {
    Texture& texture = *entry.second;
    if (texture.gpu) SDL_DestroyTexture(texture.gpu);
    texture.gpu = nullptr;
    texture.stale = true;
  }
}

HTEXTURE hgeEngine::Texture_Load(const wchar_t* name, uint32_t /*size*/, bool /*mipmap*/) {
  uint32_t size = 0;
  void* data = Resource_Load(name, &size);
  if (!data) return 0;
  DdsImage image;
  bool decoded = DecodeDds(data, size, image);
  Resource_Free(data);
  if (!decoded || image.width <= 0 || image.height <= 0 ||
      image.argb.size() != size_t(image.width) * size_t(image.height)) {
    System_Log(L"Texture %ls is not a readable picture.", name);
    return 0;
  }
  auto texture = std::make_unique<Texture>();
  texture->width = image.width;
  texture->height = image.height;
  texture->pixels = std::move(image.argb);
  HTEXTURE handle = nextTexture_++;
  textures_[handle] = std::move(texture);
  return handle;
}

HTEXTURE hgeEngine::Texture_Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return 0;
  auto texture = std::make_unique<Texture>();
  texture->width = width;
  texture->height = height;
  texture->pixels.assign(size_t(width) * size_t(height), 0);
  HTEXTURE handle = nextTexture_++;
  textures_[handle] = std::move(texture);
  return handle;
}

void hgeEngine::Texture_Free(HTEXTURE tex) {
  auto it = textures_.find(tex);
  if (it == textures_.end()) return;
  if (it->second->gpu) SDL_DestroyTexture(it->second->gpu);
  textures_.erase(it);
}

int hgeEngine::Texture_GetWidth(HTEXTURE tex, bool /*imageSize*/) {
  Texture* texture = FindTexture(tex);
  return texture ? texture->width : 0;
}

int hgeEngine::Texture_GetHeight(HTEXTURE tex, bool /*imageSize*/) {
  Texture* texture = FindTexture(tex);
  return texture ? texture->height : 0;
}

uint32_t* hgeEngine::Texture_Lock(HTEXTURE tex, bool readOnly, int, int, int, int) {
  Texture* texture = FindTexture(tex);
  if (!texture) return nullptr;
  if (!readOnly) texture->writeLocked = true;
  return texture->pixels.data();
}

void hgeEngine::Texture_Unlock(HTEXTURE tex) {
  Texture* texture = FindTexture(tex);
  if (!texture || !texture->writeLocked) return;
  texture->writeLocked = false;
  texture->stale = true;
}
