/*
 * Paints the menu pictures with cairo: the pause board, the objectives panel, the results card and
 * a sheet of four nurse poses. ScreenPictures, at the end, lists each picture's path, size and
 * format with the function that draws it. The draw functions layer small helpers from back to
 * front, so the order of calls decides what covers what. They share one cairo context, whose path,
 * line cap, dash and transform carry over from one step to the next unless consumed, reset or
 * restored. Y grows downwards throughout.
 */
#include "PicturesScreens.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"
#include "PicturesButtons.h"
#include "PicturesMenu.h"
#include "PicturesMessageBox.h"

namespace {

// Adds an ellipse to the current path without painting it; the caller fills or strokes. cairo_save
// does not cover the path, so the shape survives the restore, while the uneven scale is gone
// before a stroke could be distorted by it. Both radii must be nonzero, since a zero scale puts
// the context into an error state.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path, the arc would be joined by a line to whatever point the path ended on,
  // which matters when several ellipses are gathered for one fill.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t rgb) {
  cairo_move_to(cr, cx, cy - r);
  // Both control points of each curve sit on the same spot near the centre, which pulls the sides
  // inwards. With r = 10 they lie 1.5 off the centre on both axes, and the curve's middle passes
  // about 2.4 off it, leaving four thin points.
  cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
  cairo_close_path(cr);
  SetRgb(cr, rgb);
  cairo_fill(cr);
}

// --- The pause menu's board ------------------------------------------------

// A mug of coffee with a teal band and three curls of steam.
void CoffeeMug(cairo_t* cr, double cx, double cy) {
  for (int i = -1; i <= 1; ++i) {
    const double x = cx + i * 9;
    cairo_move_to(cr, x, cy - 16);
    cairo_curve_to(cr, x - 6, cy - 22, x + 6, cy - 28, x, cy - 34);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0xffffff, 0.85);
    cairo_stroke(cr);
  }
  // Handle, then the body over it.
  cairo_arc(cr, cx + 17, cy + 2, 8, -M_PI / 2, M_PI / 2);
  // The round cap set for the steam is still in force here, so the handle's ends reach slightly
  // towards the body, which is painted next.
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0xf6f6f2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 17, cy - 12);
  cairo_line_to(cr, cx + 17, cy - 12);
  cairo_line_to(cr, cx + 14, cy + 16);
  cairo_curve_to(cr, cx + 12, cy + 20, cx - 12, cy + 20, cx - 14, cy + 16);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf6f6f2, 0x6a7a80, 1.4, CAIRO_LINE_JOIN_ROUND);
  // The half-width of 15.5 follows the tapering body, which is about 15.6 wide on each side at the
  // band's middle height.
  cairo_rectangle(cr, cx - 15.5, cy - 2, 31, 6);
  SetRgb(cr, 0x2a9aae);
  cairo_fill(cr);
  EllipsePath(cr, cx, cy - 12, 17, 4);
  FillAndOutline(cr, 0x7a4a24, 0x6a7a80, 1.0);
}

// A round pause sign: two bars on a white disc.
void PauseSign(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, 0x1a5a6e, 2.5);
  for (int side = -1; side <= 1; side += 2) {
    // Each bar is centred 0.32 r from the middle and is 0.28 r wide. For r = 21 the right bar runs
    // from 3.78 to 9.66 off the centre, and the left one mirrors it.
    RoundedRect(cr, cx + side * r * 0.32 - r * 0.14, cy - r * 0.45, r * 0.28, r * 0.9, r * 0.1);
    SetRgb(cr, 0x2a8aa0);
    cairo_fill(cr);
  }
}

// The heights here are fixed numbers made for a picture 330 high: the sheet ends at y = 262 and
// the steam begins at 266, so changing the picture's height means moving the foot's drawings too.
// Widths do follow w.
void DrawPauseBoard(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 22, 0x46aac2, 0x2a7592, 0x174a5e);
  // The pale sheet the buttons are stacked on.
  RoundedRect(cr, 14, 14, w - 28, 248, 14);
  // The gradient spans exactly the sheet's top and bottom, 14 to 262. The path has to remain after
  // this fill, because the stroke below outlines the same shape.
  FillLinear(cr, 0, 14, 0, 262, 0xf0fafc, 0xd2eaf0, true);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0x1f5c70);
  cairo_stroke(cr);
  // Screws at the sheet's corners.
  for (double x : {24.0, w - 24.0}) {
    for (double y : {24.0, 252.0}) {
      cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
      FillAndOutline(cr, 0xc8d2d6, 0x5a6a70, 1.0);
    }
  }
  // At its foot: a break, with coffee.
  CoffeeMug(cr, w * 0.36, 300);
  PauseSign(cr, w * 0.64, 296, 21);
}

