/*
 * Draws machine sheets cell by cell, along with the shapes, shades and effects their drawings are
 * built from. DrawMachineSheet picks a Look from the cell's index, calls the sheet's own machine
 * or overlay function, and adds the glow, the greying or the broken overlay. The small helpers
 * share cairo's current state: the shade functions only set the source, the path functions only
 * add to the path, and the fills and strokes use the path up. Coordinates are cell-local with y
 * pointing down, so smaller y is higher.
 */
#include "MachineArt.h"

#include <cmath>
#include <initializer_list>

namespace art {

// Leaves the current path alone, so it can be called between building a path and filling it. The
// context holds its own reference to the gradient, which is why the pattern can be destroyed at
// once. Beyond y0 and y1 the end colours simply continue.
void VerticalShade(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  AddColourStop(g, 0, top);
  AddColourStop(g, 1, bottom);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

void HorizontalShade(cairo_t* cr, double x0, double x1, uint32_t left, uint32_t right) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddColourStop(g, 0, left);
  AddColourStop(g, 1, right);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// y0 and y1 place the gradient only; the shape is whatever path is current. The fill keeps the
// path for the outline, and the stroke then clears it.
void ShadedFill(cairo_t* cr, double y0, double y1, uint32_t base, double width) {
  VerticalShade(cr, y0, y1, MixRgb(base, 0xffffff, 0.35), MixRgb(base, 0x000000, 0.12));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
}

// The scale is undone before returning, so a later stroke has an even width all round; the path
// itself survives the restore. Neither radius may be zero, as cairo rejects such a scale and puts
// the context in an error state.
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void TopPath(cairo_t* cr, double y0, double xl0, double xr0, double y1, double xl1, double xr1) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, xl0, y0);
  cairo_line_to(cr, xr0, y0);
  cairo_line_to(cr, xr1, y1);
  cairo_line_to(cr, xl1, y1);
  cairo_close_path(cr);
}

// Strokes the same line twice, the wider ink first, which leaves 1.2 of ink on each side: w 5 is
// drawn 7.4 wide, then 5. Any path under construction is dropped, and the round cap stays set
// afterwards.
void InkStroke(cairo_t* cr, double x0, double y0, double x1, double y1, double w, uint32_t colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w + 2.4);
  SetRgb(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w);
  SetRgb(cr, colour);
  cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t base,
         double width) {
  RoundedRect(cr, x, y, w, h, r);
  ShadedFill(cr, y, y + h, base, width);
}

// The gradient is a unit circle stretched by the scale, so the shadow fades to nothing exactly at
// the ellipse's edge.
void FloorShadow(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.12, 0.15, 0.32);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.12, 0.15, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void Caster(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x - 1.5, y - 8, 3, 4);
  FillAndOutline(cr, kSteel, kInk, 1.0);
  // The wheel's centre is one radius above y, so it rests on the floor line; it is drawn after the
  // stem to cover its lower end.
  cairo_arc(cr, x, y - 3, 3, 0, 2 * M_PI);
  FillAndOutline(cr, 0x37474f, kInk, 1.0);
}

void ScreenBezel(cairo_t* cr, double x, double y, double w, double h, uint32_t bezel) {
  Box(cr, x, y, w, h, 3, bezel, 1.4);
}

void ScreenGlass(cairo_t* cr, double x, double y, double w, double h, bool lit) {
  cairo_rectangle(cr, x, y, w, h);
  if (lit) {
    VerticalShade(cr, y, y + h, 0x1f4d5c, 0x0f2630);
  } else {
    SetRgb(cr, 0x2a3338);
  }
  cairo_fill(cr);
}

void Glint(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x + w * 0.15, y + h * 0.9);
  cairo_line_to(cr, x + w * 0.45, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.6, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.3, y + h * 0.9);
  cairo_close_path(cr);
  SetRgb(cr, 0xffffff, 0.22);
  cairo_fill(cr);
}

void Cable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, uint32_t colour,
           double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    // Both control points hang sag below their own end, so a level cable dips three quarters of
    // sag at its middle: sag 8 gives 6. The path is rebuilt in each pass because the stroke clears
    // it.
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, y0 + sag, x0 + (x1 - x0) * 0.75, y1 + sag, x1, y1);
    cairo_set_line_width(cr, pass == 0 ? width + 1.6 : width);
    SetRgb(cr, pass == 0 ? kInk : colour);
    cairo_stroke(cr);
  }
}

