/*
 * Tests the DDS decoder against two other implementations: pictures written by ImageMagick and
 * random DXT blocks decoded by libsquish. The ImageMagick tests get a four-colour picture from
 * WriteDds, pass it to Decode whole, cut short or with header fields patched, and compare accepted
 * pixels with ExpectedPixel. HeaderAccepts runs beside Decode in several tests, because the
 * header-only reader has to reach the same verdict as the full decoder. Without a working convert
 * command WriteDds returns an empty string and the size assertions fail.
 */
#include <gtest/gtest.h>
#include <squish.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "DdsImage.h"
#include "TestFolders.h"

namespace {

// Four flat quadrants whose edges fall on 4x4 block edges, so that DXT keeps
// each colour: red | green over blue | half-transparent white. The odd size
// has no mipmaps (ImageMagick makes none for it); 16 x 8 has them.
struct Shape {
  int width, height;
  bool mipmaps;
};
// 13 x 7 takes 4 x 2 blocks; the last column uses one pixel of its width and the last row three of
// its height.
constexpr Shape kOdd = {13, 7, false};
constexpr Shape kWithMipmaps = {16, 8, true};
constexpr uint32_t kTopLeft = 0xffff0000;
constexpr uint32_t kTopRight = 0xff00ff00;
constexpr uint32_t kBottomLeft = 0xff0000ff;
constexpr uint32_t kBottomRight = 0x80ffffff;

// Colours are 0xAARRGGBB, as in DdsImage::argb. Without alpha only the bottom right changes:
// 0x80ffffff becomes 0xffffffff.
uint32_t ExpectedPixel(int x, int y, bool withAlpha) {
  uint32_t p = y < 4 ? (x < 8 ? kTopLeft : kTopRight) : (x < 8 ? kBottomLeft : kBottomRight);
  return withAlpha ? p : (p | 0xff000000);
}

// Writes the quadrant picture with ImageMagick; empty on failure.
std::string WriteDds(const std::string& compression, bool withAlpha, Shape shape = kOdd) {
  std::string folder = MakeTestFolder("dds-" + compression + (withAlpha ? "-a-" : "-") +
                                      std::to_string(shape.width));
  std::string path = folder + "/picture.dds";
  std::string right = std::to_string(shape.width - 8) + "x";
  std::string top = "4", bottom = std::to_string(shape.height - 4);
  std::string bottomRight = withAlpha ? "'rgba(255,255,255,0.5)'" : "white";
  std::string command = "convert \\( -size 8x" + top + " xc:red -size " + right + top +
                        " xc:lime +append \\) \\( -size 8x" + bottom + " xc:blue -size " + right +
                        bottom + " xc:" + bottomRight + " +append \\) -append " +
                        (withAlpha ? "-alpha set " : "-alpha off ") +
                        "-define dds:compression=" + compression +
                        (shape.mipmaps ? "" : " -define dds:mipmaps=0") + " '" + path + "'";
  if (RunCommand(command) != 0) return {};
  return ReadTestFile(path);
}

uint32_t GetU32(const std::string& file, size_t offset) {
  uint32_t v = 0;
  // Little-endian, so it starts at the highest byte. Without the uint8_t cast a byte of 0xff
  // would, where char is signed, widen to 0xffffffff and set every bit of v.
  for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(file[offset + i]);
  return v;
}

// An exactly sized heap copy, so that a read past the end trips the sanitizer.
bool Decode(const std::string& file, size_t size, DdsImage& out) {
  std::vector<uint8_t> copy(file.begin(), file.begin() + std::min(size, file.size()));
  return DecodeDds(copy.data(), copy.size(), out);
}

// What the header alone says of the first `size` bytes of the file, which
// must be what decoding them says.
bool HeaderAccepts(const std::string& file, size_t size, DdsHeader& header) {
  // Only header bytes are handed over, but ReadDdsHeader is told the full `size`, so it can refuse
  // a file whose pixels are cut off without seeing them.
  const size_t available = std::min({size, file.size(), kDdsHeaderSize});
  std::vector<uint8_t> start(file.begin(), file.begin() + available);
  return ReadDdsHeader(start.data(), start.size(), size, header);
}

// The largest difference in a single channel, not the sum: 0xff102030 against 0xff122033 gives 3.
int ChannelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  }
  return worst;
}

