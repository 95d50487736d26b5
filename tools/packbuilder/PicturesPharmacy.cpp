/*
 * Paints the pharmacy's sheets: counters, shelves, wall boards, signs and the pharmacist.
 * PharmacyPictures pairs an output path and size with a drawing function, which ignores its two
 * int arguments and measures from the header's constants, so a size in that table and the grid in
 * its function must change together. Sheets with several cells move the origin to a cell, draw one
 * frame there and restore. The hospital number is a template argument because the drawing
 * functions have no parameter for it. Depth comes from paint order alone: later shapes cover
 * earlier ones.
 */
#include "PicturesPharmacy.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "CairoDrawing.h"
#include "HospitalStyles.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kPharmacyGreen = 0x2e9e4f;
constexpr uint32_t kSkin = 0xf0c09a;

// Colours of the medicine boxes and bottles, in turn.
constexpr uint32_t kBoxColours[] = {0xe53935, 0x1e88e5, 0xfdd835, 0xffffff, 0x43a047,
                                    0x8e24aa, 0xfb8c00, 0x90caf9, 0xf48fb1};

// A green pharmacy cross of arm length r centred at (x, y), white edged.
void GreenCross(cairo_t* cr, double x, double y, double r) {
  // Half the thickness of an arm; all twelve corners come from r and a. With r = 10, a is 3.6, so
  // the arms are 7.2 thick and the cross is 20 across.
  const double a = r * 0.36;
  cairo_move_to(cr, x - a, y - r);
  cairo_line_to(cr, x + a, y - r);
  cairo_line_to(cr, x + a, y - a);
  cairo_line_to(cr, x + r, y - a);
  cairo_line_to(cr, x + r, y + a);
  cairo_line_to(cr, x + a, y + a);
  cairo_line_to(cr, x + a, y + r);
  cairo_line_to(cr, x - a, y + r);
  cairo_line_to(cr, x - a, y + a);
  cairo_line_to(cr, x - r, y + a);
  cairo_line_to(cr, x - r, y - a);
  cairo_line_to(cr, x - a, y - a);
  cairo_close_path(cr);
  FillAndOutline(cr, kPharmacyGreen, 0x14532b, 1.2);
}

// A capsule lying at (x, y), half in each colour.
void Capsule(cairo_t* cr, double x, double y, double len, double r, uint32_t a, uint32_t b) {
  // Needs len to be at least 2 * r, or the round ends cross the seam at x. With len 30 and r 6 the
  // arc centres lie 9 either side of x and the capsule runs from x - 15 to x + 15. The new path
  // matters because cairo_arc draws a line from a current point left over by the caller.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x - len / 2 + r, y, r, M_PI / 2, 3 * M_PI / 2);
  cairo_line_to(cr, x, y - r);
  cairo_line_to(cr, x, y + r);
  cairo_close_path(cr);
  FillAndOutline(cr, a, kInk, 1.0);
  // Angles grow clockwise on screen, as y points down: this arc goes from the top over the right
  // end to the bottom, and the two lines close it along the seam.
  cairo_arc(cr, x + len / 2 - r, y, r, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x, y - r);
  cairo_close_path(cr);
  FillAndOutline(cr, b, kInk, 1.0);
  cairo_restore(cr);
}

// --- The counter ------------------------------------------------------------

struct CounterLook {
  uint32_t top;
  uint32_t front;
  uint32_t drawer;
  uint32_t kick;
  double inset;  // the smaller counters stand narrower in their cell
};

