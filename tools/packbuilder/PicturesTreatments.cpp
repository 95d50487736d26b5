/*
 * Draws the sheets of six treatment machines, and one booster cushion, as Cairo vector shapes in
 * fixed cell coordinates. A machine's main function takes a Look and paints one cell from back to
 * front: a negative busy means nobody is being treated, while 0 and up picks the phase of the
 * running animation. Two machines also have an overlay function for the parts that lie over the
 * patient, and these carry on from points where the main drawing stops. The kSheets table ties
 * each file name to its cell size, functions and numbers, and TreatmentPictures turns its rows
 * into pictures.
 */
#include "PicturesTreatments.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "CairoDrawing.h"
#include "MachineArt.h"

using namespace art;

namespace {

// --- Treadmill ------------------------------------------------------------------
// Side on, its console on the left; the patient walks on the belt (slot
// (70, 116)).

void Belt(cairo_t* cr, double shift, bool fast) {
  // TopPath takes the top edge as y, left, right and then the bottom edge in the same way, so this
  // trapezoid is 88 wide at y 108 and 96 wide at y 116, which makes the belt look seen slightly
  // from above.
  TopPath(cr, 108, 30, 118, 116, 26, 122);
  ShadedFill(cr, 108, 116, 0x37474f, 1.5);
  // Its slats, moving towards the console.
  cairo_save(cr);
  // The fill above used up the path, so the same trapezoid is built again as a clip. The slats are
  // drawn past both ends of the belt and would otherwise stick out over the hood and the floor. If
  // the belt's shape changes, both calls must change together.
  TopPath(cr, 108, 30, 118, 116, 26, 122);
  cairo_clip(cr);
  // The slats stand 10 apart, so only the shift's remainder by 10 matters. A shift of 7.5 starts
  // the row at x 12.5, and 10 looks the same as 0. Subtracting moves them left, and since the
  // first slat lies between 10 and 20 the belt's left end at 26 is never left bare.
  for (double x = 20 - std::fmod(shift, 10.0); x < 126; x += 10) {
    cairo_move_to(cr, x + 2, 109);
    cairo_line_to(cr, x, 115);
  }
  cairo_set_line_width(cr, fast ? 2.0 : 1.3);
  SetRgb(cr, 0x78909c);
  cairo_stroke(cr);
  cairo_restore(cr);
  TopPath(cr, 116, 26, 122, 123, 26, 122);
  ShadedFill(cr, 116, 123, kWhitePlastic, 1.5);
  cairo_arc(cr, 120, 119.5, 3, 0, 2 * M_PI);
  FillAndOutline(cr, kSteel, kInk, 1.0);
}

// A runner in a gown, neck at (x, y), striding by phase.
void Runner(cairo_t* cr, double x, double y, int phase) {
  // The stride is one pose and its mirror: odd phases give 1, even ones -1, and each limb's x
  // offsets are multiplied by it, so arms and legs swap sides from one phase to the next.
  const double s = phase % 2 ? 1.0 : -1.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A negative angle turns anticlockwise on the screen, about the neck. The head leans left to the
  // console while the feet trail right. With the neck at y 34, feet drawn 82 below it still land
  // near y 115, on the belt.
  cairo_rotate(cr, -0.18);
  // Back leg and arm, torso, then the front ones.
  InkStroke(cr, 0, 40, -14 * s, 62, 7, kSkin);
  InkStroke(cr, -14 * s, 62, -10 * s, 82, 6, kSkin);
  InkStroke(cr, 0, 5, 12 * s, 20, 6, kSkin);
  InkStroke(cr, 12 * s, 20, 4 * s, 30, 5, kSkin);
  TopPath(cr, 0, -10, 10, 44, -13, 13);
  FillAndOutline(cr, kGownBlue, kInk, 2.0, CAIRO_LINE_JOIN_ROUND);
  InkStroke(cr, 0, 40, 14 * s, 60, 7, kSkin);
  InkStroke(cr, 14 * s, 60, 12 * s, 82, 6, kSkin);
  InkStroke(cr, 0, 5, -12 * s, 22, 6, kSkin);
  InkStroke(cr, -12 * s, 22, -18 * s, 12, 5, kSkin);
  cairo_arc(cr, -2, -15, 13, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kInk, 2.0);
  // A determined face towards the console.
  cairo_arc(cr, -8, -17, 1.6, 0, 2 * M_PI);
  // The second eye needs no new sub-path. The line joining the two circles runs out and back along
  // y -17 and encloses no area, so the fill doesn't show it; a stroke would.
  cairo_arc(cr, -1, -17, 1.6, 0, 2 * M_PI);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  cairo_move_to(cr, -9, -9);
  cairo_line_to(cr, -2, -9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // A headband.
  cairo_rectangle(cr, -15, -25, 26, 4);
  FillAndOutline(cr, 0xef5350, kInk, 1.0);
  cairo_restore(cr);
  // Sweat drops and speed lines behind.
  for (int i = 0; i < 2; ++i) {
    // From here on the coordinates are the cell's again, because the runner's tilt was undone just
    // before. Odd phases put the drops 3 lower, so they seem to fall.
    const double dx = x + 14 + i * 7, dy = y - 22 + i * 5 + (phase % 2) * 3;
    cairo_move_to(cr, dx, dy - 3);
    cairo_curve_to(cr, dx + 2.5, dy, dx + 2, dy + 3, dx, dy + 3);
    cairo_curve_to(cr, dx - 2, dy + 3, dx - 2.5, dy, dx, dy - 3);
    FillAndOutline(cr, 0x81d4fa, kInk, 0.9);
  }
  for (int i = 0; i < 4; ++i) {
    const double ly = y + 8 + i * 14;
    // Each line is set back by 0, 3 or 6, and the phase hands these offsets on from line to line,
    // which makes them flicker. All four are gathered in one path and stroked once after the loop.
    const double lx = x + 20 + ((i + phase) % 3) * 3;
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + 10 + (i % 2) * 4, ly);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.6);
  SetRgb(cr, 0x90a4ae);
  cairo_stroke(cr);
}

void Treadmill(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  // Phases 0 to 3 are the walk and 4 upwards the run. This one flag also picks the bars, the
  // lamp's colour, the belt's step and whether a runner is drawn.
  const bool fast = look.busy >= 4;
  FloorShadow(cr, 66, 122, 60, 6);
  // Motor hood, console post and console.
  Box(cr, 4, 98, 32, 26, 8, kWhitePlastic);
  cairo_rectangle(cr, 8, 104, 24, 4);
  SetRgb(cr, 0xef5350);
  cairo_fill(cr);
  InkStroke(cr, 20, 100, 24, 44, 6, kSteel);
  cairo_move_to(cr, 6, 24);
  cairo_line_to(cr, 44, 28);
  cairo_line_to(cr, 42, 46);
  cairo_line_to(cr, 6, 44);
  cairo_close_path(cr);
  ShadedFill(cr, 24, 46, kWhitePlastic);
  cairo_move_to(cr, 11, 29);
  cairo_line_to(cr, 38, 32);
  cairo_line_to(cr, 37, 41);
  cairo_line_to(cr, 11, 39);
  cairo_close_path(cr);
  SetRgb(cr, look.broken ? 0x2a3338 : kScreenDark);
  cairo_fill(cr);
  if (busy) {
    // Speed bars rising, red when it runs fast.
    const int bars = fast ? 5 : 2 + look.busy % 2;
    // All five bars are drawn standing on y 39, from 1.6 to 8 high, and those beyond the count
    // stay dark. At a walk phases 0 to 3 light 2, 3, 2, 3 of them; at a run all five are lit.
    for (int i = 0; i < 5; ++i) {
      cairo_rectangle(cr, 13 + i * 5, 39 - (i + 1) * 1.6, 3.5, (i + 1) * 1.6);
      SetRgb(cr, i < bars ? (fast ? 0xff7043 : kScreenGlow) : 0x37505c);
      cairo_fill(cr);
    }
  }
  Lamp(cr, 40, 38, 1.6, fast ? 0xff7043 : 0x66ff88, busy);
  // The hand rails.
  InkStroke(cr, 40, 46, 100, 58, 3.2, kChrome);
  InkStroke(cr, 100, 58, 104, 108, 3.2, kChrome);
  // At a walk the belt moves 2.5 per phase, giving 0, 2.5, 5, 7.5, so four phases cover one slat
  // spacing of 10 and the loop closes without a jump. At a run it moves 5, and the slats alternate
  // between two positions.
  Belt(cr, busy ? (look.busy % 4) * (fast ? 5.0 : 2.5) : 0, fast);
  // The running figure belongs to the cell's own picture, unlike the walking patient, who isn't
  // drawn here. It comes last so that it covers the rails and the belt.
  if (fast) Runner(cr, 72, 34, look.busy);
}

// --- Eye examination ------------------------------------------------------------
// A reclining chair (slot (66, 104), the eyes near (60, 17) and (72, 17)); the
// column on the left carries the eye chart and the lens arm.

void EyeChart(cairo_t* cr, int lit) {
  Box(cr, 2, 2, 30, 32, 2, 0xffffff, 1.4);
  // Lines of letters, smaller down the chart; the lit line is read.
  const double sizes[5] = {6, 4.5, 3.5, 2.6, 2.0};
  double y = 5;
  for (int row = 0; row < 5; ++row) {
    const double h = sizes[row];
    // A lit value that matches no row, such as the -1 passed while idle, leaves the whole chart
    // unmarked.
    if (row == lit) {
      cairo_rectangle(cr, 4, y - 0.5, 26, h + 1);
      SetRgb(cr, 0xfff176);
      cairo_fill(cr);
    }
    const int count = row + 1;
    // The gap is shared out evenly before, between and after the letters, so each line is centred
    // in the 26 wide field. The top line has one letter 4.8 wide and gaps of 10.6; the last has
    // five of 1.6 with gaps of 3.
    const double w = h * 0.8, gap = (26 - count * w) / (count + 1);
    for (int i = 0; i < count; ++i) {
      const double x = 4 + gap + i * (w + gap);
      // An E or a ring by turns.
      if ((row + i) % 2 == 0) {
        cairo_move_to(cr, x + w, y);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x, y + h);
        cairo_line_to(cr, x + w, y + h);
        cairo_move_to(cr, x, y + h / 2);
        cairo_line_to(cr, x + w * 0.8, y + h / 2);
      } else {
        // Without a new sub-path the arc would be joined by a line to the letter before it. The
        // arc leaves out half a radian on each side of the right-hand direction, so the ring is
        // open there.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w / 2, y + h / 2, w / 2, 0.5, 2 * M_PI - 0.5);
      }
    }
    cairo_set_line_width(cr, h > 4 ? 1.4 : 0.9);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    // The step follows the letter height, so the lines start at y 5, 12.8, 19.1, 24.4 and 28.8,
    // and the last ends at 30.8, inside the chart's lower edge at 34.
    y += h + 1.8;
  }
}

