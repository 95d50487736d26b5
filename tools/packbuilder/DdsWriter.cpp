/*
 * Builds a DDS file in memory from 32-bit pixels. WriteDds checks the size, has PutHeader append
 * the 128 bytes that come before the pixels, then appends either the pixels themselves or the
 * blocks libsquish makes of them. One picture without mipmaps is written.
 */
#include "DdsWriter.h"

#include <squish.h>

namespace {

constexpr uint32_t kDdsdCaps = 0x1;
constexpr uint32_t kDdsdHeight = 0x2;
constexpr uint32_t kDdsdWidth = 0x4;
constexpr uint32_t kDdsdPitch = 0x8;
constexpr uint32_t kDdsdPixelFormat = 0x1000;
constexpr uint32_t kDdsdLinearSize = 0x80000;
constexpr uint32_t kDdpfAlphaPixels = 0x1;
constexpr uint32_t kDdpfFourCC = 0x4;
constexpr uint32_t kDdpfRgb = 0x40;
constexpr uint32_t kDdsCapsTexture = 0x1000;
constexpr int kHeaderSize = 124;
constexpr int kPixelFormatSize = 32;
constexpr int kMaxSide = 16384;

// Lowest byte first, as DDS wants it, whatever the machine's own order: 0x00ff0000 becomes 00 00
// ff 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The last argument depends on the format: the bytes of one row for A8R8G8B8, the bytes of the
// whole picture for DXT5. The flag next to it tells a reader which one it is.
void PutHeader(std::vector<uint8_t>& out, int width, int height, DdsFormat format,
               uint32_t pitchOrLinearSize) {
  const bool rgb = format == DdsFormat::A8R8G8B8;
  out.insert(out.end(), {'D', 'D', 'S', ' '});
  Put32(out, kHeaderSize);
  Put32(out, kDdsdCaps | kDdsdHeight | kDdsdWidth | kDdsdPixelFormat |
                 (rgb ? kDdsdPitch : kDdsdLinearSize));
  Put32(out, static_cast<uint32_t>(height));
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, pitchOrLinearSize);
  Put32(out, 0);                               // depth
  Put32(out, 0);                               // mipmap count
  for (int i = 0; i < 11; ++i) Put32(out, 0);  // reserved
  Put32(out, kPixelFormatSize);
  if (rgb) {
    Put32(out, kDdpfRgb | kDdpfAlphaPixels);
    Put32(out, 0);
    Put32(out, 32);
    // Masks for red, green, blue and alpha; they must agree with the byte order WriteDds writes.
    Put32(out, 0x00ff0000);
    Put32(out, 0x0000ff00);
    Put32(out, 0x000000ff);
    Put32(out, 0xff000000);
  } else {
    Put32(out, kDdpfFourCC);
    out.insert(out.end(), {'D', 'X', 'T', '5'});
    // The bit count and the four masks mean nothing for DXT5 but still take their place, so the
    // pixel format stays 32 bytes long.
    for (int i = 0; i < 5; ++i) Put32(out, 0);
  }
  Put32(out, kDdsCapsTexture);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // caps2, caps3, caps4, reserved
}

}  // namespace

bool WriteDds(const std::vector<uint32_t>& argb, int width, int height, DdsFormat format,
              std::vector<uint8_t>& out) {
  // Emptied before the checks, so a refused picture leaves no bytes of an earlier one.
  out.clear();
  if (width <= 0 || height <= 0) return false;
  // The largest side the game's reader takes.
  if (width > kMaxSide || height > kMaxSide) return false;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (argb.size() != count) return false;

  if (format == DdsFormat::A8R8G8B8) {
    PutHeader(out, width, height, format, static_cast<uint32_t>(width) * 4);
    // Written in place: the floor pictures are millions of bytes.
    const size_t at = out.size();
    out.resize(at + count * 4);
    uint8_t* bytes = out.data() + at;
    for (size_t i = 0; i < count; ++i) {  // bytes B, G, R, A
      const uint32_t pixel = argb[i];
      bytes[4 * i + 0] = static_cast<uint8_t>(pixel);
      bytes[4 * i + 1] = static_cast<uint8_t>(pixel >> 8);
      bytes[4 * i + 2] = static_cast<uint8_t>(pixel >> 16);
      bytes[4 * i + 3] = static_cast<uint8_t>(pixel >> 24);
    }
    return true;
  }

  // libsquish reads bytes in the order R, G, B, A: 0x80112233 becomes 11 22 33 80.
  std::vector<uint8_t> rgba(count * 4);
  for (size_t i = 0; i < count; ++i) {
    rgba[i * 4 + 0] = static_cast<uint8_t>(argb[i] >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(argb[i] >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(argb[i]);
    rgba[i * 4 + 3] = static_cast<uint8_t>(argb[i] >> 24);
  }
  const int flags = squish::kDxt5 | squish::kColourClusterFit;
  // DXT5 takes 16 bytes for each block of 4 by 4 pixels, with sides rounded up: 10 by 6 pixels are
  // 3 by 2 blocks, 96 bytes.
  const int blocksSize = squish::GetStorageRequirements(width, height, flags);
  PutHeader(out, width, height, format, static_cast<uint32_t>(blocksSize));
  const size_t headerEnd = out.size();
  out.resize(headerEnd + static_cast<size_t>(blocksSize));
  squish::CompressImage(rgba.data(), width, height, out.data() + headerEnd, flags);
  return true;
}