// --- The objectives panel ---------------------------------------------------

// A calendar page with its rings and one day circled.
void CalendarPage(cairo_t* cr, double cx, double cy) {
  RoundedRect(cr, cx - 30, cy - 30, 60, 62, 6);
  FillAndOutline(cr, 0xffffff, 0x8a5a6a, 1.5);
  RoundedRect(cr, cx - 30, cy - 30, 60, 16, 6);
  SetRgb(cr, 0xe2506e);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    RoundedRect(cr, cx + side * 14 - 2.5, cy - 38, 5, 14, 2.5);
    FillAndOutline(cr, 0xd8dde0, 0x6a7078, 1.0);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      cairo_rectangle(cr, cx - 24 + col * 12.5, cy - 8 + row * 12, 8, 7);
      SetRgb(cr, 0xcfd6dc);
      cairo_fill(cr);
    }
  }
  // Rings the third day of the middle row: that row starts at cy - 8 + 12 = cy + 4, and 3.5 is
  // half a day's height.
  cairo_arc(cr, cx + 2.5 + 4, cy + 4 + 3.5, 8, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2.2);
  SetRgb(cr, 0xe2506e);
  cairo_stroke(cr);
}

// A wall clock with its hands at ten past ten.
void Clock(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, 0x2a8aa0, 4);
  for (int i = 0; i < 12; ++i) {
    // Angle 0 points to three o'clock and grows clockwise, as y points down. Every third mark
    // therefore lands on 3, 6, 9 or 12 and is drawn longer and thicker.
    const double a = i * M_PI / 6;
    const double inner = i % 3 == 0 ? r * 0.72 : r * 0.8;
    RoundLine(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner, cx + std::cos(a) * r * 0.88,
              cy + std::sin(a) * r * 0.88, i % 3 == 0 ? 2.4 : 1.4, 0x3a4a50);
  }
  // The hour hand comes first, shorter and thicker at about 0.5 r; the minute hand reaches about
  // 0.65 r. The red hub goes on last to hide where they meet.
  RoundLine(cr, cx, cy, cx - r * 0.42, cy - r * 0.28, 3.2, 0x2a2a2a);
  RoundLine(cr, cx, cy, cx + r * 0.5, cy - r * 0.42, 2.4, 0x2a2a2a);
  cairo_arc(cr, cx, cy, 2.5, 0, 2 * M_PI);
  SetRgb(cr, 0xd83a3a);
  cairo_fill(cr);
}

void DrawObjectivesPanel(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 24, 0xfff6f8, 0xfbe0e8, 0x86405e);
  CalendarPage(cr, 56, 80);
  Clock(cr, w - 56, 80, 30);
  // A dotted rule under the description.
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Dashes of almost no length become round dots as wide as the line, thanks to the round cap; a
  // new one starts every 7.1 units.
  const double dash[] = {0.1, 7};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 40, 172);
  cairo_line_to(cr, w - 40, 172);
  SetRgb(cr, 0xd88aa4);
  cairo_stroke(cr);
  // The dash pattern stays on the context until changed, so without this the table's border below
  // would be dotted as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  // A ribbon behind the title, and a soft table behind the objective rows.
  RoundedRect(cr, w / 2.0 - 130, 192, 260, 38, 19);
  SetRgb(cr, 0xf9c4d6);
  cairo_fill(cr);
  CrossSign(cr, w / 2.0 - 110, 211, 11);
  CrossSign(cr, w / 2.0 + 110, 211, 11);
  RoundedRect(cr, 84, 244, w - 168, 76, 14);
  SetRgb(cr, 0xffffff, 0.75);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0xe6aabe);
  cairo_stroke(cr);
}

// --- The results card -------------------------------------------------------

