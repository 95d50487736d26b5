/*
 * Serves a memory block through C-style file callbacks: the void pointer each receives is the
 * kaMemoryFile record, and Read and Seek share its cursor. Close ends the record's life, so it has
 * to be the last call.
 */
#include "audio/kaMemoryFile.h"

#include <cstdio>
#include <cstring>

#include "kaEngine.h"

size_t kaMemoryFile::Read(void* destination, size_t size, size_t count, void* file) {
  auto* f = static_cast<kaMemoryFile*>(file);
  if (size == 0 || count == 0) return 0;
  const size_t left = f->size - f->cursor;
  size_t bytes = left;
  // The division avoids an overflowing size * count. With size 4, count 10 and 10 bytes left, 10 >
  // 2, so all 10 bytes are copied and 2 is returned.
  if (count <= left / size) bytes = size * count;
  if (bytes > 0) std::memcpy(destination, f->base + f->cursor, bytes);
  f->cursor += bytes;
  return bytes / size;
}

int kaMemoryFile::Seek(void* file, int64_t offset, int origin) {
  auto* f = static_cast<kaMemoryFile*>(file);
  int64_t from;
  switch (origin) {
    case SEEK_SET:
      from = 0;
      break;
    case SEEK_CUR:
      from = int64_t(f->cursor);
      break;
    case SEEK_END:
      from = int64_t(f->size);
      break;
    default:
      return -1;
  }
  // Clamped in two steps so that no sum can overflow.
  int64_t target;
  // With size 100 and cursor 40, SEEK_CUR by -50 gives 0 and by 70 gives 100.
  if (offset < -from) {
    target = 0;
  } else if (offset > int64_t(f->size) - from) {
    target = int64_t(f->size);
  } else {
    target = from + offset;
  }
  f->cursor = size_t(target);
  return 0;
}

int kaMemoryFile::Close(void* file) {
  auto* f = static_cast<kaMemoryFile*>(file);
  if (f->base) {
    if (HGE* engine = GetEngine()) engine->Resource_Free(f->base);
  }
  delete f;
  return 0;
}

long kaMemoryFile::Tell(void* file) { return long(static_cast<kaMemoryFile*>(file)->cursor); }
