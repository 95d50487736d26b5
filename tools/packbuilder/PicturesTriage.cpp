#include "PicturesTriage.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <tuple>

#include "CairoDrawing.h"
#include "HospitalStyles.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kSkin = 0xf0c09a;
constexpr uint32_t kGlow = 0xfff176;
constexpr uint32_t kCrossRed = 0xe53935;

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  SetRgb(cr, rgb);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A heartbeat trace from x0 to x1 along y, its beat at peak; scale shrinks
// the beat's height.
void Pulse(cairo_t* cr, double x0, double x1, double y, double peak, double scale,
           uint32_t colour) {
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, peak, y);
  cairo_line_to(cr, peak + 1.5, y - 8 * scale);
  cairo_line_to(cr, peak + 3, y + 4 * scale);
  cairo_line_to(cr, peak + 4.5, y);
  cairo_line_to(cr, x1, y);
  cairo_set_line_width(cr, 1.3);
  SetRgb(cr, colour);
  cairo_stroke(cr);
}

void RedCross(cairo_t* cr, double x, double y, double r) {
  const double a = r * 0.34;
  cairo_rectangle(cr, x - a, y - r, 2 * a, 2 * r);
  cairo_rectangle(cr, x - r, y - a, 2 * r, 2 * a);
  SetRgb(cr, kCrossRed);
  cairo_fill(cr);
}

// --- The reception counter ------------------------------------------------------

// The hospital's emblem inside a round white badge of radius r.
void Emblem(cairo_t* cr, int hospital, double x, double y, double r, uint32_t colour) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, kInk, 1.3);
  cairo_save(cr);
  cairo_arc(cr, x, y, r - 2, 0, 2 * M_PI);
  cairo_clip(cr);
  const double s = r / 12.0;
  switch (hospital) {
    case 1:  // the meadow: a leaf on its stalk
      cairo_move_to(cr, x - 6 * s, y + 6 * s);
      cairo_curve_to(cr, x - 7 * s, y - 4 * s, x + 2 * s, y - 8 * s, x + 7 * s, y - 7 * s);
      cairo_curve_to(cr, x + 7 * s, y + 1 * s, x + 1 * s, y + 7 * s, x - 6 * s, y + 6 * s);
      cairo_close_path(cr);
      FillAndOutline(cr, colour, kInk, 1.0);
      Line(cr, x - 8 * s, y + 8 * s, x + 4 * s, y - 4 * s, 1.0, kInk);
      break;
    case 2:  // the harbour: an anchor
      cairo_arc(cr, x, y - 6 * s, 2.2 * s, 0, 2 * M_PI);
      cairo_set_line_width(cr, 1.6 * s);
      SetRgb(cr, colour);
      cairo_stroke(cr);
      Line(cr, x, y - 4 * s, x, y + 7 * s, 2.0 * s, colour);
      Line(cr, x - 4 * s, y - 2 * s, x + 4 * s, y - 2 * s, 1.8 * s, colour);
      cairo_arc(cr, x, y + 1 * s, 6.5 * s, 0.15 * M_PI, 0.85 * M_PI);
      cairo_set_line_width(cr, 2.0 * s);
      cairo_stroke(cr);
      break;
    case 3:  // the river: two waves
      for (double dy : {-2.5, 3.5}) {
        cairo_move_to(cr, x - 9 * s, y + dy * s);
        for (int i = 0; i < 3; ++i) {
          const double x0 = x - 9 * s + i * 6 * s;
          cairo_curve_to(cr, x0 + 1.5 * s, y + (dy - 3) * s, x0 + 4.5 * s, y + (dy - 3) * s,
                         x0 + 6 * s, y + dy * s);
        }
        cairo_set_line_width(cr, 2.0 * s);
        SetRgb(cr, colour);
        cairo_stroke(cr);
      }
      break;
    case 4:  // the hill: two green slopes under a sun
      cairo_arc(cr, x + 4 * s, y - 4 * s, 3 * s, 0, 2 * M_PI);
      SetRgb(cr, 0xffb300);
      cairo_fill(cr);
      cairo_move_to(cr, x - 12 * s, y + 9 * s);
      cairo_curve_to(cr, x - 6 * s, y - 3 * s, x - 1 * s, y - 3 * s, x + 4 * s, y + 9 * s);
      cairo_close_path(cr);
      FillAndOutline(cr, colour, kInk, 1.0);
      cairo_move_to(cr, x - 3 * s, y + 9 * s);
      cairo_curve_to(cr, x + 2 * s, y + 1 * s, x + 8 * s, y + 1 * s, x + 12 * s, y + 9 * s);
      cairo_close_path(cr);
      FillAndOutline(cr, MixRgb(colour, 0xffffff, 0.35), kInk, 1.0);
      break;
    case 5: {  // the north gate: a five-pointed star
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 ? 3.6 : 8.5) * s;
        if (i == 0)
          cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
          cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
      }
      cairo_close_path(cr);
      FillAndOutline(cr, colour, kInk, 1.0);
      break;
    }
    case 6:  // the lake: the sun setting over the water
      cairo_arc(cr, x, y + 1 * s, 6 * s, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetRgb(cr, colour);
      cairo_fill(cr);
      for (double dy : {3.5, 6.5})
        Line(cr, x - 8 * s, y + dy * s, x + 8 * s, y + dy * s, 1.4 * s, 0x1e88e5);
      break;
    default:  // the university: an open book
      cairo_move_to(cr, x, y - 4 * s);
      cairo_curve_to(cr, x - 3 * s, y - 7 * s, x - 8 * s, y - 7 * s, x - 10 * s, y - 5 * s);
      cairo_line_to(cr, x - 10 * s, y + 6 * s);
      cairo_curve_to(cr, x - 7 * s, y + 4 * s, x - 3 * s, y + 4 * s, x, y + 7 * s);
      cairo_curve_to(cr, x + 3 * s, y + 4 * s, x + 7 * s, y + 4 * s, x + 10 * s, y + 6 * s);
      cairo_line_to(cr, x + 10 * s, y - 5 * s);
      cairo_curve_to(cr, x + 8 * s, y - 7 * s, x + 3 * s, y - 7 * s, x, y - 4 * s);
      cairo_close_path(cr);
      FillAndOutline(cr, colour, kInk, 1.0);
      Line(cr, x, y - 4 * s, x, y + 7 * s, 1.0, kInk);
      break;
  }
  cairo_restore(cr);
}