// The lens mask before the eyes at (x, y), its lenses turned by phase.
void Phoropter(cairo_t* cr, double x, double y, int phase) {
  Box(cr, x - 18, y - 9, 36, 18, 8, 0x37474f, 1.5);
  const uint32_t lenses[4] = {0x81d4fa, 0xa5d6a7, 0xffcc80, 0xce93d8};
  for (int side = -1; side <= 1; side += 2) {
    const double lx = x + side * 7;
    cairo_arc(cr, lx, y, 6.5, 0, 2 * M_PI);
    FillAndOutline(cr, 0x263238, kInk, 1.0);
    cairo_arc(cr, lx, y, 5, 0, 2 * M_PI);
    // The right lens is one colour ahead of the left, so the two always differ, and the modulo
    // lets the phase run past the four colours. Phase 3 shows the fourth colour on the left and
    // the first on the right.
    SetRgb(cr, lenses[(phase + (side > 0 ? 1 : 0)) % 4], 0.85);
    cairo_fill(cr);
    // The lens wheel's notches, turning.
    for (int n = 0; n < 4; ++n) {
      // Four notches a quarter turn apart, moved on by 0.6 radians per phase. They sit at radius
      // 5.6, over the dark rim between the lens at 5 and the holder's edge at 6.5.
      const double a = phase * 0.6 + n * M_PI / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, lx + 5.6 * std::cos(a), y + 5.6 * std::sin(a), 0.9, 0, 2 * M_PI);
    }
    SetRgb(cr, 0xcfd8dc);
    cairo_fill(cr);
    cairo_arc(cr, lx - 1.8, y - 1.8, 1.5, 0, 2 * M_PI);
    SetRgb(cr, 0xffffff, 0.7);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y - 11, 2.2, 0, 2 * M_PI);
  FillAndOutline(cr, kSteel, kInk, 1.0);
}