// One drawer of the front, open by share (0 shut, 1 fully out): its inside
// shows above a front that comes towards the viewer.
void Drawer(cairo_t* cr, double x, double y, double w, double h, double open,
            const CounterLook& look, int seed) {
  // An open drawer paints its inside first, then moves its front down by depth and widens it by 2
  // * open on each side. At open = 0.5 the inside is 6 deep, the boxes are 7 high, and the front
  // is 1 further left and 2 wider. A shut drawer keeps the rectangle it was given.
  if (open > 0.0) {
    const double depth = 12.0 * open;
    cairo_rectangle(cr, x + 1, y, w - 2, depth + 2);
    FillAndOutline(cr, 0x6d4c41, kInk, 1.0);
    // Boxes standing in the drawer.
    for (int i = 0; i < 4; ++i) {
      // Four equal slots between margins of 5, each box 2 narrower than its slot. The boxes stand
      // on the lower edge of the inside, whose last 2 units the front covers afterwards.
      const double bw = (w - 10) / 4.0;
      const double bh = 4 + 6 * open;
      cairo_rectangle(cr, x + 5 + i * bw, y + depth + 2 - bh, bw - 2, bh);
      FillAndOutline(cr, kBoxColours[(seed + i) % 9], kInk, 0.8);
    }
    y += depth;
    x -= 2 * open;
    w += 4 * open;
  }
  RoundedRect(cr, x, y, w, h, 2);
  FillAndOutline(cr, look.drawer, kInk, 1.2);
  RoundedRect(cr, x + w / 2 - 8, y + h / 2 - 1.8, 16, 3.6, 1.8);
  FillAndOutline(cr, 0xb0bec5, kInk, 0.8);
}

// Draws one cell at the origin. The counter reaches from 2 to 150 without an inset and from 16 to
// 136 with an inset of 14; everything else is placed from these two edges.
void DrawCounterFrame(cairo_t* cr, const CounterLook& look, const double open[3]) {
  const double w = kCounterW, h = kCounterH;
  const double l = 2 + look.inset, r = w - 2 - look.inset;
  // Front: cabinet below, kick plate, then the drawers.
  cairo_rectangle(cr, l, 28, r - l, h - 32);
  FillAndOutline(cr, look.front, kInk, 1.6);
  cairo_rectangle(cr, l, h - 10, r - l, 6);
  FillAndOutline(cr, look.kick, kInk, 1.2);
  // Two cabinet doors behind where the sign hangs.
  const double mid = (l + r) / 2;
  // The doors span y 56 to 84 and end above the kick plate at 86. Shut drawers end at 50, while
  // one fully out reaches 62 and hides the upper part of a door.
  cairo_rectangle(cr, l + 6, 56, mid - l - 8, h - 68);
  cairo_rectangle(cr, mid + 2, 56, r - mid - 8, h - 68);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, MixRgb(look.front, kInk, 0.35));
  cairo_stroke(cr);
  // The top, seen from above, where the shelf items lie.
  cairo_move_to(cr, l + 2, 2);
  // The slab ends at 29, one below the cabinet's upper edge at 28, and its lower corners stick out
  // by 1, so it covers the joint like a lid.
  cairo_line_to(cr, r - 2, 2);
  cairo_line_to(cr, r + 1, 29);
  cairo_line_to(cr, l - 1, 29);
  cairo_close_path(cr);
  FillAndOutline(cr, look.top, kInk, 1.6);
  cairo_move_to(cr, l + 4, 6);
  cairo_line_to(cr, r - 4, 6);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, MixRgb(look.top, 0xffffff, 0.6));
  cairo_stroke(cr);
  // Drawers, the open ones last so that they come in front.
  const double dw = (r - l - 12) / 3.0;
  // The drawer width leaves 4 at both ends and 2 between neighbours: (148 - 12) / 3 = 45.33 on the
  // wide counter, 36 on the inset one.
  int order[3] = {0, 1, 2};
  for (int pass = 0; pass < 2; ++pass) {
    for (int i : order) {
      // Pass 0 takes the shut drawers and pass 1 the open ones. An open front grows into the gaps,
      // so a shut neighbour painted later would cut into it.
      if ((open[i] > 0.0) != (pass == 1)) continue;
      // The colour seed depends on the drawer alone, so its boxes keep their colours from cell to
      // cell.
      Drawer(cr, l + 4 + i * (dw + 2), 33, dw, 17, open[i], look, i * 3);
    }
  }
}

