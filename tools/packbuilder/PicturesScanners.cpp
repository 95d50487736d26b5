/*
 * Draws the sheets of five diagnostic machines: X-ray, CAT, ultrasound, baby scan and cardiology.
 * Each base function paints one state of its machine from a Look, where a busy value of 0 or more
 * is the working frame, a negative one means not working, and broken adds a crack. Three machines
 * also have an overlay function with the moving parts that belong on or over the patient, drawn by
 * phase. Base and overlay share coordinates, so screens, probes and cables must be moved in both.
 * kSheets ties size, frame counts and functions together, and ScannerPictures turns its rows into
 * pictures.
 */
#include "PicturesScanners.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "CairoDrawing.h"
#include "MachineArt.h"

using namespace art;

namespace {

constexpr uint32_t kBone = 0xeefcff;
constexpr uint32_t kBoneGlow = 0x6fd3ff;
constexpr uint32_t kXRayBlue = 0x0f2c4c;

// A bone from (x0, y0) to (x1, y1), glowing on the film.
void Bone(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The first pass is a translucent glow 3 wider than the bone, the second the solid bone on top.
  // The round cap set above stays in the context after the call.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, pass == 0 ? w + 3 : w);
    SetRgb(cr, pass == 0 ? kBoneGlow : kBone, pass == 0 ? 0.45 : 1.0);
    cairo_stroke(cr);
  }
  // Knobs at both joints, 1.5 times as wide as the shaft: a bone of 2.6 ends in circles 3.9
  // across.
  for (const auto& end : {std::pair{x0, y0}, std::pair{x1, y1}}) {
    cairo_arc(cr, end.first, end.second, w * 0.75, 0, 2 * M_PI);
    SetRgb(cr, kBone);
    cairo_fill(cr);
  }
}

// The skeleton of a standing patient whose neck is at (x, y).
void Skeleton(cairo_t* cr, double x, double y) {
  // Spine of small vertebrae.
  for (double v = y + 2; v < y + 44; v += 5) {
    // The step of 5 with a height of 3.6 leaves gaps of 1.4; nine vertebrae fit, from y + 2 to y +
    // 42.
    RoundedRect(cr, x - 2.5, v, 5, 3.6, 1.5);
    SetRgb(cr, kBone);
    cairo_fill(cr);
  }
  // Ribs in pairs.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The ribs start 6 apart down the spine and get 1 narrower with each pair. All eight curves go
  // into one path before anything is stroked.
  for (int i = 0; i < 4; ++i) {
    const double ry = y + 8 + i * 6;
    const double w = 13 - i;
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x, ry);
      cairo_curve_to(cr, x + side * w, ry - 3, x + side * (w + 3), ry + 4, x + side * (w - 2),
                     ry + 7);
    }
  }
  cairo_set_line_width(cr, 4.2);
  SetRgb(cr, kBoneGlow, 0.4);
  // Stroking the whole rib cage at once keeps the translucent glow even where curves meet;
  // separate strokes would add up there.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, kBone);
  cairo_stroke(cr);
  // Collar bones, arms and hands.
  Bone(cr, x - 13, y + 3, x + 13, y + 3, 2.2);
  for (int side = -1; side <= 1; side += 2) {
    Bone(cr, x + side * 14, y + 4, x + side * 17, y + 22, 2.6);
    Bone(cr, x + side * 17, y + 23, x + side * 18, y + 38, 2.2);
    for (int f = -1; f <= 1; ++f) {
      // Without a new sub-path cairo would join the three finger dots with lines.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + side * 18 + f * 1.8, y + 41, 1.1, 0, 2 * M_PI);
    }
    SetRgb(cr, kBone);
    cairo_fill(cr);
  }
  // Pelvis.
  cairo_move_to(cr, x - 12, y + 42);
  cairo_curve_to(cr, x - 8, y + 38, x - 3, y + 42, x, y + 46);
  cairo_curve_to(cr, x + 3, y + 42, x + 8, y + 38, x + 12, y + 42);
  cairo_curve_to(cr, x + 10, y + 50, x + 4, y + 52, x, y + 50);
  cairo_curve_to(cr, x - 4, y + 52, x - 10, y + 50, x - 12, y + 42);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, kBoneGlow, 0.45);
  // The glow goes under the pelvis: the fill that follows covers its inner half and leaves a rim
  // of 1.5.
  cairo_stroke_preserve(cr);
  SetRgb(cr, kBone);
  cairo_fill(cr);
  // Thigh bones.
  Bone(cr, x - 6, y + 50, x - 7, y + 70, 3.0);
  // The thighs end at y + 70, which is 102 for the X-ray's call, and its clip cuts them at the
  // screen's lower edge, 94.
  Bone(cr, x + 6, y + 50, x + 7, y + 70, 3.0);
}