void Ophthalmology(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  ExamTable(cr, 66, 92, 108, 0x5d7f9e);
  // The column, its foot and lamp.
  Box(cr, 0, 102, 26, 6, 3, kSteelDark, 1.2);
  Box(cr, 8, 30, 8, 74, 3, kWhitePlastic);
  EyeChart(cr, busy ? look.busy : -1);
  Lamp(cr, 12, 40, 2.0, 0x80deea, busy);
  if (!busy) {
    // The lens arm folded away by the column.
    InkStroke(cr, 14, 50, 26, 56, 3.2, kSteel);
    Phoropter(cr, 34, 58, 0);
  } else {
    // The arm stops at (24, 40), exactly where OphthalmologyOverlay takes it up on its way to the
    // mask. Move that point in both places or the arm will show a break.
    InkStroke(cr, 14, 46, 24, 40, 3.2, kSteel);
  }
}

void OphthalmologyOverlay(cairo_t* cr, int phase) {
  InkStroke(cr, 24, 40, 44, 18, 3.2, kSteel);
  // The mask is centred between the eyes: its lenses stand 7 to each side, at x 59 and 73, close
  // to the eyes at 60 and 72.
  Phoropter(cr, 66, 17, phase);
  if (phase == 2) {
    // The puff of air at the eye.
    for (const auto& p : {std::array<double, 3>{80, 13, 3.5}, std::array<double, 3>{85, 18, 2.6},
                          std::array<double, 3>{82, 23, 2.0}}) {
      cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
      FillAndOutline(cr, 0xffffff, 0x90a4ae, 0.9);
    }
    cairo_move_to(cr, 90, 12);
    cairo_line_to(cr, 96, 10);
    cairo_move_to(cr, 91, 18);
    cairo_line_to(cr, 98, 18);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0x90a4ae);
    cairo_stroke(cr);
  }
}

// --- Psychiatry -----------------------------------------------------------------
// A buttoned couch (slot (62, 104)) and a hypnotic spiral on its stand.

