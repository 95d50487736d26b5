// The pharmacy's and the floor's own points as the pack draws them: each
// sheet on the grid the object file and the animations give it, frames that
// differ, doors that shut, and the hospital pictures that replace a part
// drawn the same size as the part.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HospitalStyles.h"
#include "PicturesFloorPoints.h"
#include "PicturesPharmacy.h"
#include "SheetCells.h"

namespace {

struct Grid {
  std::string name;
  int columns, rows, frames;
  int cellW, cellH;
};

std::vector<Grid> Grids() {
  std::vector<Grid> grids = {
      {"Media/Textures/ap_pharmacy.dds", 4, 2, 8, kCounterW, kCounterH},
      {"Media/Textures/ap_pharmacy_upper.dds", 4, 2, 8, kCounterW, kCounterH},
      {"Media/Textures/ap_pharmacy_back.dds", 2, 1, 2, kShelvesW, kShelvesH},
      {"Media/Textures/ap_pharmacy_wall.dds", 1, 1, 1, kBoardW, kBoardH},
      {"Media/Textures/ap_pharmacist.dds", 4, 2, 8, kPharmacistW, kPharmacistH},
      {"Media/Textures/Hospitals/ap_pharmacy_front.dds", 1, 1, 1, kSignW, kSignH},
      {"Media/Textures/ap_glassdoor.dds", 4, 1, 4, kGlassDoorW, kGlassDoorH},
      {"Media/Textures/ap_elevator.dds", 4, 1, 4, kElevatorW, kElevatorH},
      {"Media/Textures/ap_chair.dds", 2, 1, 2, kChairsW, kChairsH},
      {"Media/Textures/ap_laundry.dds", 1, 1, 1, kLaundryW, kLaundryH},
      {"Media/Textures/gui/elevator_buttons.dds", 3, 1, 3, kLiftButtonW, kLiftButtonH},
  };
  // Per hospital, the pictures the game puts in place of a part: the same
  // grid as the part they replace.
  for (int h = 1; h <= kHospitalCount; ++h) {
    const std::string n = std::to_string(h);
    grids.push_back({"Media/Textures/farmacia_balcao" + n + ".dds", 1, 1, 1, kBoardW, kBoardH});
    grids.push_back(
        {"Media/Textures/farmacia_miniBalcao" + n + ".dds", 4, 2, 8, kCounterW, kCounterH});
    grids.push_back({"Media/Textures/Hospitals/sign_" + n + "_short.dds", 1, 1, 1, kSignW, kSignH});
  }
  return grids;
}

std::vector<Picture> All() {
  std::vector<Picture> all = PharmacyPictures();
  for (const Picture& p : FloorPointPictures()) all.push_back(p);
  return all;
}

}  // namespace

TEST(PointPictures, EverySheetHasItsGridAndDrawnFramesThatDiffer) {
  const std::vector<Picture> all = All();
  const std::vector<Grid> grids = Grids();
  EXPECT_EQ(all.size(), grids.size());
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.name);
    const Picture* p = FindPicture(all, g.name);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width, g.columns * g.cellW);
    ASSERT_EQ(p->height, g.rows * g.cellH);
    Sheet sheet(*p, g.columns, g.rows);
    ASSERT_TRUE(sheet.ok());
    for (int f = 0; f < g.frames; ++f) {
      EXPECT_GT(sheet.Opaque(f), g.cellW * g.cellH / 8) << "frame " << f;
    }
  }
  // Frames that the game shows in turn are different pictures.
  for (const char* name : {"Media/Textures/ap_pharmacy.dds", "Media/Textures/ap_pharmacist.dds",
                           "Media/Textures/ap_glassdoor.dds", "Media/Textures/ap_elevator.dds",
                           "Media/Textures/ap_chair.dds", "Media/Textures/ap_pharmacy_back.dds",
                           "Media/Textures/gui/elevator_buttons.dds"}) {
    SCOPED_TRACE(name);
    for (const Grid& g : grids) {
      if (g.name != name) continue;
      Sheet sheet(*FindPicture(all, name), g.columns, g.rows);
      for (int f = 1; f < g.frames; ++f) EXPECT_NE(sheet.Cell(f), sheet.Cell(f - 1)) << f;
    }
  }
  // Each hospital has its own board, counter and sign.
  for (const char* stem : {"Media/Textures/farmacia_balcao", "Media/Textures/farmacia_miniBalcao",
                           "Media/Textures/Hospitals/sign_"}) {
    std::vector<std::vector<uint32_t>> seen;
    for (int h = 1; h <= kHospitalCount; ++h) {
      const std::string tail =
          std::string(stem).find("sign_") != std::string::npos ? "_short.dds" : ".dds";
      const Picture* p = FindPicture(all, stem + std::to_string(h) + tail);
      ASSERT_NE(p, nullptr) << stem << h;
      std::vector<uint32_t> argb;
      ASSERT_TRUE(RenderPicture(*p, argb));
      for (const auto& other : seen) EXPECT_NE(argb, other) << stem << h;
      seen.push_back(argb);
    }
  }
}

// The doors' middle: clear (or the lit cabin) while open, cool glass or steel
// once shut, and the leaves closing step by step.
TEST(PointPictures, DoorsCloseOverTheirOpeningStepByStep) {
  const std::vector<Picture> all = All();
  struct Door {
    const char* name;
    int w, h;
    int minShutAlpha;  // the glass door stays see-through
  };
  for (const Door& d : {Door{"Media/Textures/ap_glassdoor.dds", kGlassDoorW, kGlassDoorH, 0x50},
                        Door{"Media/Textures/ap_elevator.dds", kElevatorW, kElevatorH, 0xf0}}) {
    SCOPED_TRACE(d.name);
    Sheet sheet(*FindPicture(all, d.name), 4, 1);
    // How much of the opening's middle band the leaves cover, per frame.
    auto covered = [&](int frame) {
      int n = 0;
      for (int y = d.h / 2 - 10; y < d.h / 2 + 10; ++y)
        for (int x = d.w / 2 - 30; x < d.w / 2 + 30; ++x) {
          const uint32_t p = sheet.At(frame, x, y);
          n += int(p >> 24) >= d.minShutAlpha && (p & 0xff) >= (p >> 16 & 0xff);
        }
      return n;
    };
    for (int f = 1; f < 4; ++f) EXPECT_GT(covered(f), covered(f - 1)) << "frame " << f;
    EXPECT_GT(covered(3), 60 * 20 * 9 / 10);
  }
  // The glass door's opening is clear when open: the floor shows through.
  Sheet glass(*FindPicture(all, "Media/Textures/ap_glassdoor.dds"), 4, 1);
  EXPECT_EQ(glass.At(0, kGlassDoorW / 2, kGlassDoorH / 2) >> 24, 0u);
  EXPECT_GT(glass.At(3, kGlassDoorW / 2 + 10, kGlassDoorH / 2) >> 24, 0x50u);
  EXPECT_LT(glass.At(3, kGlassDoorW / 2 + 10, kGlassDoorH / 2) >> 24, 0xc0u);
}
