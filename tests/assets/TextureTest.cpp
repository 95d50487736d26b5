// Shared textures and their alpha masks: the .bit layout, reference counts,
// and where the mask cache is looked for and written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "TestPictures.h"
#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "kaEngine.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kOpaque = 0xFF20A040;
constexpr uint32_t kClearWhite = 0x00FFFFFF;  // transparent, though not black
constexpr uint32_t kAlmostClear = 0x01000000;

TEST(AlphaMaskFormat, RowsHaveOneByteMoreThanWidthOverEight) {
  const int widths[][2] = {{7, 1}, {8, 2}, {15, 2}, {16, 3}, {17, 3}, {64, 9}};
  for (const auto& c : widths) EXPECT_EQ(AlphaMaskRowBytes(c[0]), c[1]) << "width " << c[0];
  EXPECT_EQ(AlphaMaskFileSize(16, 2), 16u);
  EXPECT_EQ(AlphaMaskFileSize(7, 3), 13u);
}

TEST(AlphaMaskFormat, BitsAreLeastSignificantFirstAndSkipTheStride) {
  // 10 x 2 pixels in rows 12 apart; the two extra pixels of each row are
  // opaque and must not leak into the mask.
  std::vector<uint32_t> pixels(12 * 2, 0);
  auto at = [&pixels](int x, int y) -> uint32_t& { return pixels[size_t(y) * 12 + size_t(x)]; };
  at(10, 0) = at(11, 0) = at(10, 1) = at(11, 1) = kOpaque;
  at(0, 0) = kOpaque;
  at(3, 0) = kOpaque;
  at(8, 0) = kOpaque;
  at(9, 0) = kClearWhite;
  at(7, 1) = kAlmostClear;
  at(9, 1) = kOpaque;

  const std::vector<uint8_t> mask = BuildAlphaMaskFromPixels(pixels.data(), 10, 2, 12);
  std::vector<uint8_t> expected = {0x09, 0x01, 0x80, 0x02};
  expected.resize(expected.size() + 10, 0);  // the zero tail
  EXPECT_EQ(mask, expected);
}

// A test picture: opaque in a pattern that crosses byte boundaries, with a
// transparent white and an alpha-1 pixel in the first row.
std::vector<uint32_t> Pattern(int width, int height, int seed) {
  std::vector<uint32_t> argb(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      argb[size_t(y) * size_t(width) + size_t(x)] = (x * 3 + y + seed) % 4 == 0 ? kOpaque : 0;
    }
  }
  argb[0] = kClearWhite;
  argb[1] = kAlmostClear;
  return argb;
}

bool Bit(const std::vector<uint32_t>& argb, int width, int x, int y) {
  return argb[size_t(y) * size_t(width) + size_t(x)] > 0x00FFFFFF;
}

class TextureEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = MakeTestFolder("base");
    GetEngine()->Test_SetBaseFolder(base_);
    cache_ = std::string(std::getenv("XDG_CACHE_HOME")) + "/Lumra's Velorin";
  }
  void TearDown() override { DeleteTextureManager(); }

  // Writes Media/Textures/Test/<file> under the base folder as A8R8G8B8 DDS.
  void WriteTexture(const std::string& file, int width, int height,
                    const std::vector<uint32_t>& argb) {
    ASSERT_TRUE(WriteTestPicture(base_ + "/Media/Textures/Test/" + file, argb, width, height));
  }
  std::string CachePath(const std::string& file) const {
    return cache_ + "/media/textures/test/" + file;
  }
  // Every pixel of the entry against the picture, plus points just outside it.
  void ExpectMask(kaTextureEntry* entry, const std::vector<uint32_t>& argb, int width, int height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(entry->TestPixel(x, y), Bit(argb, width, x, y)) << x << "," << y;
      }
    }
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {width, 0}, {0, height}, {width, height}}) {
      EXPECT_FALSE(entry->TestPixel(x, y)) << x << "," << y;
    }
  }

  std::string base_;
  std::string cache_;
};