void Spiral(cairo_t* cr, double x, double y, double r, double turn) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, kInk, 1.5);
  cairo_save(cr);
  // The origin moves to the disc's middle first, so that the turn spins the spiral in place
  // instead of swinging it round the cell's corner.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  for (double t = 0; t < 3.2 * M_PI; t += 0.15) {
    // The radius grows evenly with the angle, from 0 to 0.92 of the disc's over 1.6 turns. Since t
    // starts at exactly 0, the comparison below holds for the first point only, which opens the
    // path.
    const double rr = r * 0.92 * t / (3.2 * M_PI);
    if (t == 0) {
      cairo_move_to(cr, 0, 0);
    } else {
      cairo_line_to(cr, rr * std::cos(t), rr * std::sin(t));
    }
  }
  cairo_set_line_width(cr, r * 0.22);
  SetRgb(cr, 0x7b1fa2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Cloud(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // Each puff starts its own sub-path, or lines would join the three circles. They all run in the
  // same direction, so the default winding rule fills their overlaps as well instead of leaving
  // holes.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - r * 0.8, y + r * 0.3, r * 0.7, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r * 0.8, y + r * 0.3, r * 0.7, 0, 2 * M_PI);
  // The outline goes down before the white. The fill then hides the inner half of the stroke and
  // the arcs crossing inside the cloud, leaving a single 1.3 wide contour around the three
  // circles. The group puts the result on the picture in one go.
  cairo_push_group(cr);
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// A small dream picture centred at (x, y): sun, heart, star, flower.
void Dream(cairo_t* cr, double x, double y, int which) {
  switch (which % 4) {
    case 0:
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a));
        cairo_line_to(cr, x + 5.5 * std::cos(a), y + 5.5 * std::sin(a));
      }
      cairo_set_line_width(cr, 1.1);
      SetRgb(cr, 0xffb300);
      cairo_stroke(cr);
      // The disc, 2.8 in radius, is drawn after the rays, which begin at 3.5, so they stay clear
      // of it with a small gap.
      cairo_arc(cr, x, y, 2.8, 0, 2 * M_PI);
      FillAndOutline(cr, 0xffd54f, 0xe65100, 0.8);
      break;
    case 1:
      cairo_move_to(cr, x, y + 3.5);
      cairo_curve_to(cr, x - 6, y - 0.5, x - 2.5, y - 5, x, y - 2);
      cairo_curve_to(cr, x + 2.5, y - 5, x + 6, y - 0.5, x, y + 3.5);
      FillAndOutline(cr, 0xff5a7a, kInk, 0.8);
      break;
    case 2:
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 5 and 2.2, make the five
        // points. The first is at -90 degrees, which is straight up because y grows downwards.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 2.2 : 5.0;
        if (i == 0) {
          cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        } else {
          cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        }
      }
      cairo_close_path(cr);
      FillAndOutline(cr, 0xffee58, 0xf9a825, 0.8);
      break;
    default:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        cairo_arc(cr, x + 2.6 * std::cos(a), y + 2.6 * std::sin(a), 2.0, 0, 2 * M_PI);
        FillAndOutline(cr, 0xf48fb1, kInk, 0.7);
      }
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      FillAndOutline(cr, 0xfff176, kInk, 0.7);
      break;
  }
}

void Psychiatry(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  const uint32_t leather = 0x8e3b46;
  FloorShadow(cr, 62, 106, 46, 6);
  // Turned wooden legs.
  for (double x : {36.0, 88.0}) {
    Box(cr, x - 3, 98, 6, 10, 2.5, 0x8d5a34, 1.1);
  }
  cairo_rectangle(cr, 30, 90, 64, 9);
  ShadedFill(cr, 90, 99, MixRgb(leather, 0x000000, 0.25), 1.4);
  TopPath(cr, 26, 40, 84, 90, 30, 94);
  ShadedFill(cr, 26, 90, leather, 1.5);
  // The rolled head end.
  Box(cr, 34, 6, 56, 26, 12, MixRgb(leather, 0xffffff, 0.12), 1.6);
  cairo_move_to(cr, 40, 14);
  cairo_curve_to(cr, 52, 10, 72, 10, 84, 14);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, MixRgb(leather, 0x000000, 0.35));
  cairo_stroke(cr);
  // Buttons of the tufting.
  for (double y = 40; y < 88; y += 14) {
    for (int i = -1; i <= 1; ++i) {
      // The buttons spread apart as the couch widens towards the front: 12 from the middle in the
      // row at y 40, and 15.36 in the last row at y 82.
      const double x = 62 + i * (12 + (y - 40) * 0.08);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
    }
  }
  SetRgb(cr, MixRgb(leather, 0x000000, 0.45));
  cairo_fill(cr);
  // The spiral on its stand.
  InkStroke(cr, 16, 40, 16, 102, 3.0, kSteelDark);
  InkStroke(cr, 6, 106, 16, 100, 2.4, kSteelDark);
  InkStroke(cr, 26, 106, 16, 100, 2.4, kSteelDark);
  Box(cr, 10, 78, 12, 10, 2, 0x5e35b1, 1.2);
  Lamp(cr, 16, 83, 1.6, 0xb388ff, busy);
  // A quarter turn per phase closes the loop after four. Turning backwards makes the bands seem to
  // travel outwards, since along any fixed direction the spiral's radius grows by about 1.9 with
  // each phase.
  Spiral(cr, 16, 28, 13, busy ? -look.busy * M_PI / 2 : 0);
  if (busy) {
    // Thought bubbles rising from the patient to a dream.
    const double rise = look.busy * 1.5;
    cairo_arc(cr, 82, 30 - rise, 2.0, 0, 2 * M_PI);
    FillAndOutline(cr, 0xffffff, kInk, 1.0);
    cairo_arc(cr, 89, 22 - rise, 3.0, 0, 2 * M_PI);
    FillAndOutline(cr, 0xffffff, kInk, 1.0);
    Cloud(cr, 100, 12, 7.5);
    Dream(cr, 100, 13, look.busy);
  }
}

// --- Chemotherapy ----------------------------------------------------------------
// A drip stand with its bags and pump (slot (60, 122); the patient's hand near
// (44, 68)).

