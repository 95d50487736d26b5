// Drawing and textures: quads get the view transform on the CPU and are cut
// to the screen, then wait in a batch while they share texture, blend mode
// and filter, and go to SDL_RenderGeometry in one call; textures live as ARGB
// pixels on the CPU, decoded from their files when first needed, and get a
// GPU copy per filter when first drawn with it.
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
  FlushBatch();
  Gfx_SetClipping();
  Gfx_SetTransform();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void hgeEngine::Gfx_EndScene() {
  if (!renderer_ || !inScene_) return;
  FlushBatch();
  if (capture_) CaptureFrame();
  SDL_RenderPresent(renderer_);
  inScene_ = false;
  if (shownListener_) shownListener_(shownContext_);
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
  FlushBatch();
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void hgeEngine::Gfx_SetClipping(int x, int y, int w, int h) {
  // The batch was cut to the rectangle it was drawn under.
  FlushBatch();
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
  // Solid quads go through a white texel too: the software renderer blends
  // untextured geometry as alpha whatever the mode.
  SDL_Texture* gpu = nullptr;
  if (quad->tex) {
    Texture* texture = FindTexture(quad->tex);
    if (!texture) return;
    gpu = GpuTexture(*texture, textureFilter_);
  } else {
    gpu = WhiteTexture();
  }
  if (!gpu) return;
  const int blend = quad->blend == BLEND_ADD ? BLEND_ADD : BLEND_ALPHA;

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
  // A whole axis-aligned quad goes out as one polygon; SDL's software
  // renderer draws its two triangles as a copy, turned or mirrored as the
  // corners say. That renderer's triangle fill maps a turned or cut one
  // wrongly when two of its triangles share an edge, so there the others'
  // triangles stay apart. The other renderers draw triangles as they come.
  if (!softwareRenderer_ || (!cut && IsAxisAligned(corners))) {
    DrawPolygon(gpu, blend, corners, count, false);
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
    DrawPolygon(gpu, blend, corners, count, true);
    return;
  }
  for (double y = top; y < bottom; y += side) {
    for (double x = left; x < right; x += side) {
      Corner piece[kMaxCorners];
      for (int i = 0; i < count; ++i) piece[i] = corners[i];
      const int n = ClipToRectangle(piece, count, float(x), float(y), float(std::min(x + side, double(right))),
                                    float(std::min(y + side, double(bottom))));
      if (n >= 3) DrawPolygon(gpu, blend, piece, n, true);
    }
  }
}

void hgeEngine::DrawPolygon(SDL_Texture* gpu, int blend, const Corner* corners, int count,
                            bool separateTriangles) {
  // SDL refuses a whole call when one texture coordinate lies outside
  // [0, 1]: such a polygon draws nothing, and must not take a batch with it.
  for (int i = 0; i < count; ++i) {
    const Corner& in = corners[i];
    if (in.u < 0.0f || in.v < 0.0f || in.u > 1.0f || in.v > 1.0f) return;
  }
  if (recordPolygons_) {
    hgeDrawnPolygon& drawn = polygons_.emplace_back();
    drawn.nativeTexture = gpu;
    drawn.blend = blend;
    drawn.separateTriangles = separateTriangles;
    drawn.count = count;
    for (int i = 0; i < count; ++i) {
      const Corner& in = corners[i];
      drawn.v[i] = hgeDrawnVertex{in.x,           in.y,           ToByte(in.c[0]), ToByte(in.c[1]),
                                  ToByte(in.c[2]), ToByte(in.c[3]), in.u,           in.v};
    }
  }
  if (batchTexture_ != gpu || batchBlend_ != blend) {
    FlushBatch();
    batchTexture_ = gpu;
    batchBlend_ = blend;
  }
  const auto vertex = [](const Corner& in) {
    return SDL_Vertex{SDL_FPoint{in.x, in.y},
                      SDL_Color{ToByte(in.c[0]), ToByte(in.c[1]), ToByte(in.c[2]), ToByte(in.c[3])},
                      SDL_FPoint{in.u, in.v}};
  };
  // A fan from the first corner; apart, each triangle has corners of its
  // own, so that no two of them share an edge.
  for (int i = 0; i + 2 < count; ++i) {
    if (!separateTriangles) {
      const int first = int(batchVertices_.size());
      batchIndices_.insert(batchIndices_.end(), {first, first + i + 1, first + i + 2});
      continue;
    }
    for (int corner : {0, i + 1, i + 2}) {
      batchIndices_.push_back(int(batchVertices_.size()));
      batchVertices_.push_back(vertex(corners[corner]));
    }
  }
  if (!separateTriangles) {
    for (int i = 0; i < count; ++i) batchVertices_.push_back(vertex(corners[i]));
  }
  // Unbatched, every quad goes out as it comes; triangles that must stay
  // apart one call each.
  if (!batching_) {
    if (!separateTriangles) {
      FlushBatch();
      return;
    }
    const std::vector<SDL_Vertex> vertices = std::move(batchVertices_);
    batchVertices_.clear();
    batchIndices_.clear();
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
      batchVertices_.assign(vertices.begin() + long(i), vertices.begin() + long(i) + 3);
      batchIndices_.assign({0, 1, 2});
      FlushBatch();
    }
  }
}