// Draws a front view about the eye line: the sockets are centred at y, the crown is at y - 13 and
// the jaw ends at y + 10.
void Skull(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  // The arc goes the long way over the top, from the left cheek to the right one; the two lines
  // and the closing add the narrower jaw.
  cairo_arc(cr, x, y - 2, 11, M_PI * 0.85, M_PI * 2.15);
  cairo_line_to(cr, x + 7, y + 10);
  cairo_line_to(cr, x - 7, y + 10);
  cairo_close_path(cr);
  SetRgb(cr, kBoneGlow, 0.5);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke_preserve(cr);
  FillAndOutline(cr, kBone, 0x4a6a80, 1.2, CAIRO_LINE_JOIN_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, x + side * 4.5, y, 3.2, 3.8);
    SetRgb(cr, 0x1c3448);
    cairo_fill(cr);
  }
  // The nose, and the tooth lines after it, reuse the dark source set for the eye sockets.
  cairo_move_to(cr, x, y + 3);
  cairo_line_to(cr, x - 1.6, y + 6);
  cairo_line_to(cr, x + 1.6, y + 6);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Gives lines at -4.5, -1.5, 1.5 and 4.5; the limit lies just above the last so that it is
  // included.
  for (double t = -4.5; t <= 4.6; t += 3) {
    cairo_move_to(cr, x + t, y + 8);
    cairo_line_to(cr, x + t, y + 10);
  }
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// --- X-ray ----------------------------------------------------------------------
// The patient stands behind the screen, neck at (72, 34) (its slot (72, 118)).

void XRay(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  FloorShadow(cr, 56, 122, 54, 6);
  // The column with its tube.
  Box(cr, 2, 114, 40, 9, 3, kSteelDark);
  Box(cr, 14, 6, 10, 110, 3, kWhitePlastic);
  Box(cr, 9, 36, 20, 24, 3, kPlasticShade);
  Box(cr, 17, 34, 26, 24, 7, kWhitePlastic);
  cairo_move_to(cr, 43, 38);
  cairo_line_to(cr, 51, 34);
  cairo_line_to(cr, 51, 58);
  cairo_line_to(cr, 43, 54);
  cairo_close_path(cr);
  ShadedFill(cr, 34, 58, kSteel, 1.3);
  // The warning badge and the tube's lamp.
  cairo_arc(cr, 29, 48, 4.5, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffd54f, kInk, 1.0);
  for (int i = 0; i < 3; ++i) {
    // Three blades a third of a turn apart, the first pointing up, each 0.9 radians wide. The move
    // to the centre and the closed path make each one a separate wedge.
    const double a = -M_PI / 2 + i * 2 * M_PI / 3;
    cairo_move_to(cr, 29, 48);
    cairo_arc(cr, 29, 48, 3.6, a - 0.45, a + 0.45);
    cairo_close_path(cr);
  }
  SetRgb(cr, kInk);
  cairo_fill(cr);
  Lamp(cr, 30, 39, 2.2, 0xffee58, busy);
  if (busy) {
    // The beam leaving the tube.
    cairo_move_to(cr, 51, 36);
    cairo_line_to(cr, 58, 30);
    cairo_line_to(cr, 58, 62);
    cairo_line_to(cr, 51, 56);
    cairo_close_path(cr);
    SetRgb(cr, 0x9ff3ff, 0.45 + 0.1 * (look.busy % 2));
    cairo_fill(cr);
  }
  // The screen's stand.
  for (double x : {58.0, 90.0}) {
    // The legs stand 16 either side of the screen's middle at x 74. They start at 96 and are drawn
    // first, so the frame, which ends at 98, hides their tops.
    cairo_rectangle(cr, x - 2, 96, 4, 22);
    FillAndOutline(cr, kSteel, kInk, 1.0);
    RoundedRect(cr, x - 7, 117, 14, 4, 2);
    FillAndOutline(cr, kSteelDark, kInk, 1.0);
  }
  // The screen: frosted glass the patient shows through, or the film.
  const double gx = 52, gy = 28, gw = 44, gh = 66;
  Box(cr, gx - 4, gy - 4, gw + 8, gh + 8, 4, kChrome, 1.6);
  // This rectangle is the path for whichever fill follows, the dark film or the glass; both
  // branches must use it up before drawing more.
  cairo_rectangle(cr, gx, gy, gw, gh);
  if (busy) {
    SetRgb(cr, kXRayBlue);
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so the rectangle is built again as the clip. It holds the
    // skeleton and the scan line inside the film.
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_clip(cr);
    Skeleton(cr, 72, 32);
    // The scan line running down.
    const double sy = gy + gh * (look.busy + 0.5) / 4.0;
    // The band is 12 high and fades out at both edges. Its middle steps through 36.25, 52.75,
    // 69.25 and 85.75 for busy 0 to 3, a quarter of the film's height each time.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, sy - 6, 0, sy + 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 1.0, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.7, 1.0, 1.0, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 1.0, 1.0, 0.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, gx, sy - 6, gw, 12);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this only gives up ours.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The skull above the screen and the bones of the legs below it.
    Skull(cr, 72, 14);
    // These shins and feet lie outside the film, so they can only be drawn once the clip is gone.
    // The same goes for the skull.
    for (int side = -1; side <= 1; side += 2) {
      Bone(cr, 72 + side * 8, 100, 72 + side * 9, 113, 2.6);
      EllipsePath(cr, 72 + side * 11, 116, 4.5, 2.0);
      SetRgb(cr, kBone);
      cairo_fill(cr);
    }
  } else {
    SetRgb(cr, look.broken ? 0x9fb0b8 : 0xcbe6f3, 0.62);
    cairo_fill(cr);
    Glint(cr, gx, gy, gw, gh);
    // The film's frame marks.
    for (const auto& c : {std::pair{gx + 4, gy + 4}, std::pair{gx + gw - 4, gy + 4},
                          std::pair{gx + 4, gy + gh - 4}, std::pair{gx + gw - 4, gy + gh - 4}}) {
      // A cross with arms of 3, its centre 4 in from the corner. All four are gathered in one path
      // and stroked together after the loop.
      cairo_move_to(cr, c.first - 3, c.second);
      cairo_line_to(cr, c.first + 3, c.second);
      cairo_move_to(cr, c.first, c.second - 3);
      cairo_line_to(cr, c.first, c.second + 3);
    }
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, 0x5b7f93);
    cairo_stroke(cr);
    if (look.broken) Crack(cr, gx + 6, gy + 10, gw - 12, gh - 24);
  }
}

