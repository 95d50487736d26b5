// The decoder's data source over a file in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "audio/kaMemoryFile.h"

namespace {

// Checks that a read-only file held in memory behaves like the C stdio calls a decoder expects,
// through static functions that take the file as their last or first argument. A test fills in
// size, base and cursor itself, then compares return values and the cursor.
struct SeekCase {
  size_t start;
  int64_t offset;
  int origin;
  int result;
  size_t cursor;
};

TEST(MemoryFile, SeekIsClampedToTheFile) {
  // Targets outside the file stop at 0 or 10 and still return 0. With INT64_MAX from cursor 5, a
  // plain addition would overflow before it could be clamped.
  const SeekCase cases[] = {
      {5, 3, SEEK_SET, 0, 3},   {5, -2, SEEK_CUR, 0, 3},         {5, 4, SEEK_CUR, 0, 9},
      {5, 0, SEEK_END, 0, 10},  // the decoder finds the length this way
      {5, -4, SEEK_END, 0, 6},  {5, -1, SEEK_SET, 0, 0},         {5, 11, SEEK_SET, 0, 10},
      {5, -6, SEEK_CUR, 0, 0},  {5, 6, SEEK_CUR, 0, 10},         {5, 1, SEEK_END, 0, 10},
      {5, -11, SEEK_END, 0, 0}, {5, INT64_MAX, SEEK_CUR, 0, 10}, {5, INT64_MIN, SEEK_CUR, 0, 0},
      {5, 0, 7, -1, 5},  // no such origin: unchanged
  };
  unsigned char bytes[10] = {};
  for (const SeekCase& c : cases) {
    kaMemoryFile file;
    file.size = sizeof(bytes);
    file.base = bytes;
    file.cursor = c.start;
    EXPECT_EQ(kaMemoryFile::Seek(&file, c.offset, c.origin), c.result)
        << c.offset << " from " << c.origin;
    EXPECT_EQ(file.cursor, c.cursor) << c.offset << " from " << c.origin;
    EXPECT_EQ(kaMemoryFile::Tell(&file), long(c.cursor));
  }
}

TEST(MemoryFile, ReadCopiesWhatIsLeft) {
  unsigned char bytes[10];
  for (int i = 0; i < 10; ++i) bytes[i] = static_cast<unsigned char>(i + 1);
  kaMemoryFile file;
  file.size = sizeof(bytes);
  file.base = bytes;

  unsigned char out[16] = {};
  EXPECT_EQ(kaMemoryFile::Read(out, 1, 4, &file), 4u);
  EXPECT_EQ(out[3], 4);
  EXPECT_EQ(kaMemoryFile::Read(out, 2, 2, &file), 2u);  // 4 bytes as two elements
  EXPECT_EQ(out[0], 5);
  // Only bytes 9 and 10 are left, so the count is short.
  EXPECT_EQ(kaMemoryFile::Read(out, 1, 100, &file), 2u);
  EXPECT_EQ(out[1], 10);
  EXPECT_EQ(file.cursor, 10u);
  EXPECT_EQ(kaMemoryFile::Read(out, 1, 4, &file), 0u);

  file.cursor = 0;
  EXPECT_EQ(kaMemoryFile::Read(out, 0, 4, &file), 0u);  // size 0 reads nothing
  EXPECT_EQ(file.cursor, 0u);
  EXPECT_EQ(kaMemoryFile::Read(out, SIZE_MAX, 2, &file), 0u);  // no overflow in size x count
  file.cursor = 0;
  // Only whole elements count: 10 bytes hold two of 4.
  EXPECT_EQ(kaMemoryFile::Read(out, 4, SIZE_MAX, &file), 2u);
}

}  // namespace
