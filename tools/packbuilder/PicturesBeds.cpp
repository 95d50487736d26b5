#include "PicturesBeds.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <utility>

#include "CairoDrawing.h"
#include "MachineArt.h"

using namespace art;

namespace {

constexpr uint32_t kBlanket = 0x8cc6e7;
constexpr uint32_t kBlanketDark = 0x5e9fc8;
constexpr uint32_t kStain = 0xb59a62;
constexpr uint32_t kCouchPad = 0x3aa39c;

// --- The bed ------------------------------------------------------------------
// The bed seen from its foot: the head board at the back, the mattress running
// towards the viewer, the foot board in front. A patient in it lies with its
// head on the pillow (its slot is at the foot, kBedSlotY).

constexpr double kBackY = 36, kFrontY = 100;  // the mattress top, back and front edges
constexpr double kBackL = 28, kBackR = 84, kFrontL = 20, kFrontR = 92;

void MattressPath(cairo_t* cr, double inset) {
  TopPath(cr, kBackY + inset * 0.5, kBackL + inset, kBackR - inset, kFrontY, kFrontL + inset,
          kFrontR - inset);
}

// x of the mattress's left and right edges at height y.
double EdgeL(double y) { return kBackL + (kFrontL - kBackL) * (y - kBackY) / (kFrontY - kBackY); }
double EdgeR(double y) { return kBackR + (kFrontR - kBackR) * (y - kBackY) / (kFrontY - kBackY); }

void BedFrameBack(cairo_t* cr) {
  FloorShadow(cr, 56, 122, 48, 7);
  // Legs and casters.
  for (double x : {24.0, 88.0}) {
    cairo_rectangle(cr, x - 2, 108, 4, 12);
    FillAndOutline(cr, kSteel, kInk, 1.0);
    Caster(cr, x, 127);
  }
  // Head posts and head board.
  for (double x : {24.0, 88.0}) {
    Box(cr, x - 3, 4, 6, 48, 3, kChrome, 1.2);
  }
  Box(cr, 27, 8, 58, 34, 7, kWhitePlastic);
  RoundedRect(cr, 31, 12, 50, 6, 3);
  SetRgb(cr, kMint);
  cairo_fill(cr);
  // Mattress: its front face and top.
  cairo_rectangle(cr, kFrontL, kFrontY, kFrontR - kFrontL, 9);
  ShadedFill(cr, kFrontY, kFrontY + 9, 0xdfe7ec, 1.4);
  MattressPath(cr, 0);
  ShadedFill(cr, kBackY, kFrontY, kSheetWhite, 1.4);
}

void Pillow(cairo_t* cr, double dx, double dy, double tilt, bool dented) {
  cairo_save(cr);
  cairo_translate(cr, 56 + dx, 32 + dy);
  cairo_rotate(cr, tilt);
  Box(cr, -21, -10, 42, 20, 9, 0xffffff, 1.4);
  cairo_move_to(cr, -12, dented ? 1 : 4);
  cairo_curve_to(cr, -4, dented ? 6 : 7, 4, dented ? 6 : 7, 12, dented ? 1 : 4);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xb8c6cf);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The blanket pulled up to top (its sheet folded over it), down to the
// mattress's front edge.
void Blanket(cairo_t* cr, double top, bool cornerTurned) {
  TopPath(cr, top, EdgeL(top) - 2, EdgeR(top) + 2, kFrontY + 2, kFrontL - 2, kFrontR + 2);
  ShadedFill(cr, top, kFrontY, kBlanket, 1.5);
  // A quilted line or two.
  for (double y : {top + 22, top + 36}) {
    if (y > kFrontY - 4) continue;
    cairo_move_to(cr, EdgeL(y) + 3, y);
    cairo_line_to(cr, EdgeR(y) - 3, y);
  }
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, kBlanketDark);
  cairo_stroke(cr);
  // The sheet's fold over the blanket's top.
  TopPath(cr, top, EdgeL(top) - 2, EdgeR(top) + 2, top + 7, EdgeL(top + 7) - 2, EdgeR(top + 7) + 2);
  FillAndOutline(cr, kSheetWhite, kInk, 1.2, CAIRO_LINE_JOIN_ROUND);
  if (cornerTurned) {
    // The right corner turned down, ready for a patient.
    const double x = EdgeR(top) + 2;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x - 22, top);
    cairo_line_to(cr, x, top + 24);
    cairo_close_path(cr);
    FillAndOutline(cr, kSheetWhite, kInk, 1.2, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x - 22, top);
    cairo_line_to(cr, x, top + 24);
    cairo_line_to(cr, x - 6, top + 26);
    cairo_close_path(cr);
    FillAndOutline(cr, kBlanketDark, kInk, 1.2, CAIRO_LINE_JOIN_ROUND);
  }
}