// A balloon on a string, with a glint.
void Balloon(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, uint32_t outline,
             double tilt) {
  // The string hangs from the balloon's lowest point, 1.2 r below the centre. Tilt moves only its
  // lower part, so the top stays attached: with r = 15 it runs from cy + 18 to cy + 39.
  cairo_move_to(cr, cx, cy + r * 1.2);
  cairo_curve_to(cr, cx + 6 + tilt, cy + r * 1.6, cx - 6 + tilt, cy + r * 2.0, cx + tilt,
                 cy + r * 2.6);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0x6a6a6a);
  cairo_stroke(cr);
  EllipsePath(cr, cx, cy, r, r * 1.2);
  FillAndOutline(cr, rgb, outline, 1.4);
  cairo_move_to(cr, cx - 4, cy + r * 1.28);
  cairo_line_to(cr, cx + 4, cy + r * 1.28);
  cairo_line_to(cr, cx, cy + r * 1.16);
  cairo_close_path(cr);
  SetRgb(cr, outline);
  cairo_fill(cr);
  EllipsePath(cr, cx - r * 0.35, cy - r * 0.45, r * 0.18, r * 0.3);
  SetRgb(cr, 0xffffff, 0.65);
  cairo_fill(cr);
}

void DrawResultsCard(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 26, 0xfffbea, 0xffecc4, 0x9a6a2a);
  // The title's band, with little stars along it.
  RoundedRect(cr, 84, 16, w - 168, 50, 25);
  FillLinear(cr, 0, 16, 0, 66, 0x8a3a6e, 0x5e2450, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x3e1434);
  cairo_stroke(cr);
  for (double x : {112.0, 150.0, w - 150.0, w - 112.0}) Sparkle(cr, x, 41, 7, 0xffd86a);
  // A soft spotlight where Lumra stands.
  cairo_pattern_t* glow = cairo_pattern_create_radial(145, 190, 10, 145, 190, 110);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 145, 190, 110, 0, 2 * M_PI);
  cairo_fill(cr);
  // Drops the reference obtained at creation. The context holds its own until another source is
  // set.
  cairo_pattern_destroy(glow);
  EllipsePath(cr, 145, 300, 70, 9);
  SetRgb(cr, 0xe8c890, 0.8);
  cairo_fill(cr);
  // Balloons in both upper corners, where the confetti flies from.
  Balloon(cr, 34, 40, 15, 0xf06090, 0xa02a58, -3);
  Balloon(cr, 58, 54, 12, 0x60b0f0, 0x2a6aa0, 4);
  Balloon(cr, w - 34, 40, 15, 0xf8d040, 0xa08010, 3);
  Balloon(cr, w - 58, 54, 12, 0x80d080, 0x3a8a3a, -4);
  // A strip for the buttons at the foot.
  RoundedRect(cr, 40, h - 84, w - 80, 48, 20);
  SetRgb(cr, 0xffffff, 0.55);
  cairo_fill(cr);
}

// --- Lumra's poses ----------------------------------------------------------

enum PoseKind { kCalm = 0, kSad = 1, kHappy = 2, kDelighted = 3 };

// Shared by the pose drawing below. The shaded skin goes on the neck and on the arm and leg at the
// viewer's left, which sets them apart from the other side.
constexpr uint32_t kSkin = 0xf0c09a;
constexpr uint32_t kSkinShade = 0xdca47e;
constexpr uint32_t kOutline = 0x4a3226;
constexpr uint32_t kHair = 0x6b3e1f;
constexpr uint32_t kDress = 0xf48fb8;
constexpr uint32_t kDressOutline = 0xb8486f;

// Elbow and hand are positions in the pose's cell, not offsets from the shoulder, so moving a
// shoulder leaves them where they are.
struct Arm {
  double elbowX, elbowY, handX, handY;
};

// Draws from the shoulder outwards, then puts the sleeve on last so that it covers the top of the
// arm.
void DrawArm(cairo_t* cr, double shoulderX, double shoulderY, const Arm& arm, uint32_t skin) {
  RoundLine(cr, shoulderX, shoulderY, arm.elbowX, arm.elbowY, 10, skin);
  RoundLine(cr, arm.elbowX, arm.elbowY, arm.handX, arm.handY, 9, skin);
  cairo_arc(cr, arm.handX, arm.handY, 6, 0, 2 * M_PI);
  FillAndOutline(cr, skin, kOutline, 1.0);
  // A short pink sleeve over the shoulder.
  cairo_arc(cr, shoulderX, shoulderY + 2, 9, 0, 2 * M_PI);
  FillAndOutline(cr, kDress, kDressOutline, 1.2);
}

