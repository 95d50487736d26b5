/*
 * Paints detailed furniture sprites with cairo in fixed design coordinates. AmenityPictures ties
 * each texture name and size to a draw function; sheets with several cells go through ForEachCell,
 * which calls a painter with the cell's number, and the others are drawn directly. The draw
 * functions ignore the size they are given, so the coordinates hold only for the cell sizes in the
 * header. Painters work from back to front, starting with the floor shadow, and later fills cover
 * earlier ones, so the order of the calls is part of the picture. Colour and line width stay set
 * in the context until changed.
 */
#include "PicturesAmenities.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "CairoDrawing.h"
#include "MachineArt.h"

using namespace art;

namespace {

// --- Closets ----------------------------------------------------------------------

void Handle(cairo_t* cr, double x, double y, double h) {
  // x is the handle's centre and y its top; the radius is half the width of 2.6, which makes the
  // ends fully round.
  RoundedRect(cr, x - 1.3, y, 2.6, h, 1.3);
  FillAndOutline(cr, kChrome, kInk, 0.9);
}

// Works from the inside out: the goods, then their boards, then the translucent doors over both,
// and the handles last.
void MedicineCabinet(cairo_t* cr) {
  FloorShadow(cr, 32, 108, 30, 4);
  Box(cr, 4, 12, 56, 96, 3, kWhitePlastic, 1.8);
  Box(cr, 2, 4, 60, 10, 2, kPlasticShade, 1.5);
  RedCross(cr, 32, 9, 3.6);
  // Two glass doors over shelves of bottles and boxes.
  const uint32_t colours[] = {0xe57373, 0x64b5f6, 0xffd54f, 0x81c784, 0xba68c8, 0xffb74d};
  for (int shelf = 0; shelf < 3; ++shelf) {
    const double base = 30 + shelf * 16;
    for (int i = 0; i < 6; ++i) {
      const double x = 10 + i * 8;
      // Two bottles per shelf, moved along from shelf to shelf: places 0 and 3, then 2 and 5, then
      // 1 and 4.
      const bool bottle = (i + shelf) % 3 == 0;
      // Shelves are 16 apart and a board takes 2, leaving 14. A bottle of 11 with its cap of 2
      // just fits; boxes are 7 or 10 high.
      const double h = bottle ? 11 : 7 + (i % 2) * 3;
      if (bottle) {
        RoundedRect(cr, x, base - h, 5, h, 2);
        FillAndOutline(cr, colours[(i + shelf) % 6], kInk, 0.8);
        cairo_rectangle(cr, x + 1, base - h - 2, 3, 2);
        FillAndOutline(cr, 0xffffff, kInk, 0.6);
      } else {
        cairo_rectangle(cr, x, base - h, 6, h);
        FillAndOutline(cr, colours[(i + shelf * 2) % 6], kInk, 0.8);
      }
    }
    // The board starts at base, where the goods end, so they stand on it.
    cairo_rectangle(cr, 8, base, 48, 2);
    SetRgb(cr, kPlasticShade);
    cairo_fill(cr);
  }
  // The panes cover 8 to 31 and 33 to 56, meeting around the centre line at 32. At 0.35 alpha the
  // goods show through, and the preserved path is reused for the frame.
  for (double x : {8.0, 33.0}) {
    cairo_rectangle(cr, x, 16, 23, 48);
    SetRgb(cr, 0xd8eef8, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    Glint(cr, x, 16, 23, 48);
  }
  // The handles sit 3 to either side of the centre line, each on its own door.
  Handle(cr, 29, 34, 10);
  Handle(cr, 35, 34, 10);
  // The closed lower doors.
  for (double x : {8.0, 33.0}) {
    Box(cr, x, 68, 23, 36, 2, kWhitePlastic, 1.3);
  }
  Handle(cr, 29, 80, 10);
  Handle(cr, 35, 80, 10);
}

void Lockers(cairo_t* cr) {
  const uint32_t paint = 0x7fa3c4;
  FloorShadow(cr, 32, 108, 30, 4);
  Box(cr, 4, 6, 56, 102, 2, paint, 1.8);
  // The doors start at 7 and 33 and are 24 wide, which leaves a gap of 2 between them and a margin
  // of 3 to the body's sides.
  for (int i = 0; i < 2; ++i) {
    const double x = 7 + i * 26;
    Box(cr, x, 9, 24, 96, 2, MixRgb(paint, 0xffffff, 0.12), 1.3);
    // Vents, the number plate and the handle.
    for (int v = 0; v < 4; ++v) {
      // The four vents gather in one path and are stroked together after the loop.
      cairo_move_to(cr, x + 6, 16 + v * 4);
      cairo_line_to(cr, x + 18, 16 + v * 4);
    }
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, MixRgb(paint, kInk, 0.45));
    cairo_stroke(cr);
    RoundedRect(cr, x + 8, 36, 8, 6, 1);
    FillAndOutline(cr, 0xfff8e1, kInk, 0.9);
    cairo_move_to(cr, x + 12, 37.5);
    cairo_line_to(cr, x + 12, 40.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Handle(cr, x + 19, 52, 12);
  }
}

void Wardrobe(cairo_t* cr) {
  const uint32_t wood = 0xb07a4f;
  FloorShadow(cr, 32, 108, 30, 4);
  for (double x : {9.0, 55.0}) {
    // The feet reach 2 under the body, which is painted afterwards and hides the joint.
    Box(cr, x - 3, 100, 6, 8, 2, MixRgb(wood, kInk, 0.3), 1.0);
  }
  Box(cr, 4, 10, 56, 92, 2, wood, 1.8);
  Box(cr, 2, 4, 60, 9, 2, MixRgb(wood, 0xffffff, 0.15), 1.5);
  for (int i = 0; i < 2; ++i) {
    const double x = 7 + i * 26;
    Box(cr, x, 14, 24, 64, 2, MixRgb(wood, 0xffffff, 0.1), 1.3);
    // Both panel mouldings share one path, so the single stroke below draws them in the same line.
    RoundedRect(cr, x + 4, 18, 16, 24, 2);
    RoundedRect(cr, x + 4, 48, 16, 26, 2);
    cairo_set_line_width(cr, 1.1);
    SetRgb(cr, MixRgb(wood, kInk, 0.4));
    cairo_stroke(cr);
  }
  // The knobs wait until both doors are done, so that no door can paint over them.
  for (double x : {29.0, 35.0}) {
    cairo_arc(cr, x, 46, 2.0, 0, 2 * M_PI);
    FillAndOutline(cr, 0xffd54f, kInk, 0.8);
  }
  Box(cr, 7, 82, 50, 16, 2, MixRgb(wood, 0xffffff, 0.1), 1.3);
  RoundedRect(cr, 26, 88, 12, 3, 1.5);
  FillAndOutline(cr, 0xffd54f, kInk, 0.8);
}

void LinenShelves(cairo_t* cr) {
  FloorShadow(cr, 32, 108, 30, 4);
  // Uprights and boards of white-painted shelving.
  Box(cr, 4, 6, 5, 102, 1.5, kWhitePlastic, 1.3);
  Box(cr, 55, 6, 5, 102, 1.5, kWhitePlastic, 1.3);
  cairo_rectangle(cr, 9, 8, 46, 98);
  SetRgb(cr, 0xe3e9ed);
  cairo_fill(cr);
  const uint32_t linen[] = {0xffffff, 0x90caf9, 0xa5d6a7, 0xf8bbd0, 0xfff59d};
  for (int shelf = 0; shelf < 4; ++shelf) {
    // Boards lie at 30, 54, 78 and 102.
    const double base = 30 + shelf * 24;
    // Stacks of folded sheets and towels.
    for (int stack = 0; stack < 2; ++stack) {
      const double x = 12 + stack * 21;
      // Stacks side by side differ by one piece. Four pieces of 5 make 20, exactly the 24 between
      // shelves less the board's 4, so a fifth would run into the board above.
      const int folds = 3 + (shelf + stack) % 2;
      // Stacked upwards from the board: piece 0 lies at base - 5, and the next ones 5 higher each.
      for (int f = 0; f < folds; ++f) {
        const double y = base - (f + 1) * 5;
        RoundedRect(cr, x, y, 19, 5, 2);
        // The colour moves on by one with each piece, so neighbours in a stack differ. Shelf 1,
        // stack 0 starts at entry 2 of the five.
        FillAndOutline(cr, linen[(shelf * 2 + stack + f) % 5], kInk, 0.9);
      }
    }
    // Painted after its stacks and over the uprights, so the board appears to run in front of
    // them.
    Box(cr, 3, base, 58, 4, 1, kWhitePlastic, 1.2);
  }
}

// The cell number picks the closet, so reordering the cases changes which picture each cell of the
// sheet holds. The default serves cell 3.
void DrawClosetCell(cairo_t* cr, int cell) {
  switch (cell) {
    case 0:
      MedicineCabinet(cr);
      break;
    case 1:
      Lockers(cr);
      break;
    case 2:
      Wardrobe(cr);
      break;
    default:
      LinenShelves(cr);
      break;
  }
}

void DrawClosets(cairo_t* cr, int, int) {
  // Four columns and four cells make one row, matching the width of 4 * kClosetW in
  // AmenityPictures.
  ForEachCell(cr, kClosetW, kClosetH, 4, 4, DrawClosetCell);
}

// --- Plant --------------------------------------------------------------------------

void Leaf(cairo_t* cr, double x, double y, double angle, double length, uint32_t colour) {
  // Draws the leaf along its own x axis and lets the transform place it with its base at (x, y).
  // The angle is in radians: 0 points right, and as y grows downwards, about -1.57 points straight
  // up.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  // One curve runs out to the tip and the next mirrors it back to the base.
  cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.8, -length * 0.22, length, 0);
  cairo_curve_to(cr, length * 0.8, length * 0.22, length * 0.3, length * 0.28, 0, 0);
  cairo_close_path(cr);
  FillAndOutline(cr, colour, 0x1b4d2a, 1.2, CAIRO_LINE_JOIN_ROUND);
  // The vein stops at 85 percent of the length, short of the tip.
  cairo_move_to(cr, 1, 0);
  cairo_line_to(cr, length * 0.85, 0);
  cairo_set_line_width(cr, 0.9);
  SetRgb(cr, MixRgb(colour, 0xffffff, 0.35));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawPlant(cairo_t* cr, int, int) {
  FloorShadow(cr, 24, 77, 18, 3);
  // Leaves from the back to the front.
  const double leaves[][3] = {{-1.75, 46, 0}, {-1.2, 40, 0},  {-2.2, 40, 1},  {-0.75, 30, 0},
                              {-2.55, 32, 1}, {-1.45, 44, 2}, {-1.95, 36, 2}, {-0.4, 22, 1},
                              {-2.8, 24, 2},  {-1.05, 30, 2}, {-2.35, 26, 0}, {-1.6, 28, 1}};
  // The third number of a leaf indexes this array and must stay within 0 to 2. {-1.75, 46, 0} is a
  // leaf 46 long, leaning slightly left of upright, in the first green.
  const uint32_t greens[3] = {0x2e7d32, 0x43a047, 0x66bb6a};
  for (const auto& l : leaves) {
    // All leaves spring from the one point (24, 55). The pot's rim, painted later from y 52 to 59,
    // covers where they meet.
    Leaf(cr, 24, 55, l[0], l[1], greens[int(l[2])]);
  }
  // The pot with its rim and the soil.
  TopPath(cr, 56, 10, 38, 77, 14, 34);
  ShadedFill(cr, 56, 77, 0xd2693c, 1.5);
  Box(cr, 8, 52, 32, 7, 2, 0xe07b4f, 1.4);
  cairo_move_to(cr, 15, 66);
  cairo_line_to(cr, 33, 66);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0xa34c25);
  cairo_stroke(cr);
}

// --- Water cooler -------------------------------------------------------------------

void DrawWaterCell(cairo_t* cr, int cell) {
  // Only the drop and the bubbles depend on the cell; the rest is painted alike in all four, so
  // the cooler stands still while it animates.
  FloorShadow(cr, 24, 93, 20, 3);
  // The cabinet with its taps, tray and cup holder.
  Box(cr, 8, 40, 32, 54, 3, kWhitePlastic, 1.6);
  Box(cr, 12, 46, 24, 18, 2, 0xcfe8f6, 1.2);
  // Each pair holds a tap's centre and its colour.
  for (const auto& t : {std::pair{18.0, 0x1e88e5u}, std::pair{30.0, 0xe53935u}}) {
    RoundedRect(cr, t.first - 3, 50, 6, 6, 1.5);
    FillAndOutline(cr, t.second, kInk, 1.0);
    cairo_rectangle(cr, t.first - 1, 56, 2, 3);
    FillAndOutline(cr, kSteel, kInk, 0.7);
  }
  RoundedRect(cr, 12, 66, 24, 4, 1.5);
  FillAndOutline(cr, kSteelDark, kInk, 1.0);
  Box(cr, 40, 44, 6, 24, 2, 0xeef3f6, 1.1);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 40.5, 47 + i * 5);
    cairo_line_to(cr, 45.5, 47 + i * 5);
  }
  cairo_set_line_width(cr, 0.8);
  SetRgb(cr, 0x90a4ae);
  cairo_stroke(cr);
  // A drop falling from the tap every other moment.
  if (cell % 2 == 1) {
    cairo_arc(cr, 18, 61 + cell, 1.2, 0, 2 * M_PI);
    SetRgb(cr, 0x4fc3f7);
    cairo_fill(cr);
  }
  // The bottle upside down on top, its water and the rising bubbles.
  cairo_rectangle(cr, 19, 34, 10, 8);
  FillAndOutline(cr, 0x81d4fa, kInk, 1.1);
  RoundedRect(cr, 9, 4, 30, 32, 9);
  SetRgb(cr, 0x4fb3e8, 0.75);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, 10, 14, 28, 2.5);
  SetRgb(cr, 0x29b6f6);
  cairo_fill(cr);
  Glint(cr, 9, 6, 30, 28);
  for (int b = 0; b < 3; ++b) {
    // Phase of the bubble's rise, from 0 up to but not including 1. Each cell adds a quarter, so
    // cell 4 would equal cell 0 and the loop closes without a jump; the bubbles are a third apart.
    // In cell 3, bubble 1 is at 1.083, which wraps to 0.083.
    const double t = std::fmod(cell / 4.0 + b / 3.0, 1.0);
    // Rises from y 32 towards 8 and sways at most 4 to either side of x 22, which keeps it inside
    // the bottle.
    const double y = 32 - t * 24, x = 22 + 4 * std::sin(t * 6 + b);
    cairo_arc(cr, x, y, 1.4 + t * 1.3, 0, 2 * M_PI);
    SetRgb(cr, 0xffffff, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

void DrawWater(cairo_t* cr, int, int) { ForEachCell(cr, kWaterW, kWaterH, 4, 4, DrawWaterCell); }

// --- Snack machine ------------------------------------------------------------------

void DrawFood(cairo_t* cr, int, int) {
  FloorShadow(cr, 32, 93, 30, 3);
  Box(cr, 3, 4, 58, 90, 3, 0xe53935, 1.8);
  // The lit sign with an apple and a sandwich.
  Box(cr, 7, 7, 50, 10, 2, 0xfff8e1, 1.2);
  cairo_arc(cr, 24, 12, 3.2, 0, 2 * M_PI);
  FillAndOutline(cr, 0x66bb6a, kInk, 0.9);
  cairo_move_to(cr, 34, 15);
  cairo_line_to(cr, 42, 9);
  cairo_line_to(cr, 42, 15);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffcc80, kInk, 0.9);
  // Behind the glass: rows of snacks in their spirals.
  cairo_rectangle(cr, 7, 20, 36, 54);
  SetRgb(cr, 0x263238);
  cairo_fill(cr);
  const uint32_t packs[] = {0xffca28, 0x42a5f5, 0xab47bc, 0x66bb6a, 0xff7043, 0xec407a};
  for (int row = 0; row < 4; ++row) {
    // Shelves lie 13 apart and are 1.6 thick, leaving 11.4 for packs 10 high.
    const double base = 32 + row * 13;
    for (int i = 0; i < 4; ++i) {
      const double x = 9 + i * 8.5;
      // Stepping by 3 per row shifts the six colours by half, so a pack differs from the one
      // directly above it: row 0 starts at entry 0, row 1 at entry 3.
      const uint32_t c = packs[(row * 3 + i) % 6];
      if (row == 3) {
        // Cans.
        RoundedRect(cr, x + 1, base - 9, 5, 9, 1.5);
      } else {
        RoundedRect(cr, x, base - 10, 7, 10, 1.5);
      }
      FillAndOutline(cr, c, kInk, 0.8);
      cairo_rectangle(cr, x + 1.5, base - 7, 4, 2);
      SetRgb(cr, 0xffffff, 0.75);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 7, base, 36, 1.6);
    SetRgb(cr, 0x90a4ae);
    cairo_fill(cr);
  }
  // The window's rectangle again, now as a thin tint over the finished goods, so they appear to be
  // behind glass.
  cairo_rectangle(cr, 7, 20, 36, 54);
  SetRgb(cr, 0xbfe8ff, 0.18);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  Glint(cr, 7, 20, 36, 54);
  // The keypad, the coin slot and the pick-up flap.
  Box(cr, 46, 20, 12, 54, 2, 0xeceff1, 1.2);
  cairo_rectangle(cr, 48, 23, 8, 5);
  SetRgb(cr, 0x1de9b6);
  cairo_fill(cr);
  for (int k = 0; k < 9; ++k) {
    // Three keys to a row, using integer division for the row: key 5 is in column 2 of row 1, at
    // (53.6, 34.5). The nine keys are filled together below.
    cairo_rectangle(cr, 48 + (k % 3) * 2.8, 31 + (k / 3) * 3.5, 2, 2.4);
  }
  SetRgb(cr, 0x546e7a);
  cairo_fill(cr);
  RoundedRect(cr, 49, 46, 6, 8, 1);
  FillAndOutline(cr, 0x37474f, kInk, 0.9);
  cairo_rectangle(cr, 51.5, 47, 1, 6);
  SetRgb(cr, 0xb0bec5);
  cairo_fill(cr);
  Box(cr, 9, 78, 32, 10, 2, 0x37474f, 1.3);
}

// --- Television ---------------------------------------------------------------------

void DrawTelevisionCell(cairo_t* cr, int cell) {
  FloorShadow(cr, 40, 62, 30, 2.5);
  // The stand and the set.
  Box(cr, 16, 54, 48, 8, 2, 0x8d6e63, 1.3);
  cairo_rectangle(cr, 36, 46, 8, 9);
  FillAndOutline(cr, 0x455a64, kInk, 1.1);
  Box(cr, 3, 3, 74, 45, 4, 0x37474f, 1.6);
  // The programme: hills under a sky, the sun, a cloud drifting and a bird
  // flying across.
  const double sx = 7, sy = 7, sw = 66, sh = 35;
  // The clip holds the programme inside the screen, so hills and cloud cannot spill over the set's
  // frame.
  cairo_save(cr);
  cairo_rectangle(cr, sx, sy, sw, sh);
  cairo_clip(cr);
  VerticalShade(cr, sy, sy + sh, 0x64b5f6, 0xbbdefb);
  cairo_paint(cr);
  cairo_arc(cr, 58, 15, 5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffee58, 0xf9a825, 1.0);
  // The cloud moves right by 5 per cell, from 14 to 29.
  const double cloud = 14 + cell * 5;
  for (const auto& c : {std::array<double, 3>{0, 0, 4}, std::array<double, 3>{4, -2, 4.5},
                        std::array<double, 3>{8, 0, 3.5}}) {
    // Starts each puff afresh; otherwise cairo would join the circles with straight lines.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cloud + c[0], 16 + c[1], c[2], 0, 2 * M_PI);
  }
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  cairo_move_to(cr, sx, 34);
  cairo_curve_to(cr, 20, 24, 34, 26, 44, 33);
  cairo_curve_to(cr, 54, 27, 66, 26, sx + sw, 30);
  // Closes the hills along the screen's bottom, so the area below the ridge can be filled.
  cairo_line_to(cr, sx + sw, sy + sh);
  cairo_line_to(cr, sx, sy + sh);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x66bb6a, 0x2e7d32, 1.2);
  // The bird flies left by 12 per cell, at x 60, 48, 36 and 24, and dips by 2 in the odd cells.
  const double bx = 60 - cell * 12, by = 22 + (cell % 2) * 2;
  // As y grows downwards, 2.5 puts the wing tips below the body and -2.5 above it, so the wings
  // flap from cell to cell.
  const double wing = cell % 2 ? -2.5 : 2.5;
  cairo_move_to(cr, bx - 4, by + wing);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx + 4, by + wing);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  // Lifts the clip before the lamp, which sits at y 45, below the screen's bottom edge at 42, and
  // would not show otherwise.
  cairo_restore(cr);
  Glint(cr, sx, sy, sw, sh);
  Lamp(cr, 71, 45, 1.1, 0x66ff88, true);
}

