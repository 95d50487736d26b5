// The machines' and furniture's sheets as the pack builder draws them: each
// on its grid, every frame drawn, frames that are shown in turn different,
// working frames that differ from the idle one; every sheet saved on a floor
// colour in the build tree to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PicturesAmenities.h"
#include "PicturesBeds.h"
#include "PicturesScanners.h"
#include "PicturesTreatments.h"
#include "SheetCells.h"
#include "TestPictures.h"

namespace {

struct Grid {
  std::string name;
  int columns, rows, frames;
  int cellW, cellH;
};

std::vector<Picture> All() {
  std::vector<Picture> all = BedPictures();
  for (const Picture& p : ScannerPictures()) all.push_back(p);
  for (const Picture& p : TreatmentPictures()) all.push_back(p);
  for (const Picture& p : AmenityPictures()) all.push_back(p);
  return all;
}

const std::vector<Grid>& Grids() {
  static const std::vector<Grid> grids = {
      {"Media/Textures/ap_bed.dds", kBedCells, 1, kBedCells, kBedW, kBedH},
      {"Media/Textures/montage_camas.dds", 3, 2, 6, kBedW, kBedH},
      {"Media/Textures/ap_bed_info.dds", 5, 1, 5, kBedMonitorW, kBedMonitorH},
      {"Media/Textures/ap_bed_info1.dds", 5, 1, 5, kBedDripW, kBedDripH},
      {"Media/Textures/ap_bed_info2.dds", 5, 1, 5, kBedDripW, kBedDripH},
      {"Media/Textures/ap_bed_info3.dds", 5, 1, 5, kBedDripW, kBedDripH},
      {"Media/Textures/ap_bed_info4.dds", 5, 1, 5, kBedDripW, kBedDripH},
      {"Media/Textures/ap_quicktreat.dds", 4, 2, kCouchCells, kCouchW, kCouchH},
      // Machines: 0 idle, 1 highlighted, 2-3 broken, then working and overlay cells.
      {"Media/Textures/ap_xray.dds", 4, 2, 8, 112, 128},
      {"Media/Textures/ap_cat.dds", 4, 2, 8, 128, 112},
      {"Media/Textures/ap_ultrascan.dds", 4, 2, 8, 112, 128},
      {"Media/Textures/ap_babyscan.dds", 4, 3, 12, 128, 112},
      {"Media/Textures/ap_cardiology.dds", 4, 4, 16, 128, 112},
      {"Media/Textures/ap_physiotherapy.dds", 4, 3, 12, 128, 128},
      {"Media/Textures/ap_ophthalmology.dds", 4, 4, 16, 112, 112},
      {"Media/Textures/ap_psychiatry.dds", 4, 2, 8, 112, 112},
      {"Media/Textures/ap_chemotherapy.dds", 4, 3, 12, 96, 128},
      {"Media/Textures/ap_dentist.dds", 4, 3, 12, 112, 112},
      {"Media/Textures/ap_dentist_seat.dds", 1, 1, 1, kDentistSeatCell, kDentistSeatCell},
      {"Media/Textures/ap_operation.dds", 4, 4, 16, 128, 128},
      // Furniture: the closets' kinds, the water cooler's and television's frames.
      {"Media/Textures/ap_closet.dds", 4, 1, 4, kClosetW, kClosetH},
      {"Media/Textures/ap_plant.dds", 1, 1, 1, kPlantW, kPlantH},
      {"Media/Textures/ap_water.dds", 4, 1, 4, kWaterW, kWaterH},
      {"Media/Textures/ap_food.dds", 1, 1, 1, kFoodW, kFoodH},
      {"Media/Textures/ap_television.dds", 4, 1, 4, kTelevisionW, kTelevisionH},
      {"Media/Textures/ap_garbage.dds", 1, 1, 1, kGarbageW, kGarbageH},
  };
  return grids;
}

// The sheet over a floor colour with a gap between its cells, as a PNG.
bool SaveSheet(const Picture& p, const Grid& g) {
  std::vector<uint32_t> argb;
  if (!RenderPicture(p, argb)) return false;
  const int gap = 6;
  const int w = g.columns * (g.cellW + gap) + gap, h = g.rows * (g.cellH + gap) + gap;
  std::vector<uint32_t> out(size_t(w) * size_t(h), 0xffd8d2c4u);
  for (int cell = 0; cell < g.columns * g.rows; ++cell) {
    const int cx = cell % g.columns, cy = cell / g.columns;
    for (int y = 0; y < g.cellH; ++y) {
      for (int x = 0; x < g.cellW; ++x) {
        const uint32_t s =
            argb[size_t(cy * g.cellH + y) * size_t(p.width) + size_t(cx * g.cellW + x)];
        const uint32_t a = s >> 24;
        uint32_t& d = out[size_t(gap + cy * (g.cellH + gap) + y) * size_t(w) +
                          size_t(gap + cx * (g.cellW + gap) + x)];
        d = (((cx + cy) % 2) ? 0xffe9e4dau : 0xffe2dccfu);
        uint32_t mixed = 0xff000000u;
        for (int shift : {0, 8, 16}) {
          const uint32_t c = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a)) / 255;
          mixed |= c << shift;
        }
        d = mixed;
      }
    }
  }
  // Twice the size, to see the details.
  std::vector<uint32_t> big(out.size() * 4);
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x)
      big[size_t(y) * size_t(2 * w) + size_t(x)] = out[size_t(y / 2) * size_t(w) + size_t(x / 2)];
  std::string file = p.name.substr(p.name.find_last_of('/') + 1);
  file = "sheet-" + file.substr(0, file.size() - 4) + ".png";
  return SaveTestPicture(big, 2 * w, 2 * h, file);
}

}  // namespace

TEST(MachineSheets, EverySheetHasItsGridAndDrawnFramesThatDiffer) {
  const std::vector<Picture> all = All();
  EXPECT_EQ(all.size(), Grids().size());
  for (const Grid& g : Grids()) {
    SCOPED_TRACE(g.name);
    const Picture* p = FindPicture(all, g.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->format, DdsFormat::A8R8G8B8);
    ASSERT_EQ(p->width, g.columns * g.cellW);
    ASSERT_EQ(p->height, g.rows * g.cellH);
    Sheet sheet(*p, g.columns, g.rows);
    ASSERT_TRUE(sheet.ok());
    for (int f = 0; f < g.frames; ++f) {
      EXPECT_GT(sheet.Opaque(f), 100) << "frame " << f;
      if (f > 0) {
        EXPECT_NE(sheet.Cell(f), sheet.Cell(f - 1)) << "frames " << f - 1 << ", " << f;
      }
    }
    for (int f = g.frames; f < g.columns * g.rows; ++f) {
      EXPECT_EQ(sheet.Opaque(f), 0) << "unused frame " << f;
    }
    EXPECT_TRUE(SaveSheet(*p, g));
  }
}