void Lamp(cairo_t* cr, double x, double y, double r, uint32_t lit, bool on) {
  if (on) {
    // The halo goes under the lamp and reaches 2.6 radii, 13 for r 5, so it needs that much room
    // inside the cell's clip.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.5, x, y, r * 2.6);
    cairo_pattern_add_color_stop_rgba(g, 0, ((lit >> 16) & 0xff) / 255.0,
                                      ((lit >> 8) & 0xff) / 255.0, (lit & 0xff) / 255.0, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, ((lit >> 16) & 0xff) / 255.0,
                                      ((lit >> 8) & 0xff) / 255.0, (lit & 0xff) / 255.0, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillAndOutline(cr, on ? lit : MixRgb(lit, 0x303030, 0.7), kInk, 1.0);
  cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.35, 0, 2 * M_PI);
  SetRgb(cr, 0xffffff, on ? 0.8 : 0.3);
  cairo_fill(cr);
}

void RedCross(cairo_t* cr, double x, double y, double r) {
  const double a = r * 0.36;
  // Both bars run in the same direction, so under cairo's default winding rule their overlap is
  // filled; an even-odd rule would leave a hole in the middle.
  cairo_rectangle(cr, x - a, y - r, 2 * a, 2 * r);
  cairo_rectangle(cr, x - r, y - a, 2 * r, 2 * a);
  SetRgb(cr, 0xe53935);
  cairo_fill(cr);
}

// Only adds the path; the caller sets the source and width and strokes it.
void HeartTrace(cairo_t* cr, double x0, double x1, double y, double a, double phase) {
  const double w = x1 - x0;
  const double beat = x0 + w * phase;
  cairo_move_to(cr, x0, y);
  // Segments left of the beat, the spike, and the flat line after it.
  auto spike = [&](double at) {
    cairo_line_to(cr, at - 5, y);
    cairo_line_to(cr, at - 3, y - a * 0.25);
    cairo_line_to(cr, at - 1.5, y);
    cairo_line_to(cr, at, y - a);
    cairo_line_to(cr, at + 1.6, y + a * 0.45);
    cairo_line_to(cr, at + 3.2, y);
    cairo_line_to(cr, at + 6, y - a * 0.2);
    cairo_line_to(cr, at + 8.5, y);
  };
  // Two beats a screen apart so the trace repeats as it scrolls.
  for (double at : {beat - w * 0.5, beat}) {
    if (at - 6 > x0 && at + 9 < x1) spike(at);
  }
  cairo_line_to(cr, x1, y);
}

void Crack(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x + w * 0.2, y);
  cairo_line_to(cr, x + w * 0.42, y + h * 0.35);
  cairo_line_to(cr, x + w * 0.3, y + h * 0.55);
  cairo_line_to(cr, x + w * 0.55, y + h);
  // The two branches start exactly at the corners of the main crack, so these shares must change
  // together with those above.
  cairo_move_to(cr, x + w * 0.42, y + h * 0.35);
  cairo_line_to(cr, x + w * 0.8, y + h * 0.25);
  cairo_move_to(cr, x + w * 0.3, y + h * 0.55);
  cairo_line_to(cr, x, y + h * 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  SetRgb(cr, 0x0b1418);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.9);
  SetRgb(cr, 0xeaf2f5, 0.9);
  cairo_stroke(cr);
}

// Painted from the floor up, so each part hides the joint of the one before. The back edge is
// fixed at y 30, so frontY must lie below it, and floorY more than 9 below frontY for the legs to
// have a height. With frontY 60 and floorY 90 the legs run from 67 to 88 and the feet from 87 to
// 90.
void ExamTable(cairo_t* cr, double cx, double frontY, double floorY, uint32_t pad) {
  FloorShadow(cr, cx, floorY - 2, 44, 6);
  for (double dx : {-26.0, 26.0}) {
    cairo_rectangle(cr, cx + dx - 2.5, frontY + 7, 5, floorY - frontY - 9);
    FillAndOutline(cr, kChrome, kInk, 1.0);
    RoundedRect(cr, cx + dx - 5, floorY - 3, 10, 3, 1.5);
    FillAndOutline(cr, kSteelDark, kInk, 0.8);
  }
  cairo_rectangle(cr, cx - 33, frontY, 66, 8);
  ShadedFill(cr, frontY, frontY + 8, MixRgb(pad, 0x000000, 0.22), 1.4);
  TopPath(cr, 30, cx - 25, cx + 25, frontY, cx - 33, cx + 33);
  ShadedFill(cr, 30, frontY, pad, 1.5);
  Box(cr, cx - 25, 14, 50, 22, 8, MixRgb(pad, 0xffffff, 0.15), 1.5);
  TopPath(cr, 20, cx - 12, cx + 12, frontY, cx - 15, cx + 15);
  SetRgb(cr, 0xffffff, 0.9);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0x9fb3bf);
  cairo_stroke(cr);
}

namespace {

// Three overlapping circles, each its own sub-path so no line joins them, filled by the winding
// rule so overlaps stay solid. They are painted into a group so that alpha fades the finished puff
// as one; fading each step would let the layers show through each other.
void Puff(cairo_t* cr, double x, double y, double r, double alpha) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - r * 0.7, y + r * 0.3, r * 0.7, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r * 0.75, y + r * 0.25, r * 0.65, 0, 2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_push_group(cr);
  SetRgb(cr, 0x7c8287);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.4);
  SetRgb(cr, 0x474d52);
  cairo_stroke(cr);
  cairo_arc(cr, x - r * 0.3, y - r * 0.35, r * 0.45, 0, 2 * M_PI);
  SetRgb(cr, 0xb4babf);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void Spark(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // Long and short points alternate, each followed by a notch at 0.2 r halfway to the next,
    // which makes a star of 16 corners. The 0.3 radians tilt it off the axes.
    const double a = i * M_PI / 4 + 0.3;
    const double rr = (i % 2) ? r * 0.45 : r;
    if (i == 0) {
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    } else {
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    const double b = a + M_PI / 8;
    cairo_line_to(cr, x + r * 0.2 * std::cos(b), y + r * 0.2 * std::sin(b));
  }
  cairo_close_path(cr);
  FillAndOutline(cr, 0xfff176, 0xf57c00, 1.0, CAIRO_LINE_JOIN_ROUND);
  cairo_arc(cr, x, y, r * 0.22, 0, 2 * M_PI);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
}

}  // namespace

