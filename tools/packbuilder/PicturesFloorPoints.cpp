/*
 * Draws sprite sheets for a floor's fixtures in cairo and hands them out as a list of path, sheet
 * size, pixel format and painter. A sheet with several states is one row of equal cells, and its
 * painter loops over the cells with the state as index, deriving opening width, colours or offsets
 * from it. Painting runs from back to front, so the order of the shapes decides what hides what.
 * Nothing clips a cell, so shapes must stay inside their own width or they mark the neighbour. The
 * painters ignore their two integer arguments and work from the size constants in the header.
 */
#include "PicturesFloorPoints.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kAluminium = 0xc9d1d8;
constexpr uint32_t kSteel = 0xaab4bd;

// Both bars go into one path and overlap in the middle, which cairo's default winding rule fills
// solid; under the even-odd rule the centre would be a hole. With r = 6 the bars are 12 long and
// 4.08 thick.
void Cross(cairo_t* cr, double x, double y, double r, uint32_t colour) {
  const double a = r * 0.34;
  cairo_rectangle(cr, x - a, y - r, 2 * a, 2 * r);
  cairo_rectangle(cr, x - r, y - a, 2 * r, 2 * a);
  SetRgb(cr, colour);
  cairo_fill(cr);
}

// A vertical gradient between two colours over [y0, y1], as the source.
void VerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  AddColourStop(g, 0, top);
  AddColourStop(g, 1, bottom);
  cairo_set_source(cr, g);
  // The context holds its own reference to the source, so the local one can be dropped here,
  // before the fill that uses the gradient.
  cairo_pattern_destroy(g);
}

// --- Glass door ----------------------------------------------------------------

void GlassLeaf(cairo_t* cr, double x, double y, double w, double h) {
  // Too narrow for an outline and glint, so such a leaf is left out. At the current sizes the
  // narrowest is 7.38 wide and is drawn.
  if (w <= 1) return;
  cairo_rectangle(cr, x, y, w, h);
  SetRgb(cr, 0xbfe3f5, 0.42);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, 0x8e9aa5);
  cairo_stroke(cr);
  // A glint across the glass and the safety dots at eye height.
  cairo_move_to(cr, x + w * 0.2, y + 12);
  cairo_line_to(cr, x + w * 0.55, y + 6);
  cairo_line_to(cr, x + w * 0.75, y + 6);
  cairo_line_to(cr, x + w * 0.35, y + 14);
  cairo_close_path(cr);
  SetRgb(cr, 0xffffff, 0.55);
  cairo_fill(cr);
  // The arcs collect in one path, where cairo joins them with straight lines at the dots' shared
  // height. Those lines enclose no area, so the single fill leaves separate dots. A 41 wide leaf
  // gets six, at 5 to 35; a 7.38 wide one gets none, as 5 is already past 4.38.
  for (double dx = 5; dx < w - 3; dx += 6) {
    cairo_arc(cr, x + dx, y + h * 0.45, 1.3, 0, 2 * M_PI);
  }
  SetRgb(cr, 0xffffff, 0.9);
  cairo_fill(cr);
}