// --- CAT scanner ------------------------------------------------------------------
// A ring facing the viewer, its table coming out of the bore; the patient sits
// on the table's end (slot (64, 104)).

constexpr double kRingX = 64, kRingY = 44, kRingR = 42, kBoreR = 19;

// Draws the pedestal and then the table top over it. Both are symmetrical about x 64, the middle
// of the ring, hence the 128 - x for the right-hand corners.
void CatTable(cairo_t* cr, bool slidIn) {
  Box(cr, 54, 78, 20, 26, 3, kWhitePlastic);
  Box(cr, 42, 102, 44, 6, 3, kPlasticShade, 1.2);
  // Slid out, the top reaches further down and its front edge is 52 wide; slid in, it is shorter
  // and only 34 wide, so it looks further away. In both positions the front slab overlaps the
  // pedestal's top at 78.
  const double back = slidIn ? 62 : 58, front = slidIn ? 74 : 78;
  const double bl = slidIn ? 55 : 52, fl = slidIn ? 47 : 38;
  TopPath(cr, back, bl, 128 - bl, front, fl, 128 - fl);
  ShadedFill(cr, back, front, 0x8fb7d9, 1.4);
  cairo_rectangle(cr, fl, front, 128 - 2 * fl, 5);
  ShadedFill(cr, front, front + 5, kPlasticShade, 1.2);
}

// Works from back to front: base, ring, bore, lights, table, then the patient's feet, so the table
// and the feet cover the lower part of the ring.
void Cat(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  FloorShadow(cr, 64, 106, 58, 6);
  Box(cr, 26, 76, 76, 30, 6, kPlasticShade);
  // The ring's housing and its coloured band.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Two circles in one path under the even-odd rule fill only the ring between them. Both run the
  // same way round, so the winding rule would fill the hole too. The new sub-path stops a line
  // from joining them.
  cairo_new_path(cr);
  cairo_arc(cr, kRingX, kRingY, kRingR, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kRingX, kRingY, kBoreR + 4, 0, 2 * M_PI);
  ShadedFill(cr, kRingY - kRingR, kRingY + kRingR, kWhitePlastic, 1.8);
  // The coloured band uses the same method, between radius 37 and 34.
  cairo_new_path(cr);
  cairo_arc(cr, kRingX, kRingY, kRingR - 5, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kRingX, kRingY, kRingR - 8, 0, 2 * M_PI);
  SetRgb(cr, kMint);
  cairo_fill(cr);
  // The fill rule is part of the context's state, so it is set back before the other shapes are
  // drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The bore, dark inside, and the rotor around it.
  cairo_arc(cr, kRingX, kRingY, kBoreR + 4, 0, 2 * M_PI);
  SetRgb(cr, 0x8d9aa4);
  cairo_fill(cr);
  cairo_arc(cr, kRingX, kRingY, kBoreR, 0, 2 * M_PI);
  // The bright spot sits 4 below the ring's centre, and it is lighter while the scanner works.
  cairo_pattern_t* g = cairo_pattern_create_radial(kRingX, kRingY + 4, 2, kRingX, kRingY, kBoreR);
  AddColourStop(g, 0, busy ? 0x5a7d8c : 0x3f535e);
  AddColourStop(g, 1, 0x1e2a31);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, kRingX, kRingY, kBoreR + 4, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.4);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  if (busy) {
    // The rotor's glowing head going round.
    const double a = -M_PI / 2 + look.busy * M_PI / 2;
    // The head moves a quarter turn per frame: top, right, bottom, left, so four frames close the
    // circle. At radius 21 with a width of 4 the stroke exactly fills the channel between 19 and
    // 23.
    cairo_new_path(cr);
    cairo_arc(cr, kRingX, kRingY, kBoreR + 2, a - 0.5, a + 0.5);
    cairo_set_line_width(cr, 4.0);
    SetRgb(cr, 0x7dffd9);
    cairo_stroke(cr);
    // A shorter orange arc opposite the head; it keeps the line width of 4 set above.
    cairo_new_path(cr);
    cairo_arc(cr, kRingX, kRingY, kBoreR + 2, a + M_PI - 0.35, a + M_PI + 0.35);
    SetRgb(cr, 0xffb74d);
    cairo_stroke(cr);
    // The positioning lasers over the ring's face.
    cairo_move_to(cr, kRingX, kRingY - kRingR + 3);
    // The lines cross the ring's face from radius 39 to 23, at the top, left and right. There is
    // none at the bottom, where the table comes out.
    cairo_line_to(cr, kRingX, kRingY - kBoreR - 4);
    cairo_move_to(cr, kRingX - kRingR + 3, kRingY);
    cairo_line_to(cr, kRingX - kBoreR - 4, kRingY);
    cairo_move_to(cr, kRingX + kBoreR + 4, kRingY);
    cairo_line_to(cr, kRingX + kRingR - 3, kRingY);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, 0xff3d3d, 0.85);
    cairo_stroke(cr);
  }
  // The control panel on its face.
  RoundedRect(cr, 90, 14, 16, 11, 2);
  FillAndOutline(cr, kScreenDark, kInk, 1.1);
  for (int i = 0; i < 3; ++i) {
    // While busy two of the three bars are lit and the dark one moves: bar 0 in frame 0, bar 2 in
    // frame 1, bar 1 in frame 2, bar 0 again in frame 3.
    const bool on = busy && (look.busy + i) % 3 != 0;
    cairo_rectangle(cr, 92.5 + i * 4.5, 17, 3, 5);
    SetRgb(cr, on ? (i == 1 ? 0xffd54f : kScreenGlow) : 0x37505c);
    cairo_fill(cr);
  }
  CatTable(cr, busy);
  if (busy) {
    // The patient inside: its feet poke out of the bore towards the viewer.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, kRingX + side * 6, kRingY + 13);
      cairo_rotate(cr, side * 0.15);
      RoundedRect(cr, -4.5, -6, 9, 13, 4.5);
      // Restoring before the fill is enough for the shape, because cairo_restore keeps the current
      // path; the foot stays turned while its outline is drawn in plain coordinates.
      cairo_restore(cr);
      FillAndOutline(cr, 0xffffff, kInk, 1.4);
      cairo_rectangle(cr, kRingX + side * 6 - 4, kRingY + 16, 8, 3);
      SetRgb(cr, 0x90caf9);
      cairo_fill(cr);
    }
    // The gown's hem goes on last, over the table's back edge at 62 and the heels.
    cairo_rectangle(cr, kRingX - 13, kRingY + 18, 26, 5);
    FillAndOutline(cr, kGownBlue, kInk, 1.2);
  }
  if (look.broken) Crack(cr, 91, 15, 14, 9);
}

