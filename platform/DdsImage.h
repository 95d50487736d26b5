// Decoder of the DDS pictures the game uses: DXT1, DXT3, DXT5 (through
// libsquish) and uncompressed A8R8G8B8 / X8R8G8B8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DdsImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // width * height pixels, 0xAARRGGBB, top row first
};

// What the header says of a picture.
struct DdsHeader {
  int width = 0;
  int height = 0;
};

// The bytes of the header, all a picture's size needs.
constexpr size_t kDdsHeaderSize = 128;

// The header at the start of a file of fileSize bytes (`data` holds at least
// its first kDdsHeaderSize): true exactly when DecodeDds of the whole file
// succeeds, so the file is known to be a complete picture of those formats
// before its pixels are decoded.
bool ReadDdsHeader(const void* data, size_t available, size_t fileSize, DdsHeader& out);
// False for anything that is not a complete DDS file of those formats.
bool DecodeDds(const void* data, size_t size, DdsImage& out);
