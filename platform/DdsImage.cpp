/*
 * Checks a DDS header and unpacks the first picture level into 32-bit ARGB pixels. ReadLayout does
 * all the header checks and works out how many bytes the pixels take. ReadDdsHeader and DecodeDds
 * both rely on it and on the same size test, which is why they accept the same files; a change to
 * one test has to be made in the other too. DecodeDds then either unpacks DXT blocks or copies the
 * pixels one by one.
 */
#include "DdsImage.h"

#include <squish.h>

#include <cstring>

#include "LittleEndian.h"

namespace {

constexpr uint32_t kPixelFormatAlpha = 0x1;   // DDPF_ALPHAPIXELS
constexpr uint32_t kPixelFormatFourCC = 0x4;  // DDPF_FOURCC
constexpr uint32_t kPixelFormatRgb = 0x40;    // DDPF_RGB
// Far above any texture the game has; keeps the size sums far from overflow.
constexpr uint32_t kMaxSide = 16384;

constexpr uint32_t FourCC(char a, char b, char c, char d) {
  // The first letter goes into the lowest byte, matching a little-endian read of the file: "DXT1"
  // becomes 0x31545844.
  return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
         uint32_t(uint8_t(d)) << 24;
}

// How the pixels after the header are stored.
struct Layout {
  int width = 0;
  int height = 0;
  int squishFlags = 0;  // 0: uncompressed 32 bits
  // Matters for uncompressed pixels only; DXT pictures keep the default and get their alpha from
  // the decoded blocks.
  bool hasAlpha = true;
  size_t pixelBytes = 0;  // what the first (largest) level takes
};

// The header's layout; false for a header this reader does not take.
bool ReadLayout(const uint8_t* bytes, size_t available, Layout& out) {
  if (!bytes || available < kDdsHeaderSize) return false;
  if (std::memcmp(bytes, "DDS ", 4) != 0) return false;
  const uint8_t* header = bytes + 4;
  // The format fixes both sizes: 124 for the header after the magic and 32 for the pixel format
  // inside it.
  if (ReadLeU32(header + 0) != 124 || ReadLeU32(header + 72) != 32) return false;
  const uint32_t height = ReadLeU32(header + 8);
  const uint32_t width = ReadLeU32(header + 12);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;

  const uint8_t* format = header + 72;
  const uint32_t formatFlags = ReadLeU32(format + 4);
  const uint32_t fourCC = ReadLeU32(format + 8);
  const uint32_t bitCount = ReadLeU32(format + 12);
  const uint32_t redMask = ReadLeU32(format + 16);
  const uint32_t greenMask = ReadLeU32(format + 20);
  const uint32_t blueMask = ReadLeU32(format + 24);
  const uint32_t alphaMask = ReadLeU32(format + 28);

  Layout layout;
  layout.width = int(width);
  layout.height = int(height);
  // Only the first (largest) level is read; mipmaps after it are ignored.
  if (formatFlags & kPixelFormatFourCC) {
    if (fourCC == FourCC('D', 'X', 'T', '1')) {
      layout.squishFlags = squish::kDxt1;
    } else if (fourCC == FourCC('D', 'X', 'T', '3')) {
      layout.squishFlags = squish::kDxt3;
    } else if (fourCC == FourCC('D', 'X', 'T', '5')) {
      layout.squishFlags = squish::kDxt5;
    } else {
      return false;
    }
    const size_t blockBytes = layout.squishFlags == squish::kDxt1 ? 8 : 16;
    // Sides round up to whole 4x4 blocks: a 5x5 DXT1 picture takes 2 * 2 * 8 = 32 bytes.
    layout.pixelBytes = size_t((width + 3) / 4) * size_t((height + 3) / 4) * blockBytes;
  } else if ((formatFlags & kPixelFormatRgb) && bitCount == 32 && redMask == 0x00ff0000 &&
             greenMask == 0x0000ff00 && blueMask == 0x000000ff) {
    layout.hasAlpha = (formatFlags & kPixelFormatAlpha) != 0;
    // The alpha mask counts only when the alpha flag is set; without the flag the top byte is
    // filler.
    if (layout.hasAlpha && alphaMask != 0xff000000) return false;
    // At most 16384 * 16384 * 4 = 2^30 bytes, which fits even a 32-bit size_t.
    layout.pixelBytes = size_t(width) * size_t(height) * 4;
  } else {
    return false;
  }
  out = layout;
  return true;
}

// Each 4x4 block is decoded by libsquish and its pixels go straight to
// their places in the picture, with no whole-picture RGBA copy between.
void DecodeDxt(const uint8_t* blocks, const Layout& layout, uint32_t* argb) {
  const size_t blockBytes = layout.squishFlags == squish::kDxt1 ? 8 : 16;
  const int width = layout.width;
  const int height = layout.height;
  for (int by = 0; by < height; by += 4) {
    for (int bx = 0; bx < width; bx += 4) {
      uint8_t rgba[16 * 4];
      squish::Decompress(rgba, blocks, layout.squishFlags);
      // Moves on by a whole block even at the right and bottom edges, where part of it is cut off.
      blocks += blockBytes;
      const int rows = height - by < 4 ? height - by : 4;
      // Keeps edge blocks inside the picture: at width 6 the second block starts at 4 and gives 2
      // columns.
      const int columns = width - bx < 4 ? width - bx : 4;
      for (int py = 0; py < rows; ++py) {
        uint32_t* out = argb + size_t(by + py) * size_t(width) + size_t(bx);
        // A decoded row is 4 pixels of 4 bytes, so rows are 16 bytes apart even when fewer columns
        // are used.
        const uint8_t* p = rgba + py * 16;
        for (int px = 0; px < columns; ++px, p += 4) {
          // The decoder gives bytes in the order R, G, B, A: 10 20 30 FF in hex becomes
          // 0xFF102030.
          out[px] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
      }
    }
  }
}

}  // namespace

bool ReadDdsHeader(const void* data, size_t available, size_t fileSize, DdsHeader& out) {
  out = DdsHeader();
  Layout layout;
  if (available > fileSize) return false;
  if (!ReadLayout(static_cast<const uint8_t*>(data), available, layout)) return false;
  // ReadLayout needs at least 128 bytes available, and fileSize is no smaller, so the subtraction
  // cannot wrap.
  if (fileSize - kDdsHeaderSize < layout.pixelBytes) return false;
  out.width = layout.width;
  out.height = layout.height;
  return true;
}

bool DecodeDds(const void* data, size_t size, DdsImage& out) {
  out = DdsImage();
  const auto* bytes = static_cast<const uint8_t*>(data);
  Layout layout;
  // The order matters: the subtraction is reached only after ReadLayout has made sure of 128
  // bytes. Extra bytes, such as mipmaps, are accepted.
  if (!ReadLayout(bytes, size, layout) || size - kDdsHeaderSize < layout.pixelBytes) return false;
  const uint8_t* pixels = bytes + kDdsHeaderSize;
  const size_t count = size_t(layout.width) * size_t(layout.height);
  DdsImage image;
  image.width = layout.width;
  image.height = layout.height;
  image.argb.resize(count);
  if (layout.squishFlags != 0) {
    DecodeDxt(pixels, layout, image.argb.data());
  } else {
    for (size_t i = 0; i < count; ++i) {
      const uint32_t p = ReadLeU32(pixels + i * 4);
      // Without alpha the filler byte is made opaque: 0x00123456 becomes 0xFF123456.
      image.argb[i] = layout.hasAlpha ? p : (p | 0xff000000);
    }
  }
  out = std::move(image);
  return true;
}