void PutU32(std::string& file, size_t offset, uint32_t v) {
  for (int i = 0; i < 4; ++i) file[offset + i] = char((v >> (8 * i)) & 0xff);
}

struct Format {
  const char* compression;
  bool withAlpha;
  // With 4 bits an alpha of 128 falls between 7 * 17 = 119 and 8 * 17 = 136, so it can be 9 off.
  int tolerance;  // DXT3 keeps 4 bits of alpha
};

}  // namespace

TEST(DdsImage, DecodesImageMagickFilesOfOddSizeAndWithMipmaps) {
  const Format formats[] = {
      {"dxt1", false, 4}, {"dxt3", true, 9}, {"dxt5", true, 4}, {"none", true, 1}};
  for (const Format& f : formats) {
    for (const Shape& shape : {kOdd, kWithMipmaps}) {
      SCOPED_TRACE(std::string(f.compression) + " " + std::to_string(shape.width));
      std::string file = WriteDds(f.compression, f.withAlpha, shape);
      // The magic takes 4 bytes and the header 124, so this stops on an empty result and on a file
      // without pixels.
      ASSERT_GT(file.size(), 128u);
      if (shape.mipmaps) {
        ASSERT_GT(GetU32(file, 28), 1u);  // really has more levels
      }
      DdsImage image;
      ASSERT_TRUE(Decode(file, file.size(), image));
      ASSERT_EQ(image.width, shape.width);
      ASSERT_EQ(image.height, shape.height);
      DdsHeader header;
      ASSERT_TRUE(HeaderAccepts(file, file.size(), header));
      EXPECT_EQ(header.width, shape.width);
      EXPECT_EQ(header.height, shape.height);
      // Only the top level may come out, 128 pixels for 16 x 8. This also keeps the indexing below
      // in range.
      ASSERT_EQ(image.argb.size(), size_t(shape.width * shape.height));
      for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
          uint32_t got = image.argb[size_t(y * shape.width + x)];
          uint32_t want = ExpectedPixel(x, y, f.withAlpha);
          ASSERT_LE(ChannelDistance(got, want), f.tolerance)
              << "pixel " << x << "," << y << " got " << std::hex << got << " want " << want;
        }
      }
    }
  }
}

// These files have no mipmaps, so the last byte belongs to the picture itself; with mipmaps,
// losing it would only shorten the smallest level. As DXT1 the 13 x 7 picture takes 8 blocks of 8
// bytes, 192 bytes with the header, so 191 must be refused.
TEST(DdsImage, TruncatedFilesAreRefused) {
  for (const char* compression : {"dxt1", "dxt3", "dxt5", "none"}) {
    SCOPED_TRACE(compression);
    std::string file = WriteDds(compression, std::string(compression) != "dxt1");
    ASSERT_GT(file.size(), 128u);
    DdsImage image;
    for (size_t size :
         {file.size() - 1, size_t(129), size_t(128), size_t(127), size_t(4), size_t(0)}) {
      EXPECT_FALSE(Decode(file, size, image)) << size;
      EXPECT_TRUE(image.argb.empty());
      DdsHeader header;
      EXPECT_FALSE(HeaderAccepts(file, size, header)) << size;
    }
  }
  DdsImage image;
  EXPECT_FALSE(DecodeDds(nullptr, 0, image));
}

TEST(DdsImage, X8R8G8B8IsOpaque) {
  // ImageMagick writes no X8R8G8B8; an A8R8G8B8 file with the alpha flag and
  // mask cleared is one.
  std::string file = WriteDds("none", true);
  ASSERT_GT(file.size(), 128u);
  uint32_t flags = uint8_t(file[80]);
  // In the flags at offset 80, 0x40 marks RGB data and 0x1 alpha; both sit in the low byte, so
  // patching one byte is enough.
  ASSERT_EQ(flags & 0x41u, 0x41u);
  file[80] = char(flags & ~0x1u);
  // The pixel bytes stay as they were, so the bottom right still stores an alpha near 0x80 and the
  // decoder has to put 0xff in its place.
  PutU32(file, 104, 0);
  DdsImage image;
  ASSERT_TRUE(Decode(file, file.size(), image));
  for (int y = 0; y < kOdd.height; ++y) {
    for (int x = 0; x < kOdd.width; ++x) {
      ASSERT_LE(ChannelDistance(image.argb[size_t(y * kOdd.width + x)], ExpectedPixel(x, y, false)),
                1)
          << x << "," << y;
    }
  }
}