// The value -1 is used as well: the plain colours with the narrow inset.
template <int Hospital>  // 0: the plain ground-floor counter; 1-7 the upper ones
void DrawCounter(cairo_t* cr, int, int) {
  CounterLook look{0xefe6d2, 0xf3f6f8, 0xe2e8ee, 0x6b7785, 0.0};
  if constexpr (Hospital < 0) look.inset = 14;  // the plain upper counter
  // This has to be decided at compile time: the branch is dropped for 0 and -1, which would
  // otherwise index the styles below their start.
  if constexpr (Hospital > 0) {
    const HospitalStyle& s = kHospitalStyles[Hospital - 1];
    look = {MixRgb(s.accent, 0xffffff, 0.75), MixRgb(s.accent, 0xffffff, 0.55),
            MixRgb(s.accent, 0xffffff, 0.35), s.accentDark, 14};
  }
  // Which drawers are out in each cell: a search runs left to right.
  static const double kOpen[8][3] = {{0, 0, 0}, {0.5, 0, 0},   {1, 0, 0}, {0.3, 0.6, 0},
                                     {0, 1, 0}, {0, 0.3, 0.6}, {0, 0, 1}, {0, 0, 0.4}};
  // In cells 3 and 5 one drawer is nearly shut while the next is already coming out, which links
  // the steps of the search. Cell 5 is column 1, row 1, so its origin is (152, 96); the clip keeps
  // its strokes out of the neighbouring cells.
  for (int f = 0; f < 8; ++f) {
    cairo_save(cr);
    cairo_translate(cr, (f % 4) * kCounterW, (f / 4) * kCounterH);
    cairo_rectangle(cr, 0, 0, kCounterW, kCounterH);
    cairo_clip(cr);
    // Only the ground-floor counter moves its drawers. The others repeat the shut state in all
    // eight cells, so that they fit the same grid.
    DrawCounterFrame(cr, look, Hospital == 0 ? kOpen[f] : kOpen[0]);
    cairo_restore(cr);
  }
}

// --- Shelves, board, sign -----------------------------------------------------

}  // namespace

// Draws one cabinet at the current origin without a clip; the caller chooses the place, as
// DrawShelves does for its two cells.
void DrawPharmacyShelves(cairo_t* cr, bool stocked) {
  {
    const int f = stocked ? 1 : 0;
    cairo_save(cr);
    const double w = kShelvesW, h = kShelvesH;
    // The cabinet: sides, back and three boards.
    cairo_rectangle(cr, 3, 4, w - 6, h - 6);
    FillAndOutline(cr, 0xb07a4f, kInk, 1.8);
    cairo_rectangle(cr, 9, 8, w - 18, h - 12);
    SetRgb(cr, 0xe9dcc8);
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row) {
      // The boards lie at y 34, 64 and 94. Items stand on base and grow upwards from it.
      const double base = 34 + row * 30;
      // Boxes and bottles on the board: stocked, or a few left.
      int k = row * 5;
      // Kind, size and colour follow from the counter k, so each run gives the same picture. On
      // the top board a 12 wide box starts at 12, a 9 wide bottle at 27 and an 18 wide box at 39.
      for (double x = 12; x < w - 16; k++) {
        const bool bottle = (k % 4) == 1;
        const double bw = bottle ? 9 : 12 + (k % 3) * 3;
        const double bh = bottle ? 20 : 14 + (k % 4) * 2;
        // The bare state keeps the items whose k divides by 5. As k starts at 0, 5 and 10, the
        // first item of each board stays.
        const bool present = f == 1 || (k % 5) == 0;
        if (present) {
          if (bottle) {
            RoundedRect(cr, x, base - bh, bw, bh, 3);
            FillAndOutline(cr, kBoxColours[(k + 3) % 9], kInk, 1.0);
            cairo_rectangle(cr, x + 2, base - bh - 3, bw - 4, 4);
            FillAndOutline(cr, 0xffffff, kInk, 0.8);
          } else {
            cairo_rectangle(cr, x, base - bh, bw, bh);
            FillAndOutline(cr, kBoxColours[k % 9], kInk, 1.0);
            cairo_rectangle(cr, x + 2, base - bh + 4, bw - 4, 3);
            SetRgb(cr, 0xffffff, 0.8);
            cairo_fill(cr);
          }
        }
        // Moves on even for an item left out, so the remaining ones stand in the same places in
        // both states.
        x += bw + 3;
      }
      // Painted after the items so that the board's edge covers the lower half of their outlines.
      cairo_rectangle(cr, 6, base, w - 12, 4);
      FillAndOutline(cr, 0x8d5a34, kInk, 1.0);
    }
    cairo_restore(cr);
  }
}