void SideRails(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    auto x = [&](double y) { return side == 0 ? EdgeL(y) - 3 : EdgeR(y) + 3; };
    cairo_move_to(cr, x(54), 54);
    cairo_line_to(cr, x(94), 94);
    cairo_move_to(cr, x(54), 62);
    cairo_line_to(cr, x(94), 102);
    for (double y : {54.0, 74.0, 94.0}) {
      cairo_move_to(cr, x(y), y);
      cairo_line_to(cr, x(y), y + 8);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.2);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetRgb(cr, kChrome);
    cairo_stroke(cr);
  }
}

void FootBoard(cairo_t* cr) {
  Box(cr, 15, 98, 82, 20, 6, kWhitePlastic, 1.6);
  RoundedRect(cr, 19, 111, 74, 4, 2);
  SetRgb(cr, kMint);
  cairo_fill(cr);
  // The patient's chart on its clip.
  cairo_rectangle(cr, 49, 96, 16, 15);
  FillAndOutline(cr, 0xffffff, kInk, 1.1);
  cairo_rectangle(cr, 53, 94, 8, 4);
  FillAndOutline(cr, kSteel, kInk, 0.9);
  RedCross(cr, 57, 103, 3.5);
}

// The dirty sheet, gathered by share (0 spread over the mattress, 1 a bundle).
void DirtySheet(cairo_t* cr, double gather) {
  const double cx = 56, cy = 70;
  auto pt = [&](double x, double y) {
    return std::pair<double, double>{cx + (x - cx) * (1 - 0.65 * gather),
                                     cy + (y - cy) * (1 - 0.6 * gather)};
  };
  const double outline[][2] = {{30, 40}, {46, 36},  {60, 42},  {82, 37}, {86, 56},
                               {84, 70}, {93, 84},  {90, 100}, {70, 96}, {52, 102},
                               {30, 98}, {20, 101}, {24, 80},  {27, 62}};
  bool first = true;
  for (const auto& p : outline) {
    auto [x, y] = pt(p[0], p[1]);
    if (first) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
    first = false;
  }
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf0f0e8, 0x6d6d62, 1.4, CAIRO_LINE_JOIN_ROUND);
  // Folds and creases.
  const double folds[][4] = {{34, 52, 60, 60}, {48, 44, 70, 74}, {62, 50, 84, 66},
                             {30, 80, 58, 72}, {56, 86, 84, 90}, {40, 94, 58, 84}};
  for (const auto& f : folds) {
    auto [x0, y0] = pt(f[0], f[1]);
    auto [x1, y1] = pt(f[2], f[3]);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, (x0 + x1) / 2, y0 - 5, (x0 + x1) / 2, y1 + 5, x1, y1);
  }
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0xa3adb5);
  cairo_stroke(cr);
  // Stains.
  const double stains[][3] = {{42, 66, 4.5}, {70, 82, 3.5}, {64, 52, 2.5}, {36, 88, 2.0}};
  for (const auto& s : stains) {
    auto [x, y] = pt(s[0], s[1]);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.3, 0.8);
    cairo_arc(cr, 0, 0, s[2] * (1 - 0.4 * gather), 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, kStain, 0.8);
    cairo_fill(cr);
  }
}

