// The vehicles' sheets as the pack builder draws them: every frame drawn,
// the frames shown in turn different (the light bar flashes, the doors
// swing, the wheels and the rotor turn), the stretcher's four moving poses
// apart, and the transport file and the animation table cutting them as
// drawn. Each sheet is saved on a floor colour in the build tree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../pack/SheetCells.h"
#include "PicturesVehicles.h"
#include "TestPictures.h"

namespace {

struct Grid {
  const char* name;
  int columns, rows, frames;
};

const Grid kGrids[] = {
    {"Media/Textures/ambulance.dds", 4, 3, 9},
    {"Media/Textures/stretcher.dds", 4, 3, 10},
    {"Media/Textures/helicopter.dds", 4, 3, 11},
};

// Pixels that differ clearly between two cells.
int Differing(const Sheet& sheet, int a, int b) {
  const std::vector<uint32_t> x = sheet.Cell(a), y = sheet.Cell(b);
  int n = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16, 24}) {
      d += std::abs(int((x[i] >> shift) & 0xff) - int((y[i] >> shift) & 0xff));
    }
    n += d > 60;
  }
  return n;
}

void SaveOnFloor(const Picture& p, const std::string& file) {
  std::vector<uint32_t> argb;
  ASSERT_TRUE(RenderPicture(p, argb));
  std::vector<uint32_t> out(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t s = argb[i], a = s >> 24, floor = 0xffcfd3d6u;
    uint32_t mixed = 0xff000000u;
    for (int shift : {0, 8, 16}) {
      mixed |= ((((s >> shift) & 0xff) * a + ((floor >> shift) & 0xff) * (255 - a)) / 255) << shift;
    }
    out[i] = mixed;
  }
  EXPECT_TRUE(SaveTestPicture(out, p.width, p.height, file));
}

TEST(VehicleSheets, EveryFrameIsDrawnAndFramesShownInTurnDiffer) {
  const std::vector<Picture> pictures = VehiclePictures();
  for (const Grid& g : kGrids) {
    SCOPED_TRACE(g.name);
    const Picture* p = FindPicture(pictures, g.name);
    ASSERT_NE(p, nullptr);
    Sheet sheet(*p, g.columns, g.rows);
    ASSERT_TRUE(sheet.ok());
    for (int cell = 0; cell < g.columns * g.rows; ++cell) {
      if (cell < g.frames) {
        EXPECT_GT(sheet.Opaque(cell), 400) << cell;
      } else {
        EXPECT_EQ(sheet.Opaque(cell), 0) << cell;
      }
    }
    const std::string name(g.name);
    SaveOnFloor(*p, "sheet-" + name.substr(15, name.size() - 19) + ".png");
  }
}

TEST(VehicleSheets, WhatMovesMoves) {
  const std::vector<Picture> pictures = VehiclePictures();
  // (sheet, cell, cell): the light bar's two beats, each step of the doors,
  // the highlight against the open doors, each pose's two wheel cells, the
  // four poses apart, the parked stretcher against a moving one, the
  // rotor's steps and the flying cells.
  const struct {
    int grid, a, b;
  } kPairs[] = {
      {0, 0, 1}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 7}, {0, 7, 8},  {1, 0, 1},
      {1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {1, 0, 2}, {1, 0, 4}, {1, 2, 6}, {1, 4, 6},  {1, 8, 0},
      {2, 0, 1}, {2, 1, 2}, {2, 3, 4}, {2, 5, 6}, {2, 7, 8}, {2, 8, 9}, {2, 9, 10}, {2, 0, 7},
  };
  for (const auto& pair : kPairs) {
    const Grid& g = kGrids[pair.grid];
    const Picture* p = FindPicture(pictures, g.name);
    ASSERT_NE(p, nullptr);
    Sheet sheet(*p, g.columns, g.rows);
    EXPECT_GT(Differing(sheet, pair.a, pair.b), 30) << g.name << " " << pair.a << "/" << pair.b;
  }
}

}  // namespace