namespace {

void DrawShelves(cairo_t* cr, int, int) {
  for (int f = 0; f < 2; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * kShelvesW, 0);
    DrawPharmacyShelves(cr, f == 1);
    cairo_restore(cr);
  }
}

// Any nonzero value is taken as a style number, so the -1 of DrawCounter must not be passed here
// or to DrawSign.
template <int Hospital>  // 0: the plain board; 1-7 per hospital
void DrawBoard(cairo_t* cr, int, int) {
  const uint32_t colour = Hospital ? kHospitalStyles[Hospital - 1].accent : 0x5c8a6b;
  const uint32_t dark = Hospital ? kHospitalStyles[Hospital - 1].accentDark : 0x2f4f3a;
  const double w = kBoardW, h = kBoardH;
  RoundedRect(cr, 3, 3, w - 6, h - 10, 7);
  FillAndOutline(cr, colour, kInk, 2.0, CAIRO_LINE_JOIN_ROUND);
  RoundedRect(cr, 7, 7, w - 14, h - 18, 4);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0xffffff, 0.7);
  cairo_stroke(cr);
  // The cross in a white disc, and capsules either side.
  cairo_arc(cr, w / 2, h / 2 - 3, 14, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, dark, 1.5);
  GreenCross(cr, w / 2, h / 2 - 3, 10);
  // The colours are swapped between the two capsules, so the white halves point outwards on both
  // sides.
  Capsule(cr, 40, h / 2 - 3, 30, 6, 0xffffff, MixRgb(colour, 0xffffff, 0.4));
  Capsule(cr, w - 40, h / 2 - 3, 30, 6, MixRgb(colour, 0xffffff, 0.4), 0xffffff);
  // A small fringe below the board.
  for (int i = 0; i < 9; ++i) {
    // The nine points sit 18.5 apart, from 14 to 162, and are 16 wide, which leaves gaps of 2.5.
    // They hang from y 41, the board's lower edge, and the even ones are dark, so both ends are
    // dark.
    const double x = 14 + i * (w - 28) / 8.0;
    cairo_move_to(cr, x - 8, h - 7);
    cairo_line_to(cr, x + 8, h - 7);
    cairo_line_to(cr, x, h - 1);
    cairo_close_path(cr);
    FillAndOutline(cr, i % 2 ? 0xffffff : dark, kInk, 0.8);
  }
}

template <int Hospital>  // 0: the plain sign; 1-7 per hospital
void DrawSign(cairo_t* cr, int, int) {
  const uint32_t colour = Hospital ? kHospitalStyles[Hospital - 1].accent : 0x5c8a6b;
  const double w = kSignW, h = kSignH;
  RoundedRect(cr, 2, 2, w - 4, h - 4, 5);
  FillAndOutline(cr, 0xffffff, kInk, 1.6);
  cairo_rectangle(cr, 4, h - 9, w - 8, 4);
  SetRgb(cr, colour);
  cairo_fill(cr);
  // The row is centred at y 13, a little above the middle, because the coloured stripe takes y 21
  // to 25.
  GreenCross(cr, 17, h / 2 - 2, 8);
  // A row of pills and a bottle: what is sold here.
  Capsule(cr, 44, h / 2 - 2, 20, 4.5, colour, 0xffffff);
  cairo_arc(cr, 64, h / 2 - 2, 4.5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xfdd835, kInk, 1.0);
  cairo_arc(cr, 76, h / 2 - 2, 4.5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xe53935, kInk, 1.0);
  RoundedRect(cr, 86, 5, 10, 15, 3);
  FillAndOutline(cr, MixRgb(colour, 0xffffff, 0.3), kInk, 1.0);
}

// --- The pharmacist -----------------------------------------------------------