// --- Ultrasound -------------------------------------------------------------------
// The cart on the left; the patient stands beside it (slot (78, 122)), belly
// near (74, 58). The screen's glass is at (10, 14) 36 x 24.

constexpr double kUsGlassX = 10, kUsGlassY = 14, kUsGlassW = 36, kUsGlassH = 24;

// The fan of a scan with its apex at (x, y), radius r, sweep line by phase.
void ScanFan(cairo_t* cr, double x, double y, double r, int phase, bool baby) {
  // The fan opens downwards, about 101 degrees wide. Whatever the phase, everything after the grey
  // ground is clipped to it, so shapes may reach past its edges. Phases run from 0 to 3.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_arc(cr, x, y, r, M_PI * 0.22, M_PI * 0.78);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 2, x, y, r);
  AddColourStop(g, 0, 0x6d7a80);
  AddColourStop(g, 1, 0x2b3438);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // The fan is built a second time because filling it used up the path.
  cairo_move_to(cr, x, y);
  cairo_arc(cr, x, y, r, M_PI * 0.22, M_PI * 0.78);
  cairo_close_path(cr);
  cairo_clip(cr);
  if (baby) {
    // The baby curled up: head, back, a little arm and leg.
    const double bx = x + 1, by = y + r * 0.62;
    // The baby is placed at 0.62 of the radius below the apex. Its head, body and limbs share one
    // light source colour, set here for the head.
    cairo_arc(cr, bx - 4, by - 2, r * 0.22, 0, 2 * M_PI);
    SetRgb(cr, 0xe9eef0);
    cairo_fill(cr);
    cairo_move_to(cr, bx - 1, by - 3);
    cairo_curve_to(cr, bx + 9, by - 6, bx + 12, by + 4, bx + 4, by + 6);
    cairo_curve_to(cr, bx + 1, by + 6, bx - 1, by + 3, bx - 1, by - 3);
    cairo_fill(cr);
    cairo_move_to(cr, bx + 2, by + 1);
    cairo_line_to(cr, bx - 3, by + 4);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Its heart, blinking.
    if (phase % 2 == 0) {
      cairo_arc(cr, bx + 3, by, 1.5, 0, 2 * M_PI);
      SetRgb(cr, 0xff5252);
      cairo_fill(cr);
    }
  } else {
    // Organs as dark shapes in the grey.
    for (const auto& o : {std::array<double, 3>{-5, 0.55, 4.0}, std::array<double, 3>{4, 0.7, 3.0},
                          std::array<double, 3>{0, 0.85, 2.5}}) {
      // The first and last numbers of an entry are a sideways offset and a size in units, the
      // middle one a share of the radius. The scale makes the circle half as wide again; it is
      // undone before the fill, and the path stays an ellipse.
      cairo_save(cr);
      cairo_translate(cr, x + o[0], y + r * o[1]);
      cairo_scale(cr, 1.5, 1.0);
      cairo_arc(cr, 0, 0, o[2], 0, 2 * M_PI);
      cairo_restore(cr);
      SetRgb(cr, 0x141a1d);
      cairo_fill(cr);
    }
  }
  // The sweep.
  const double a = M_PI * (0.27 + 0.15 * phase);
  // The line goes from 0.27 to 0.72 of a half turn, right to left on screen, and so stays within
  // the fan's 0.22 to 0.78 in phases 0 to 3.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  cairo_set_line_width(cr, 1.6);
  SetRgb(cr, 0xffffff, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A probe: a rounded handle with its head at (x, y), turned by angle.
void Probe(cairo_t* cr, double x, double y, double angle) {
  // The origin is moved to the head, so turning the probe leaves its contact point in place. The
  // handle points up at angle 0; a positive angle tips it to the right, a negative one to the
  // left.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  Box(cr, -3, -16, 6, 14, 3, kWhitePlastic, 1.2);
  TopPath(cr, -3, -4.5, 4.5, 1.5, -3.5, 3.5);
  FillAndOutline(cr, 0x546e7a, kInk, 1.0);
  cairo_restore(cr);
}

// Reads only look.broken, not look.busy: the working picture comes from UltraScanOverlay, and the
// sheet's row accordingly has 0 busy frames and 4 overlay phases.
void UltraScan(cairo_t* cr, const Look& look) {
  FloorShadow(cr, 30, 122, 30, 5);
  Box(cr, 6, 108, 44, 10, 4, kPlasticShade);
  Caster(cr, 11, 127);
  Caster(cr, 45, 127);
  Box(cr, 21, 74, 14, 36, 3, kWhitePlastic);
  // The console with its keys and trackball.
  TopPath(cr, 64, 5, 47, 78, 1, 51);
  ShadedFill(cr, 64, 78, kWhitePlastic);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, 8 + i * 5.5, 67, 4, 3);
  }
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 8 + i * 6.5, 72, 5, 3);
  }
  SetRgb(cr, 0x90a4ae);
  cairo_fill(cr);
  cairo_arc(cr, 41, 71, 3, 0, 2 * M_PI);
  FillAndOutline(cr, 0x4fc3f7, kInk, 1.0);
  // The probe in its holder, its cable coiled down.
  Cable(cr, 50, 72, 44, 96, 6, 0x455a64, 1.6);
  Probe(cr, 51, 60, 0.15);
  RoundedRect(cr, 47, 60, 8, 9, 2);
  FillAndOutline(cr, kPlasticShade, kInk, 1.1);
  // The screen on its arm.
  cairo_rectangle(cr, 25, 40, 6, 25);
  FillAndOutline(cr, kSteel, kInk, 1.1);
  // The bezel leaves 4 around the glass and 10 in all below and above it, which makes room for the
  // lamp at y 41 under the screen.
  ScreenBezel(cr, kUsGlassX - 4, kUsGlassY - 4, kUsGlassW + 8, kUsGlassH + 10);
  ScreenGlass(cr, kUsGlassX, kUsGlassY, kUsGlassW, kUsGlassH, !look.broken);
  if (!look.broken) {
    // Waiting: the outline of the fan, dim.
    cairo_move_to(cr, 28, 16);
    cairo_arc(cr, 28, 16, 19, M_PI * 0.22, M_PI * 0.78);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, 0x6d8b97, 0.7);
    cairo_stroke(cr);
  } else {
    Crack(cr, kUsGlassX + 2, kUsGlassY + 2, kUsGlassW - 4, kUsGlassH - 4);
  }
  Lamp(cr, 12, 41, 1.6, 0x66ff88, !look.broken);
  Glint(cr, kUsGlassX, kUsGlassY, kUsGlassW, kUsGlassH);
}