TEST_F(TextureEntries, SameNameSameEntryCaseDiffersTwoEntries) {
  kaTextureManager* manager = GetTextureManager();
  kaTextureEntry* a = manager->GetTexture(L"Media\\Textures\\Test\\a.dds");
  EXPECT_EQ(manager->GetTexture(L"Media\\Textures\\Test\\a.dds"), a);
  EXPECT_NE(manager->GetTexture(L"Media\\Textures\\Test\\A.dds"), a);
  EXPECT_EQ(a->GetTexture(), 0u);  // nothing is loaded before Acquire
  EXPECT_EQ(a->GetReferenceCount(), 0);
}

TEST_F(TextureEntries, SharedUntilTheLastReleaseThenLoadedAgain) {
  const std::vector<uint32_t> first = Pattern(17, 3, 0);
  WriteTexture("shared.dds", 17, 3, first);
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\shared.dds");

  const HTEXTURE texture = entry->Acquire();
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(entry->Acquire(), texture);
  EXPECT_EQ(entry->GetReferenceCount(), 2);
  EXPECT_EQ(entry->GetWidth(), 17);
  EXPECT_EQ(entry->GetHeight(), 3);
  EXPECT_GE(entry->GetAllocatedWidth(), 17);
  ExpectMask(entry, first, 17, 3);

  EXPECT_EQ(entry->Release(), 1);
  EXPECT_EQ(entry->GetTexture(), texture);
  EXPECT_TRUE(entry->TestPixel(1, 0));
  EXPECT_EQ(entry->Release(), 0);
  EXPECT_EQ(entry->GetTexture(), 0u);
  EXPECT_FALSE(entry->TestPixel(1, 0));
  EXPECT_EQ(entry->Release(), 0);  // no references: nothing happens
  EXPECT_EQ(entry->GetReferenceCount(), 0);

  // A new picture and no cache: the mask must be computed again, so the old
  // one was freed with the texture.
  const std::vector<uint32_t> second = Pattern(17, 3, 1);
  WriteTexture("shared.dds", 17, 3, second);
  fs::remove(CachePath("shared.bit"));
  EXPECT_NE(entry->Acquire(), 0u);
  ExpectMask(entry, second, 17, 3);
}

TEST_F(TextureEntries, MissingFileCountsAReferenceAndLoadsLater) {
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\late.dds");
  EXPECT_EQ(entry->Acquire(), 0u);
  EXPECT_EQ(entry->GetReferenceCount(), 1);
  EXPECT_FALSE(entry->TestPixel(0, 0));

  const std::vector<uint32_t> argb = Pattern(8, 2, 0);
  WriteTexture("late.dds", 8, 2, argb);
  EXPECT_NE(entry->Acquire(), 0u);
  EXPECT_EQ(entry->GetReferenceCount(), 2);
  ExpectMask(entry, argb, 8, 2);
}

TEST_F(TextureEntries, MaskIsWrittenToTheUserCacheFolder) {
  const std::vector<uint32_t> argb = Pattern(16, 4, 2);
  WriteTexture("cached.dds", 16, 4, argb);
  // An extension of four letters is replaced whole.
  WriteTexture("other.jpeg", 7, 1, Pattern(7, 1, 0));
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\cached.dds");
  kaTextureEntry* other = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\other.jpeg");
  ASSERT_NE(entry->Acquire(), 0u);
  ASSERT_NE(other->Acquire(), 0u);
  EXPECT_FALSE(entry->TestPixel(0, 0));
  EXPECT_FALSE(other->TestPixel(0, 0));

  EXPECT_EQ(ReadTestFile(CachePath("cached.bit")),
            Bytes(BuildAlphaMaskFromPixels(argb.data(), 16, 4, 16)));
  EXPECT_EQ(ReadTestFile(CachePath("other.bit")).size(), AlphaMaskFileSize(7, 1));
  // Nothing beside the media, and no temporary file left over.
  EXPECT_FALSE(fs::exists(base_ + "/Media/Textures/Test/cached.bit"));
  for (const auto& file : fs::directory_iterator(cache_ + "/media/textures/test")) {
    EXPECT_EQ(file.path().filename().string().find(".tmp"), std::string::npos) << file.path();
  }
}

