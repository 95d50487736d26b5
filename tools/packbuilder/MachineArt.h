// What the drawn machines and furniture of the pack share: their ink and
// materials, soft shading, casters, screens and cables, the glow of a
// highlighted machine, the smoke, sparks and warning light of a broken one,
// and the sheet layout every machine follows.
//
// A machine sheet holds its cells row by row, kMachineColumns to a row:
//   0 idle, 1 highlighted (idle in a warm glow), 2-3 broken (greyed, smoke
//   rising, sparks and a blinking warning light), then the working cells,
//   then the cells of the machine's overlay (drawn over the patient), if any.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "CairoDrawing.h"
#include "Pictures.h"

namespace art {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kWhitePlastic = 0xf4f7f9;
constexpr uint32_t kPlasticShade = 0xcfd8de;
constexpr uint32_t kSteel = 0xaab4bd;
constexpr uint32_t kSteelDark = 0x6f7b85;
constexpr uint32_t kChrome = 0xdde3e8;
constexpr uint32_t kMint = 0x4fc1a6;
constexpr uint32_t kHospitalBlue = 0x3f8fd2;
constexpr uint32_t kScreenDark = 0x17323f;
constexpr uint32_t kScreenGlow = 0x5ff2c3;
constexpr uint32_t kSheetWhite = 0xfbfcfd;
constexpr uint32_t kGownBlue = 0xa9d4ef;
constexpr uint32_t kSkin = 0xf2c7a5;

constexpr int kMachineColumns = 4;
constexpr int kIdleCell = 0;
constexpr int kHighlightCell = 1;
constexpr int kBrokenCell = 2;  // and 3
constexpr int kFirstBusyCell = 4;

// A vertical gradient from top to bottom over [y0, y1] as the source.
void VerticalShade(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
// A horizontal one over [x0, x1].
void HorizontalShade(cairo_t* cr, double x0, double x1, uint32_t left, uint32_t right);

// Fills the current path with a soft top-lit shade of base and outlines it.
void ShadedFill(cairo_t* cr, double y0, double y1, uint32_t base, double width = 1.6);
// Paths, as new sub-paths: an ellipse, and the four-cornered shape of a top
// seen in perspective (its back edge from xl0 to xr0 at y0, its front edge
// from xl1 to xr1 at y1).
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry);
void TopPath(cairo_t* cr, double y0, double xl0, double xr0, double y1, double xl1, double xr1);
// A line of width w with an ink edge: limbs, rods, poles.
void InkStroke(cairo_t* cr, double x0, double y0, double x1, double y1, double w, uint32_t colour);
// A rounded box with the top-lit shade and an ink outline.
void Box(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t base,
         double width = 1.6);
// The soft shadow a thing casts on the floor, an ellipse centred at (x, y).
void FloorShadow(cairo_t* cr, double x, double y, double rx, double ry);
// A small swivel caster standing on (x, y).
void Caster(cairo_t* cr, double x, double y);
// A screen in a dark bezel: the glass is the current clip while content runs.
void ScreenBezel(cairo_t* cr, double x, double y, double w, double h, uint32_t bezel = kSteelDark);
void ScreenGlass(cairo_t* cr, double x, double y, double w, double h, bool lit);
// A glint across glass.
void Glint(cairo_t* cr, double x, double y, double w, double h);
// A cable from (x0, y0) to (x1, y1) sagging by sag.
void Cable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, uint32_t colour,
           double width = 2.2);
// A round lamp of radius r, lit or dark.
void Lamp(cairo_t* cr, double x, double y, double r, uint32_t lit, bool on);
// A red cross sign of arm length r.
void RedCross(cairo_t* cr, double x, double y, double r);
// A heart trace across [x0, x1] at baseline y, amplitude a, its beat at
// share `phase` (0..1) of the width; drawn as the current source's stroke.
void HeartTrace(cairo_t* cr, double x0, double x1, double y, double a, double phase);

// An examination table seen from its foot, centred on cx: the raised head
// rest from y 14, the pad down to its front edge at frontY, a paper sheet
// down its middle, legs to the floor at floorY.
void ExamTable(cairo_t* cr, double cx, double frontY, double floorY, uint32_t pad);

// The broken look drawn over a machine: where its smoke rises from, where
// it sparks and where its warning light sits; phase 0 or 1 of the blink.
struct BrokenSpots {
  double smokeX, smokeY;
  double sparkX, sparkY;
  double lampX, lampY;
};
void BrokenOverlay(cairo_t* cr, const BrokenSpots& spots, int phase);
// A jagged crack across a screen or panel.
void Crack(cairo_t* cr, double x, double y, double w, double h);

// How a machine cell is to be drawn.
struct Look {
  int busy = -1;  // the working phase, -1 idle
  bool broken = false;
  int blink = 0;  // broken: phase of the blink
};

// Draws `draw` (a function of cairo_t*) with a warm glow around its shape.
template <typename Draw>
void Glowing(cairo_t* cr, Draw draw) {
  cairo_push_group(cr);
  draw(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  const double rings[2][2] = {{5.0, 0.35}, {2.8, 0.95}};
  for (const auto& ring : rings) {
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      cairo_save(cr);
      cairo_translate(cr, ring[0] * std::cos(a), ring[0] * std::sin(a));
      SetRgb(cr, 0xffe45c, ring[1]);
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
  }
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  // A little brighter all over.
  SetRgb(cr, 0xfff8d0, 0.18);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

// Draws `draw` with its colours half washed out, as a machine out of order.
template <typename Draw>
void Greyed(cairo_t* cr, Draw draw) {
  cairo_push_group(cr);
  draw(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  SetRgb(cr, 0x8a9197, 0.42);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

// A machine's sheet: cell size, working and overlay cell counts, how to draw
// the machine in a look and its overlay in a phase, where it breaks.
struct MachineSheet {
  const char* name;  // under Media/Textures/
  int cellW, cellH;
  int busyCells;
  int overlayCells;
  void (*machine)(cairo_t* cr, const Look& look);
  void (*overlay)(cairo_t* cr, int phase);  // null without overlay
  BrokenSpots broken;
};

int CellCount(const MachineSheet& sheet);
int RowCount(const MachineSheet& sheet);
// Draws every cell of the sheet (the surface is columns x rows cells big).
void DrawMachineSheet(cairo_t* cr, const MachineSheet& sheet);
// The picture of sheet I of a table of machine sheets (a constant array).
template <const auto& Sheets, int I>
void DrawSheetOf(cairo_t* cr, int, int) {
  DrawMachineSheet(cr, Sheets[I]);
}
template <const auto& Sheets, int I>
Picture SheetPictureOf() {
  const MachineSheet& s = Sheets[I];
  return {s.name, kMachineColumns * s.cellW, RowCount(s) * s.cellH, DdsFormat::A8R8G8B8,
          DrawSheetOf<Sheets, I>};
}

// Runs draw(cr, cell) for cells 0..count-1 of a sheet of the given grid,
// each translated to its cell's origin and clipped to it.
void ForEachCell(cairo_t* cr, int cellW, int cellH, int columns, int count,
                 void (*draw)(cairo_t* cr, int cell));

}  // namespace art