void DrawFace(cairo_t* cr, PoseKind pose) {
  const double eyeY = 62;
  // Eyes.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = 85 + side * 9;
    if (pose == kHappy || pose == kDelighted) {
      // Closed in a smile: little arches.
      cairo_arc(cr, ex, eyeY + 2, 4, M_PI * 1.1, M_PI * 1.9);
      cairo_set_line_width(cr, 2.2);
      SetRgb(cr, 0x2a1a14);
      cairo_stroke(cr);
    } else {
      EllipsePath(cr, ex, eyeY + (pose == kSad ? 2 : 0), 2.6, pose == kSad ? 2.0 : 3.0);
      SetRgb(cr, 0x2a1a14);
      cairo_fill(cr);
    }
  }
  // Brows: raised in the middle when sad.
  for (int side = -1; side <= 1; side += 2) {
    // A smaller y is higher: when sad, the inner end is at 51 and the outer at 56, otherwise they
    // are at 54 and 53.
    const double inner = pose == kSad ? eyeY - 11 : eyeY - 8;
    const double outer = pose == kSad ? eyeY - 6 : eyeY - 9;
    RoundLine(cr, 85 + side * 4, inner, 85 + side * 13, outer, 1.8, kHair);
  }
  // Cheeks.
  if (pose != kSad) {
    for (int side = -1; side <= 1; side += 2) {
      EllipsePath(cr, 85 + side * 15, 72, 5, 3);
      SetRgb(cr, 0xf08a90, 0.5);
      cairo_fill(cr);
    }
  }
  // Mouth.
  switch (pose) {
    case kCalm:
      cairo_arc(cr, 85, 70, 7, 0.2 * M_PI, 0.8 * M_PI);
      cairo_set_line_width(cr, 2);
      SetRgb(cr, 0x9a3a3a);
      cairo_stroke(cr);
      break;
    case kSad:
      cairo_arc(cr, 85, 82, 7, 1.2 * M_PI, 1.8 * M_PI);
      cairo_set_line_width(cr, 2);
      SetRgb(cr, 0x9a3a3a);
      cairo_stroke(cr);
      // A tear running down.
      cairo_move_to(cr, 76, 66);
      cairo_curve_to(cr, 72, 72, 72, 76, 76, 76);
      cairo_curve_to(cr, 80, 76, 80, 72, 76, 66);
      SetRgb(cr, 0x7ac0f0);
      cairo_fill(cr);
      break;
    case kHappy:
      cairo_arc(cr, 85, 68, 10, 0.15 * M_PI, 0.85 * M_PI);
      cairo_set_line_width(cr, 2.4);
      SetRgb(cr, 0x9a3a3a);
      cairo_stroke(cr);
      break;
    case kDelighted:
      // Wide open, laughing.
      cairo_move_to(cr, 74, 70);
      cairo_line_to(cr, 96, 70);
      cairo_curve_to(cr, 96, 84, 74, 84, 74, 70);
      cairo_close_path(cr);
      FillAndOutline(cr, 0x8a2a34, 0x5a1a20, 1.2);
      EllipsePath(cr, 85, 79, 5, 2.5);
      SetRgb(cr, 0xf07a8a);
      cairo_fill(cr);
      break;
  }
}

// Builds the head in layers: hair, face disc, fringe, cap, then the features. The bun's top is at
// y = 19 and the cap's crown at about 21.5, so only a sliver of the bun shows above it.
void DrawHead(cairo_t* cr, PoseKind pose) {
  // Hair behind: a bun peeking out on top and locks at the sides.
  cairo_arc(cr, 85, 30, 11, 0, 2 * M_PI);
  FillAndOutline(cr, kHair, 0x3e2410, 1.2);
  EllipsePath(cr, 62, 68, 7, 15);
  EllipsePath(cr, 108, 68, 7, 15);
  SetRgb(cr, kHair);
  cairo_fill(cr);
  cairo_arc(cr, 85, 62, 24, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kOutline, 1.5);
  // The fringe over the forehead.
  cairo_move_to(cr, 60, 60);
  cairo_curve_to(cr, 60, 30, 110, 30, 110, 60);
  cairo_curve_to(cr, 100, 46, 92, 44, 85, 50);
  cairo_curve_to(cr, 78, 44, 68, 46, 60, 60);
  cairo_close_path(cr);
  SetRgb(cr, kHair);
  cairo_fill(cr);
  // The cap with its red cross.
  cairo_move_to(cr, 64, 44);
  cairo_line_to(cr, 106, 44);
  cairo_line_to(cr, 101, 26);
  cairo_curve_to(cr, 95, 20, 75, 20, 69, 26);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.3, CAIRO_LINE_JOIN_ROUND);
  // The two bars overlap in one path; cairo's default winding rule fills the crossing too, where
  // the even-odd rule would leave a hole.
  cairo_rectangle(cr, 83, 26, 4, 14);
  cairo_rectangle(cr, 78, 31, 14, 4);
  SetRgb(cr, 0xd83030);
  cairo_fill(cr);
  DrawFace(cr, pose);
}