TEST(DdsImage, OtherFormatsAndBrokenHeadersAreRefused) {
  std::string dxt1 = WriteDds("dxt1", false);
  std::string none = WriteDds("none", true);
  ASSERT_GT(dxt1.size(), 128u);
  ASSERT_GT(none.size(), 128u);
  struct Case {
    const char* what;
    std::string file;
  };
  std::vector<Case> cases;
  auto patched = [](std::string file, size_t offset, uint32_t v) {
    PutU32(file, offset, v);
    return file;
  };
  cases.push_back({"magic", patched(dxt1, 0, 0x20534444 ^ 0x20)});
  cases.push_back({"header size", patched(dxt1, 4, 100)});
  cases.push_back({"zero width", patched(dxt1, 16, 0)});
  cases.push_back({"zero height", patched(dxt1, 12, 0)});
  // Each side is 2^30, so the product is 2^60, which a 32-bit multiplication would wrap to 0 and
  // find small enough for the file.
  cases.push_back({"huge size", patched(patched(dxt1, 16, 0x40000000), 12, 0x40000000)});
  // The characters are stored low byte first: 0x32545844 becomes 44 58 54 32, which reads DXT2.
  cases.push_back({"FourCC DXT2", patched(dxt1, 84, 0x32545844)});
  cases.push_back({"FourCC DX10", patched(dxt1, 84, 0x30315844)});
  cases.push_back({"24 bits", patched(none, 88, 24)});
  // Swaps the red mask at 92 with the blue one at 100; read as A8R8G8B8, the picture would have
  // red and blue exchanged.
  cases.push_back({"A8B8G8R8 masks", patched(patched(none, 92, 0x000000ff), 100, 0x00ff0000)});
  cases.push_back({"alpha mask", patched(none, 104, 0x000000ff)});
  cases.push_back({"no format flag", patched(none, 80, 0)});
  for (const Case& c : cases) {
    DdsImage image;
    EXPECT_FALSE(Decode(c.file, c.file.size(), image)) << c.what;
    DdsHeader header;
    EXPECT_FALSE(HeaderAccepts(c.file, c.file.size(), header)) << c.what;
  }
}

// Random blocks (both colour modes of DXT1, both alpha modes of DXT5) on
// sizes that cut the last blocks: every pixel is libsquish's own decoding of
// the whole picture, at its place.
TEST(DdsImage, DxtPixelsAreLibsquishsWholePictureDecoding) {
  std::mt19937 random(11);
  for (const auto& [fourCC, flags, blockBytes] : {std::tuple{"DXT1", squish::kDxt1, 8},
                                                  {"DXT3", squish::kDxt3, 16},
                                                  {"DXT5", squish::kDxt5, 16}}) {
    for (const auto& [width, height] : {std::pair{13, 7}, {16, 8}, {1, 1}, {37, 22}}) {
      SCOPED_TRACE(std::string(fourCC) + " " + std::to_string(width) + "x" +
                   std::to_string(height));
      // Rounds up to whole blocks: 37 x 22 takes 10 x 6 = 60, and 1 x 1 still takes one.
      const size_t blocks = size_t((width + 3) / 4) * size_t((height + 3) / 4);
      // Fields not set below stay zero, among them the mipmap count, and the decoder must still
      // accept the file.
      std::string file(kDdsHeaderSize + blocks * size_t(blockBytes), '\0');
      std::memcpy(&file[0], "DDS ", 4);
      PutU32(file, 4, 124);
      PutU32(file, 12, uint32_t(height));
      PutU32(file, 16, uint32_t(width));
      PutU32(file, 76, 32);
      PutU32(file, 80, 0x4);  // a FourCC format
      std::memcpy(&file[84], fourCC, 4);
      for (size_t i = kDdsHeaderSize; i < file.size(); ++i) file[i] = char(random() & 0xff);
      DdsImage image;
      ASSERT_TRUE(Decode(file, file.size(), image));
      std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
      squish::DecompressImage(rgba.data(), width, height, file.data() + kDdsHeaderSize, flags);
      for (size_t i = 0; i < image.argb.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // libsquish gives bytes in the order R, G, B, A: 11 22 33 44 becomes 0x44112233.
        const uint32_t want =
            uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        ASSERT_EQ(image.argb[i], want) << "pixel " << i;
      }
    }
  }
}