// The counter's outline: its top seen from above, the front ledge, the
// panel and the kick plate.
void CounterPath(cairo_t* cr) {
  cairo_move_to(cr, 12, 34);
  cairo_line_to(cr, 140, 34);
  cairo_line_to(cr, 148, 46);
  cairo_line_to(cr, 148, 52);
  cairo_line_to(cr, 144, 52);
  cairo_line_to(cr, 144, 108);
  cairo_line_to(cr, 8, 108);
  cairo_line_to(cr, 8, 52);
  cairo_line_to(cr, 4, 52);
  cairo_line_to(cr, 4, 46);
  cairo_close_path(cr);
}

void DrawCounter(cairo_t* cr, int hospital, bool lit) {
  const HospitalStyle& s = kHospitalStyles[hospital - 1];
  const double light = lit ? 0.3 : 0.0;
  const uint32_t panel = MixRgb(MixRgb(s.accent, 0xffffff, 0.2), 0xffffff, light);
  const uint32_t panelDark = MixRgb(s.accentDark, 0xffffff, light);
  const uint32_t top = MixRgb(0xf1e4cc, 0xffffff, light);
  if (lit) {
    CounterPath(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, kGlow, 0.85);
    cairo_stroke(cr);
  }
  // The panel with its grooves, the kick plate below.
  cairo_rectangle(cr, 8, 52, 136, 50);
  FillAndOutline(cr, panel, kInk, 1.6);
  for (double x = 24; x < 140; x += 16) Line(cr, x, 56, x, 98, 1.0, MixRgb(panel, kInk, 0.25));
  cairo_rectangle(cr, 8, 102, 136, 6);
  FillAndOutline(cr, panelDark, kInk, 1.2);
  // The top where the forms are filled in, and the ledge along its front.
  cairo_move_to(cr, 12, 34);
  cairo_line_to(cr, 140, 34);
  cairo_line_to(cr, 148, 46);
  cairo_line_to(cr, 4, 46);
  cairo_close_path(cr);
  FillAndOutline(cr, top, kInk, 1.6);
  Line(cr, 16, 37, 136, 37, 1.2, MixRgb(top, 0xffffff, 0.7));
  cairo_rectangle(cr, 4, 46, 144, 6);
  FillAndOutline(cr, MixRgb(s.accentDark, top, 0.35), kInk, 1.4);
  // The hospital's emblem on the left, the red cross on the right: the
  // patient stands before the middle.
  Emblem(cr, hospital, 34, 76, 13, s.accent);
  RoundedRect(cr, 116, 64, 24, 24, 4);
  FillAndOutline(cr, 0xffffff, kInk, 1.3);
  RedCross(cr, 128, 76, 8);
  // A call bell and a stack of forms with a pen.
  // Two forms lying askew, the upper one a little further back.
  for (const auto& [dx, dy, paper] : {std::tuple{2.0, 3.0, 0xffffffu}, {0.0, 0.0, 0xfffde7u}}) {
    cairo_move_to(cr, 90 + dx, 39 + dy);
    cairo_line_to(cr, 106 + dx, 37 + dy);
    cairo_line_to(cr, 108 + dx, 41 + dy);
    cairo_line_to(cr, 92 + dx, 43 + dy);
    cairo_close_path(cr);
    FillAndOutline(cr, paper, kInk, 1.0);
  }
  Line(cr, 95, 40, 103, 39, 0.8, 0x90a4ae);
  Line(cr, 100, 44, 110, 36, 1.6, 0x1e88e5);
  cairo_rectangle(cr, 119, 41, 14, 3);
  FillAndOutline(cr, 0x546e7a, kInk, 0.9);
  cairo_arc(cr, 126, 41, 6, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, MixRgb(0xcfd8dc, 0xffffff, light), kInk, 1.1);
  cairo_arc(cr, 126, 34.5, 1.4, 0, 2 * M_PI);
  FillAndOutline(cr, 0x90a4ae, kInk, 0.8);
  cairo_arc(cr, 123.5, 38, 1.6, 0, 2 * M_PI);
  SetRgb(cr, 0xffffff, 0.9);
  cairo_fill(cr);
}