// The blanket thrown back over the foot of a used bed.
void ThrownBlanket(cairo_t* cr) {
  cairo_move_to(cr, 58, 78);
  cairo_curve_to(cr, 70, 70, 86, 74, 96, 80);
  cairo_line_to(cr, 100, 106);
  cairo_curve_to(cr, 90, 112, 80, 100, 72, 104);
  cairo_curve_to(cr, 64, 98, 60, 92, 52, 96);
  cairo_close_path(cr);
  ShadedFill(cr, 70, 110, kBlanket, 1.5);
  cairo_move_to(cr, 64, 84);
  cairo_curve_to(cr, 74, 82, 84, 86, 92, 92);
  cairo_move_to(cr, 62, 92);
  cairo_curve_to(cr, 70, 90, 78, 96, 86, 100);
  cairo_set_line_width(cr, 1.1);
  SetRgb(cr, kBlanketDark);
  cairo_stroke(cr);
}

void CleanBed(cairo_t* cr, bool cornerTurned) {
  BedFrameBack(cr);
  Pillow(cr, 0, 0, 0, false);
  Blanket(cr, 52, cornerTurned);
  SideRails(cr);
  FootBoard(cr);
}

void DrawBedCell(cairo_t* cr, int cell) {
  switch (cell) {
    case 0:
      CleanBed(cr, true);
      break;
    case 1:
      CleanBed(cr, false);
      break;
    case 2:
      BedFrameBack(cr);
      Pillow(cr, -6, 2, -0.18, true);
      DirtySheet(cr, 0);
      ThrownBlanket(cr);
      SideRails(cr);
      FootBoard(cr);
      break;
    case 3:
      // Over a patient: the blanket up to the chest, the rails, the foot board.
      Blanket(cr, 56, false);
      SideRails(cr);
      FootBoard(cr);
      break;
    default:
      Glowing(cr, [](cairo_t* c) { CleanBed(c, false); });
      break;
  }
}

void DrawBed(cairo_t* cr, int, int) {
  ForEachCell(cr, kBedW, kBedH, kBedCells, kBedCells, DrawBedCell);
}

void DrawSheetsCell(cairo_t* cr, int cell) { DirtySheet(cr, (5 - cell) / 5.0); }

void DrawSheets(cairo_t* cr, int, int) { ForEachCell(cr, kBedW, kBedH, 3, 6, DrawSheetsCell); }

// --- The bed's monitor and its drips ------------------------------------------

void DrawMonitorCell(cairo_t* cr, int cell) {
  const double w = kBedMonitorW;
  // Its arm down to the bed's head post.
  cairo_rectangle(cr, w / 2 - 2, 28, 4, kBedMonitorH - 28);
  FillAndOutline(cr, kSteel, kInk, 1.0);
  ScreenBezel(cr, 2, 3, w - 4, 27);
  const bool on = cell != 0;
  ScreenGlass(cr, 5, 6, w - 10, 18, on);
  cairo_save(cr);
  cairo_rectangle(cr, 5, 6, w - 10, 18);
  cairo_clip(cr);
  if (cell == 1) {
    cairo_move_to(cr, 8, 15);
    cairo_line_to(cr, w - 8, 15);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, kScreenGlow, 0.5);
    cairo_stroke(cr);
  } else if (on) {
    const bool beating = cell == 2 || cell == 3;
    HeartTrace(cr, 5, w - 5, 17, beating ? 9 : 5, cell == 2 ? 0.45 : cell == 3 ? 0.9 : 0.7);
    cairo_set_line_width(cr, 1.3);
    SetRgb(cr, kScreenGlow);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A heart that beats with the trace, and the power light.
  const double r = cell == 2 ? 3.4 : 2.4;
  if (on) {
    cairo_move_to(cr, w - 9, 28 - r * 0.2);
    cairo_curve_to(cr, w - 9 - r * 1.6, 28 - r * 1.4, w - 9 - r * 0.4, 28 - r * 2.2, w - 9,
                   28 - r * 1.2);
    cairo_curve_to(cr, w - 9 + r * 0.4, 28 - r * 2.2, w - 9 + r * 1.6, 28 - r * 1.4, w - 9,
                   28 - r * 0.2);
    SetRgb(cr, 0xff5a6e);
    cairo_fill(cr);
  }
  Lamp(cr, 8, 27, 1.6, 0x66ff88, on);
}