// Draws the working screen and the probe for phases 0 to 3. It uses the same glass constants as
// UltraScan, so its picture lands exactly on that screen.
void UltraScanOverlay(cairo_t* cr, int phase) {
  // The screen showing the scan.
  cairo_save(cr);
  cairo_rectangle(cr, kUsGlassX, kUsGlassY, kUsGlassW, kUsGlassH);
  cairo_clip(cr);
  // Fresh glass covers the dim waiting fan and the glint of the base picture before the scan is
  // drawn.
  ScreenGlass(cr, kUsGlassX, kUsGlassY, kUsGlassW, kUsGlassH, true);
  ScanFan(cr, 28, 15, 21, phase, false);
  cairo_restore(cr);
  Lamp(cr, 12, 41, 1.6, 0x66ff88, true);
  // The probe on the patient's belly, gliding, its cable from the console.
  const double dx = phase == 1 ? 3 : phase == 3 ? -3 : 0, dy = phase == 2 ? 3 : 0;
  // Cable end, probe and the bright contact spot all take the same dx and dy, so they stay
  // together: the middle, 3 right, 3 down, 3 left.
  Cable(cr, 48, 72, 68 + dx, 62 + dy, 10, 0x455a64, 1.6);
  Probe(cr, 70 + dx, 60 + dy, -0.9);
  cairo_arc(cr, 72 + dx, 62 + dy, 2.0, 0, 2 * M_PI);
  SetRgb(cr, 0xb3f0ff, 0.8);
  cairo_fill(cr);
}

