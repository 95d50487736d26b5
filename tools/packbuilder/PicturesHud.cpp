/*
 * Draws the sheets of the head-up display with cairo and lists them as Picture entries, each
 * pairing a path, a size and a format with a draw function. A sheet holds its states side by side
 * in equal cells, so a draw function either loops over the cells or places each by its offset.
 * Small shape helpers build the meter panel, while the other sheets draw straight from the size
 * they are given. Nothing is shared between sheets but constants; within one, later shapes cover
 * earlier ones, so the order of drawing matters.
 */
#include "PicturesHud.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"
#include "CairoText.h"

namespace {

constexpr int kMeterW = 256;
constexpr int kMeterH = 104;
// The tube of the meter, where the fill shows.
constexpr double kTubeX = 10, kTubeY = 22, kTubeW = 30, kTubeH = 78;

// The eyes start with a bare arc, so FillAndOutline must leave no path behind, or the face would
// be filled again in brown.
void Smiley(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffd94a, 0x9a6a10, 1.5);
  SetRgb(cr, 0x5a3a10);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.25, r * 0.13, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.35, cy - r * 0.25, r * 0.13, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  // Cairo's angles grow from the right towards the bottom, so 0.15 to 0.85 of pi runs along the
  // lower side and gives a smile, not a frown.
  cairo_arc(cr, cx, cy + r * 0.05, r * 0.5, 0.15 * M_PI, 0.85 * M_PI);
  cairo_stroke(cr);
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xf2c230, 0x9a7010, 1.8);
  cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1);
  SetRgb(cr, 0xc89a18);
  cairo_stroke(cr);
  cairo_new_path(cr);
  TextPath(cr, "$", cx, cy + r * 0.45, r * 1.2, true);
  SetRgb(cr, 0x8a5a08);
  cairo_fill(cr);
}

// A small patient in a hospital gown: head and shoulders.
void PatientIcon(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 11, cy + 13);
  cairo_curve_to(cr, cx - 11, cy + 1, cx - 6, cy - 1, cx, cy - 1);
  cairo_curve_to(cr, cx + 6, cy - 1, cx + 11, cy + 1, cx + 11, cy + 13);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x8fd3e8, 0x2f6f86, 1.4);
  cairo_arc(cr, cx, cy - 7, 6.5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xf3c9a2, 0x8a5a3a, 1.4);
  // A white cross on the gown.
  cairo_rectangle(cr, cx - 1.2, cy + 3, 2.4, 7);
  cairo_rectangle(cr, cx - 3.5, cy + 5.3, 7, 2.4);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
}

void ValueBox(cairo_t* cr, double x, double y, double w, double h, uint32_t trim) {
  RoundedRect(cr, x, y, w, h, 7);
  // The final true keeps the path, which the stroke below needs for the trim.
  FillLinear(cr, x, y, x, y + h, 0x3a4a7a, 0x222c52, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, trim);
  cairo_stroke(cr);
}

