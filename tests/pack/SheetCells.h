// Reading the cells of a drawn sheet in the pack tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Pictures.h"

// The result points into the vector, so it holds only while that vector lives unchanged. If a name
// is repeated, the first match wins.
inline const Picture* FindPicture(const std::vector<Picture>& pictures, const std::string& name) {
  for (const Picture& p : pictures)
    if (p.name == name) return &p;
  return nullptr;
}

// "x.dds" -> "x_gray.dds"
inline std::string TwinName(const std::string& name) {
  return name.substr(0, name.size() - 4) + "_gray.dds";
}

// A share of a cell's drawn pixels.
inline int sheet_share(const std::vector<uint32_t>& cell, double share) {
  int n = 0;
  // Counts alpha from 0x80 up, a stricter test than the one in Opaque. The product is then cut,
  // not rounded: 101 such pixels at a share of 0.5 give 50.
  for (uint32_t p : cell) n += (p >> 24) >= 0x80;
  return int(n * share);
}

// A sheet drawn once, read cell by cell; cells are numbered row by row.
class Sheet {
 public:
  // Division drops the remainder: a width of 130 in 4 columns gives cells of 32, and the last 2
  // pixel columns belong to no cell. Check ok() before reading cells.
  Sheet(const Picture& picture, int columns, int rows)
      : width_(picture.width),
        cellW_(picture.width / columns),
        cellH_(picture.height / rows),
        columns_(columns) {
    ok_ = RenderPicture(picture, argb_);
  }
  bool ok() const { return ok_; }
  uint32_t At(int cell, int x, int y) const {
    // Reads past the cell's edge give transparent, not a neighbour's pixels.
    if (x < 0 || y < 0 || x >= cellW_ || y >= cellH_) return 0;
    // In a sheet of 4 columns, cell 5 starts one cell across and one down.
    const int x0 = (cell % columns_) * cellW_, y0 = (cell / columns_) * cellH_;
    return argb_[size_t(y0 + y) * size_t(width_) + size_t(x0 + x)];
  }
  std::vector<uint32_t> Cell(int cell) const {
    std::vector<uint32_t> out;
    for (int y = 0; y < cellH_; ++y)
      for (int x = 0; x < cellW_; ++x) out.push_back(At(cell, x, y));
    return out;
  }
  int Opaque(int cell) const {
    int n = 0;
    for (uint32_t p : Cell(cell)) n += (p >> 24) > 0x40;
    return n;
  }
  int LowestOpaqueRow(int cell) const {
    // Rows count downwards, so the scan starts at the bottom; a cell with nothing drawn gives -1.
    for (int y = cellH_ - 1; y >= 0; --y)
      for (int x = 0; x < cellW_; ++x)
        if ((At(cell, x, y) >> 24) > 0x40) return y;
    return -1;
  }
  int HighestOpaqueRow(int cell) const {
    for (int y = 0; y < cellH_; ++y)
      for (int x = 0; x < cellW_; ++x)
        if ((At(cell, x, y) >> 24) > 0x40) return y;
    return -1;
  }

 private:
  std::vector<uint32_t> argb_;
  int width_, cellW_, cellH_, columns_;
  bool ok_ = false;
};