void DrawGlassDoor(cairo_t* cr, int, int) {
  for (int f = 0; f < 4; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * kGlassDoorW, 0);
    const double w = kGlassDoorW, h = kGlassDoorH;
    const double open = (3 - f) / 3.0;
    const double left = 15, right = w - 15, top = 24, bottom = h - 2;
    const double leaf = (right - left) / 2;
    // At least 18% of a leaf stays in view. With leaf = 41 the four cells show about 7.4, 18.6,
    // 29.8 and 41, and at 41 the two leaves meet at x = 56, the middle of the cell.
    const double visible = leaf * (1.0 - 0.82 * open);
    // The leaves slide out behind the posts.
    GlassLeaf(cr, left, top, visible, bottom - top);
    GlassLeaf(cr, right - visible, top, visible, bottom - top);
    // Posts, threshold and the header with its sign.
    cairo_rectangle(cr, 4, top - 2, 11, h - top);
    cairo_rectangle(cr, w - 15, top - 2, 11, h - top);
    FillAndOutline(cr, kAluminium, kInk, 1.6);
    cairo_rectangle(cr, 10, h - 4, w - 20, 3);
    FillAndOutline(cr, 0x9aa5ae, kInk, 1.0);
    // Painted after the leaves and posts because it reaches down to y = 26 and covers their top
    // edges, which start at 24 and 22.
    cairo_rectangle(cr, 2, 4, w - 4, top - 2);
    FillAndOutline(cr, kAluminium, kInk, 1.8);
    RoundedRect(cr, w / 2 - 14, 6, 28, 16, 3);
    FillAndOutline(cr, 0xffffff, kInk, 1.3);
    Cross(cr, w / 2, 14, 6, 0xe53935);
    // The door's sensor, lit while it moves.
    cairo_rectangle(cr, w - 28, 18, 10, 4);
    // Cells 1 and 2 are the half-way positions; 0 and 3 are the door at rest.
    SetRgb(cr, (f == 1 || f == 2) ? 0xffca28 : 0x5d6b75);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// --- Elevator --------------------------------------------------------------

void DrawElevator(cairo_t* cr, int, int) {
  for (int f = 0; f < 4; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * kElevatorW, 0);
    const double w = kElevatorW, h = kElevatorH;
    const double l = 16, r = w - 16, top = 28, bottom = h - 2;
    const double open = (3 - f) / 3.0;
    // The cabin: warm light, panelled walls, a handrail.
    cairo_rectangle(cr, l, top, r - l, bottom - top);
    VerticalGradient(cr, top, bottom, 0xfff1c9, 0xd9b77a);
    cairo_fill(cr);
    for (double x = l + 12; x < r - 4; x += 18) {
      cairo_move_to(cr, x, top + 4);
      cairo_line_to(cr, x, bottom - 18);
    }
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, 0xc49a5c);
    cairo_stroke(cr);
    cairo_rectangle(cr, l + 4, top + 52, r - l - 8, 4);
    FillAndOutline(cr, 0xd7dde2, 0x6d7880, 1.0);
    cairo_rectangle(cr, l, bottom - 16, r - l, 16);
    SetRgb(cr, 0x8d7b68);
    cairo_fill(cr);
    // The doors, brushed steel, meeting in the middle.
    const double leaf = (r - l) / 2;
    // With leaf = 36 the cells show about 1.8, 13.2, 24.6 and 36 of each door. The 5% left in the
    // open cell is a thin steel edge beside the frame.
    const double visible = leaf * (1.0 - 0.95 * open);
    for (int side = 0; side < 2; ++side) {
      const double x = side == 0 ? l : r - visible;
      if (visible < 1) continue;
      cairo_rectangle(cr, x, top, visible, bottom - top);
      // The shading spans just the visible strip, so the bright band stays in the middle of a door
      // however far it has slid.
      cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + visible, 0);
      AddColourStop(g, 0, 0xc3ccd4);
      AddColourStop(g, 0.5, 0xe6ebef);
      AddColourStop(g, 1, 0xb4bec7);
      cairo_set_source(cr, g);
      cairo_pattern_destroy(g);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.4);
      SetRgb(cr, 0x5f6b75);
      cairo_stroke(cr);
    }
    // Frame, sill and the floor light with its arrows above.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 4, 14, w - 8, h - 14);
    cairo_rectangle(cr, l, top, r - l, bottom - top + 2);
    FillAndOutline(cr, kSteel, kInk, 1.8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, w / 2 - 20, 1, 40, 13, 3);
    FillAndOutline(cr, 0x263238, kInk, 1.4);
    cairo_move_to(cr, w / 2 - 10, 11);
    cairo_line_to(cr, w / 2 - 6, 4);
    cairo_line_to(cr, w / 2 - 2, 11);
    cairo_close_path(cr);
    cairo_move_to(cr, w / 2 + 2, 4);
    cairo_line_to(cr, w / 2 + 10, 4);
    cairo_line_to(cr, w / 2 + 6, 11);
    cairo_close_path(cr);
    // The up and down arrows share one path and so one colour: lit in the three cells where the
    // door is at least partly open, dim when it is shut. The call buttons below follow the same
    // test.
    SetRgb(cr, f < 3 ? 0xffb300 : 0x6d5a2a);
    cairo_fill(cr);
    // Call buttons on the right post.
    RoundedRect(cr, r + 2, 64, 10, 22, 2);
    FillAndOutline(cr, 0x8d99a3, kInk, 1.0);
    cairo_arc(cr, r + 7, 70, 2.6, 0, 2 * M_PI);
    cairo_arc(cr, r + 7, 80, 2.6, 0, 2 * M_PI);
    SetRgb(cr, f < 3 ? 0xfff176 : 0xeceff1);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// --- Waiting chairs ------------------------------------------------------------

