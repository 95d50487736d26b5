// The machines' and furniture's sheets as the pack builder draws them: each
// on its grid, every frame drawn, frames that are shown in turn different;
// the object file and the animation table describe them as drawn, and every
// machine's working, broken and highlighted animations differ from its idle
// one and its working ones move. Every sheet is saved on a floor colour in
// the build tree to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PicturesAmenities.h"
#include "PicturesBeds.h"
#include "PicturesScanners.h"
#include "PicturesTreatments.h"
#include "SheetCells.h"
#include "TestFolders.h"
#include "TestPictures.h"

namespace {

// A sheet's expected layout in pixels and cells. Cells count row by row from the top left, and
// frames may be fewer than columns times rows, in which case the cells left over must be empty.
struct Grid {
  std::string name;
  int columns, rows, frames;
  int cellW, cellH;
};

// Callers keep the returned vector in a local for as long as they use the pointers FindPicture
// gives them.
std::vector<Picture> All() {
  std::vector<Picture> all = BedPictures();
  for (const Picture& p : ScannerPictures()) all.push_back(p);
  for (const Picture& p : TreatmentPictures()) all.push_back(p);
  for (const Picture& p : AmenityPictures()) all.push_back(p);
  return all;
}

// The first test compares this table's length with the number of pictures and looks each name up,
// so a new picture needs a row here and a removed one must lose its row.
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
  // One gap goes before each cell and one after the last. Four columns of 112 pixels give 4 * 118
  // + 6 = 478 across, and two rows of 128 give 2 * 134 + 6 = 274 down.
  const int w = g.columns * (g.cellW + gap) + gap, h = g.rows * (g.cellH + gap) + gap;
  std::vector<uint32_t> out(size_t(w) * size_t(h), 0xffd8d2c4u);
  for (int cell = 0; cell < g.columns * g.rows; ++cell) {
    const int cx = cell % g.columns, cy = cell / g.columns;
    for (int y = 0; y < g.cellH; ++y) {
      for (int x = 0; x < g.cellW; ++x) {
        const uint32_t s =
            argb[size_t(cy * g.cellH + y) * size_t(p.width) + size_t(cx * g.cellW + x)];
        const uint32_t a = s >> 24;
        // A reference into the output, because the pixel is written twice: first the floor tone,
        // then the blend that reads that tone back.
        uint32_t& d = out[size_t(gap + cy * (g.cellH + gap) + y) * size_t(w) +
                          size_t(gap + cx * (g.cellW + gap) + x)];
        // Two tones alternate like a chessboard, so a cell's bounds show even where its picture is
        // transparent. The gaps keep the darker fill.
        d = (((cx + cy) % 2) ? 0xffe9e4dau : 0xffe2dccfu);
        uint32_t mixed = 0xff000000u;
        for (int shift : {0, 8, 16}) {
          // Plain alpha blending per channel. Dividing last keeps the ends exact: alpha 255 gives
          // the picture's value and alpha 0 the floor's. Half cover, alpha 128, of 255 over 0xe2
          // gives (255 * 128 + 226 * 127) / 255 = 240.
          const uint32_t c = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a)) / 255;
          mixed |= c << shift;
        }
        // Stored after the loop, since each of the three channels still needs the floor tone held
        // in d.
        d = mixed;
      }
    }
  }
  // Twice the size, to see the details.
  std::vector<uint32_t> big(out.size() * 4);
  // Halving the coordinates repeats each pixel as a 2 by 2 block, with no smoothing that would
  // hide single-pixel errors.
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x)
      big[size_t(y) * size_t(2 * w) + size_t(x)] = out[size_t(y / 2) * size_t(w) + size_t(x / 2)];
  // Drops the folders and a four-character extension, so Media/Textures/ap_bed.dds is saved as
  // sheet-ap_bed.png. Two sheets with the same file name in different folders would overwrite each
  // other.
  std::string file = p.name.substr(p.name.find_last_of('/') + 1);
  file = "sheet-" + file.substr(0, file.size() - 4) + ".png";
  return SaveTestPicture(big, 2 * w, 2 * h, file);
}

}  // namespace