// --- The examination tables' carts ------------------------------------------------
// Baby scan and cardiology: a table centred at x 74 (slot (74, 104), the
// belly near (74, 60)), a cart on the left.

void CartBase(cairo_t* cr, double x, double w, double top) {
  // Shared by the baby scan and cardiology carts. The body fills the height from top down to y
  // 100, so top must lie above that; shadow, foot and casters keep fixed heights and follow x and
  // w.
  FloorShadow(cr, x + w / 2, 106, w / 2 + 4, 4);
  Box(cr, x, top, w, 100 - top, 3, kWhitePlastic);
  Box(cr, x - 2, 98, w + 4, 5, 2, kPlasticShade, 1.1);
  Caster(cr, x + 3, 110);
  Caster(cr, x + w - 3, 110);
}

// Draws the table first and the cart over it. While busy the screen shows the scan, and the probe
// leaves its holder.
void Babyscan(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  ExamTable(cr, 74, 92, 108, 0xf29bb8);
  CartBase(cr, 6, 28, 72);
  // Its console and the probe resting in its holder.
  Box(cr, 2, 64, 38, 10, 3, kWhitePlastic);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 6 + i * 6, 67, 4, 3);
  }
  SetRgb(cr, 0xf48fb1);
  cairo_fill(cr);
  // BabyscanOverlay draws the probe on the belly, so the holder is left empty while the machine
  // works.
  if (!busy) {
    Probe(cr, 36, 62, 0.2);
  }
  Cable(cr, 36, 74, 30, 92, 5, 0x455a64, 1.5);
  cairo_rectangle(cr, 17, 34, 6, 31);
  FillAndOutline(cr, kSteel, kInk, 1.1);
  // The screen.
  ScreenBezel(cr, 2, 6, 38, 30, 0xc0587e);
  ScreenGlass(cr, 5, 9, 32, 22, !look.broken);
  if (busy) {
    cairo_save(cr);
    cairo_rectangle(cr, 5, 9, 32, 22);
    cairo_clip(cr);
    // The fan reaches y 31, the lower edge of the glass, but spreads about 17 to each side where
    // the glass has only 16, so the clip trims it.
    ScanFan(cr, 21, 9, 22, look.busy, true);
    cairo_restore(cr);
  } else if (look.broken) {
    Crack(cr, 7, 11, 28, 18);
  }
  // A little heart on the cart's front.
  const double r = busy && look.busy % 2 == 0 ? 4.0 : 3.2;
  cairo_move_to(cr, 20, 86);
  cairo_curve_to(cr, 20 - r * 1.6, 86 - r * 1.2, 20 - r * 0.5, 86 - r * 2.2, 20, 86 - r * 1.3);
  cairo_curve_to(cr, 20 + r * 0.5, 86 - r * 2.2, 20 + r * 1.6, 86 - r * 1.2, 20, 86);
  FillAndOutline(cr, 0xff6f91, kInk, 1.0);
  Glint(cr, 5, 9, 32, 22);
}

void Heart(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + r);
  cairo_curve_to(cr, x - r * 2.0, y - r * 0.2, x - r * 0.8, y - r * 1.6, x, y - r * 0.6);
  cairo_curve_to(cr, x + r * 0.8, y - r * 1.6, x + r * 2.0, y - r * 0.2, x, y + r);
  cairo_close_path(cr);
  // The whole heart is drawn into a group and then painted once with alpha. Fading fill, outline
  // and highlight one by one would let them show through each other.
  cairo_push_group(cr);
  FillAndOutline(cr, colour, kInk, 1.2, CAIRO_LINE_JOIN_ROUND);
  cairo_arc(cr, x - r * 0.5, y - r * 0.5, r * 0.28, 0, 2 * M_PI);
  SetRgb(cr, 0xffffff, 0.8);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Draws the parts over the patient for phases 0 to 3. The motion repeats after four phases, so the
// last leads smoothly back to the first.
void BabyscanOverlay(cairo_t* cr, int phase) {
  // The angle moves the probe round a small ellipse about (74, 62): (77, 62), (74, 64), (71, 62),
  // (74, 60). The cable's end and the tilt follow it.
  const double a = phase * M_PI / 2;
  const double px = 74 + 3 * std::cos(a), py = 62 + 2 * std::sin(a);
  Cable(cr, 36, 72, px - 4, py + 2, 14, 0x455a64, 1.5);
  Probe(cr, px, py, -1.0 + 0.15 * std::sin(a));
  // Hearts rising from the belly.
  for (int i = 0; i < 2; ++i) {
    // The share of the rise, with the second heart half a cycle ahead. In phase 3 the first has t
    // = 0.75, so it is at y 26.5 with alpha 0.55, and the second has t = 0.25. Wrapping at 1 sends
    // a heart back to the belly.
    const double t = std::fmod(phase / 4.0 + i * 0.5, 1.0);
    Heart(cr, 84 + 8 * i, 52 - 34 * t, 3.2 + 1.5 * t, 0xff6f91, 1.0 - 0.6 * t);
  }
}