void DrawChairs(cairo_t* cr, int, int) {
  for (int f = 0; f < 2; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * kChairsW, 0);
    const double w = kChairsW;
    const bool lit = f == 1;
    const uint32_t seat = lit ? 0x6fd3e8 : 0x2f8fb5;
    const uint32_t seatDark = lit ? 0x3aa6c2 : 0x1f6a88;
    if (lit) {
      // The 4 wide stroke runs 2 inside the edge, so it just fills the cell's border, from 0 to
      // 184 across. Painted first, it stays behind the chairs.
      RoundedRect(cr, 2, 2, w - 4, kChairsH - 4, 12);
      cairo_set_line_width(cr, 4);
      SetRgb(cr, 0xfff59d, 0.9);
      cairo_stroke(cr);
    }
    // Legs and the beam that holds the seats.
    for (double x : {14.0, w / 2, w - 14}) {
      cairo_move_to(cr, x - 8, 76);
      cairo_line_to(cr, x, 54);
      cairo_line_to(cr, x + 8, 76);
    }
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0x59646e);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 50, w - 12, 6, 3);
    FillAndOutline(cr, 0x7b8791, kInk, 1.2);
    for (int s = 0; s < kChairSeats; ++s) {
      // Centres the row on the cell: for four seats 46 apart the centres are 23, 69, 115 and 161.
      // Four times 46 is the full 184, so a change to the count or spacing needs a matching
      // kChairsW.
      const double cx = w / 2 + (s - (kChairSeats - 1) / 2.0) * kChairSpacing;
      // Backrest, then the seat seen from above its front edge.
      RoundedRect(cr, cx - 19, 8, 38, 32, 9);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 40);
      AddColourStop(g, 0, seat);
      AddColourStop(g, 1, seatDark);
      cairo_set_source(cr, g);
      cairo_pattern_destroy(g);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.8);
      SetRgb(cr, kInk);
      cairo_stroke(cr);
      RoundedRect(cr, cx - 13, 13, 26, 6, 3);
      SetRgb(cr, 0xffffff, 0.35);
      cairo_fill(cr);
      // The seat starts at y = 38, above the backrest's lower edge at 40, and is painted later so
      // that it overlaps it.
      cairo_move_to(cr, cx - 20, 38);
      cairo_line_to(cr, cx + 20, 38);
      cairo_curve_to(cr, cx + 22, 44, cx + 21, 50, cx + 18, 52);
      cairo_line_to(cr, cx - 18, 52);
      cairo_curve_to(cr, cx - 21, 50, cx - 22, 44, cx - 20, 38);
      cairo_close_path(cr);
      FillAndOutline(cr, seat, kInk, 1.8, CAIRO_LINE_JOIN_ROUND);
    }
    cairo_restore(cr);
  }
}

// --- Laundry cart ------------------------------------------------------------