void DrawMeterPanel(cairo_t* cr, double ox, bool expert) {
  const uint32_t trim = expert ? 0xf2c230 : 0xb8c4e8;
  // Everything up to the restore is in cell coordinates. Without the restore the second panel's
  // shift of 256 would stay, and the fill, which adds 512 itself, would land at 768, just past the
  // sheet's right edge.
  cairo_save(cr);
  cairo_translate(cr, ox, 0);
  // The board behind everything.
  RoundedRect(cr, 2, 2, kMeterW - 4, kMeterH - 4, 14);
  FillLinear(cr, 0, 0, 0, kMeterH, 0xe8f3ff, 0xb9d2f0, true);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, expert ? 0xd9a21a : 0x5b79b8);
  cairo_stroke(cr);

  // The glass tube with its scale marks.
  RoundedRect(cr, kTubeX - 3, kTubeY - 3, kTubeW + 6, kTubeH + 6, 15);
  FillAndOutline(cr, 0x6a7590, expert ? 0xb07d0e : 0x3e4a6a, 2);
  RoundedRect(cr, kTubeX, kTubeY, kTubeW, kTubeH, 12);
  FillLinear(cr, kTubeX, 0, kTubeX + kTubeW, 0, 0xf6f8ff, 0xcfd7ea);
  for (int i = 1; i < 5; ++i) {
    // Four marks split the tube into fifths, at y 37.6, 53.2, 68.8 and 84.4. The even ones are
    // longer, 9 pixels against 5.
    const double y = kTubeY + kTubeH * i / 5.0;
    RoundLine(cr, kTubeX + kTubeW + 5, y, kTubeX + kTubeW + (i % 2 ? 10 : 14), y, 1.6, 0x3e4a6a);
  }
  // The face on the cap of the tube (a gold star once the objective is in).
  if (expert) {
    StarPath(cr, kTubeX + kTubeW / 2, 13, 12, 5.5, 5);
    FillAndOutline(cr, 0xffd030, 0x9a6a10, 1.5, CAIRO_LINE_JOIN_ROUND);
  } else {
    Smiley(cr, kTubeX + kTubeW / 2, 13, 10);
  }

  // Money: a coin and its box; the number stands right-aligned at x 244.
  Coin(cr, 74, 27, 13);
  ValueBox(cr, 92, 12, 158, 30, trim);
  // Treated and objective, a patient before them and a slash between.
  PatientIcon(cr, 74, 81);
  // The boxes span x 92 to 180 and 198 to 250. The slash runs from 193 to 185, in the middle of
  // the 18 pixel gap.
  ValueBox(cr, 92, 66, 88, 30, trim);
  ValueBox(cr, 198, 66, 52, 30, trim);
  RoundLine(cr, 193, 70, 185, 92, 3, 0x3e4a6a);
  cairo_restore(cr);
}

// Adds ox to each x instead of translating. The liquid is inset 3 pixels from the tube, so it
// covers x 13 to 37 and y 25 to 97 of its cell and lines up with the glass when both cells are
// laid at the same place.
void DrawMeterFill(cairo_t* cr, double ox) {
  RoundedRect(cr, ox + kTubeX + 3, kTubeY + 3, kTubeW - 6, kTubeH - 6, 9);
  FillLinear(cr, ox + kTubeX, 0, ox + kTubeX + kTubeW, 0, 0xff7aa8, 0xd8245e);
  // A highlight down the glass.
  RoundLine(cr, ox + kTubeX + 8, kTubeY + 8, ox + kTubeX + 8, kTubeY + kTubeH - 8, 3, 0xffc2d8);
}

void DrawMeter(cairo_t* cr, int, int) {
  DrawMeterPanel(cr, 0, false);
  DrawMeterPanel(cr, kMeterW, true);
  DrawMeterFill(cr, 2 * kMeterW);
}

// Cell 0 the hand pointing up from the cell's centre, cell 1 the face.
void DrawClock(cairo_t* cr, int, int height) {
  // Cells are square, so the height alone gives the centre and the second cell's offset; the sheet
  // must be twice as wide as high.
  const double c = height / 2.0;
  // Hand.
  cairo_move_to(cr, c - 4, c + 8);
  cairo_line_to(cr, c - 2.5, c - 32);
  cairo_line_to(cr, c, c - 38);
  cairo_line_to(cr, c + 2.5, c - 32);
  cairo_line_to(cr, c + 4, c + 8);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x2a2f45, 0x10131f, 1, CAIRO_LINE_JOIN_ROUND);
  cairo_arc(cr, c, c, 5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xd8245e, 0x7a1030, 1.2);

  // Face.
  const double fx = height + c;
  cairo_arc(cr, fx, c, c - 2, 0, 2 * M_PI);
  FillLinear(cr, fx, 0, fx, height, 0xff6b7a, 0xc41e3a, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x7a1020);
  cairo_stroke(cr);
  cairo_arc(cr, fx, c, c - 9, 0, 2 * M_PI);
  FillAndOutline(cr, 0xfffdf4, 0xb0a890, 1.5);
  for (int i = 0; i < 12; ++i) {
    // Angles run clockwise from twelve, hence sine for x and minus cosine for y. Every third mark
    // is longer and thicker: with c = 48, i = 3 goes from 28 to 35 pixels right of the centre.
    const double a = i * M_PI / 6;
    const double r0 = i % 3 ? c - 16 : c - 20;
    RoundLine(cr, fx + r0 * std::sin(a), c - r0 * std::cos(a), fx + (c - 13) * std::sin(a),
              c - (c - 13) * std::cos(a), i % 3 ? 1.6 : 3, 0x2a2f45);
  }
}