void BrokenOverlay(cairo_t* cr, const BrokenSpots& s, int phase) {
  // Smoke rising in puffs that drift between the two phases.
  const double rise = phase == 0 ? 0.0 : 5.0;
  // Higher puffs are larger and fainter, and the second phase lifts them all by 5.
  Puff(cr, s.smokeX + 2, s.smokeY - 4 - rise, 5.5, 0.9);
  Puff(cr, s.smokeX - 4, s.smokeY - 15 - rise, 7.0, 0.75);
  Puff(cr, s.smokeX + 5, s.smokeY - 27 - rise, 8.0, phase == 0 ? 0.55 : 0.35);
  // Sparks flash on one phase, embers on the other.
  if (phase == 0) {
    Spark(cr, s.sparkX, s.sparkY, 7.5);
    Spark(cr, s.sparkX + 7, s.sparkY - 6, 3.5);
  } else {
    Spark(cr, s.sparkX - 4, s.sparkY + 3, 3.0);
    Spark(cr, s.sparkX + 5, s.sparkY - 2, 2.5);
  }
  // The warning light: a red dome on a small base, blinking.
  cairo_rectangle(cr, s.lampX - 4.5, s.lampY + 2, 9, 3.5);
  FillAndOutline(cr, 0x455a64, kInk, 1.0);
  cairo_new_path(cr);
  // With y pointing down, the arc from pi to 2 pi is the upper half, its flat side resting on the
  // base at lampY + 2.
  cairo_arc(cr, s.lampX, s.lampY + 2, 4.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  if (phase == 0) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(s.lampX, s.lampY, 2, s.lampX, s.lampY, 13);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.2, 0.15, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.2, 0.15, 0.0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, s.lampX, s.lampY, 13, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The halo used up the dome's path, and cairo_restore does not bring paths back, so the dome
    // is built again for the fill below.
    cairo_new_path(cr);
    cairo_arc(cr, s.lampX, s.lampY + 2, 4.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
  }
  FillAndOutline(cr, phase == 0 ? 0xff3b30 : 0x8c2a22, kInk, 1.0);
}

int CellCount(const MachineSheet& sheet) {
  return kFirstBusyCell + sheet.busyCells + sheet.overlayCells;
}

int RowCount(const MachineSheet& sheet) {
  // Rounds up so a part-filled last row counts: 6 working and 4 overlay cells make 14 cells, hence
  // 17 / 4 = 4 rows.
  return (CellCount(sheet) + kMachineColumns - 1) / kMachineColumns;
}

void DrawMachineSheet(cairo_t* cr, const MachineSheet& sheet) {
  const int cells = CellCount(sheet);
  for (int cell = 0; cell < cells; ++cell) {
    cairo_save(cr);
    cairo_translate(cr, (cell % kMachineColumns) * sheet.cellW,
                    (cell / kMachineColumns) * sheet.cellH);
    // Glow, smoke and halos reach past the machine's shape; the clip stops them from spilling into
    // neighbouring cells. It also clears the path, so each cell starts with none.
    cairo_rectangle(cr, 0, 0, sheet.cellW, sheet.cellH);
    cairo_clip(cr);
    Look look;
    if (cell == kHighlightCell) {
      Glowing(cr, [&](cairo_t* c) { sheet.machine(c, look); });
    } else if (cell == kBrokenCell || cell == kBrokenCell + 1) {
      look.broken = true;
      look.blink = cell - kBrokenCell;
      Greyed(cr, [&](cairo_t* c) { sheet.machine(c, look); });
      // Drawn outside Greyed so that smoke, sparks and the warning light keep their full colours.
      BrokenOverlay(cr, sheet.broken, look.blink);
    } else if (cell >= kFirstBusyCell + sheet.busyCells) {
      sheet.overlay(cr, cell - kFirstBusyCell - sheet.busyCells);
    } else {
      look.busy = cell >= kFirstBusyCell ? cell - kFirstBusyCell : -1;
      sheet.machine(cr, look);
    }
    cairo_restore(cr);
  }
}

void ForEachCell(cairo_t* cr, int cellW, int cellH, int columns, int count,
                 void (*draw)(cairo_t* cr, int cell)) {
  for (int cell = 0; cell < count; ++cell) {
    cairo_save(cr);
    // Cells run row by row: with 3 columns, cell 4 lands in column 1 of row 1. columns must not be
    // zero.
    cairo_translate(cr, (cell % columns) * cellW, (cell / columns) * cellH);
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    draw(cr, cell);
    cairo_restore(cr);
  }
}

}  // namespace art