void DrawMonitor(cairo_t* cr, int, int) {
  ForEachCell(cr, kBedMonitorW, kBedMonitorH, 5, 5, DrawMonitorCell);
}

// The bed-treatment kinds' colours, as on their bed prescriptions (kinds 1-4).
constexpr uint32_t kKindColours[4] = {0xe53935, 0x1e88e5, 0x43a047, 0xfdd835};

// Digits 1-4 as strokes in a w x h box at (x, y).
void Digit(cairo_t* cr, int digit, double x, double y, double w, double h) {
  switch (digit) {
    case 1:
      cairo_move_to(cr, x + w * 0.25, y + h * 0.2);
      cairo_line_to(cr, x + w * 0.55, y);
      cairo_line_to(cr, x + w * 0.55, y + h);
      break;
    case 2:
      cairo_move_to(cr, x, y + h * 0.2);
      cairo_curve_to(cr, x + w * 0.2, y - h * 0.1, x + w, y, x + w * 0.9, y + h * 0.35);
      cairo_line_to(cr, x, y + h);
      cairo_line_to(cr, x + w, y + h);
      break;
    case 3:
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y);
      cairo_line_to(cr, x + w * 0.4, y + h * 0.42);
      cairo_curve_to(cr, x + w * 1.2, y + h * 0.4, x + w * 1.1, y + h * 1.1, x, y + h * 0.9);
      break;
    default:
      cairo_move_to(cr, x + w * 0.75, y + h);
      cairo_line_to(cr, x + w * 0.75, y);
      cairo_line_to(cr, x, y + h * 0.68);
      cairo_line_to(cr, x + w, y + h * 0.68);
      break;
  }
}

template <int Kind>
void DrawDripCell(cairo_t* cr, int cell) {
  const uint32_t colour = kKindColours[Kind - 1];
  const double cx = kBedDripW / 2.0;
  // The stand's pole and hook.
  cairo_rectangle(cr, cx - 1.5, 0, 3, kBedDripH);
  FillAndOutline(cr, kChrome, kInk, 1.0);
  cairo_move_to(cr, cx - 9, 3);
  cairo_line_to(cr, cx + 9, 3);
  cairo_set_line_width(cr, 3.2);
  SetRgb(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetRgb(cr, kChrome);
  cairo_stroke(cr);
  // The bag, fuller in the first cells.
  const double level = cell == 3 ? 0.55 : cell == 4 ? 0.3 : 0.85;
  const double top = 7, bottom = 33, l = cx - 11, r = cx + 11;
  RoundedRect(cr, l, top, r - l, bottom - top, 5);
  SetRgb(cr, 0xf3f8fb, 0.95);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  const double fill = bottom - (bottom - top) * level;
  cairo_rectangle(cr, l, fill, r - l, bottom - fill);
  SetRgb(cr, colour, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.4);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  // The label with the kind's number, as on its prescription.
  RoundedRect(cr, cx - 6, 11, 12, 11, 2);
  FillAndOutline(cr, 0xffffff, kInk, 1.0);
  Digit(cr, Kind, cx - 3, 13, 6, 7);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, MixRgb(colour, kInk, 0.35));
  cairo_stroke(cr);
  // The drip chamber and its tube.
  RoundedRect(cr, cx - 3.5, 34, 7, 11, 2);
  SetRgb(cr, 0xffffff, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.1);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 3, 41, 6, 3.5);
  SetRgb(cr, colour, 0.8);
  cairo_fill(cr);
  Cable(cr, cx, 45, cx + 6, kBedDripH, 2, 0xeef3f6, 1.6);
  // The drop: forming (2), falling (1), half way (3).
  const double dropY = cell == 2 ? 36.5 : cell == 1 ? 40 : cell == 3 ? 38.5 : -1;
  if (dropY > 0) {
    cairo_arc(cr, cx, dropY, 2.0, 0, 2 * M_PI);
    SetRgb(cr, MixRgb(colour, kInk, 0.2));
    cairo_fill(cr);
  }
  if (cell == 1) {
    // Rings on the chamber's surface as the drop lands.
    EllipsePath(cr, cx, 41.5, 3.4, 1.0);
    cairo_set_line_width(cr, 0.8);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);
  }
}