void DrawPharmacistFrame(cairo_t* cr, int f) {
  // Frames 0 to 3 wait and 4 to 7 hand over; f must stay within 0 to 7, as the later frames index
  // kReach with f - 4. Frame 1 breathes, 2 glances aside and 3 shuts the eyes.
  const double cx = kPharmacistW / 2.0, bottom = kPharmacistH;
  const bool handing = f >= 4;
  static const double kReach[4] = {0.35, 0.8, 1.0, 0.55};
  const double reach = handing ? kReach[f - 4] : 0.0;
  const double breathe = (f == 1) ? -1.0 : 0.0;
  const double lean = 4 * reach;
  cairo_save(cr);
  // Raises the body by 1 for the breath or lowers it by up to 2 for the lean. The coat is drawn to
  // 2 below the cell, so the raised frame shows no gap at the bottom.
  cairo_translate(cr, 0, breathe + lean * 0.5);
  // Lab coat from the waist up, a shirt and tie at the neck.
  cairo_move_to(cr, cx - 20, bottom + 2);
  cairo_line_to(cr, cx - 19, bottom - 36);
  cairo_curve_to(cr, cx - 18, bottom - 44, cx - 12, bottom - 46, cx - 6, bottom - 46);
  cairo_line_to(cr, cx + 6, bottom - 46);
  cairo_curve_to(cr, cx + 12, bottom - 46, cx + 18, bottom - 44, cx + 19, bottom - 36);
  cairo_line_to(cr, cx + 20, bottom + 2);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffffff, kInk, 1.8);
  cairo_move_to(cr, cx - 6, bottom - 46);
  cairo_line_to(cr, cx, bottom - 30);
  cairo_line_to(cr, cx + 6, bottom - 46);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x4fa3a5, kInk, 1.0);
  cairo_move_to(cr, cx - 1.5, bottom - 44);
  cairo_line_to(cr, cx + 1.5, bottom - 44);
  cairo_line_to(cr, cx + 2, bottom - 33);
  cairo_line_to(cr, cx, bottom - 30);
  cairo_line_to(cr, cx - 2, bottom - 33);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x6a1b9a, kInk, 0.8);
  // Lapels, a pocket with pens, a name badge.
  cairo_move_to(cr, cx - 6, bottom - 46);
  cairo_line_to(cr, cx - 3, bottom - 26);
  cairo_move_to(cr, cx + 6, bottom - 46);
  cairo_line_to(cr, cx + 3, bottom - 26);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx + 7, bottom - 26, 8, 6);
  FillAndOutline(cr, 0xffffff, kInk, 1.0);
  cairo_rectangle(cr, cx + 9, bottom - 29, 1.5, 4);
  cairo_rectangle(cr, cx + 12, bottom - 29, 1.5, 4);
  SetRgb(cr, 0x1e88e5);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 15, bottom - 28, 8, 4);
  FillAndOutline(cr, kPharmacyGreen, kInk, 0.8);

  // Head: short dark hair, glasses.
  const double hy = bottom - 58;
  cairo_rectangle(cr, cx - 3, hy + 6, 6, 8);
  FillAndOutline(cr, kSkin, kInk, 1.0);
  cairo_arc(cr, cx, hy, 11, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kInk, 1.6);
  cairo_arc(cr, cx, hy - 1, 11, 1.05 * M_PI, 1.95 * M_PI);
  cairo_curve_to(cr, cx + 8, hy - 6, cx - 6, hy - 8, cx - 11, hy - 3);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x3e2723, kInk, 1.2);
  const double look = f == 2 ? -2.0 : 0.0;
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, cx + side * 4.5, hy + 1, 3.6, 0, 2 * M_PI);
    SetRgb(cr, 0xe3f2fd, 0.6);
    // Keeps the circle for the rim. The ink set for that rim stays the source for the pupil or
    // closed lid, and after the loop for the bridge and the mouth.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    if (f == 3) {
      cairo_move_to(cr, cx + side * 4.5 - 2, hy + 1);
      cairo_line_to(cr, cx + side * 4.5 + 2, hy + 1);
      cairo_stroke(cr);
    } else {
      cairo_arc(cr, cx + side * 4.5 + look, hy + 1, 1.2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, cx - 1, hy + 1);
  cairo_line_to(cr, cx + 1, hy + 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, hy + 5, 3.5, 0.2 * M_PI, 0.8 * M_PI);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Arms: resting on the counter, or holding a box out.
  const double sy = bottom - 40 + breathe + lean * 0.5;
  // The arms are drawn after the restore, so sy adds the body's shift by hand. The shoulders
  // follow the body while resting hands stay still on the counter.
  for (double side : {-1.0, 1.0}) {
    // Resting hands lie 15 out from the middle; at full reach they close in to 6 and rise to 24
    // above the bottom.
    const double hx = cx + side * (handing ? 8 - 2 * reach : 15);
    const double hyy = handing ? bottom - 14 - 10 * reach : bottom - 4;
    cairo_move_to(cr, cx + side * 17, sy);
    cairo_curve_to(cr, cx + side * 22, sy + 12, hx + side * 6, hyy - 6, hx, hyy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9.5);
    SetRgb(cr, kInk);
    // The wide ink stroke under the narrower white one leaves an edge of 1 on both sides of the
    // sleeve.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7.5);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);
    cairo_arc(cr, hx, hyy, 3.5, 0, 2 * M_PI);
    FillAndOutline(cr, kSkin, kInk, 1.0);
  }
  if (handing) {
    // The box with the cross, held up between both hands.
    const double by = bottom - 26 - 10 * reach;
    // The box top stays 12 above the hands' centres, since both move by 10 * reach: 44 and 56 at
    // full reach. Being drawn last, it covers part of the hands.
    cairo_rectangle(cr, cx - 9, by, 18, 13);
    FillAndOutline(cr, 0xffffff, kInk, 1.3);
    GreenCross(cr, cx, by + 6.5, 4.5);
  }
}