TEST(MachineSheets, EverySheetHasItsGridAndDrawnFramesThatDiffer) {
  const std::vector<Picture> all = All();
  // Together with the lookup of each name below, equal counts mean that no picture is drawn
  // without a row in the table, as long as the names are distinct.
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
      // Compares neighbours only, so frames 0 and 2 may be alike without failing here.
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

namespace {

struct SheetGrid {
  int frames = 0, columns = 0, rows = 0;
};

// One animation as the table gives it: the texture's file name without its folder, the grid it
// assumes, and the frame numbers in the order they are shown.
struct Record {
  std::string texture;
  SheetGrid grid;
  std::vector<int> sequence;
};

// The texture of each type's picture, and every texture's grid, from the
// object file's objectImg elements.
void ReadObjectFile(std::map<int, std::string>& textureOf,
                    std::map<std::string, SheetGrid>& grids) {
  const std::string file = ReadTestFile(SourceDir() + "/media/Media/objectInfo.xml");
  // Matches elements without attributes or nested tags. The iterator below points into both the
  // text and the regex, so both are named locals that outlive the loop.
  const std::regex element("<objectImg>([^<]*)</objectImg>");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), element);
       it != std::sregex_iterator(); ++it) {
    std::istringstream in((*it)[1].str());
    int type = 0, start = 0;
    SheetGrid g;
    std::string name;
    in >> type >> g.frames >> g.columns >> g.rows >> start >> name;
    // The start value is read just to reach the name behind it. A type listed twice keeps its last
    // texture, and a texture shared by several types keeps its last grid.
    textureOf[type] = name;
    grids[name] = g;
  }
}

// Returns the animations by id and appends the frame links to the caller's vector as pairs of
// animation id and frame.
std::map<int, Record> ReadAnimations(std::vector<std::pair<int, int>>& links) {
  std::map<int, Record> out;
  const std::string file = ReadTestFile(SourceDir() + "/media/Media/animationInfo.xml");
  const std::regex animation("<animation>([^<]*)</animation>");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), animation);
       it != std::sregex_iterator(); ++it) {
    std::istringstream in((*it)[1].str());
    int id = 0, flip = 0, loop = 0, n = 0;
    double fps = 0;
    Record r;
    in >> id >> r.grid.frames >> r.grid.columns >> r.grid.rows >> r.texture >> fps >> flip >>
        loop >> n;
    // Stops at n numbers or at the first that can't be read, so a short list gives a short
    // sequence and a missing count an empty one, which the test below rejects.
    for (int i = 0, f = 0; i < n && in >> f; ++i) r.sequence.push_back(f);
    out[id] = r;
  }
  const std::regex link("<frameLink>([^<]*)</frameLink>");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), link); it != std::sregex_iterator();
       ++it) {
    std::istringstream in((*it)[1].str());
    int id = 0, frame = 0;
    in >> id >> frame;
    // A list rather than a map, so that one animation can have several linked frames.
    links.push_back({id, frame});
  }
  return out;
}

}  // namespace

