// Writes pictures as DDS files of the two kinds the game's reader takes from
// the builder: uncompressed A8R8G8B8, and DXT5 through libsquish.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class DdsFormat { A8R8G8B8, Dxt5 };

// argb holds width * height pixels, 0xAARRGGBB, straight (not premultiplied)
// alpha, top row first. False when a side is not 1 to 16384 or the pixel
// count does not match.
bool WriteDds(const std::vector<uint32_t>& argb, int width, int height, DdsFormat format,
              std::vector<uint8_t>& out);