void DrawStars(cairo_t* cr, int, int height) {
  const double c = height / 2.0;
  StarPath(cr, c, c + 1, c - 2, (c - 2) * 0.45, 5);
  FillAndOutline(cr, 0x5a5f72, 0x2a2d3a, 1.5, CAIRO_LINE_JOIN_ROUND);
  StarPath(cr, height + c, c + 1, c - 2, (c - 2) * 0.45, 5);
  FillLinear(cr, 0, 0, 0, height, 0xfff08a, 0xf0a800, true);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, 0x9a6a10);
  cairo_stroke(cr);
}

// A round key with an arrow, pointing up or down; cell 1 lit.
void DrawArrowKey(cairo_t* cr, int width, int height, bool up) {
  const double cw = width / 2.0;
  for (int cell = 0; cell < 2; ++cell) {
    const double x = cell * cw;
    RoundedRect(cr, x + 4, 3, cw - 8, height - 6, 12);
    FillLinear(cr, 0, 3, 0, height - 3, cell ? 0x8ff0a0 : 0x5cc870, cell ? 0x2fa848 : 0x23803a,
               true);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, 0x145a24);
    cairo_stroke(cr);
    // d mirrors the arrow vertically. At height 44 the up arrow has its tip at y 10, the base of
    // its head at 26 and its tail at 34.
    const double cx = x + cw / 2, cy = height / 2.0, d = up ? -1 : 1;
    cairo_move_to(cr, cx, cy + d * 12);
    cairo_line_to(cr, cx + 14, cy - d * 4);
    cairo_line_to(cr, cx + 5, cy - d * 4);
    cairo_line_to(cr, cx + 5, cy - d * 12);
    cairo_line_to(cr, cx - 5, cy - d * 12);
    cairo_line_to(cr, cx - 5, cy - d * 4);
    cairo_line_to(cr, cx - 14, cy - d * 4);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xffffff, 0x145a24, 1.5, CAIRO_LINE_JOIN_ROUND);
  }
}

// A draw function takes only the context and the size, so the direction is bound here.
void DrawUpKey(cairo_t* cr, int width, int height) { DrawArrowKey(cr, width, height, true); }
void DrawDownKey(cairo_t* cr, int width, int height) { DrawArrowKey(cr, width, height, false); }

// The plaque between the keys: the keys cover its top and bottom quarters,
// its middle half is a lift's floor window.
void DrawFloorPlaque(cairo_t* cr, int width, int height) {
  const double cw = width / 2.0;
  for (int cell = 0; cell < 2; ++cell) {
    const double x = cell * cw;
    RoundedRect(cr, x + 2, height * 0.2, cw - 4, height * 0.6, 10);
    FillLinear(cr, 0, height * 0.2, 0, height * 0.8, 0xd8dde8, 0x8a93a8, true);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, 0x3a4050);
    cairo_stroke(cr);
    // At height 96 the window spans y 25.9 to 70.1, just inside the middle half, 24 to 72.
    RoundedRect(cr, x + 10, height * 0.27, cw - 20, height * 0.46, 6);
    SetRgb(cr, cell ? 0x3a2410 : 0x1a1410);
    cairo_fill(cr);
  }
}

void DrawFloorNumbers(cairo_t* cr, int width, int height) {
  const double cw = width / 2.0, ch = height / 2.0;
  const char* digits[4] = {"0", "1", "2", "3"};
  for (int n = 0; n < 4; ++n) {
    // The integer division n / 2 picks the row. In the 80 x 80 sheet, digit 3 is centred on x 60
    // with its baseline at y 72.
    const double cx = (n % 2) * cw + cw / 2, base = (n / 2) * ch + ch * 0.8;
    TextPath(cr, digits[n], cx, base, ch * 0.85, true);
    SetRgb(cr, 0xffb020);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, 0xffe7a0);
    cairo_stroke(cr);
  }
}

