#include "PicturesPatients.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>

#include "CairoDrawing.h"
#include "KindPictures.h"

namespace {

constexpr int kBodyCellW = 64;
constexpr int kBodyCellH = 96;
constexpr int kHeadCell = 48;
constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kSkin = 0xf2c7a5;

// How each kind looks: clothes colour, trousers colour, figure shape, size.
enum Shape { kSuit, kWide, kDress, kCane, kShawl, kSmall, kOveralls, kRobe };
struct BodyStyle {
  uint32_t clothes;
  uint32_t legs;
  Shape shape;
  double scale;
};
const BodyStyle kBodies[11] = {
    {0x3f7fd9, 0x2b3f66, kSuit, 1.0},      // 0 man
    {0x4caf50, 0x3d4a3a, kWide, 1.05},     // 1 big man
    {0xe0455a, 0x6b2b3a, kDress, 0.95},    // 2 woman
    {0x9a6b3f, 0x4d3b2a, kCane, 0.95},     // 3 grandpa
    {0x8e5cc9, 0x4a3a66, kShawl, 0.9},     // 4 granny
    {0xf28cc0, 0x7a3a66, kDress, 1.0},     // 5 mother
    {0xf5c542, 0x3f6fb5, kSmall, 0.7},     // 6 child
    {0xf08a24, 0x7a4a1a, kDress, 1.0},     // 7 mother leaving alone
    {0x8a959e, 0x4f5860, kOveralls, 1.0},  // 8 worker
    {0x2fb3a8, 0xe8e8e0, kRobe, 1.0},      // 9 traveller
    {0x20c0d8, 0x205a70, kDress, 0.95},    // 10 young woman
};

// One pose of a figure: leg swing (-1..1), arms raised, seated, bob upwards.
struct Pose {
  double legSwing = 0.0;
  double armSwing = 0.0;
  bool armsUp = false;
  bool seated = false;
  bool lying = false;  // on its back, seen from the foot end: legs shortened
  double lift = 0.0;
};

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width + 2.5);
  SetRgb(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetRgb(cr, colour);
  cairo_stroke(cr);
}

