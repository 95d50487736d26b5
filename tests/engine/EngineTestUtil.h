// Small builders shared by the engine tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "TestFolders.h"
#include "hge.h"

// An axis-aligned quad over (x0,y0)-(x1,y1), one colour on all corners, the
// whole texture mapped onto it.
inline hgeQuad MakeQuad(float x0, float y0, float x1, float y1, uint32_t colour, HTEXTURE tex = 0,
                        int blend = BLEND_ALPHA) {
  hgeQuad q{};
  const float xs[4] = {x0, x1, x1, x0};
  const float ys[4] = {y0, y0, y1, y1};
  const float us[4] = {0, 1, 1, 0};
  const float vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q.v[i] = hgeVertex{xs[i], ys[i], 0.5f, colour, us[i], vs[i]};
  q.tex = tex;
  q.blend = blend;
  return q;
}

// An uncompressed A8R8G8B8 DDS file of the given pixels (top row first).
inline std::string MakeDds(uint32_t width, uint32_t height, std::initializer_list<uint32_t> argb) {
  std::string out(128, '\0');
  auto put = [&out](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  out.replace(0, 4, "DDS ");
  put(4, 124);     // header size
  put(8, 0x100F);  // caps, height, width, pitch, pixel format
  put(12, height);
  put(16, width);
  put(20, width * 4);
  put(76, 32);    // pixel format size
  put(80, 0x41);  // RGB with alpha
  put(88, 32);    // bits
  put(92, 0x00FF0000);
  put(96, 0x0000FF00);
  put(100, 0x000000FF);
  put(104, 0xFF000000);
  put(108, 0x1000);  // caps: texture
  for (uint32_t p : argb) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((p >> (8 * i)) & 0xFF);
    out += bytes;
  }
  return out;
}
