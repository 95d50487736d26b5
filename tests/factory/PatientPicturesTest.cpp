// The patients' pictures: every sheet draws, every cell that an animation
// shows holds a picture, and the frames of a movement differ.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PicturesPatients.h"

namespace {

// Each test renders the patients' sheets by name, cuts them into grid cells and judges the cells
// by their solid pixels. A threshold on the pixel count shows that a cell is not blank, and
// comparing masks shows that two cells differ in shape. No colours are compared cell by cell, so
// only an outline change counts as movement.
struct Sheet {
  std::vector<uint32_t> argb;
  int width = 0;
  int height = 0;
};

// An unknown name gives a sheet of width and height 0. Its cells have empty masks that count 0, so
// the thresholds below fail without reading out of bounds.
Sheet Render(const std::string& name) {
  Sheet sheet;
  for (const Picture& p : PatientPictures()) {
    if (p.name != name) continue;
    EXPECT_TRUE(RenderPicture(p, sheet.argb)) << name;
    sheet.width = p.width;
    sheet.height = p.height;
  }
  return sheet;
}

// The opaque pixels of one cell, as a set of positions within the cell.
std::vector<bool> Cell(const Sheet& s, int columns, int rows, int cell) {
  const int w = s.width / columns, h = s.height / rows;
  // Cells run row by row from the top left: in a 4 by 4 sheet, cell 6 is column 2 of row 1.
  const int x0 = (cell % columns) * w, y0 = (cell / columns) * h;
  std::vector<bool> mask;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The top byte is the alpha, so faint edge pixels do not count.
      mask.push_back((s.argb[(y0 + y) * s.width + x0 + x] >> 24) > 128);
    }
  }
  return mask;
}

int Count(const std::vector<bool>& mask) {
  int n = 0;
  for (bool b : mask) n += b;
  return n;
}

TEST(PatientPicturesTest, EverySheetDrawsUnderItsOwnName) {
  std::set<std::string> names;
  for (const Picture& p : PatientPictures()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(names.insert(p.name).second);
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(p, argb));
    EXPECT_EQ(argb.size(), static_cast<size_t>(p.width) * p.height);
  }
  EXPECT_EQ(names.size(), 11u + 8u + 5u);
}

TEST(PatientPicturesTest, BodiesAndHeadsFillTheirCellsAndMove) {
  for (int kind = 0; kind < 11; ++kind) {
    SCOPED_TRACE(kind);
    const Sheet s = Render("Media/Textures/patient_body" + std::to_string(kind) + ".dds");
    for (int cell = 0; cell < 16; ++cell) EXPECT_GT(Count(Cell(s, 4, 4, cell)), 100) << cell;
    // Walking, swinging and cheering frames differ from their neighbours.
    for (int cell : {0, 1, 2, 6, 7, 8, 9, 11, 13, 14}) {
      EXPECT_NE(Cell(s, 4, 4, cell), Cell(s, 4, 4, cell + 1)) << cell;
    }
  }
  // Kinds are told apart by their look.
  EXPECT_NE(Render("Media/Textures/patient_body0.dds").argb,
            Render("Media/Textures/patient_body8.dds").argb);
  for (int head = 0; head < 8; ++head) {
    SCOPED_TRACE(head);
    const Sheet s = Render("Media/Textures/patient_head" + std::to_string(head) + ".dds");
    for (int cell = 0; cell < 9; ++cell) EXPECT_GT(Count(Cell(s, 3, 3, cell)), 200) << cell;
  }
}

TEST(PatientPicturesTest, EveryMachineIconAndDigitHasAPicture) {
  const Sheet icons = Render("Media/Textures/machines.dds");
  for (int value : {22, 20, 30, 31, 28, 26, 24, 8, 0, 2, 10, 6, 14, 18, 16, 4, 12, 33}) {
    // Icons sit one cell after their value: 22 is cell 23, and 33 is cell 34, the last of the 7 by
    // 5 grid.
    EXPECT_GT(Count(Cell(icons, 7, 5, value + 1)), 300) << value;
  }
  const Sheet digits = Render("Media/Textures/numbers.dds");
  for (int cell = 0; cell < 10; ++cell) {
    EXPECT_GT(Count(Cell(digits, 4, 3, cell)), 10) << cell;
    if (cell > 0) {
      EXPECT_NE(Cell(digits, 4, 3, cell), Cell(digits, 4, 3, cell - 1)) << cell;
    }
  }
  const Sheet hearts = Render("Media/Textures/heart.dds");
  for (int cell = 0; cell < 3; ++cell) EXPECT_GT(Count(Cell(hearts, 3, 1, cell)), 50) << cell;
}

}  // namespace