// The figure in a 64 x 96 design box whose origin is the neck (top centre of
// the torso); the caller scales and places it.
void Figure(cairo_t* cr, const BodyStyle& s, const Pose& p) {
  const double hip = 40.0;
  cairo_save(cr);
  // Lying, the body runs away from the neck towards the viewer: shortened.
  if (p.lying) cairo_scale(cr, 1.0, 0.8);
  // Legs.
  if (p.lying) {
    // The legs run towards the viewer, the feet upright at their ends.
    Limb(cr, -6, hip, -8, hip + 22, 7, s.legs);
    Limb(cr, 6, hip, 8, hip + 22, 7, s.legs);
    for (double x : {-9.0, 9.0}) {
      cairo_save(cr);
      cairo_translate(cr, x, hip + 23);
      cairo_scale(cr, 4.2, 5.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      FillAndOutline(cr, kSkin, kInk, 1.5);
    }
  } else if (p.seated) {
    Limb(cr, -5, hip, 10, hip, 7, s.legs);
    Limb(cr, 10, hip, 12, hip + 20, 7, s.legs);
    Limb(cr, 4, hip, 18, hip + 2, 7, s.legs);
    Limb(cr, 18, hip + 2, 20, hip + 20, 7, s.legs);
  } else {
    const double swing = 9.0 * p.legSwing;
    Limb(cr, -5, hip, -5 + swing, hip + 44, 7, s.legs);
    Limb(cr, 5, hip, 5 - swing, hip + 44, 7, s.legs);
  }
  // Arms behind the torso.
  const double armEnd = p.armsUp ? -6.0 : p.lying ? 38.0 : 34.0;
  const double armSwing = 7.0 * p.armSwing;
  const double shoulder = (s.shape == kWide) ? 15.0 : 11.0;
  Limb(cr, -shoulder, 4, -shoulder - 5 + armSwing, armEnd, 6, kSkin);
  Limb(cr, shoulder, 4, shoulder + 5 - armSwing, armEnd, 6, kSkin);
  // Torso by shape.
  cairo_new_path(cr);
  switch (s.shape) {
    case kDress:
    case kShawl:
      cairo_move_to(cr, -10, 0);
      cairo_line_to(cr, 10, 0);
      cairo_line_to(cr, 18, hip + 8);
      cairo_line_to(cr, -18, hip + 8);
      cairo_close_path(cr);
      break;
    case kWide:
      RoundedRect(cr, -16, 0, 32, hip + 2, 7);
      break;
    case kRobe:
      cairo_move_to(cr, -11, 0);
      cairo_line_to(cr, 11, 0);
      cairo_line_to(cr, 14, hip + 30);
      cairo_line_to(cr, -14, hip + 30);
      cairo_close_path(cr);
      break;
    case kOveralls:
      RoundedRect(cr, -12, 0, 24, hip + 4, 3);
      break;
    default:
      RoundedRect(cr, -12, 0, 24, hip + 2, 5);
      break;
  }
  FillAndOutline(cr, s.clothes, kInk, 2.0, CAIRO_LINE_JOIN_ROUND);
  // Marks that tell the shapes apart at a glance.
  if (s.shape == kSuit) {
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, -3, 12);
    cairo_line_to(cr, 0, 22);
    cairo_line_to(cr, 3, 12);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xc62828, kInk, 1.0);
  } else if (s.shape == kShawl) {
    cairo_arc(cr, 0, 6, 12, 0, M_PI);
    FillAndOutline(cr, 0xd9c2f0, kInk, 1.5);
  } else if (s.shape == kOveralls) {
    RoundedRect(cr, -8, 14, 16, 12, 2);
    FillAndOutline(cr, 0xffd54f, kInk, 1.5);
  } else if (s.shape == kCane && !p.seated && !p.lying) {
    Limb(cr, 20, 30, 24, hip + 44, 3, 0x5d4037);
  } else if (s.shape == kSmall) {
    cairo_arc(cr, 0, 18, 6, 0, 2 * M_PI);
    FillAndOutline(cr, 0xffffff, kInk, 1.5);
  } else if (s.shape == kWide) {
    cairo_move_to(cr, -16, 22);
    cairo_line_to(cr, 16, 22);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Places a figure in a body cell: feet on the cell's bottom edge, neck at
// 88 x scale above them, turned by angle (radians) about the neck.
void FigureInCell(cairo_t* cr, int cell, const BodyStyle& s, const Pose& p, double angle = 0.0) {
  const double cx = (cell % 4) * kBodyCellW + kBodyCellW / 2.0;
  const double bottom = (cell / 4) * kBodyCellH + kBodyCellH;
  cairo_save(cr);
  cairo_rectangle(cr, cx - kBodyCellW / 2.0, bottom - kBodyCellH, kBodyCellW, kBodyCellH);
  cairo_clip(cr);
  cairo_translate(cr, cx, bottom - 88.0 * s.scale - p.lift);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s.scale, s.scale);
  Figure(cr, s, p);
  cairo_restore(cr);
}

template <int Kind>
void DrawBody(cairo_t* cr, int, int) {
  const BodyStyle& s = kBodies[Kind];
  // 0-3: a walk cycle; the body rises on the passing frames.
  const double swings[4] = {1.0, 0.0, -1.0, 0.0};
  for (int f = 0; f < 4; ++f) {
    Pose p;
    p.legSwing = swings[f];
    p.armSwing = -swings[f];
    p.lift = (f % 2) ? 2.0 : 0.0;
    FigureInCell(cr, f, s, p);
  }
  // 4: seated (also a carried child).
  Pose seated;
  seated.seated = true;
  FigureInCell(cr, 4, s, seated);
  // 5: lying on its back, seen from the foot of the bed: the neck where a
  // standing figure has it, so the head rests on the pillow above the body.
  Pose lying;
  lying.lying = true;
  FigureInCell(cr, 5, s, lying);
  // 6-10: hanging from the neck, swinging from left to right.
  for (int f = 0; f < 5; ++f) {
    Pose p;
    p.legSwing = 0.4 * (f - 2);
    FigureInCell(cr, 6 + f, s, p, 0.13 * (f - 2));
  }
  // 11-12: standing, breathing.
  FigureInCell(cr, 11, s, Pose());
  Pose breath;
  breath.lift = 1.5;
  breath.armSwing = 0.2;
  FigureInCell(cr, 12, s, breath);
  // 13-15: cheering with a jump.
  for (int f = 0; f < 3; ++f) {
    Pose p;
    p.armsUp = true;
    p.lift = 3.0 * f;
    p.legSwing = 0.3 * f;
    FigureInCell(cr, 13 + f, s, p);
  }
}