// The cardiology cart: the heart monitor on top, the defibrillator below.
constexpr double kEcgX = 4, kEcgY = 6, kEcgW = 36, kEcgH = 22;

// Draws table, cart, monitor and defibrillator in one state. The monitor works in the idle state
// too, with a smaller, still trace.
void Cardiology(cairo_t* cr, const Look& look) {
  const bool busy = look.busy >= 0;
  ExamTable(cr, 74, 92, 108, 0x8fb2d6);
  CartBase(cr, 4, 36, 56);
  ScreenBezel(cr, kEcgX - 3, kEcgY - 3, kEcgW + 6, kEcgH + 12);
  ScreenGlass(cr, kEcgX, kEcgY, kEcgW, kEcgH, !look.broken);
  // The clip holds the grid, the trace and the crack inside the glass; it is lifted before the
  // glint and the parts below the screen.
  cairo_save(cr);
  cairo_rectangle(cr, kEcgX, kEcgY, kEcgW, kEcgH);
  cairo_clip(cr);
  if (!look.broken) {
    // The grid, and the trace: scrolling while it works, calm otherwise.
    for (double x = kEcgX + 4; x < kEcgX + kEcgW; x += 6) {
      cairo_move_to(cr, x, kEcgY);
      cairo_line_to(cr, x, kEcgY + kEcgH);
    }
    cairo_set_line_width(cr, 0.6);
    SetRgb(cr, 0x2e6b57, 0.6);
    cairo_stroke(cr);
    // The trace only becomes a path here and is stroked below. While busy it is taller, and the
    // last argument moves on by 0.25 per frame, from 0.2 to 0.95.
    HeartTrace(cr, kEcgX, kEcgX + kEcgW, kEcgY + 15, busy ? 10 : 6,
               busy ? 0.2 + 0.25 * look.busy : 0.6);
    cairo_set_line_width(cr, 1.4);
    SetRgb(cr, kScreenGlow);
    cairo_stroke(cr);
  } else {
    Crack(cr, kEcgX + 2, kEcgY + 2, kEcgW - 4, kEcgH - 4);
  }
  cairo_restore(cr);
  Glint(cr, kEcgX, kEcgY, kEcgW, kEcgH);
  // Under the screen: the pulse digits as bars and the beating heart.
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, kEcgX + 2 + i * 4, kEcgY + kEcgH + 3, 3, 4);
  }
  SetRgb(cr, look.broken ? 0x455a64 : 0xffca28);
  cairo_fill(cr);
  // The heart swells on even busy frames, and fades to 0.4 on a broken machine along with the
  // greyed bars.
  Heart(cr, kEcgX + kEcgW - 5, kEcgY + kEcgH + 5, busy && look.busy % 2 == 0 ? 3.0 : 2.2, 0xff5252,
        look.broken ? 0.4 : 1.0);
  // The defibrillator with its two paddles.
  Box(cr, 6, 36, 32, 22, 3, 0xf06a3a);
  cairo_rectangle(cr, 10, 40, 10, 6);
  FillAndOutline(cr, kScreenDark, kInk, 1.0);
  Lamp(cr, 31, 43, 2.0, 0x76ff03, busy);
  for (double x : {13.0, 27.0}) {
    Box(cr, x - 5, 49, 10, 7, 2, 0x455a64, 1.1);
  }
  RedCross(cr, 22, 70, 5);
}