void Bag(cairo_t* cr, double x, double y, double w, double h, uint32_t colour, double level) {
  RoundedRect(cr, x, y, w, h, 4);
  SetRgb(cr, 0xf5f9fb, 0.95);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_rectangle(cr, x, y + h * (1 - level), w, h * level);
  SetRgb(cr, colour, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.4);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + w / 2 - 1.5, y - 3, 3, 3);
  FillAndOutline(cr, kSteel, kInk, 0.8);
}

// The padded infusion armchair the patient stands before.
void InfusionChair(cairo_t* cr) {
  const uint32_t cover = 0x7e9cc6;
  FloorShadow(cr, 64, 122, 32, 5);
  for (double x : {46.0, 84.0}) {
    Box(cr, x - 2.5, 106, 5, 14, 2, kSteelDark, 1.0);
  }
  Box(cr, 42, 34, 46, 66, 12, cover, 1.6);
  Box(cr, 50, 40, 30, 14, 6, MixRgb(cover, 0xffffff, 0.25), 1.2);
  Box(cr, 38, 90, 54, 18, 6, MixRgb(cover, 0xffffff, 0.1), 1.5);
  for (double x : {34.0, 84.0}) {
    Box(cr, x, 74, 12, 26, 5, MixRgb(cover, 0x000000, 0.12), 1.4);
  }
}

void Chemotherapy(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  InfusionChair(cr);
  FloorShadow(cr, 20, 124, 20, 4);
  // The five-footed base on its casters.
  InkStroke(cr, 4, 120, 32, 120, 3.0, kSteelDark);
  InkStroke(cr, 10, 116, 26, 116, 2.4, kSteelDark);
  Caster(cr, 5, 127);
  Caster(cr, 31, 127);
  Caster(cr, 18, 126);
  InkStroke(cr, 18, 8, 18, 118, 3.2, kChrome);
  InkStroke(cr, 6, 7, 30, 7, 2.6, kChrome);
  // Two bags: the medicine and a clear one, with their drip chambers.
  Bag(cr, 5, 11, 16, 24, 0xffb74d, busy ? 0.75 - 0.05 * look.busy : 0.8);
  Bag(cr, 22, 11, 9, 15, 0xe1f5fe, 0.7);
  // The drip chambers hang 1 below their bags and under their middles: x 13 is 5 + 16 / 2, and
  // 26.5 is 22 + 9 / 2. The tubes further down start at the chambers' lower ends, y 44 and 35, so
  // bags, chambers and tubes have to be moved together.
  for (const auto& c : {std::pair{13.0, 36.0}, std::pair{26.5, 27.0}}) {
    RoundedRect(cr, c.first - 2.5, c.second, 5, 8, 1.5);
    SetRgb(cr, 0xffffff, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
  }
  Cable(cr, 13, 44, 16, 52, 1, 0xeef3f6, 1.4);
  Cable(cr, 26.5, 35, 22, 52, 1, 0xeef3f6, 1.4);
  // The pump on the pole.
  Box(cr, 5, 50, 26, 22, 3, kWhitePlastic);
  cairo_rectangle(cr, 8, 53, 20, 8);
  SetRgb(cr, look.broken ? 0x2a3338 : kScreenDark);
  cairo_fill(cr);
  if (!look.broken) {
    // A count and a bar that fills while it runs.
    for (int i = 0; i < 3; ++i) {
      // While running, phases 0, 1, 2 and 3 light 1, 2, 3 and then 1 of the marks; when idle just
      // the first is lit. The square beside them blinks on even phases.
      const bool lit = busy ? (i <= look.busy % 3) : i == 0;
      cairo_rectangle(cr, 10 + i * 4, 55, 2.6, 4);
      SetRgb(cr, lit ? 0xffca28 : 0x455a64);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 22, 55, 4, 4);
    SetRgb(cr, busy && look.busy % 2 == 0 ? kScreenGlow : 0x2e5a4f);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 11 + i * 7, 66, 2.0, 0, 2 * M_PI);
    FillAndOutline(cr, i == 0 ? 0x66bb6a : i == 1 ? 0xef5350 : 0x90a4ae, kInk, 0.8);
  }
  Lamp(cr, 28, 50, 1.5, 0x66ff88, busy);
  // The line is drawn here only while nobody is connected, because ChemotherapyOverlay draws the
  // stretched one. The coil's circle begins and ends at its top, (22, 78), which is where the
  // short cable from the pump meets it.
  if (!busy) {
    // The line coiled over the pole, waiting.
    cairo_new_path(cr);
    cairo_arc(cr, 22, 84, 6, -M_PI / 2, 3 * M_PI / 2);
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, 0xdfe9ee);
    cairo_stroke(cr);
    Cable(cr, 18, 72, 22, 78, 0, 0xdfe9ee, 1.6);
  }
}