template <int Hospital>
void DrawDesk(cairo_t* cr, int, int) {
  for (int f = 0; f < 2; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * kTriageW, 0);
    DrawCounter(cr, Hospital, f == 1);
    cairo_restore(cr);
  }
}

// --- The computer and the doctor -------------------------------------------------

// The screen on the counter: the hospital's cross pulsing while it waits, a
// body scanned line by line while a patient is examined.
void DrawComputer(cairo_t* cr, int f) {
  const bool scanning = f >= 4;
  // Foot and neck, then the screen.
  cairo_move_to(cr, 24, 44);
  cairo_line_to(cr, 42, 44);
  cairo_line_to(cr, 38, 40);
  cairo_line_to(cr, 28, 40);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x546e7a, kInk, 1.1);
  cairo_rectangle(cr, 31, 32, 4, 9);
  FillAndOutline(cr, 0x78909c, kInk, 1.0);
  RoundedRect(cr, 12, 6, 42, 28, 3);
  FillAndOutline(cr, 0x37474f, kInk, 1.5);
  const double l = 15, t = 9, r = 51, b = 31;
  cairo_rectangle(cr, l, t, r - l, b - t);
  SetRgb(cr, scanning ? 0x0b3d4a : 0x103a5c);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, l, t, r - l, b - t);
  cairo_clip(cr);
  if (!scanning) {
    static const double kPulse[4] = {0.35, 0.6, 0.9, 0.6};
    RoundedRect(cr, 27, 13, 12, 14, 2);
    SetRgb(cr, 0xffffff, 0.25 + 0.5 * kPulse[f]);
    cairo_fill(cr);
    const double a = 1.8;
    cairo_rectangle(cr, 33 - a, 15, 2 * a, 10);
    cairo_rectangle(cr, 28, 20 - a, 10, 2 * a);
    SetRgb(cr, MixRgb(0x5b1010, kCrossRed, kPulse[f]));
    cairo_fill(cr);
  } else {
    const int step = f - 4;
    // A figure on the screen, and the scan line going down it.
    cairo_arc(cr, 25, 13.5, 2.4, 0, 2 * M_PI);
    SetRgb(cr, 0x80deea);
    cairo_fill(cr);
    Line(cr, 25, 16, 25, 24, 2.2, 0x80deea);
    Line(cr, 21, 18, 29, 18, 1.4, 0x80deea);
    Line(cr, 25, 24, 22.5, 30, 1.4, 0x80deea);
    Line(cr, 25, 24, 27.5, 30, 1.4, 0x80deea);
    const double scanY = t + 2 + step * 5.5;
    cairo_rectangle(cr, l, scanY - 1.2, 22, 2.4);
    SetRgb(cr, 0x76ff03, 0.85);
    cairo_fill(cr);
    // The heartbeat on the right, its peak travelling along.
    Pulse(cr, 36, 51, 22, 38 + step * 3.0, 1.0, 0x76ff03);
  }
  cairo_restore(cr);
  // The power light.
  cairo_arc(cr, 50, 32.5, 1.1, 0, 2 * M_PI);
  SetRgb(cr, scanning ? 0x76ff03 : 0x4fc3f7);
  cairo_fill(cr);
}