void DrawTelevision(cairo_t* cr, int, int) {
  ForEachCell(cr, kTelevisionW, kTelevisionH, 4, 4, DrawTelevisionCell);
}

// --- Pedal bin ----------------------------------------------------------------------

void DrawGarbage(cairo_t* cr, int, int) {
  FloorShadow(cr, 20, 46, 17, 2.5);
  // The body narrows from 7 to 33 at the top to 9 to 31 at the bottom.
  TopPath(cr, 14, 7, 33, 46, 9, 31);
  HorizontalShade(cr, 7, 33, 0xcfd8dc, 0x90a4ae);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  for (double x : {14.0, 20.0, 26.0}) {
    cairo_move_to(cr, x, 18);
    // Leans the ribs inwards with the taper: 14 ends at 14.48, 26 at 25.52, and the middle one
    // stays upright.
    cairo_line_to(cr, x - (x - 20) * 0.08, 42);
  }
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xeceff1);
  cairo_stroke(cr);
  // The bag's edge under the lid, the lid and the pedal.
  cairo_move_to(cr, 8, 15);
  cairo_curve_to(cr, 14, 19, 26, 19, 32, 15);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0x263238);
  cairo_stroke(cr);
  // A unit half circle scaled to 15 by 5 gives the domed lid. The scale is undone before painting,
  // as the path keeps its shape but the outline would otherwise be stroked with a squashed pen.
  cairo_save(cr);
  cairo_translate(cr, 20, 13);
  cairo_scale(cr, 15, 5);
  // From pi to 2 pi is the upper half, since y grows downwards; closing the path adds the flat
  // lower edge.
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  ShadedFill(cr, 8, 13, 0xb0bec5, 1.4);
  RoundedRect(cr, 17, 5, 6, 3, 1.5);
  FillAndOutline(cr, kSteelDark, kInk, 0.9);
  RoundedRect(cr, 14, 43, 12, 4, 1.5);
  FillAndOutline(cr, kSteelDark, kInk, 1.0);
}

}  // namespace

// The factor before a cell width must equal the columns that sheet's draw function passes to
// ForEachCell, or cells would fall outside the picture or leave part of it empty.
std::vector<Picture> AmenityPictures() {
  return {
      {"Media/Textures/ap_closet.dds", 4 * kClosetW, kClosetH, DdsFormat::A8R8G8B8, DrawClosets},
      {"Media/Textures/ap_plant.dds", kPlantW, kPlantH, DdsFormat::A8R8G8B8, DrawPlant},
      {"Media/Textures/ap_water.dds", 4 * kWaterW, kWaterH, DdsFormat::A8R8G8B8, DrawWater},
      {"Media/Textures/ap_food.dds", kFoodW, kFoodH, DdsFormat::A8R8G8B8, DrawFood},
      {"Media/Textures/ap_television.dds", 4 * kTelevisionW, kTelevisionH, DdsFormat::A8R8G8B8,
       DrawTelevision},
      {"Media/Textures/ap_garbage.dds", kGarbageW, kGarbageH, DdsFormat::A8R8G8B8, DrawGarbage},
  };
}