// Heads: skin, hair colour and hair style; radius 17 (the child's 13).
enum Hair { kShort, kLong, kBald, kBun, kCap, kTurban };
struct HeadStyle {
  uint32_t hair;
  Hair style;
  double radius;
};
const HeadStyle kHeads[8] = {
    {0x6d4c41, kShort, 17}, {0xf2d16b, kShort, 17}, {0x212121, kLong, 17}, {0xbdbdbd, kBald, 17},
    {0x9e9e9e, kBun, 17},   {0xc0392b, kLong, 17},  {0x1e88e5, kCap, 13},  {0xfafafa, kTurban, 17},
};

enum Face { kCalm, kBlink, kSad, kSadBlink, kOut, kHappy, kHappyWide, kStartled, kStartled2 };

void Eyes(cairo_t* cr, double r, Face face) {
  const double ex = r * 0.38;
  const double ey = -r * 0.12;
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    const double x = side * ex;
    switch (face) {
      case kBlink:
      case kSadBlink:
        cairo_move_to(cr, x - 3, ey);
        cairo_line_to(cr, x + 3, ey);
        cairo_stroke(cr);
        break;
      case kOut:
        cairo_move_to(cr, x - 3, ey - 3);
        cairo_line_to(cr, x + 3, ey + 3);
        cairo_move_to(cr, x + 3, ey - 3);
        cairo_line_to(cr, x - 3, ey + 3);
        cairo_stroke(cr);
        break;
      case kHappy:
      case kHappyWide:
        cairo_arc(cr, x, ey + 1, 3, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        break;
      case kStartled:
      case kStartled2:
        cairo_arc(cr, x, ey, 3.2, 0, 2 * M_PI);
        SetRgb(cr, 0xffffff);
        cairo_fill_preserve(cr);
        SetRgb(cr, kInk);
        cairo_stroke(cr);
        cairo_arc(cr, x, ey, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
      default:
        cairo_arc(cr, x, ey, 2.0, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
  }
  // Brows of a sad face.
  if (face == kSad || face == kSadBlink) {
    cairo_move_to(cr, -ex - 3, ey - 4);
    cairo_line_to(cr, -ex + 3, ey - 7);
    cairo_move_to(cr, ex + 3, ey - 4);
    cairo_line_to(cr, ex - 3, ey - 7);
    cairo_stroke(cr);
  }
}

void Mouth(cairo_t* cr, double r, Face face) {
  const double my = r * 0.45;
  SetRgb(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  switch (face) {
    case kSad:
    case kSadBlink:
      cairo_arc(cr, 0, my + 5, 5, 1.15 * M_PI, 1.85 * M_PI);
      cairo_stroke(cr);
      break;
    case kOut:
      cairo_move_to(cr, -5, my);
      cairo_curve_to(cr, -2, my - 3, 2, my + 3, 5, my);
      cairo_stroke(cr);
      break;
    case kHappy:
      cairo_arc(cr, 0, my - 3, 6, 0.15 * M_PI, 0.85 * M_PI);
      cairo_stroke(cr);
      break;
    case kHappyWide:
      cairo_arc(cr, 0, my - 2, 6.5, 0, M_PI);
      cairo_close_path(cr);
      FillAndOutline(cr, 0xb71c1c, kInk, 1.5);
      break;
    case kStartled:
    case kStartled2:
      cairo_arc(cr, 0, my, face == kStartled ? 3.0 : 4.5, 0, 2 * M_PI);
      FillAndOutline(cr, 0x5d1a1a, kInk, 1.5);
      break;
    default:
      cairo_move_to(cr, -4, my);
      cairo_line_to(cr, 4, my);
      cairo_stroke(cr);
      break;
  }
}

void Head(cairo_t* cr, const HeadStyle& s, Face face) {
  const double r = s.radius;
  if (s.style == kLong) {
    RoundedRect(cr, -r - 2, -r * 0.6, 2 * r + 4, r * 1.9, 6);
    FillAndOutline(cr, s.hair, kInk, 1.5);
  }
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  FillAndOutline(cr, kSkin, kInk, 2.0);
  switch (s.style) {
    case kShort:
    case kLong:
      cairo_arc(cr, 0, 0, r, 1.05 * M_PI, 1.95 * M_PI);
      cairo_close_path(cr);
      FillAndOutline(cr, s.hair, kInk, 1.5);
      break;
    case kBald:
      cairo_arc(cr, -r, 0, 5, 0.5 * M_PI, 1.5 * M_PI);
      cairo_arc(cr, r, 0, 5, 1.5 * M_PI, 0.5 * M_PI);
      FillAndOutline(cr, s.hair, kInk, 1.2);
      break;
    case kBun:
      cairo_arc(cr, 0, -r - 3, 6, 0, 2 * M_PI);
      FillAndOutline(cr, s.hair, kInk, 1.5);
      cairo_arc(cr, 0, 0, r, 1.1 * M_PI, 1.9 * M_PI);
      cairo_close_path(cr);
      FillAndOutline(cr, s.hair, kInk, 1.5);
      break;
    case kCap:
      cairo_arc(cr, 0, -2, r, M_PI, 2 * M_PI);
      cairo_line_to(cr, r + 6, -2);
      cairo_close_path(cr);
      FillAndOutline(cr, s.hair, kInk, 1.5);
      break;
    case kTurban:
      RoundedRect(cr, -r - 1, -r - 6, 2 * r + 2, r, 7);
      FillAndOutline(cr, s.hair, kInk, 1.5);
      break;
  }
  Eyes(cr, r, face);
  Mouth(cr, r, face);
  if (face == kStartled2) {
    // Sweat drop while swinging.
    cairo_move_to(cr, r + 1, -r + 2);
    cairo_curve_to(cr, r + 5, -r + 8, r + 4, -r + 11, r + 1, -r + 11);
    cairo_curve_to(cr, r - 2, -r + 11, r - 3, -r + 8, r + 1, -r + 2);
    FillAndOutline(cr, 0x90caf9, kInk, 1.0);
  }
}

template <int HeadId>
void DrawHead(cairo_t* cr, int, int) {
  for (int f = 0; f < 9; ++f) {
    cairo_save(cr);
    cairo_translate(cr, (f % 3) * kHeadCell + kHeadCell / 2.0,
                    (f / 3) * kHeadCell + kHeadCell / 2.0 + 2.0);
    Head(cr, kHeads[HeadId], static_cast<Face>(f));
    cairo_restore(cr);
  }
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 8 * s);
  cairo_curve_to(cr, cx - 11 * s, cy, cx - 8 * s, cy - 9 * s, cx, cy - 4 * s);
  cairo_curve_to(cr, cx + 8 * s, cy - 9 * s, cx + 11 * s, cy, cx, cy + 8 * s);
  cairo_close_path(cr);
}

// "heart.dds": 3 cells of 24 x 20: broken, empty, full.
void DrawHearts(cairo_t* cr, int, int) {
  HeartPath(cr, 12, 10, 1.0);
  FillAndOutline(cr, 0x8e1b2c, kInk, 1.5);
  cairo_move_to(cr, 12, 6);
  cairo_line_to(cr, 9, 10);
  cairo_line_to(cr, 14, 13);
  cairo_line_to(cr, 11, 18);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0xffffff);
  cairo_stroke(cr);
  HeartPath(cr, 36, 10, 1.0);
  FillAndOutline(cr, 0x5a5a5a, kInk, 1.5);
  HeartPath(cr, 60, 10, 1.0);
  FillAndOutline(cr, 0xe53950, kInk, 1.5);
  cairo_arc(cr, 56, 7, 1.8, 0, 2 * M_PI);
  SetRgb(cr, 0xffffff, 0.8);
  cairo_fill(cr);
}

// "balloon.dds": a speech balloon whose tail points down-left.
void DrawBalloon(cairo_t* cr, int width, int height) {
  RoundedRect(cr, 4, 3, width - 8, height - 16, 12);
  cairo_move_to(cr, 14, height - 14);
  cairo_line_to(cr, 6, height - 2);
  cairo_line_to(cr, 26, height - 14);
  cairo_close_path(cr);
  SetRgb(cr, 0xffffff);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
}

// Seven-segment digits drawn with strokes, in a box of w x h at (x, y).
void Digit(cairo_t* cr, int digit, double x, double y, double w, double h) {
  static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const double m = h / 2.0;
  const double lines[7][4] = {{0, 0, w, 0}, {w, 0, w, m}, {w, m, w, h}, {0, h, w, h},
                              {0, m, 0, h}, {0, 0, 0, m}, {0, m, w, m}};
  for (int s = 0; s < 7; ++s) {
    if (!(kSegments[digit] & (1 << s))) continue;
    cairo_move_to(cr, x + lines[s][0], y + lines[s][1]);
    cairo_line_to(cr, x + lines[s][2], y + lines[s][3]);
  }
}

// "numbers.dds": 4 x 3 cells of 16 x 20; cell n shows the digit 9 - n.
void DrawNumbers(cairo_t* cr, int, int) {
  for (int n = 0; n < 10; ++n) {
    const double cx = (n % 4) * 16 + 8;
    const double cy = (n / 4) * 20 + 10;
    Digit(cr, 9 - n, cx - 4, cy - 6, 8, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.0);
    SetRgb(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);
  }
}

// "machines.dds": 7 x 5 cells of 32 x 32; cell v + 1 is the icon of the
// action-point type whose table value is v: the kind as the hospital shows
// it on a light disc; cell v the same in grey (the disabled icon). Where a
// grey icon would fall on another kind's lit one (the triage desk's, never
// offered in the workshop, on the couch's), the lit one is kept.
void DrawMachineIcons(cairo_t* cr, int, int) {
  static const int kTypes[][2] = {{1, 22},  {3, 20},  {4, 30},  {7, 31}, {13, 28}, {15, 26},
                                  {16, 24}, {17, 8},  {19, 0},  {20, 2}, {21, 10}, {22, 6},
                                  {23, 14}, {24, 18}, {25, 16}, {26, 4}, {31, 12}, {34, 33}};
  for (int lit = 0; lit < 2; ++lit) {
    for (const auto& t : kTypes) {
      const KindSheet* kind = FindKindSheet(t[0]);
      const int cell = t[1] + lit;
      const double x = (cell % 7) * 32;
      const double y = (cell / 7) * 32;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, 32, 32);
      cairo_clip(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_arc(cr, x + 16, y + 16, 14.5, 0, 2 * M_PI);
      FillAndOutline(cr, lit ? 0xf4fbff : 0xd9dde0, lit ? 0x3b6f99 : 0x8a9299, 1.5);
      if (kind) DrawKindCell(cr, *kind, x + 4, y + 4, 24, 24, !lit);
    }
  }
}

// "umbrella.dds": 3 x 2 cells of 64 x 48, from open (cell 0) to closed (5).
void DrawUmbrella(cairo_t* cr, int, int) {
  for (int f = 0; f < 6; ++f) {
    const double cx = (f % 3) * 64 + 32;
    const double top = (f / 3) * 48 + 8;
    const double open = 1.0 - f / 5.0;
    const double half = 4 + 24 * open;
    const double drop = 6 + 22 * (1.0 - open);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx - half * 0.6, top, cx - half, top + drop * 0.5, cx - half, top + drop);
    cairo_line_to(cr, cx + half, top + drop);
    cairo_curve_to(cr, cx + half, top + drop * 0.5, cx + half * 0.6, top, cx, top);
    cairo_close_path(cr);
    FillAndOutline(cr, 0x1565c0, kInk, 1.5, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + 36);
    cairo_arc_negative(cr, cx - 3, top + 36, 3, 0, M_PI);
    cairo_set_line_width(cr, 2.0);
    SetRgb(cr, kInk);
    cairo_stroke(cr);
  }
}

template <int... K>
std::vector<Picture> Bodies(std::integer_sequence<int, K...>) {
  return {Picture{"Media/Textures/patient_body" + std::to_string(K) + ".dds", 4 * kBodyCellW,
                  4 * kBodyCellH, DdsFormat::A8R8G8B8, DrawBody<K>}...};
}

template <int... H>
std::vector<Picture> Heads(std::integer_sequence<int, H...>) {
  return {Picture{"Media/Textures/patient_head" + std::to_string(H) + ".dds", 3 * kHeadCell,
                  3 * kHeadCell, DdsFormat::A8R8G8B8, DrawHead<H>}...};
}

}  // namespace

std::vector<Picture> PatientPictures() {
  std::vector<Picture> all = Bodies(std::make_integer_sequence<int, 11>());
  std::vector<Picture> heads = Heads(std::make_integer_sequence<int, 8>());
  all.insert(all.end(), heads.begin(), heads.end());
  all.push_back({"Media/Textures/heart.dds", 72, 20, DdsFormat::A8R8G8B8, DrawHearts});
  all.push_back({"Media/Textures/balloon.dds", 64, 56, DdsFormat::A8R8G8B8, DrawBalloon});
  all.push_back({"Media/Textures/machines.dds", 224, 160, DdsFormat::A8R8G8B8, DrawMachineIcons});
  all.push_back({"Media/Textures/numbers.dds", 64, 60, DdsFormat::A8R8G8B8, DrawNumbers});
  all.push_back({"Media/Textures/umbrella.dds", 192, 96, DdsFormat::A8R8G8B8, DrawUmbrella});
  return all;
}