// The doctor at the counter's right end, facing the patient on the left.
void DrawDoctor(cairo_t* cr, int f) {
  const bool listening = f >= 4;
  const double cx = 158, feet = 116;
  const double breathe = (!listening && f == 1) ? -1.0 : 0.0;
  const double lean = listening ? -2.0 : 0.0;
  // Legs and shoes.
  cairo_rectangle(cr, cx - 9, feet - 22, 7, 20);
  cairo_rectangle(cr, cx + 2, feet - 22, 7, 20);
  FillAndOutline(cr, 0x37474f, kInk, 1.2);
  RoundedRect(cr, cx - 12, feet - 4, 10, 5, 2);
  RoundedRect(cr, cx + 1, feet - 4, 10, 5, 2);
  FillAndOutline(cr, 0x263238, kInk, 1.0);
  cairo_save(cr);
  cairo_translate(cr, lean, breathe);
  // The white coat, open at the front over a blue shirt.
  const double sh = feet - 72;  // shoulders
  cairo_move_to(cr, cx - 15, feet - 20);
  cairo_line_to(cr, cx - 14, sh + 6);
  cairo_curve_to(cr, cx - 14, sh, cx - 9, sh - 2, cx - 5, sh - 2);
  cairo_line_to(cr, cx + 5, sh - 2);
  cairo_curve_to(cr, cx + 9, sh - 2, cx + 14, sh, cx + 14, sh + 6);
  cairo_line_to(cr, cx + 15, feet - 20);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffffff, kInk, 1.6);
  cairo_move_to(cr, cx - 5, sh - 2);
  cairo_line_to(cr, cx, sh + 14);
  cairo_line_to(cr, cx + 5, sh - 2);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x64b5f6, kInk, 1.0);
  Line(cr, cx - 2, sh + 16, cx - 3, feet - 21, 1.0, 0x90a4ae);
  // A pocket with a pen and a badge.
  cairo_rectangle(cr, cx + 4, sh + 16, 7, 6);
  FillAndOutline(cr, 0xffffff, kInk, 0.9);
  Line(cr, cx + 7, sh + 13, cx + 7, sh + 17, 1.2, kCrossRed);
  cairo_rectangle(cr, cx - 12, sh + 16, 7, 4);
  FillAndOutline(cr, 0x43a047, kInk, 0.8);

  // Head: a face turned left, dark hair; eyes closed on the blink.
  const double hy = sh - 14;
  cairo_rectangle(cr, cx - 3, hy + 7, 6, 7);
  FillAndOutline(cr, kSkin, kInk, 1.0);
  cairo_arc(cr, cx, hy, 10.5, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kInk, 1.5);
  cairo_arc(cr, cx + 1, hy - 1, 10.5, 1.1 * M_PI, 2.05 * M_PI);
  cairo_curve_to(cr, cx + 11, hy + 6, cx + 6, hy + 2, cx + 4, hy - 5);
  cairo_curve_to(cr, cx - 2, hy - 6, cx - 7, hy - 6, cx - 10, hy - 3);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x4e342e, kInk, 1.1);
  const bool blink = !listening && f == 3;
  const double lookDown = (!listening && f == 2) ? 1.5 : 0.0;
  for (double ex : {cx - 6.0, cx - 1.0}) {
    if (blink) {
      Line(cr, ex - 1.5, hy + 1, ex + 1.5, hy + 1, 1.0, kInk);
    } else {
      cairo_arc(cr, ex, hy + 0.5 + lookDown, 1.3, 0, 2 * M_PI);
      SetRgb(cr, kInk);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, cx - 4, hy + 5.5, 2.4, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0x8d4b3a);
  cairo_stroke(cr);

  if (!listening) {
    // The stethoscope hangs round the neck; the clipboard is held to the
    // chest with the near arm.
    cairo_move_to(cr, cx - 7, sh + 1);
    cairo_curve_to(cr, cx - 9, sh + 14, cx - 4, sh + 20, cx - 2, sh + 22);
    cairo_move_to(cr, cx + 7, sh + 1);
    cairo_curve_to(cr, cx + 8, sh + 10, cx + 2, sh + 18, cx - 2, sh + 22);
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, 0x455a64);
    cairo_stroke(cr);
    cairo_arc(cr, cx - 2, sh + 24, 2.4, 0, 2 * M_PI);
    FillAndOutline(cr, 0xb0bec5, kInk, 0.9);
    cairo_save(cr);
    cairo_translate(cr, cx - 14, sh + 22);
    cairo_rotate(cr, -0.15);
    cairo_rectangle(cr, -7, -6, 15, 19);
    FillAndOutline(cr, 0x8d6e63, kInk, 1.1);
    cairo_rectangle(cr, -5, -3, 11, 14);
    FillAndOutline(cr, 0xffffff, kInk, 0.8);
    for (int i = 0; i < 3; ++i)
      Line(cr, -3, 1 + 3.5 * i, 3 + (i == 2 ? -2 : 0), 1 + 3.5 * i, 0.8, 0x90a4ae);
    cairo_restore(cr);
    Line(cr, cx - 12, sh + 6, cx - 16, sh + 24, 4.5, 0xffffff);
    Line(cr, cx - 12, sh + 6, cx - 16, sh + 24, 1.0, kInk);
    cairo_arc(cr, cx - 16, sh + 26, 3, 0, 2 * M_PI);
    FillAndOutline(cr, kSkin, kInk, 1.0);
  } else {
    // Listening: the earpieces in, the arm stretched out to the patient's
    // chest, the chest piece moving from place to place.
    static const double kPiece[4][2] = {{-40, 22}, {-42, 28}, {-39, 34}, {-43, 26}};
    const double px = cx + kPiece[f - 4][0], py = sh + kPiece[f - 4][1];
    cairo_move_to(cr, cx - 9, hy + 2);
    cairo_curve_to(cr, cx - 9, sh + 6, cx - 14, sh + 18, px + 4, py);
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, 0x455a64);
    cairo_stroke(cr);
    Line(cr, cx - 11, sh + 6, px + 6, py - 1, 5, 0xffffff);
    cairo_move_to(cr, cx - 11, sh + 6);
    cairo_line_to(cr, px + 6, py - 1);
    cairo_set_line_width(cr, 1.0);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
    cairo_arc(cr, px + 6, py - 1, 3, 0, 2 * M_PI);
    FillAndOutline(cr, kSkin, kInk, 1.0);
    cairo_arc(cr, px, py, 3.6, 0, 2 * M_PI);
    FillAndOutline(cr, 0xb0bec5, kInk, 1.1);
    cairo_arc(cr, px, py, 1.6, 0, 2 * M_PI);
    SetRgb(cr, 0x78909c);
    cairo_fill(cr);
    // The sound it hears, a little arc beside the piece on every other frame.
    if (f % 2 == 1) {
      cairo_arc(cr, px, py, 7, 0.7 * M_PI, 1.3 * M_PI);
      cairo_set_line_width(cr, 1.2);
      SetRgb(cr, kCrossRed, 0.8);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// The triage plaque on the middle of the counter's front, where patients
// are brought: a heart with its pulse, the pulse running while a patient is
// examined.
void DrawPlaque(cairo_t* cr, int f) {
  const bool scanning = f >= 4;
  RoundedRect(cr, 66, 55, 44, 22, 4);
  FillAndOutline(cr, scanning ? 0xe8f5e9 : 0xffffff, kInk, 1.3);
  const double x = 77, y = 66;
  cairo_move_to(cr, x, y + 6);
  cairo_curve_to(cr, x - 9, y, x - 6, y - 7, x, y - 3);
  cairo_curve_to(cr, x + 6, y - 7, x + 9, y, x, y + 6);
  cairo_close_path(cr);
  FillAndOutline(cr, kCrossRed, kInk, 1.0);
  Pulse(cr, 86, 106, 66, 88 + (scanning ? 3.0 * (f - 4) : 4.0), 0.7,
        scanning ? 0x2e7d32 : 0x90a4ae);
}

void DrawTriage(cairo_t* cr, int, int) {
  for (int f = 0; f < 8; ++f) {
    cairo_save(cr);
    cairo_translate(cr, (f % 4) * kTriageW, (f / 4) * kTriageH);
    cairo_rectangle(cr, 0, 0, kTriageW, kTriageH);
    cairo_clip(cr);
    DrawPlaque(cr, f);
    DrawComputer(cr, f);
    DrawDoctor(cr, f);
    cairo_restore(cr);
  }
}

template <int H>
void AddDesks(std::vector<Picture>& out) {
  if constexpr (H <= kHospitalCount) {
    out.push_back({"Media/Textures/ap_triage_desk" + std::to_string(H) + ".dds", 2 * kTriageW,
                   kTriageH, DdsFormat::A8R8G8B8, DrawDesk<H>});
    AddDesks<H + 1>(out);
  }
}

}  // namespace

std::vector<Picture> TriagePictures() {
  std::vector<Picture> out = {
      {"Media/Textures/ap_triage.dds", 4 * kTriageW, 2 * kTriageH, DdsFormat::A8R8G8B8, DrawTriage},
  };
  AddDesks<1>(out);
  return out;
}