template <int Kind>
void DrawDrip(cairo_t* cr, int, int) {
  ForEachCell(cr, kBedDripW, kBedDripH, 5, 5, DrawDripCell<Kind>);
}

// --- The quick-treatment couch --------------------------------------------------
// An examination couch seen from its foot with its paper sheet, and the
// warming lamp on a stand that leans over it.

void CouchBody(cairo_t* cr) {
  FloorShadow(cr, 56, 106, 46, 6);
  for (double x : {28.0, 84.0}) {
    cairo_rectangle(cr, x - 2.5, 98, 5, 8);
    FillAndOutline(cr, kChrome, kInk, 1.0);
    RoundedRect(cr, x - 5, 105, 10, 3, 1.5);
    FillAndOutline(cr, kSteelDark, kInk, 0.8);
  }
  // The pad: its front face and top; the raised head end.
  cairo_rectangle(cr, 22, 90, 68, 9);
  ShadedFill(cr, 90, 99, MixRgb(kCouchPad, 0x000000, 0.2), 1.4);
  TopPath(cr, 30, 30, 82, 90, 22, 90);
  ShadedFill(cr, 30, 90, kCouchPad, 1.5);
  Box(cr, 30, 14, 52, 22, 8, MixRgb(kCouchPad, 0xffffff, 0.12), 1.5);
  // Buttons of the upholstery.
  for (const auto& b : {std::pair{38.0, 60.0}, std::pair{74.0, 60.0}, std::pair{34.0, 80.0},
                        std::pair{78.0, 80.0}}) {
    cairo_arc(cr, b.first, b.second, 1.4, 0, 2 * M_PI);
    SetRgb(cr, MixRgb(kCouchPad, 0x000000, 0.35));
    cairo_fill(cr);
  }
}

// The paper sheet from its roll at the head down over the pad.
void CouchPaper(cairo_t* cr, bool used) {
  Box(cr, 40, 7, 32, 9, 4.5, 0xffffff, 1.3);
  if (!used) {
    TopPath(cr, 14, 43, 69, 92, 40, 72);
    SetRgb(cr, 0xffffff, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.1);
    SetRgb(cr, 0x9fb3bf);
    cairo_stroke(cr);
    return;
  }
  // Crumpled, torn half way, stained, its end hanging over the front.
  const double pts[][2] = {{43, 14},  {69, 14}, {70, 36},  {75, 52}, {69, 60}, {76, 74}, {73, 92},
                           {68, 104}, {58, 96}, {48, 102}, {39, 92}, {42, 74}, {37, 58}, {41, 44}};
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf3f1e8, 0x7a7a6e, 1.2, CAIRO_LINE_JOIN_ROUND);
  const double folds[][4] = {
      {42, 30, 66, 40}, {38, 56, 72, 50}, {44, 70, 70, 80}, {40, 88, 64, 92}};
  for (const auto& f : folds) {
    cairo_move_to(cr, f[0], f[1]);
    cairo_curve_to(cr, (f[0] + f[2]) / 2, f[1] + 6, (f[0] + f[2]) / 2, f[3] - 6, f[2], f[3]);
  }
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xa8b0b6);
  cairo_stroke(cr);
  for (const auto& s : {std::array<double, 3>{50, 62, 4}, std::array<double, 3>{64, 84, 3},
                        std::array<double, 3>{58, 40, 2}}) {
    cairo_arc(cr, s[0], s[1], s[2], 0, 2 * M_PI);
    SetRgb(cr, kStain, 0.75);
    cairo_fill(cr);
  }
}