// Draws one pose in a cell of kPoseW by kPoseH. The body lies between the outer save and restore,
// so the jump lifts all of it by 14, while the shadow before and the extras after keep their
// places in the cell.
void DrawLumra(cairo_t* cr, PoseKind pose) {
  // Her shadow stays on the ground when she jumps.
  EllipsePath(cr, 85, 242, pose == kDelighted ? 30 : 38, 5);
  SetRgb(cr, 0x000000, 0.18);
  cairo_fill(cr);

  cairo_save(cr);
  if (pose == kDelighted) cairo_translate(cr, 0, -14);
  // Lowers the shoulders, neckline and pocket when sad; the belt, hem and feet stay put, so the
  // figure slumps rather than sinks.
  const double droop = pose == kSad ? 4 : 0;

  // Legs and shoes; bent up in a jump.
  if (pose == kDelighted) {
    // Legs are painted before the dress, whose hem at 180 and below hides their upper ends at 178.
    RoundLine(cr, 77, 178, 66, 204, 11, kSkinShade);
    RoundLine(cr, 66, 204, 73, 228, 10, kSkinShade);
    RoundLine(cr, 93, 178, 104, 204, 11, kSkin);
    RoundLine(cr, 104, 204, 97, 228, 10, kSkin);
  } else {
    RoundLine(cr, 77, 178, 76, 230, 11, kSkinShade);
    RoundLine(cr, 93, 178, 94, 230, 11, kSkin);
  }
  const double footY = pose == kDelighted ? 232 : 234;
  const double feet[2] = {pose == kDelighted ? 71.0 : 74.0, pose == kDelighted ? 99.0 : 96.0};
  for (double x : feet) {
    EllipsePath(cr, x, footY, 10, 5);
    FillAndOutline(cr, 0xffffff, kOutline, 1.2);
  }

  // Arms that hang behind the dress go first.
  const double shoulderY = 100 + droop;
  // Only the positions are chosen here. Both start at zero, because the switch has no default to
  // set them for a value outside the four poses.
  Arm left{}, right{};
  switch (pose) {
    case kCalm:
      left = {60, 130, 78, 148};
      right = {110, 130, 92, 148};
      break;
    case kSad:
      left = {62, 136, 64, 168};
      right = {108, 136, 106, 168};
      break;
    case kHappy:
      left = {50, 122, 63, 142};   // hand on her hip
      right = {124, 84, 134, 54};  // waving
      break;
    case kDelighted:
      left = {48, 78, 38, 48};
      right = {122, 78, 132, 48};
      break;
  }

  // The dress, its collar, belt and pocket.
  cairo_move_to(cr, 64, 92 + droop);
  cairo_line_to(cr, 106, 92 + droop);
  cairo_line_to(cr, 116, 180);
  cairo_curve_to(cr, 100, 186, 70, 186, 54, 180);
  cairo_close_path(cr);
  FillAndOutline(cr, kDress, kDressOutline, 1.6, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 76, 92 + droop);
  cairo_line_to(cr, 85, 106 + droop);
  cairo_line_to(cr, 94, 92 + droop);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.0);
  cairo_rectangle(cr, 60, 136, 50, 8);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  RoundedRect(cr, 92, 112 + droop, 12, 12, 2);
  FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.0);
  cairo_rectangle(cr, 97, 114 + droop, 2, 8);
  cairo_rectangle(cr, 94, 117 + droop, 8, 2);
  SetRgb(cr, 0xd83030);
  cairo_fill(cr);

  // Coming after the dress, the arms lie over it: the calm hands meet in front at x = 78 and 92,
  // just below the belt.
  DrawArm(cr, 66, shoulderY, left, kSkinShade);
  DrawArm(cr, 104, shoulderY, right, kSkin);
  if (pose == kHappy) {
    // The wave's motion.
    for (int i = 0; i < 2; ++i) {
      // Centred on the waving hand at (134, 54), with radii of 14 and 20. The outer one reaches x
      // = 154, inside the cell's width of 170.
      cairo_arc(cr, 134, 54, 14 + i * 6, -0.15 * M_PI, 0.2 * M_PI);
      cairo_set_line_width(cr, 1.6);
      SetRgb(cr, 0x9a6a5a, 0.8);
      cairo_stroke(cr);
    }
  }

  // Neck and head; a sad head hangs a little to one side.
  cairo_rectangle(cr, 80, 82, 10, 14 + droop);
  SetRgb(cr, kSkinShade);
  cairo_fill(cr);
  cairo_save(cr);
  if (pose == kSad) {
    // The last transform applies first: the head turns about (85, 84) by roughly 9 degrees,
    // tipping to the viewer's right, and that point lands on (85, 88), 4 lower to match the droop.
    cairo_translate(cr, 85, 88);
    cairo_rotate(cr, 0.16);
    cairo_translate(cr, -85, -84);
  }
  DrawHead(cr, pose);
  cairo_restore(cr);
  cairo_restore(cr);

  if (pose == kSad) {
    // A little rain cloud of her own.
    static const double kPuffs[3][3] = {{30, 30, 10}, {44, 24, 13}, {58, 30, 10}};
    for (const auto& puff : kPuffs) {
      // Keeps the puffs from being joined by lines, so one fill merges the three overlapping
      // circles into a single cloud.
      cairo_new_sub_path(cr);
      cairo_arc(cr, puff[0], puff[1], puff[2], 0, 2 * M_PI);
    }
    SetRgb(cr, 0x9aa2ac);
    cairo_fill(cr);
    for (double x : {32.0, 44.0, 56.0}) RoundLine(cr, x, 44, x - 3, 54, 2, 0x7ab0e0);
  } else if (pose == kDelighted) {
    Sparkle(cr, 24, 96, 9, 0xffd030);
    Sparkle(cr, 148, 104, 8, 0xffd030);
    Sparkle(cr, 20, 168, 6, 0xff9ac0);
    Sparkle(cr, 150, 176, 7, 0x90d0ff);
    Sparkle(cr, 85, 8, 6, 0xffd030);
  } else if (pose == kHappy) {
    // A small heart beside her.
    cairo_move_to(cr, 30, 96);
    cairo_curve_to(cr, 18, 86, 24, 74, 30, 82);
    cairo_curve_to(cr, 36, 74, 42, 86, 30, 96);
    SetRgb(cr, 0xf06088);
    cairo_fill(cr);
  }
}

