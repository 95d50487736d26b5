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

// False for anything that is not a complete DDS file of those formats.
bool DecodeDds(const void* data, size_t size, DdsImage& out);