void ChemotherapyOverlay(cairo_t* cr, int phase) {
  // The line from the pump down to the patient's hand, a plaster over it.
  const double x0 = 24, y0 = 72, x1 = 45, y1 = 69, sag = 16;
  Cable(cr, x0, y0, x1, y1, sag, 0xeef3f6, 1.8);
  // Drops running down the line (along the same curve).
  for (int i = 0; i < 3; ++i) {
    // The three drops are a third of the line apart and advance a quarter of it per phase,
    // wrapping at the end. Phase 2 puts them at 0.5, 0.83 and 0.17, and phase 4 would equal phase
    // 0.
    const double t = std::fmod(phase / 4.0 + i / 3.0, 1.0);
    const double u = 1 - t;
    // This is a cubic Bezier curve with control points a quarter and three quarters of the way
    // across, each lowered by the sag. Halfway, at t 0.5, the drop is at (34.5, 82.5), which is 12
    // below the ends' average height, or three quarters of the sag.
    const double bx = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.25) +
                      3 * u * t * t * (x0 + (x1 - x0) * 0.75) + t * t * t * x1;
    const double by =
        u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
    cairo_arc(cr, bx, by, 1.5, 0, 2 * M_PI);
    SetRgb(cr, 0xff9800);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 46, 69);
  cairo_rotate(cr, 0.3);
  cairo_rectangle(cr, -4, -2.5, 8, 5);
  cairo_restore(cr);
  FillAndOutline(cr, 0xfff3e0, kInk, 0.9);
  // The drop falling in the medicine's chamber.
  cairo_arc(cr, 13, 37.5 + phase * 1.6, 1.3, 0, 2 * M_PI);
  SetRgb(cr, 0xff9800);
  cairo_fill(cr);
}

// --- Dentist ----------------------------------------------------------------------
// The chair (slot (58, 102): the patient's mouth near (58, 22)), the lamp on
// its post to the left, the basin and the drill arm to the right.

void Drill(cairo_t* cr, double tipX, double tipY, double angle) {
  cairo_save(cr);
  // The origin is the tip, so the caller places the point of the drill and the handle swings round
  // it. The body stretches from 2 to 20 along the turned x axis.
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  Box(cr, 2, -2.2, 18, 4.4, 2, kChrome, 1.1);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 3, 0);
  cairo_set_line_width(cr, 1.4);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DentistChair(cairo_t* cr) {
  const uint32_t vinyl = 0x5fc3c0;
  FloorShadow(cr, 58, 104, 38, 5);
  EllipsePath(cr, 58, 104, 20, 4);
  ShadedFill(cr, 100, 108, kPlasticShade, 1.3);
  Box(cr, 50, 80, 16, 24, 3, kWhitePlastic);
  // Backrest, head rest, seat, arm rests, foot rest.
  Box(cr, 38, 10, 40, 62, 10, vinyl, 1.6);
  Box(cr, 46, 0, 24, 14, 6, MixRgb(vinyl, 0xffffff, 0.15), 1.3);
  Box(cr, 34, 66, 48, 14, 6, MixRgb(vinyl, 0xffffff, 0.1), 1.5);
  for (double x : {26.0, 80.0}) {
    Box(cr, x, 56, 10, 8, 3, MixRgb(vinyl, 0x000000, 0.15), 1.2);
  }
  TopPath(cr, 82, 40, 76, 94, 36, 80);
  ShadedFill(cr, 82, 94, MixRgb(vinyl, 0x000000, 0.1), 1.4);
}

