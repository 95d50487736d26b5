/*
 * Checks WriteDds by feeding it ARGB pixels and examining the resulting bytes in three ways:
 * fields read at fixed offsets of the header, a round trip through DecodeDds, and a conversion by
 * ImageMagick. Pixels travel as one 32-bit value each, alpha in the top byte, then red, green and
 * blue. The uncompressed format must come back exactly, while DXT5 may be off by 12 levels in a
 * channel. The last test covers sizes and pixel counts that the writer must refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DdsImage.h"
#include "DdsWriter.h"
#include "TestFolders.h"

namespace {

// Little-endian read without a bounds check, so callers assert the size of the data first. Each
// byte is widened before the shift to keep the top byte out of the sign bit.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

// Gentle colour and alpha ramps (what DXT5 keeps well), distinct per channel
// so that swapped channels show, with a fully transparent corner block.
std::vector<uint32_t> Ramp(int w, int h) {
  std::vector<uint32_t> argb;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The clear 4 x 4 corner fills exactly one DXT5 block, so no block mixes zero alpha with
      // 250. Alpha and colours fit their bytes up to width 54 and height 32: the last row there
      // gives 250 - 31 * 8 = 2.
      uint32_t a = (x < 4 && y < 4) ? 0 : uint32_t(250 - y * 8);
      uint32_t r = uint32_t(40 + x * 4), g = uint32_t(90 + y * 3), b = 200;
      argb.push_back(a << 24 | r << 16 | g << 8 | b);
    }
  }
  return argb;
}

int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xff); }

}  // namespace

TEST(DdsWriter, UncompressedHeaderAndExactRoundTrip) {
  // Odd sizes, colour kept under zero alpha, every byte value in some channel.
  const int w = 7, h = 5;
  std::vector<uint32_t> argb;
  // No byte carries into the next for i up to 34: alpha is i * 7, at most 238. The XOR changes
  // only the colour bytes.
  for (int i = 0; i < w * h; ++i) argb.push_back(uint32_t(i * 0x07050301u) ^ 0x00abcdefu);
  argb[0] = 0x00123456;
  argb[1] = 0xff000000;
  std::vector<uint8_t> dds;
  ASSERT_TRUE(WriteDds(argb, w, h, DdsFormat::A8R8G8B8, dds));

  // Magic and header take 4 + 124 bytes, the pixels 7 * 5 * 4 = 140, so 268 in all: no row padding
  // and no smaller mip levels.
  ASSERT_EQ(dds.size(), 128u + size_t(w * h * 4));
  EXPECT_EQ(std::string(dds.begin(), dds.begin() + 4), "DDS ");
  EXPECT_EQ(Read32(dds, 4), 124u);
  EXPECT_EQ(Read32(dds, 8), 0x100fu);  // caps, height, width, pitch, pixel format
  EXPECT_EQ(Read32(dds, 12), uint32_t(h));
  EXPECT_EQ(Read32(dds, 16), uint32_t(w));
  EXPECT_EQ(Read32(dds, 20), uint32_t(w * 4));
  EXPECT_EQ(Read32(dds, 76), 32u);
  EXPECT_EQ(Read32(dds, 80), 0x41u);  // RGB with alpha
  EXPECT_EQ(Read32(dds, 88), 32u);
  EXPECT_EQ(Read32(dds, 92), 0x00ff0000u);
  EXPECT_EQ(Read32(dds, 96), 0x0000ff00u);
  EXPECT_EQ(Read32(dds, 100), 0x000000ffu);
  EXPECT_EQ(Read32(dds, 104), 0xff000000u);
  EXPECT_EQ(Read32(dds, 108), 0x1000u);

  DdsImage image;
  ASSERT_TRUE(DecodeDds(dds.data(), dds.size(), image));
  EXPECT_EQ(image.width, w);
  EXPECT_EQ(image.height, h);
  EXPECT_EQ(image.argb, argb);
}

TEST(DdsWriter, Dxt5RoundTripWithinTolerance) {
  // 16 x 8 is whole blocks; 6 x 5 has partly used blocks at the edges.
  for (auto [w, h] : {std::pair{16, 8}, std::pair{6, 5}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::vector<uint32_t> argb = Ramp(w, h);
    std::vector<uint8_t> dds;
    ASSERT_TRUE(WriteDds(argb, w, h, DdsFormat::Dxt5, dds));
    // Sizes round up to whole 4 x 4 blocks of 16 bytes: 6 x 5 gives 2 * 2 blocks, 64 bytes.
    const size_t blocks = size_t((w + 3) / 4) * size_t((h + 3) / 4);
    ASSERT_EQ(dds.size(), 128u + blocks * 16);
    EXPECT_EQ(Read32(dds, 8) & 0x80000u, 0x80000u);  // linear size
    EXPECT_EQ(Read32(dds, 20), uint32_t(blocks * 16));
    EXPECT_EQ(Read32(dds, 80), 0x4u);  // four-character code
    EXPECT_EQ(std::string(dds.begin() + 84, dds.begin() + 88), "DXT5");

    DdsImage image;
    ASSERT_TRUE(DecodeDds(dds.data(), dds.size(), image));
    ASSERT_EQ(image.width, w);
    ASSERT_EQ(image.height, h);
    ASSERT_EQ(image.argb.size(), argb.size());
    for (size_t i = 0; i < argb.size(); ++i) {
      for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(Channel(image.argb[i], shift), Channel(argb[i], shift), 12)
            << "pixel " << i << " channel shift " << shift;
      }
    }
    EXPECT_EQ(image.argb[0] >> 24, 0u);  // the transparent corner stays clear
  }
}

TEST(DdsWriter, ReadableByImageMagick) {
  // A second, independent reader: catches a layout that only our own
  // decoder agrees with.
  const int w = 8, h = 4;
  const std::vector<uint32_t> argb = Ramp(w, h);
  const std::string folder = MakeTestFolder("dds-magick");
  for (DdsFormat format : {DdsFormat::A8R8G8B8, DdsFormat::Dxt5}) {
    const bool exact = format == DdsFormat::A8R8G8B8;
    SCOPED_TRACE(exact ? "A8R8G8B8" : "DXT5");
    std::vector<uint8_t> dds;
    ASSERT_TRUE(WriteDds(argb, w, h, format, dds));
    const std::string in = folder + "/picture.dds", out = folder + "/picture.rgba";
    ASSERT_TRUE(WriteTestFile(in, Bytes(dds)));
    // Needs convert on the PATH; without it the test fails rather than skips.
    ASSERT_EQ(RunCommand("convert '" + in + "' -depth 8 'rgba:" + out + "' 2>/dev/null"), 0);
    const std::string raw = ReadTestFile(out);
    ASSERT_EQ(raw.size(), argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
      // The raw file is in RGBA order and is rearranged to match the shifts below. The casts
      // matter where char is signed: 0xff would otherwise read as -1.
      const int got[4] = {uint8_t(raw[i * 4 + 3]), uint8_t(raw[i * 4]), uint8_t(raw[i * 4 + 1]),
                          uint8_t(raw[i * 4 + 2])};
      const int shifts[4] = {24, 16, 8, 0};
      for (int c = 0; c < 4; ++c) {
        // Under zero alpha a reader may drop the colour.
        if (c > 0 && Channel(argb[i], 24) == 0) continue;
        EXPECT_NEAR(got[c], Channel(argb[i], shifts[c]), exact ? 0 : 12) << "pixel " << i;
      }
    }
  }
}

TEST(DdsWriter, RefusesBadSizes) {
  struct Case {
    int w, h;
    size_t pixels;
  };
  // Where only the size is wrong the pixel count still matches, as in -2 * -2 = 4, so a check of
  // the count alone would let it through. The 4 x 4 cases are one pixel short and one over.
  for (const Case& c : {Case{0, 4, 0}, Case{4, 0, 0}, Case{-2, -2, 4}, Case{4, 4, 15},
                        Case{4, 4, 17}, Case{16385, 1, 16385}}) {
    for (DdsFormat format : {DdsFormat::A8R8G8B8, DdsFormat::Dxt5}) {
      // Starts filled, so the check for empty proves that a refusal clears old output.
      std::vector<uint8_t> dds{1, 2, 3};
      EXPECT_FALSE(WriteDds(std::vector<uint32_t>(c.pixels, 0xff00ff00), c.w, c.h, format, dds))
          << c.w << "x" << c.h << " with " << c.pixels << " pixels";
      EXPECT_TRUE(dds.empty());
    }
  }
}
