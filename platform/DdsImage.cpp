#include "DdsImage.h"

#include <squish.h>

#include <cstring>

#include "LittleEndian.h"

namespace {

constexpr size_t kHeaderSize = 128;  // "DDS " and the 124-byte header
constexpr uint32_t kPixelFormatAlpha = 0x1;   // DDPF_ALPHAPIXELS
constexpr uint32_t kPixelFormatFourCC = 0x4;  // DDPF_FOURCC
constexpr uint32_t kPixelFormatRgb = 0x40;    // DDPF_RGB
// Far above any texture the game has; keeps the size sums far from overflow.
constexpr uint32_t kMaxSide = 16384;

constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
         uint32_t(uint8_t(d)) << 24;
}

bool DecodeDxt(const uint8_t* data, size_t available, int width, int height, int flags,
               DdsImage& out) {
  size_t blockBytes = (flags == squish::kDxt1) ? 8 : 16;
  size_t blocks = size_t((width + 3) / 4) * size_t((height + 3) / 4);
  if (available < blocks * blockBytes) return false;
  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
  squish::DecompressImage(rgba.data(), width, height, data, flags);
  out.argb.resize(size_t(width) * size_t(height));
  for (size_t i = 0; i < out.argb.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    out.argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  return true;
}

}  // namespace

bool DecodeDds(const void* data, size_t size, DdsImage& out) {
  out = DdsImage();
  if (!data || size < kHeaderSize) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (std::memcmp(bytes, "DDS ", 4) != 0) return false;
  const uint8_t* header = bytes + 4;
  if (ReadLeU32(header + 0) != 124 || ReadLeU32(header + 72) != 32) return false;
  uint32_t height = ReadLeU32(header + 8);
  uint32_t width = ReadLeU32(header + 12);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;

  const uint8_t* format = header + 72;
  uint32_t formatFlags = ReadLeU32(format + 4);
  uint32_t fourCC = ReadLeU32(format + 8);
  uint32_t bitCount = ReadLeU32(format + 12);
  uint32_t redMask = ReadLeU32(format + 16);
  uint32_t greenMask = ReadLeU32(format + 20);
  uint32_t blueMask = ReadLeU32(format + 24);
  uint32_t alphaMask = ReadLeU32(format + 28);

  // Only the first (largest) level is read; mipmaps after it are ignored.
  const uint8_t* pixels = bytes + kHeaderSize;
  size_t available = size - kHeaderSize;
  DdsImage image;
  image.width = int(width);
  image.height = int(height);

  if (formatFlags & kPixelFormatFourCC) {
    int flags;
    if (fourCC == FourCC('D', 'X', 'T', '1')) {
      flags = squish::kDxt1;
    } else if (fourCC == FourCC('D', 'X', 'T', '3')) {
      flags = squish::kDxt3;
    } else if (fourCC == FourCC('D', 'X', 'T', '5')) {
      flags = squish::kDxt5;
    } else {
      return false;
    }
    if (!DecodeDxt(pixels, available, image.width, image.height, flags, image)) return false;
  } else if ((formatFlags & kPixelFormatRgb) && bitCount == 32 && redMask == 0x00ff0000 &&
             greenMask == 0x0000ff00 && blueMask == 0x000000ff) {
    bool hasAlpha = (formatFlags & kPixelFormatAlpha) != 0;
    if (hasAlpha && alphaMask != 0xff000000) return false;
    size_t count = size_t(width) * size_t(height);
    if (available / 4 < count) return false;
    image.argb.resize(count);
    for (size_t i = 0; i < count; ++i) {
      uint32_t p = ReadLeU32(pixels + i * 4);
      image.argb[i] = hasAlpha ? p : (p | 0xff000000);
    }
  } else {
    return false;
  }
  out = std::move(image);
  return true;
}