constexpr int kPoseW = 170;
constexpr int kPoseH = 250;

void DrawNursePoses(cairo_t* cr, int w, int h) {
  // Fits two cells across and two down into whatever size is given; at the listed 340 x 500 the
  // scale is exactly 1. The 2.0 keeps the division from being done in integers.
  cairo_scale(cr, w / (2.0 * kPoseW), h / (2.0 * kPoseH));
  for (int frame = 0; frame < 4; ++frame) {
    cairo_save(cr);
    // Cells run row by row, and the frame number doubles as the PoseKind value, so reordering that
    // enum would move the poses on the sheet. Frame 3, delighted, starts at (170, 250).
    cairo_translate(cr, (frame % 2) * kPoseW, (frame / 2) * kPoseH);
    cairo_rectangle(cr, 0, 0, kPoseW, kPoseH);
    // Keeps a pose from spilling into its neighbours; the restore at the end of the pass lifts the
    // clip before the next cell.
    cairo_clip(cr);
    DrawLumra(cr, PoseKind(frame));
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<Picture> ScreenPictures() {
  return {
      {"Media/Textures/Menu/Game/interface background.dds", 300, 330, DdsFormat::A8R8G8B8,
       DrawPauseBoard},
      {"Media/Textures/gui/menuObjectives.dds", 480, 400, DdsFormat::A8R8G8B8, DrawObjectivesPanel},
      {"Media/Textures/gui/insertbuttonSmall.dds", 96, 28, DdsFormat::A8R8G8B8, DrawInsertBox},
      {"Media/Textures/gui/menuBGHappy.dds", 600, 420, DdsFormat::A8R8G8B8, DrawResultsCard},
      {"Media/Textures/Menu/nurse_poses.dds", 2 * kPoseW, 2 * kPoseH, DdsFormat::A8R8G8B8,
       DrawNursePoses},
  };
}