void Dentist(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  // The lamp on its post, its beam on the face while it works.
  InkStroke(cr, 6, 104, 6, 10, 3.0, kSteel);
  Box(cr, 0, 102, 14, 5, 2, kSteelDark, 1.0);
  InkStroke(cr, 6, 10, 18, 8, 2.6, kSteel);
  if (busy) {
    // The beam is painted before the lamp's head and the chair, so both cover it where they
    // overlap. It keeps one colour and only loses opacity, reaching nothing at its far end.
    cairo_move_to(cr, 22, 4);
    cairo_line_to(cr, 30, 14);
    cairo_line_to(cr, 66, 32);
    cairo_line_to(cr, 62, 8);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(26, 9, 64, 20);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.75, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.98, 0.75, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_save(cr);
  cairo_translate(cr, 24, 9);
  cairo_rotate(cr, 0.6);
  cairo_save(cr);
  // The scale makes an ellipse of the unit circle and is undone before the shape is filled and
  // outlined. Cairo keeps the path but strokes with the current scale, so an outline drawn inside
  // it would be stretched too. The basin below and the operating lamp do the same.
  cairo_scale(cr, 9, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  ShadedFill(cr, -5, 5, kWhitePlastic, 1.3);
  EllipsePath(cr, 0, 1.5, 6, 2.6);
  SetRgb(cr, busy ? 0xfff59d : 0x9ea7ad);
  cairo_fill(cr);
  cairo_restore(cr);
  DentistChair(cr);
  // The basin and the instrument arm.
  InkStroke(cr, 102, 52, 102, 104, 4.0, kWhitePlastic);
  cairo_save(cr);
  cairo_translate(cr, 100, 50);
  cairo_scale(cr, 10, 5);
  // With y growing downwards, angles from 0 to pi trace the lower half, which gives the bowl.
  // Closing the path draws its flat rim.
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  ShadedFill(cr, 50, 55, kWhitePlastic, 1.3);
  EllipsePath(cr, 100, 50, 10, 2.5);
  FillAndOutline(cr, 0x81d4fa, kInk, 1.1);
  RoundedRect(cr, 105, 40, 5, 8, 1);
  FillAndOutline(cr, 0xffffff, kInk, 0.9);
  // Where the drill is: at rest in its holder, or reaching for the tooth.
  static const double kTip[8][2] = {{78, 30}, {66, 25},   {61, 23},   {62, 22.5},
                                    {61, 23}, {62, 23.5}, {61, 22.5}, {76, 29}};
  double tx = 96, ty = 34, angle = -1.35;
  if (busy) {
    // The phase indexes the table with no modulo, so it must stay within 0 to 7. The tip comes in
    // during phases 0 and 1, trembles by about 1 around the tooth from 2 to 6, and draws back in
    // 7, near where phase 0 begins again.
    tx = kTip[look.busy][0];
    ty = kTip[look.busy][1];
    angle = -0.35;
  }
  // The cable ends 16 along the handle from the tip, worked out with the same angle that Drill
  // turns by, so it stays attached in any pose. It is drawn first, and the holder and the drill
  // cover its ends.
  Cable(cr, 102, 44, tx + 16 * std::cos(angle), ty + 16 * std::sin(angle), 8, 0x546e7a, 1.4);
  Box(cr, 92, 38, 10, 10, 2, kPlasticShade, 1.1);
  Drill(cr, tx, ty, angle);
  if (busy && look.busy == 4) {
    // The drill on the tooth: a flash at its tip.
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 + 0.3;
      cairo_move_to(cr, tx + 2.5 * std::cos(a), ty + 2.5 * std::sin(a));
      cairo_line_to(cr, tx + 6 * std::cos(a), ty + 6 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0xffee58);
    cairo_stroke(cr);
  }
}

// The size arguments are ignored and the shape has fixed coordinates, so a different
// kDentistSeatCell would not scale the cushion.
void DrawDentistSeat(cairo_t* cr, int, int) {
  // A booster cushion, its top where a child sits.
  FloorShadow(cr, 24, 34, 20, 3);
  Box(cr, 5, 14, 38, 20, 7, 0xffb74d, 1.6);
  RoundedRect(cr, 9, 16, 30, 6, 3);
  SetRgb(cr, 0xffffff, 0.35);
  cairo_fill(cr);
  for (double x : {15.0, 24.0, 33.0}) {
    cairo_arc(cr, x, 27, 2.2, 0, 2 * M_PI);
    FillAndOutline(cr, 0xfff3e0, kInk, 0.8);
  }
}

// --- Operation ------------------------------------------------------------------
// The table (slot (64, 118): the patient sits on its front edge), the lamp on
// its post to the right, the anaesthesia monitor to the left.

void OperatingLamp(cairo_t* cr, double x, double y, bool lit) {
  // The arm starts at (118, 16), the top of the post that Operation draws, whatever place the lamp
  // is given. Only its far end follows the lamp.
  InkStroke(cr, 118, 16, x + 8, y - 6, 3.2, kSteel);
  if (lit) {
    // The light widens from 24 to 52 across while it fades to nothing 60 below the lamp. It is
    // drawn before the housing, which hides its upper end.
    TopPath(cr, y + 4, x - 12, x + 12, y + 60, x - 26, x + 26);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 16, 7);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  ShadedFill(cr, y - 7, y, kWhitePlastic, 1.5);
  EllipsePath(cr, x, y, 16, 4);
  FillAndOutline(cr, lit ? 0xfffde7 : 0xb0bec5, kInk, 1.3);
  for (int i = -1; i <= 1; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + i * 7, y, 2.0, 0, 2 * M_PI);
  }
  SetRgb(cr, lit ? 0xffffff : 0x78909c);
  cairo_fill(cr);
}

void Operation(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  FloorShadow(cr, 64, 120, 56, 6);
  // The anaesthesia monitor on its stand.
  InkStroke(cr, 16, 54, 16, 116, 3.0, kSteel);
  Box(cr, 4, 114, 24, 5, 2, kSteelDark, 1.0);
  ScreenBezel(cr, 2, 30, 30, 24);
  ScreenGlass(cr, 5, 33, 24, 15, !look.broken);
  if (!look.broken) {
    cairo_save(cr);
    // The clip keeps the heart trace and its thick stroke inside the glass, and must repeat the
    // rectangle given to ScreenGlass. The phase is wrapped to stay below 1: busy 4 gives 1.07, so
    // 0.07. When idle the trace stands still at 0.6.
    cairo_rectangle(cr, 5, 33, 24, 15);
    cairo_clip(cr);
    HeartTrace(cr, 5, 29, 43, 7, busy ? std::fmod(0.15 + look.busy * 0.23, 1.0) : 0.6);
    cairo_set_line_width(cr, 1.3);
    SetRgb(cr, kScreenGlow);
    cairo_stroke(cr);
    cairo_restore(cr);
  } else {
    Crack(cr, 6, 34, 22, 13);
  }
  // The lamp's post.
  InkStroke(cr, 118, 16, 118, 120, 3.4, kSteel);
  Box(cr, 108, 118, 20, 5, 2, kSteelDark, 1.0);
  // The table.
  Box(cr, 56, 96, 16, 20, 3, kSteel);
  Box(cr, 38, 114, 52, 7, 3, kSteelDark, 1.2);
  cairo_rectangle(cr, 34, 92, 60, 6);
  ShadedFill(cr, 92, 98, kPlasticShade, 1.3);
  TopPath(cr, 62, 44, 84, 92, 34, 94);
  ShadedFill(cr, 62, 92, 0x7fb8ad, 1.5);
  if (!busy) {
    // With no operation running the lamp is parked dark to the right, and the function ends here,
    // so the draped patient, the instruments and the sparks appear only at work.
    OperatingLamp(cr, 96, 22, false);
    return;
  }
  // At work: the patient under the drape, cap and mask showing.
  cairo_move_to(cr, 40, 68);
  cairo_curve_to(cr, 48, 60, 80, 60, 88, 68);
  cairo_line_to(cr, 96, 94);
  cairo_curve_to(cr, 80, 98, 48, 98, 32, 94);
  cairo_close_path(cr);
  ShadedFill(cr, 60, 98, 0x4caf8e, 1.5);
  cairo_move_to(cr, 46, 80);
  cairo_curve_to(cr, 56, 76, 72, 76, 82, 80);
  cairo_set_line_width(cr, 1.1);
  SetRgb(cr, 0x2e7d5f);
  cairo_stroke(cr);
  cairo_arc(cr, 64, 56, 9, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kInk, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, 64, 55, 9.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x64b5f6, kInk, 1.3);
  RoundedRect(cr, 58, 58, 12, 6, 2);
  FillAndOutline(cr, 0xe3f2fd, kInk, 1.0);
  for (double dx : {-3.5, 3.5}) {
    cairo_move_to(cr, 64 + dx - 1.5, 56);
    cairo_line_to(cr, 64 + dx + 1.5, 56);
  }
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  // The lamp swinging over the table.
  const double swing = std::sin(look.busy * M_PI / 6) * 10;
  OperatingLamp(cr, 64 + swing, 22, true);
  // The instruments at work over the drape.
  const double a = look.busy * M_PI / 3;
  const double sx = 58 + 4 * std::cos(a), sy = 74 + 2 * std::sin(a);
  cairo_save(cr);
  cairo_translate(cr, sx, sy);
  cairo_rotate(cr, -0.9);
  Box(cr, 0, -1.8, 14, 3.6, 1.5, kChrome, 1.0);
  cairo_move_to(cr, 0, -1.8);
  cairo_line_to(cr, -6, 0);
  cairo_line_to(cr, 0, 1.8);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xeceff1, kInk, 0.9);
  cairo_restore(cr);
  const double fx = 72 - 3 * std::cos(a), fy = 74 - 2 * std::sin(a);
  InkStroke(cr, fx, fy, fx + 9, fy - 12, 1.4, kChrome);
  InkStroke(cr, fx + 2, fy, fx + 12, fy - 11, 1.4, kChrome);
  // At phase 6 the instruments are back at their closest, x 62 and 69, and the sparks burst from
  // between them.
  if (look.busy == 6) {
    // The sparks of cell 10.
    for (int i = 0; i < 8; ++i) {
      const double b = i * M_PI / 4;
      cairo_move_to(cr, 64 + 3 * std::cos(b), 74 + 3 * std::sin(b));
      cairo_line_to(cr, 64 + 9 * std::cos(b), 74 + 9 * std::sin(b));
    }
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0xffee58);
    cairo_stroke(cr);
  }
}