TEST_F(TextureEntries, CacheBesideTheMediaComesFirst) {
  const std::vector<uint32_t> argb = Pattern(9, 2, 0);
  WriteTexture("given.dds", 9, 2, argb);
  // A cache of the right size that sets only pixel (2, 1): it is trusted.
  std::string given(AlphaMaskFileSize(9, 2), '\0');
  given[size_t(AlphaMaskRowBytes(9))] = 0x04;
  ASSERT_TRUE(WriteTestFile(base_ + "/Media/Textures/Test/given.bit", given));

  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\given.dds");
  ASSERT_NE(entry->Acquire(), 0u);
  EXPECT_TRUE(entry->TestPixel(2, 1));
  EXPECT_FALSE(entry->TestPixel(1, 0));
  EXPECT_FALSE(fs::exists(CachePath("given.bit")));
}

TEST_F(TextureEntries, CacheOfTheWrongSizeIsRebuilt) {
  const std::vector<uint32_t> argb = Pattern(17, 3, 3);
  WriteTexture("short.dds", 17, 3, argb);
  WriteTexture("long.dds", 17, 3, argb);
  const std::string right = Bytes(BuildAlphaMaskFromPixels(argb.data(), 17, 3, 17));
  // Short beside the media (skipped, the user cache answers), short in the
  // user cache (rebuilt and rewritten), one byte long in the user cache.
  ASSERT_TRUE(WriteTestFile(base_ + "/Media/Textures/Test/short.bit", std::string(5, '\xff')));
  ASSERT_TRUE(WriteTestFile(CachePath("short.bit"), std::string(5, '\xff')));
  ASSERT_TRUE(WriteTestFile(CachePath("long.bit"), right + '\xff'));

  for (const wchar_t* name :
       {L"Media\\Textures\\Test\\short.dds", L"Media\\Textures\\Test\\long.dds"}) {
    kaTextureEntry* entry = GetTextureManager()->GetTexture(name);
    ASSERT_NE(entry->Acquire(), 0u);
    ExpectMask(entry, argb, 17, 3);
  }
  EXPECT_EQ(ReadTestFile(CachePath("short.bit")), right);
  EXPECT_EQ(ReadTestFile(CachePath("long.bit")), right);
}

TEST_F(TextureEntries, AFifoInPlaceOfTheCacheIsReplacedWithoutWaiting) {
  const std::vector<uint32_t> argb = Pattern(9, 2, 1);
  WriteTexture("fifo.dds", 9, 2, argb);
  fs::create_directories(cache_ + "/media/textures/test");
  ASSERT_EQ(mkfifo(CachePath("fifo.bit").c_str(), 0600), 0);
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\fifo.dds");
  ASSERT_NE(entry->Acquire(), 0u);
  ExpectMask(entry, argb, 9, 2);
  EXPECT_TRUE(fs::is_regular_file(CachePath("fifo.bit")));
}

TEST_F(TextureEntries, MaskStaysInMemoryWhenTheCacheCannotBeWritten) {
  // A plain file where the cache's folder would go.
  ASSERT_TRUE(WriteTestFile(cache_ + "/media/textures/blocked", "not a folder"));
  const std::vector<uint32_t> argb = Pattern(12, 2, 1);
  ASSERT_TRUE(WriteTestPicture(base_ + "/Media/Textures/Blocked/b.dds", argb, 12, 2));

  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Blocked\\b.dds");
  ASSERT_NE(entry->Acquire(), 0u);
  ExpectMask(entry, argb, 12, 2);
  EXPECT_TRUE(fs::is_regular_file(cache_ + "/media/textures/blocked"));
}

TEST_F(TextureEntries, PictureGoneWhileBuildingHitsNothingAndIsNotCached) {
  const std::vector<uint32_t> argb = Pattern(10, 2, 0);
  WriteTexture("gone.dds", 10, 2, argb);
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\Test\\gone.dds");
  ASSERT_NE(entry->Acquire(), 0u);
  fs::remove(base_ + "/Media/Textures/Test/gone.dds");

  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 10; ++x) EXPECT_FALSE(entry->TestPixel(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(fs::exists(CachePath("gone.bit")));
}

}  // namespace