void DrawPharmacist(cairo_t* cr, int, int) {
  for (int f = 0; f < 8; ++f) {
    cairo_save(cr);
    cairo_translate(cr, (f % 4) * kPharmacistW, (f / 4) * kPharmacistH);
    cairo_rectangle(cr, 0, 0, kPharmacistW, kPharmacistH);
    cairo_clip(cr);
    DrawPharmacistFrame(cr, f);
    cairo_restore(cr);
  }
}

// Walks the hospitals at compile time, as H must be a constant to name DrawBoard<H>. Start it at
// 1; kHospitalStyles needs an entry for each number up to kHospitalCount.
template <int H>
void AddHospitalVariants(std::vector<Picture>& out) {
  // Ends the recursion: past the last hospital the body is dropped, so no further instance is
  // made.
  if constexpr (H <= kHospitalCount) {
    const std::string n = std::to_string(H);
    out.push_back({"Media/Textures/farmacia_balcao" + n + ".dds", kBoardW, kBoardH,
                   DdsFormat::A8R8G8B8, DrawBoard<H>});
    out.push_back({"Media/Textures/farmacia_miniBalcao" + n + ".dds", 4 * kCounterW, 2 * kCounterH,
                   DdsFormat::A8R8G8B8, DrawCounter<H>});
    out.push_back({"Media/Textures/Hospitals/sign_" + n + "_short.dds", kSignW, kSignH,
                   DdsFormat::A8R8G8B8, DrawSign<H>});
    AddHospitalVariants<H + 1>(out);
  }
}

}  // namespace

std::vector<Picture> PharmacyPictures() {
  std::vector<Picture> out = {
      {"Media/Textures/ap_pharmacy.dds", 4 * kCounterW, 2 * kCounterH, DdsFormat::A8R8G8B8,
       DrawCounter<0>},
      {"Media/Textures/ap_pharmacy_upper.dds", 4 * kCounterW, 2 * kCounterH, DdsFormat::A8R8G8B8,
       DrawCounter<-1>},
      {"Media/Textures/ap_pharmacy_back.dds", 2 * kShelvesW, kShelvesH, DdsFormat::A8R8G8B8,
       DrawShelves},
      {"Media/Textures/ap_pharmacy_wall.dds", kBoardW, kBoardH, DdsFormat::A8R8G8B8, DrawBoard<0>},
      {"Media/Textures/ap_pharmacist.dds", 4 * kPharmacistW, 2 * kPharmacistH, DdsFormat::A8R8G8B8,
       DrawPharmacist},
      {"Media/Textures/Hospitals/ap_pharmacy_front.dds", kSignW, kSignH, DdsFormat::A8R8G8B8,
       DrawSign<0>},
  };
  // Adds three pictures per hospital after the plain ones.
  AddHospitalVariants<1>(out);
  return out;
}