// The fourth number of a row agrees with the phases its function needs to close its loop, such as
// the 8 drill positions or the 12 steps of the lamp's swing, so change the two together. Rows
// without an overlay have 0 as the fifth number and a null function; the eye and drip rows set
// both.
constexpr MachineSheet kSheets[] = {
    {"Media/Textures/ap_physiotherapy.dds",
     128,
     128,
     8,
     0,
     Treadmill,
     nullptr,
     {18, 98, 40, 36, 24, 21}},
    {"Media/Textures/ap_ophthalmology.dds",
     112,
     112,
     4,
     8,
     Ophthalmology,
     OphthalmologyOverlay,
     {12, 74, 30, 22, 12, 40}},
    {"Media/Textures/ap_psychiatry.dds",
     112,
     112,
     4,
     0,
     Psychiatry,
     nullptr,
     {16, 84, 22, 20, 16, 74}},
    {"Media/Textures/ap_chemotherapy.dds",
     96,
     128,
     4,
     4,
     Chemotherapy,
     ChemotherapyOverlay,
     {26, 50, 30, 62, 10, 49}},
    {"Media/Textures/ap_dentist.dds", 112, 112, 8, 0, Dentist, nullptr, {100, 44, 96, 36, 6, 7}},
    {"Media/Textures/ap_operation.dds",
     128,
     128,
     12,
     0,
     Operation,
     nullptr,
     {14, 30, 96, 22, 118, 12}},
};

}  // namespace

std::vector<Picture> TreatmentPictures() {
  // The row index is a template argument and has to be a constant, so the rows are written out one
  // by one. A machine added to kSheets gets no picture until it has its own line here. The cushion
  // is a single picture with no phases, so it stands outside the table.
  return {SheetPictureOf<kSheets, 0>(),
          SheetPictureOf<kSheets, 1>(),
          SheetPictureOf<kSheets, 2>(),
          SheetPictureOf<kSheets, 3>(),
          SheetPictureOf<kSheets, 4>(),
          SheetPictureOf<kSheets, 5>(),
          {"Media/Textures/ap_dentist_seat.dds", kDentistSeatCell, kDentistSeatCell,
           DdsFormat::A8R8G8B8, DrawDentistSeat}};
}