void hgeEngine::FlushBatch() {
  if (!batchIndices_.empty() && renderer_ && batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_,
                            batchBlend_ == BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

// --- Textures

hgeEngine::Texture* hgeEngine::FindTexture(HTEXTURE tex) {
  auto it = textures_.find(tex);
  return it == textures_.end() ? nullptr : it->second.get();
}

SDL_Texture* hgeEngine::GpuTexture(Texture& texture, bool filter) {
  if (!renderer_ || !DecodePixels(texture)) return nullptr;
  const int copy = filter ? 1 : 0;
  SDL_Texture*& gpu = texture.gpu[copy];
  if (!gpu) {
    gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                            texture.width, texture.height);
    if (!gpu) return nullptr;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    texture.stale[copy] = true;
  }
  if (texture.stale[copy]) {
    // Polygons of the batch drawn before the pixels changed show the old ones.
    if (batchTexture_ == gpu) FlushBatch();
    SDL_UpdateTexture(gpu, nullptr, texture.pixels.data(), texture.width * 4);
    texture.stale[copy] = false;
  }
  return gpu;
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
  // What the batch holds goes with the renderer.
  batchTexture_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  for (auto& entry : textures_) {
    Texture& texture = *entry.second;
    for (int copy = 0; copy < 2; ++copy) {
      if (texture.gpu[copy]) SDL_DestroyTexture(texture.gpu[copy]);
      texture.gpu[copy] = nullptr;
      texture.stale[copy] = true;
    }
  }
}

HTEXTURE hgeEngine::Texture_Load(const wchar_t* name, uint32_t /*size*/, bool /*mipmap*/) {
  ResourceBuffer header;
  uint64_t fileSize = 0;
  if (!LoadResourceStart(name, kDdsHeaderSize, header, &fileSize)) return 0;
  // The header tells whether the whole file decodes, and the size.
  DdsHeader picture;
  if (fileSize > SIZE_MAX ||
      !ReadDdsHeader(header.data(), header.size(), size_t(fileSize), picture)) {
    System_Log(L"Texture %ls is not a readable picture.", name);
    return 0;
  }
  auto texture = std::make_unique<Texture>();
  texture->width = picture.width;
  texture->height = picture.height;
  texture->file = name;
  HTEXTURE handle = nextTexture_++;
  textures_[handle] = std::move(texture);
  return handle;
}

bool hgeEngine::DecodePixels(Texture& texture) {
  if (texture.unreadable) return false;
  if (texture.file.empty()) return true;
  uint32_t size = 0;
  void* data = Resource_Load(texture.file.c_str(), &size);
  DdsImage image;
  const bool decoded = data && DecodeDds(data, size, image);
  Resource_Free(data);
  if (!decoded || image.width != texture.width || image.height != texture.height) {
    // Changed or damaged since its header was read: it shows nothing.
    System_Log(L"Texture %ls is not a readable picture.", texture.file.c_str());
    texture.unreadable = true;
    texture.file.clear();
    return false;
  }
  texture.pixels = std::move(image.argb);
  texture.file.clear();
  texture.stale[0] = texture.stale[1] = true;
  ++decodedTextures_;
  return true;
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
  for (SDL_Texture* gpu : it->second->gpu) {
    if (!gpu) continue;
    if (batchTexture_ == gpu) FlushBatch();
    SDL_DestroyTexture(gpu);
  }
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
  if (!texture || !DecodePixels(*texture)) return nullptr;
  if (!readOnly) texture->writeLocked = true;
  return texture->pixels.data();
}

void hgeEngine::Texture_Unlock(HTEXTURE tex) {
  Texture* texture = FindTexture(tex);
  if (!texture || !texture->writeLocked) return;
  texture->writeLocked = false;
  texture->stale[0] = texture->stale[1] = true;
}
