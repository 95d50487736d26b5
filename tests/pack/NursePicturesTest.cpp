// Lumra's sheets: the grids the nurse file names, frames that differ, the
// tint twins that cover only her dress, and the hand where the sparks fly.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PicturesNurse.h"
#include "SheetCells.h"

namespace {

struct NurseSheet {
  const char* name;
  int columns;
  int rows;
};

const NurseSheet kSheets[] = {{"nurse_walk.dds", 8, 2},
                              {"nurse_carry.dds", 8, 2},
                              {"nurse_action.dds", 8, 1},
                              {"nurse_repair.dds", 8, 1},
                              {"nurse_stand.dds", 8, 1}};

}  // namespace

TEST(NursePictures, EverySheetAndItsTintTwinHaveTheirGridAndDistinctDrawnFrames) {
  const std::vector<Picture> pictures = NursePictures();
  EXPECT_EQ(pictures.size(), 2 * std::size(kSheets));
  for (const NurseSheet& s : kSheets) {
    for (const std::string& name : {std::string(s.name), TwinName(s.name)}) {
      SCOPED_TRACE(name);
      const Picture* p = FindPicture(pictures, "Media/Textures/" + name);
      ASSERT_NE(p, nullptr);
      ASSERT_EQ(p->width, s.columns * kNurseCellW);
      ASSERT_EQ(p->height, s.rows * kNurseCellH);
      Sheet sheet(*p, s.columns, s.rows);
      for (int f = 0; f < s.columns * s.rows; ++f) {
        EXPECT_GT(sheet.Opaque(f), 400) << "frame " << f;
        if (f > 0) {
          EXPECT_NE(sheet.Cell(f), sheet.Cell(f - 1)) << "frame " << f;
        }
      }
    }
  }
}

// The twin holds the dress only: every pixel it covers is covered by the
// figure, it covers a good part of her, and never her face, cap or apron.
TEST(NursePictures, TintTwinsCoverTheDressAndNothingElse) {
  const std::vector<Picture> pictures = NursePictures();
  for (const NurseSheet& s : kSheets) {
    SCOPED_TRACE(s.name);
    Sheet body(*FindPicture(pictures, std::string("Media/Textures/") + s.name), s.columns, s.rows);
    Sheet tint(*FindPicture(pictures, "Media/Textures/" + TwinName(s.name)), s.columns, s.rows);
    for (int f = 0; f < s.columns * s.rows; ++f) {
      const std::vector<uint32_t> b = body.Cell(f), t = tint.Cell(f);
      int covered = 0, outside = 0, warm = 0;
      for (size_t i = 0; i < b.size(); ++i) {
        if ((t[i] >> 24) < 0x80) continue;
        ++covered;
        if ((b[i] >> 24) < 0x40) ++outside;
        // Grey only: no skin, hair or red cross comes through.
        const int r = int(t[i] >> 16 & 0xff), g = int(t[i] >> 8 & 0xff), bl = int(t[i] & 0xff);
        if (std::abs(r - g) > 6 || std::abs(g - bl) > 6) ++warm;
      }
      EXPECT_GT(covered, sheet_share(b, 0.12)) << "frame " << f;
      EXPECT_LT(covered, sheet_share(b, 0.6)) << "frame " << f;
      EXPECT_EQ(outside, 0) << "frame " << f;
      EXPECT_EQ(warm, 0) << "frame " << f;
    }
  }
}

// Standing and walking, her feet stand at the hot spot: the lowest drawn row
// of every frame is just below 0.8 of the cell's height.
TEST(NursePictures, FeetRestOnTheHotSpotLine) {
  const std::vector<Picture> pictures = NursePictures();
  for (const NurseSheet& s : kSheets) {
    SCOPED_TRACE(s.name);
    Sheet sheet(*FindPicture(pictures, std::string("Media/Textures/") + s.name), s.columns, s.rows);
    for (int f = 0; f < s.columns * s.rows; ++f) {
      const int bottom = sheet.LowestOpaqueRow(f);
      EXPECT_GE(bottom, int(kNurseCellH * 0.8) - 2) << "frame " << f;
      EXPECT_LE(bottom, int(kNurseCellH * 0.8) + 4) << "frame " << f;
      EXPECT_GT(sheet.HighestOpaqueRow(f), 0) << "frame " << f << " touches the top";
    }
  }
}

// The game fires the repair sparks at (18.7, -63) from her feet, mirrored, in
// frame 3 of the left-facing strike: her fist and the wrench are there.
TEST(NursePictures, TheWrenchMeetsTheSparksInTheStrikeFrame) {
  const std::vector<Picture> pictures = NursePictures();
  Sheet repair(*FindPicture(pictures, "Media/Textures/nurse_repair.dds"), 8, 1);
  const int x = int(kNurseCellW / 2 + 18.7), y = int(kNurseCellH * 0.8 - 63);
  int skin = 0, steel = 0;
  for (int dy = -8; dy <= 8; ++dy) {
    for (int dx = -8; dx <= 8; ++dx) {
      const uint32_t p = repair.At(3, x + dx, y + dy);
      if ((p >> 24) < 0x80) continue;
      const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
      skin += r > 0xe0 && g > 0xa0 && g < 0xe0 && b < 0xc0;
      steel += b > r + 12 && g > r && r > 0x70;
    }
  }
  EXPECT_GT(skin, 10);
  EXPECT_GT(steel, 10);
}