TEST(MachineSheets, TheObjectFileAndTheAnimationsDescribeTheSheetsAsDrawn) {
  std::map<int, std::string> textureOf;
  std::map<std::string, SheetGrid> grids;
  ReadObjectFile(textureOf, grids);
  std::vector<std::pair<int, int>> links;
  const std::map<int, Record> animations = ReadAnimations(links);
  const std::vector<Picture> all = All();

  // Every animation of one of these sheets uses the sheet's own grid and
  // frames inside it; every sheet's picture divides into that grid.
  for (const auto& [id, r] : animations) {
    // Animations name the bare file while pictures carry their folder. An animation whose texture
    // isn't among these sheets is skipped.
    const Picture* p = FindPicture(all, "Media/Textures/" + r.texture);
    if (!p) continue;
    SCOPED_TRACE(id);
    // Checked before the subscript, which would otherwise insert a grid of zeros and make the
    // remainders below divide by zero.
    ASSERT_TRUE(grids.count(r.texture)) << r.texture;
    const SheetGrid& g = grids[r.texture];
    EXPECT_EQ(r.grid.frames, g.frames);
    EXPECT_EQ(r.grid.columns, g.columns);
    EXPECT_EQ(r.grid.rows, g.rows);
    EXPECT_EQ(p->width % g.columns, 0);
    EXPECT_EQ(p->height % g.rows, 0);
    EXPECT_LE(g.frames, g.columns * g.rows);
    ASSERT_FALSE(r.sequence.empty());
    for (int f : r.sequence) {
      EXPECT_GE(f, 0);
      EXPECT_LT(f, g.frames);
    }
  }
  // The frames that fire a machine's effect are frames its animation shows.
  for (const auto& [id, frame] : links) {
    auto it = animations.find(id);
    if (it == animations.end() || !FindPicture(all, "Media/Textures/" + it->second.texture))
      continue;
    const std::vector<int>& seq = it->second.sequence;
    EXPECT_NE(std::find(seq.begin(), seq.end(), frame), seq.end()) << id << " " << frame;
  }

  // Each machine's animations by state (-1: none); overlays too.
  struct Machine {
    // The type is the key of the object file's texture map; the other numbers are animation ids.
    // Type 22, for example, idles with 37, works with 38 and then 39, breaks with 40 and is
    // highlighted with 41.
    int type;
    int idle, busy, broken, highlighted;
    std::vector<int> more;  // the second half's, the overlays'
  };
  const Machine machines[] = {
      {3, 1, 2, 3, 4, {}},        {17, 19, 20, 21, 22, {}},   {19, 23, 24, 26, 27, {25}},
      {20, 28, 29, 31, 32, {30}}, {21, 33, 34, 35, 36, {}},   {22, 37, 38, 40, 41, {39}},
      {23, 43, 44, 46, 47, {45}}, {24, 48, 49, 50, 51, {}},   {25, 52, 53, 56, 57, {54, 55}},
      {26, 58, 59, 60, 61, {}},   {31, 62, -1, 64, 65, {63}}, {4, 5, 6, -1, 8, {}},
      {15, 18, -1, -1, -1, {}},   {34, 188, -1, -1, -1, {}},
  };
  for (const Machine& m : machines) {
    SCOPED_TRACE(m.type);
    ASSERT_TRUE(textureOf.count(m.type));
    const std::string& texture = textureOf[m.type];
    const Picture* p = FindPicture(all, "Media/Textures/" + texture);
    ASSERT_NE(p, nullptr) << texture;
    const SheetGrid& g = grids[texture];
    Sheet sheet(*p, g.columns, g.rows);
    ASSERT_TRUE(sheet.ok());
    std::vector<int> ids = {m.idle, m.busy, m.broken, m.highlighted};
    ids.insert(ids.end(), m.more.begin(), m.more.end());
    for (int id : ids) {
      if (id < 0) continue;
      ASSERT_TRUE(animations.count(id)) << id;
      EXPECT_EQ(animations.at(id).texture, texture) << id;
    }
    // The idle animation's first frame stands for the idle look in the comparisons below.
    const std::vector<uint32_t> idle = sheet.Cell(animations.at(m.idle).sequence.front());
    for (int id : {m.busy, m.broken, m.highlighted}) {
      if (id < 0) continue;
      // Each frame is compared, not just the first, so a blinking animation can't fall back to the
      // idle picture between blinks.
      for (int f : animations.at(id).sequence) EXPECT_NE(sheet.Cell(f), idle) << id << " " << f;
    }
    // What works moves: its animations show more than one picture.
    for (int id : ids) {
      if (id < 0 || id == m.idle || id == m.highlighted || id == m.broken) continue;
      // Collects pixels rather than frame numbers, so two frames with identical drawings count as
      // one and don't pass for movement.
      std::set<std::vector<uint32_t>> shown;
      for (int f : animations.at(id).sequence) shown.insert(sheet.Cell(f));
      EXPECT_GT(shown.size(), 1u) << id;
    }
    if (m.broken >= 0) {
      // Counts the steps in the sequence, not distinct pictures, unlike the check for working
      // animations above.
      EXPECT_GT(animations.at(m.broken).sequence.size(), 1u) << "the warning light blinks";
    }
  }
  // The couch left dirty is a picture of its own.
  ASSERT_TRUE(animations.count(7) && animations.count(5));
  EXPECT_EQ(animations.at(7).texture, textureOf[4]);
  // Animation 5 is the couch's idle one in the table above. The frame lists are compared here, not
  // the pixels.
  EXPECT_NE(animations.at(7).sequence, animations.at(5).sequence);
}
