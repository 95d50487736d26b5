// A file held in memory, read by the Vorbis decoder through the four
// callbacks below (their signatures are the decoder's).
#pragma once

#include <cstddef>
#include <cstdint>

struct kaMemoryFile {
  size_t size = 0;
  unsigned char* base = nullptr;  // from Resource_Load; freed by Close
  size_t cursor = 0;              // 0..size

  // Copies min(size x count, bytes left) bytes; returns that divided by size.
  static size_t Read(void* destination, size_t size, size_t count, void* file);
  // SEEK_SET, SEEK_CUR and SEEK_END; the cursor is clamped to 0..size.
  // -1 for any other origin.
  static int Seek(void* file, int64_t offset, int origin);
  // Releases the buffer with Resource_Free and deletes the record.
  static int Close(void* file);
  static long Tell(void* file);
};