// The warming lamp: stand on the left, head leaning over the couch; its
// light sweeps the patient while it treats (phase 0-3, -1 off).
void WarmingLamp(cairo_t* cr, int phase) {
  cairo_rectangle(cr, 8, 22, 4, 84);
  FillAndOutline(cr, kSteel, kInk, 1.1);
  RoundedRect(cr, 2, 104, 16, 4, 2);
  FillAndOutline(cr, kSteelDark, kInk, 1.0);
  // Its timer: a bar that fills as the treatment runs.
  Box(cr, 3, 56, 14, 18, 2, kWhitePlastic, 1.1);
  cairo_rectangle(cr, 5, 59, 10, 8);
  SetRgb(cr, kScreenDark);
  cairo_fill(cr);
  if (phase >= 0) {
    cairo_rectangle(cr, 6, 62, 2.0 * (phase + 1), 3);
    SetRgb(cr, 0xffb74d);
    cairo_fill(cr);
  }
  Lamp(cr, 10, 70, 1.5, 0xff7043, phase >= 0);
  // The arm and the hood.
  cairo_move_to(cr, 10, 24);
  cairo_curve_to(cr, 11, 12, 17, 8, 25, 10);
  cairo_set_line_width(cr, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetRgb(cr, kSteel);
  cairo_stroke(cr);
  const double sweep = phase < 0 ? 0
                                 : (phase == 0   ? -0.1
                                    : phase == 1 ? 0.05
                                    : phase == 2 ? 0.18
                                                 : 0.05);
  if (phase >= 0) {
    // A warm cone of light over the couch, its reach swinging.
    cairo_save(cr);
    cairo_translate(cr, 27, 14);
    cairo_rotate(cr, sweep);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 40, 60);
    const double a = phase % 2 ? 0.62 : 0.5;
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.72, 0.3, a);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.2, 0.0);
    cairo_move_to(cr, -4, 4);
    cairo_line_to(cr, 8, -2);
    cairo_line_to(cr, 64, 62);
    cairo_line_to(cr, 14, 84);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 27, 14);
  cairo_rotate(cr, 0.5 + sweep);
  TopPath(cr, -4, -9, 9, 6, -12, 12);
  ShadedFill(cr, -4, 6, 0xe8734a, 1.3);
  cairo_rectangle(cr, -10, 5, 20, 3);
  FillAndOutline(cr, phase >= 0 ? 0xffe082 : 0x8d8067, kInk, 1.0);
  cairo_restore(cr);
}

void Couch(cairo_t* cr, bool used, int phase) {
  CouchBody(cr);
  CouchPaper(cr, used);
  WarmingLamp(cr, phase);
}

void DrawCouchCell(cairo_t* cr, int cell) {
  switch (cell) {
    case 0:
      Couch(cr, false, -1);
      break;
    case 1:
      Glowing(cr, [](cairo_t* c) { Couch(c, false, -1); });
      break;
    case 2:
      Couch(cr, true, -1);
      break;
    default:
      Couch(cr, false, cell - 3);
      break;
  }
}

void DrawCouch(cairo_t* cr, int, int) {
  ForEachCell(cr, kCouchW, kCouchH, 4, kCouchCells, DrawCouchCell);
}

}  // namespace

std::vector<Picture> BedPictures() {
  return {
      {"Media/Textures/ap_bed.dds", kBedCells * kBedW, kBedH, DdsFormat::A8R8G8B8, DrawBed},
      {"Media/Textures/montage_camas.dds", 3 * kBedW, 2 * kBedH, DdsFormat::A8R8G8B8, DrawSheets},
      {"Media/Textures/ap_bed_info.dds", 5 * kBedMonitorW, kBedMonitorH, DdsFormat::A8R8G8B8,
       DrawMonitor},
      // Pictures 1-4 stand for the kinds 3, 2, 4 and 1.
      {"Media/Textures/ap_bed_info1.dds", 5 * kBedDripW, kBedDripH, DdsFormat::A8R8G8B8,
       DrawDrip<3>},
      {"Media/Textures/ap_bed_info2.dds", 5 * kBedDripW, kBedDripH, DdsFormat::A8R8G8B8,
       DrawDrip<2>},
      {"Media/Textures/ap_bed_info3.dds", 5 * kBedDripW, kBedDripH, DdsFormat::A8R8G8B8,
       DrawDrip<4>},
      {"Media/Textures/ap_bed_info4.dds", 5 * kBedDripW, kBedDripH, DdsFormat::A8R8G8B8,
       DrawDrip<1>},
      {"Media/Textures/ap_quicktreat.dds", 4 * kCouchW, 2 * kCouchH, DdsFormat::A8R8G8B8,
       DrawCouch},
  };
}