// Overlay phases 0-3: the electrodes and a beating heart; 4-7: the paddles.
void CardiologyOverlay(cairo_t* cr, int phase) {
  // The first four phases end with the return below; the others become steps 0 to 3 of the shock.
  if (phase < 4) {
    const double pads[3][2] = {{68, 46}, {80, 46}, {74, 56}};
    const uint32_t colours[3] = {0xe53935, 0xfdd835, 0x43a047};
    for (int i = 0; i < 3; ++i) {
      // The three cables leave the monitor 3 apart, and each takes the colour of the dot on its
      // electrode.
      Cable(cr, 38, 20 + i * 3, pads[i][0], pads[i][1], 12 + i * 4, colours[i], 1.3);
      cairo_arc(cr, pads[i][0], pads[i][1], 3.2, 0, 2 * M_PI);
      FillAndOutline(cr, 0xffffff, kInk, 1.0);
      cairo_arc(cr, pads[i][0], pads[i][1], 1.3, 0, 2 * M_PI);
      SetRgb(cr, colours[i]);
      cairo_fill(cr);
    }
    // The heart beating over the patient.
    const double beat[4] = {4.0, 5.6, 4.4, 4.0};
    // The size peaks in phase 1, at 5.6, and that phase alone adds the two arcs beside the heart.
    Heart(cr, 98, 30, beat[phase], 0xff3d57, 1.0);
    if (phase == 1) {
      cairo_arc(cr, 98, 29, 10, -0.6, 0.6);
      // Jumps to the start of the outer arc; otherwise cairo would draw a line to it from the end
      // of the inner one.
      cairo_move_to(cr, 98 + 13 * std::cos(-0.6), 29 + 13 * std::sin(-0.6));
      cairo_arc(cr, 98, 29, 13, -0.6, 0.6);
      cairo_set_line_width(cr, 1.2);
      SetRgb(cr, 0xff3d57, 0.8);
      cairo_stroke(cr);
    }
    return;
  }
  const int step = phase - 4;
  // Steps 1 and 2 press the paddles down at y 48; in steps 0 and 3 they are held above at 32.
  const bool onChest = step == 1 || step == 2;
  const double y = onChest ? 48 : 32;
  for (int side = -1; side <= 1; side += 2) {
    const double x = 74 + side * 9;
    Cable(cr, 20 + side * 7, 54, x, y + 6, 16, 0x37474f, 1.5);
    // Drawn before the paddle's boxes so that the glow shows only around them.
    if (step == 0) {
      // Charging: the paddles glow.
      cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
      SetRgb(cr, 0xfff176, 0.5);
      cairo_fill(cr);
    }
    Box(cr, x - 6, y - 3, 12, 7, 2.5, 0x607d8b, 1.2);
    Box(cr, x - 2.5, y - 10, 5, 8, 2, 0xf06a3a, 1.0);
  }
  if (step == 1 || step == 2) {
    // The shock: a flash between the paddles and bolts out of it.
    const double r = step == 1 ? 16 : 9;
    // The flash is centred at (74, 48), midway between the paddles at x 65 and 83. It fades to
    // nothing at radius r, 16 in the first shock frame and 9 in the second.
    cairo_pattern_t* g = cairo_pattern_create_radial(74, 48, 1, 74, 48, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.3, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 74, 48, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const int bolts = step == 1 ? 5 : 3;
    for (int i = 0; i < bolts; ++i) {
      // Spreads the bolts evenly about straight up, 0.55 radians apart: five at -1.1 to 1.1 from
      // the vertical, or three at -0.55 to 0.55.
      const double a = -M_PI / 2 + (i - (bolts - 1) / 2.0) * 0.55;
      cairo_move_to(cr, 74 + 7 * std::cos(a), 48 + 7 * std::sin(a));
      // The angle swings by +0.2 and then -0.15 on the way out, which makes the zigzag; the tip
      // returns to the bolt's own direction.
      cairo_line_to(cr, 74 + 12 * std::cos(a + 0.2), 48 + 12 * std::sin(a + 0.2));
      cairo_line_to(cr, 74 + 14 * std::cos(a - 0.15), 48 + 14 * std::sin(a - 0.15));
      cairo_line_to(cr, 74 + (step == 1 ? 21 : 17) * std::cos(a),
                    48 + (step == 1 ? 21 : 17) * std::sin(a));
    }
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, 0xffa000);
    // The path is kept so that the thin white core runs along the wide orange bolt.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);
  }
  if (step == 3) {
    // The heart beats again.
    Heart(cr, 98, 28, 6.0, 0xff3d57, 1.0);
    cairo_move_to(cr, 88, 14);
    cairo_line_to(cr, 91, 17);
    cairo_move_to(cr, 108, 14);
    cairo_line_to(cr, 105, 17);
    cairo_move_to(cr, 98, 11);
    cairo_line_to(cr, 98, 15);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0xff3d57);
    cairo_stroke(cr);
  }
}

// After the cell's width and height come the number of busy frames and of overlay phases. They
// must match what the functions handle: XRay divides its film by 4, and CardiologyOverlay has 8
// phases. A machine without an overlay has 0 phases and a null function.
constexpr MachineSheet kSheets[] = {
    {"Media/Textures/ap_xray.dds", 112, 128, 4, 0, XRay, nullptr, {31, 34, 50, 46, 19, 7}},
    {"Media/Textures/ap_cat.dds", 128, 112, 4, 0, Cat, nullptr, {102, 46, 80, 30, 64, 5}},
    {"Media/Textures/ap_ultrascan.dds",
     112,
     128,
     0,
     4,
     UltraScan,
     UltraScanOverlay,
     {14, 62, 42, 24, 28, 4}},
    {"Media/Textures/ap_babyscan.dds",
     128,
     112,
     4,
     4,
     Babyscan,
     BabyscanOverlay,
     {14, 62, 36, 20, 24, 6}},
    {"Media/Textures/ap_cardiology.dds",
     128,
     112,
     4,
     8,
     Cardiology,
     CardiologyOverlay,
     {20, 38, 38, 14, 24, 6}},
};

}  // namespace

// The row number is a template argument, so the rows are named one by one; a row added to kSheets
// gives no picture until it is listed here.
std::vector<Picture> ScannerPictures() {
  return {SheetPictureOf<kSheets, 0>(), SheetPictureOf<kSheets, 1>(), SheetPictureOf<kSheets, 2>(),
          SheetPictureOf<kSheets, 3>(), SheetPictureOf<kSheets, 4>()};
}