void DrawInfinity(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0, cy = height / 2.0, a = width * 0.36, b = height * 0.32;
  cairo_move_to(cr, cx, cy);
  for (int i = 1; i <= 96; ++i) {
    const double t = 2 * M_PI * i / 96;
    const double d = 1 + std::sin(t) * std::sin(t);
    cairo_line_to(cr, cx + a * std::cos(t) / d, cy + 2 * b * std::sin(t) * std::cos(t) / d);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 7);
  SetRgb(cr, 0x222c52);
  // The path is kept for the narrower gold stroke, which leaves 1.5 pixels of the dark one showing
  // on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0xffd030);
  cairo_stroke(cr);
}

// An alert ring, open in the middle for the patient's head; cell 1 glowing.
void DrawDoughnut(cairo_t* cr, int width, int height) {
  const double cw = width / 2.0, r = height / 2.0;
  for (int cell = 0; cell < 2; ++cell) {
    const double cx = cell * cw + cw / 2;
    if (cell) {
      // The glow fades from radius 19.2 to 32 at height 64. Gradients pad by default, which would
      // flood the inner disc with the first colour, so the extend mode set below matters.
      cairo_pattern_t* glow = cairo_pattern_create_radial(cx, r, r * 0.6, cx, r, r);
      cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.2, 0.2, 0.8);
      cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.2, 0.2, 0);
      // Round the ring only: the middle stays open for the patient.
      cairo_pattern_set_extend(glow, CAIRO_EXTEND_NONE);
      cairo_arc(cr, cx, r, r, 0, 2 * M_PI);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      // The context holds its own reference until its source is replaced; this drops the one from
      // the creation.
      cairo_pattern_destroy(glow);
    }
    // Both circles run the same way, so the winding rule would fill the hole. The new sub-path
    // keeps a line from joining them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, r, r - 5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, r, r - 14, 0, 2 * M_PI);
    FillLinear(cr, 0, 0, 0, height, cell ? 0xff5a5a : 0xf4d0d0, cell ? 0xc81020 : 0xc89090, true);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, cell ? 0x700810 : 0x805050);
    cairo_stroke(cr);
    // The bars of the cross overlap, and under the even-odd rule their shared square would stay
    // empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A small cross at the top of the ring.
    cairo_rectangle(cr, cx - 2, 6, 4, 11);
    cairo_rectangle(cr, cx - 5.5, 9.5, 11, 4);
    SetRgb(cr, 0xffffff);
    cairo_fill(cr);
  }
}

}  // namespace

// Sizes are those of whole sheets, not cells. A change to the number of cells must be made both
// here and in the draw function.
std::vector<Picture> HudPictures() {
  return {
      {"Media/Textures/Interfaces/interface_meeterEN.dds", 3 * kMeterW, kMeterH,
       DdsFormat::A8R8G8B8, DrawMeter},
      {"Media/Textures/Interfaces/interface_relogio.dds", 192, 96, DdsFormat::A8R8G8B8, DrawClock},
      {"Media/Textures/Interfaces/interface_stars.dds", 56, 28, DdsFormat::A8R8G8B8, DrawStars},
      {"Media/Textures/Interfaces/floorbuttonup.dds", 112, 44, DdsFormat::A8R8G8B8, DrawUpKey},
      {"Media/Textures/Interfaces/floorbuttondown.dds", 112, 44, DdsFormat::A8R8G8B8, DrawDownKey},
      {"Media/Textures/Interfaces/floorbutton.dds", 128, 96, DdsFormat::A8R8G8B8, DrawFloorPlaque},
      {"Media/Textures/Interfaces/floornumbers.dds", 80, 80, DdsFormat::A8R8G8B8, DrawFloorNumbers},
      {"Media/Textures/Interfaces/Infinite.dds", 48, 24, DdsFormat::A8R8G8B8, DrawInfinity},
      {"Media/Textures/gui/doughnut.dds", 128, 64, DdsFormat::A8R8G8B8, DrawDoughnut},
  };
}