void DrawLaundry(cairo_t* cr, int, int) {
  // Only part of the cart follows these sizes: the bag's folds and the sheet use fixed
  // coordinates, so a new width or height means redrawing them too.
  const double w = kLaundryW, h = kLaundryH;
  // Wheels and the steel frame.
  for (double x : {12.0, w - 12}) {
    cairo_arc(cr, x, h - 6, 5, 0, 2 * M_PI);
    FillAndOutline(cr, 0x37474f, kInk, 1.2);
  }
  cairo_rectangle(cr, 6, h - 16, w - 12, 4);
  FillAndOutline(cr, kSteel, kInk, 1.2);
  cairo_move_to(cr, 8, h - 14);
  cairo_line_to(cr, 6, 20);
  cairo_move_to(cr, w - 8, h - 14);
  cairo_line_to(cr, w - 6, 20);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x78909c);
  cairo_stroke(cr);
  // The cloth bag, hung from the rim, bulging with sheets.
  cairo_move_to(cr, 7, 22);
  cairo_line_to(cr, w - 7, 22);
  cairo_curve_to(cr, w - 4, 40, w - 6, 56, w - 12, h - 17);
  cairo_line_to(cr, 12, h - 17);
  cairo_curve_to(cr, 6, 56, 4, 40, 7, 22);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x9fc5e8, kInk, 1.8, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 20, 30);
  cairo_curve_to(cr, 18, 44, 20, 52, 22, 58);
  cairo_move_to(cr, 42, 30);
  cairo_curve_to(cr, 46, 42, 44, 52, 42, 58);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0x6f9cc4);
  cairo_stroke(cr);
  // A sheet on top, folded over the rim, and the rim itself.
  cairo_move_to(cr, 10, 22);
  cairo_curve_to(cr, 14, 8, 30, 6, 36, 12);
  cairo_curve_to(cr, 44, 4, 56, 10, 56, 22);
  cairo_curve_to(cr, 52, 30, 46, 34, 40, 28);
  cairo_curve_to(cr, 30, 34, 18, 32, 10, 22);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf7f7f2, kInk, 1.4, CAIRO_LINE_JOIN_ROUND);
  cairo_arc(cr, 28, 17, 2.5, 0, 2 * M_PI);
  SetRgb(cr, 0xc8b98a, 0.8);
  cairo_fill(cr);
  // The rim comes last, from y = 19 to 24, and covers the bag's top edge at 22 as well as the band
  // where the sheet folds over.
  RoundedRect(cr, 4, 19, w - 8, 5, 2.5);
  FillAndOutline(cr, kSteel, kInk, 1.2);
}

// --- Elevator buttons ----------------------------------------------------------

void DrawLiftButtons(cairo_t* cr, int, int) {
  for (int f = 0; f < 3; ++f) {
    // The cell offset is part of the centre, giving 22, 66 and 110, so no translate or save is
    // needed here.
    const double cx = f * kLiftButtonW + kLiftButtonW / 2.0, cy = kLiftButtonH / 2.0;
    // The pressed cap and its highlight sink 1.5 while the base ring stays put. The cap then spans
    // y = 7 to 36, still inside the ring's 3 to 39.
    const double press = f == 2 ? 1.5 : 0.0;
    cairo_arc(cr, cx, cy + 1, 18, 0, 2 * M_PI);
    FillAndOutline(cr, 0x78909c, kInk, 1.8);
    cairo_arc(cr, cx, cy + press, 14.5, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 4, cy - 5 + press, 2, cx, cy + press, 15);
    AddColourStop(g, 0, f == 1 ? 0xfffde7 : 0xf5f7f8);
    AddColourStop(g, 1, f == 1 ? 0xffd54f : (f == 2 ? 0xb0bec5 : 0xcfd8dc));
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    if (f == 1) {
      cairo_arc(cr, cx, cy, 17, 0, 2 * M_PI);
      cairo_set_line_width(cr, 2.5);
      SetRgb(cr, 0xffeb3b, 0.8);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

// Each width is the cell count times the cell width, and the count must equal the loop limit in
// the painter: 4 * 112 gives a door sheet 448 wide.
std::vector<Picture> FloorPointPictures() {
  return {
      {"Media/Textures/ap_glassdoor.dds", 4 * kGlassDoorW, kGlassDoorH, DdsFormat::A8R8G8B8,
       DrawGlassDoor},
      {"Media/Textures/ap_elevator.dds", 4 * kElevatorW, kElevatorH, DdsFormat::A8R8G8B8,
       DrawElevator},
      {"Media/Textures/ap_chair.dds", 2 * kChairsW, kChairsH, DdsFormat::A8R8G8B8, DrawChairs},
      {"Media/Textures/ap_laundry.dds", kLaundryW, kLaundryH, DdsFormat::A8R8G8B8, DrawLaundry},
      {"Media/Textures/gui/elevator_buttons.dds", 3 * kLiftButtonW, kLiftButtonH,
       DdsFormat::A8R8G8B8, DrawLiftButtons},
  };
}
