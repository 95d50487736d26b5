#include "PicturesLetters.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "CairoDrawing.h"
#include "CairoText.h"
#include "FloorPlans.h"
#include "HospitalStyles.h"
#include "MachineArt.h"
#include "WhiteNoise.h"

namespace {

constexpr uint32_t kInk = 0x1f3a7a;  // blue-black fountain-pen ink
constexpr uint32_t kGold = 0xc9a227;
constexpr uint32_t kGoldDark = 0x8a6d12;
// The sheet inside the picture, leaving room for its shadow.
constexpr double kSheetX = 10, kSheetY = 8, kSheetW = 418, kSheetH = 522;
// Where the game writes the text.
constexpr double kTextLeft = 50, kTextRight = kLetterW - 50, kTextTop = 140,
                 kTextBottom = kLetterH - 100;
constexpr double kLineStep = 17;  // the line height of the letter's font

// A share 0..1 from the builder's noise source, the same every build.
struct Scatter {
  WhiteNoise noise;
  double Next() { return (noise.Next() + 1.0) / 2.0; }
};

// Handwriting: words of joined loops of varying height along a baseline,
// with small gaps between the words; what a line written by hand looks like
// from a step away.
void Handwriting(cairo_t* cr, double x0, double x1, double baseline, double size, uint32_t seed,
                 uint32_t ink, double width) {
  Scatter rnd{seed};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetRgb(cr, ink);
  double x = x0;
  while (x < x1 - size) {
    const int letters = 2 + int(rnd.Next() * 5);
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    for (int l = 0; l < letters && x < x1 - size * 0.5; ++l) {
      // A letter is one loop of a trochoid, now and then a tall one (an l
      // or a d) or one dipping below the line (a g or a y).
      const double roll = rnd.Next();
      const double height = roll > 0.8 ? size * 1.9 : size * (0.8 + 0.3 * rnd.Next());
      const double dip = roll < 0.12 ? size * 0.9 : 0.0;
      const double advance = size * (0.75 + 0.25 * rnd.Next());
      for (int i = 1; i <= 12; ++i) {
        const double t = i / 12.0 * 2 * M_PI;
        const double px = x + advance * (t / (2 * M_PI)) - size * 0.35 * std::sin(t);
        const double up = (1 - std::cos(t)) / 2;
        const double py = baseline - height * up + dip * std::sin(t / 2) * (t > M_PI ? 1 : 0);
        cairo_line_to(cr, px, py);
      }
      x += advance;
    }
    cairo_stroke(cr);
    x += size * (0.9 + 0.6 * rnd.Next());
  }
}

// A signature: a big looping capital, a run of joined loops and a flourish
// underneath.
void Signature(cairo_t* cr, double x, double baseline, double size, uint32_t seed, uint32_t ink) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, ink);
  cairo_new_path(cr);
  // The capital: up, a loop over the top, down through the line.
  cairo_move_to(cr, x, baseline);
  cairo_curve_to(cr, x + size * 0.2, baseline - size * 2.2, x + size * 1.4, baseline - size * 2.4,
                 x + size * 0.9, baseline - size * 1.1);
  cairo_curve_to(cr, x + size * 0.5, baseline - size * 0.4, x + size * 0.2, baseline + size * 0.6,
                 x + size * 1.1, baseline);
  cairo_stroke(cr);
  Handwriting(cr, x + size * 1.1, x + size * 6.5, baseline, size * 0.8, seed, ink, 1.8);
  // The flourish.
  cairo_new_path(cr);
  cairo_move_to(cr, x - size * 0.2, baseline + size * 0.7);
  cairo_curve_to(cr, x + size * 2, baseline + size * 1.3, x + size * 4.5, baseline + size * 0.2,
                 x + size * 6.8, baseline + size * 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void Cross(cairo_t* cr, double cx, double cy, double arm, double thick) {
  cairo_rectangle(cr, cx - thick / 2, cy - arm, thick, 2 * arm);
  cairo_rectangle(cr, cx - arm, cy - thick / 2, 2 * arm, thick);
}

// The sheet with its shadow, paper shading and the two folds (the turned
// corner is drawn last, over whatever runs under it).
constexpr double kFold = 34;

// The outline of the sheet with its top right corner turned down, moved by
// (dx, dy).
void SheetPath(cairo_t* cr, double dx, double dy) {
  cairo_new_path(cr);
  cairo_move_to(cr, kSheetX + dx, kSheetY + dy);
  cairo_line_to(cr, kSheetX + kSheetW - kFold + dx, kSheetY + dy);
  cairo_line_to(cr, kSheetX + kSheetW + dx, kSheetY + kFold + dy);
  cairo_line_to(cr, kSheetX + kSheetW + dx, kSheetY + kSheetH + dy);
  cairo_line_to(cr, kSheetX + dx, kSheetY + kSheetH + dy);
  cairo_close_path(cr);
}

// The corner turned down over the sheet.
void TurnedCorner(cairo_t* cr, uint32_t paperEdge) {
  cairo_move_to(cr, kSheetX + kSheetW - kFold, kSheetY);
  cairo_line_to(cr, kSheetX + kSheetW - kFold + 4, kSheetY + kFold - 4);
  cairo_line_to(cr, kSheetX + kSheetW, kSheetY + kFold);
  cairo_close_path(cr);
  FillAndOutline(cr, MixRgb(paperEdge, 0x000000, 0.08), MixRgb(paperEdge, 0x000000, 0.3), 1.0,
                 CAIRO_LINE_JOIN_ROUND);
}

void Sheet(cairo_t* cr, uint32_t paper, uint32_t paperEdge) {
  SheetPath(cr, 5, 6);
  SetRgb(cr, 0x000000, 0.22);
  cairo_fill(cr);
  SheetPath(cr, 0, 0);
  FillLinear(cr, kSheetX, kSheetY, kSheetX + kSheetW, kSheetY + kSheetH, paper, paperEdge, true);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, MixRgb(paperEdge, 0x000000, 0.25));
  cairo_stroke(cr);
  // Where the letter was folded in three: a crease and its light side.
  for (double y : {kSheetY + kSheetH / 3, kSheetY + 2 * kSheetH / 3}) {
    cairo_rectangle(cr, kSheetX + 1, y, kSheetW - 2, 1.2);
    SetRgb(cr, 0x000000, 0.08);
    cairo_fill(cr);
    cairo_rectangle(cr, kSheetX + 1, y + 1.2, kSheetW - 2, 1.2);
    SetRgb(cr, 0xffffff, 0.5);
    cairo_fill(cr);
  }
}

// Faint ruled lines in the text area, one under each line of text.
void RuledLines(cairo_t* cr, uint32_t rgb) {
  for (double y = kTextTop + 18; y < kTextBottom; y += kLineStep) {
    cairo_rectangle(cr, kTextLeft - 4, y, kTextRight - kTextLeft + 8, 0.8);
    SetRgb(cr, rgb, 0.45);
    cairo_fill(cr);
  }
}

// A rubber stamp pressed a little crooked: two rings, a cross, small stars.
void RubberStamp(cairo_t* cr, double cx, double cy, double r, uint32_t rgb) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.25);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, rgb, 0.6);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r - 6, 0, 2 * M_PI);
  cairo_stroke(cr);
  Cross(cr, 0, 0, r * 0.4, r * 0.22);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_new_path(cr);
    cairo_arc(cr, (r - 11) * std::cos(a), (r - 11) * std::sin(a), 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Letter from the hospital (0-based) the nurse goes to next.
void HospitalLetter(cairo_t* cr, int hospital) {
  const HospitalStyle& s = kHospitalStyles[hospital % kHospitalCount];
  Sheet(cr, 0xfffdf6, 0xf1ead8);
  // Letterhead: the crest, the hospital's name and a rule in its colours.
  cairo_new_path(cr);
  cairo_arc(cr, 62, 62, 30, 0, 2 * M_PI);
  FillAndOutline(cr, s.accent, s.accentDark, 2);
  cairo_new_path(cr);
  cairo_arc(cr, 62, 62, 24, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0xffffff, 0.7);
  cairo_stroke(cr);
  Cross(cr, 62, 62, 15, 9);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  const std::string name = HospitalPlans()[size_t(hospital)].name;
  cairo_new_path(cr);
  TextPath(cr, name.c_str(), 254, 60, 19, true);
  SetRgb(cr, s.accentDark);
  cairo_fill(cr);
  cairo_new_path(cr);
  TextPath(cr, "The Hospital Board", 254, 80, 12, false);
  SetRgb(cr, s.accent);
  cairo_fill(cr);
  cairo_rectangle(cr, 30, 100, kLetterW - 62, 2.5);
  SetRgb(cr, s.accent);
  cairo_fill(cr);
  // The date, written by hand at the right.
  Handwriting(cr, 290, 392, 124, 6, uint32_t(hospital * 17 + 3), kInk, 1.3);
  RuledLines(cr, 0x8fb3d9);
  // Signed and stamped.
  RubberStamp(cr, 104, 484, 32, s.accent);
  Signature(cr, 236, 488, 12, uint32_t(hospital * 29 + 11), kInk);
  TurnedCorner(cr, 0xf1ead8);
}

// Laurel branches curving up both sides of the crest.
void Laurel(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI / 2 + (side < 0 ? 0.2 : -0.2),
              side < 0 ? M_PI * 1.35 : -M_PI * 0.35 + 2 * M_PI);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
      const double a = M_PI / 2 - side * (0.35 + i * 0.3);
      const double lx = cx + r * std::cos(a), ly = cy + r * std::sin(a);
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      cairo_rotate(cr, a + side * 0.9);
      cairo_new_path(cr);
      art::EllipsePath(cr, 0, 0, 7, 3.2);
      cairo_restore(cr);
      FillAndOutline(cr, 0x6b8e23, 0x3d5a12, 0.8);
    }
  }
}

// The president's letter: cream paper in a gold border, a globe in a
// laurel wreath, a wax seal with ribbons.
void PresidentLetter(cairo_t* cr) {
  Sheet(cr, 0xfff8e3, 0xf0e2bb);
  for (double inset : {18.0, 24.0}) {
    RoundedRect(cr, kSheetX + inset, kSheetY + inset, kSheetW - 2 * inset, kSheetH - 2 * inset, 4);
    cairo_set_line_width(cr, inset < 20 ? 2.5 : 1.0);
    SetRgb(cr, kGold);
    cairo_stroke(cr);
  }
  // The crest: a globe with its meridians inside the wreath.
  const double cx = kLetterW / 2.0, cy = 62;
  Laurel(cr, cx, cy, 34);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
  FillAndOutline(cr, 0x5b9bd5, kGoldDark, 2);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0xffffff, 0.8);
  for (double k : {0.45, 0.9}) {
    cairo_new_path(cr);
    art::EllipsePath(cr, cx, cy, 22 * k, 22);
    cairo_stroke(cr);
  }
  for (double dy : {-11.0, 0.0, 11.0}) {
    const double half = std::sqrt(22 * 22 - dy * dy);
    cairo_move_to(cr, cx - half, cy + dy);
    cairo_line_to(cr, cx + half, cy + dy);
  }
  cairo_stroke(cr);
  cairo_new_path(cr);
  TextPath(cr, "Office of the President", cx, 118, 15, true);
  SetRgb(cr, kGoldDark);
  cairo_fill(cr);
  RuledLines(cr, 0xd8c38a);
  // The seal: two ribbon tails under a red wax disc with a cross in gold.
  const double sx = 104, sy = 474;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, sx + side * 6, sy);
    cairo_line_to(cr, sx + side * 22, sy + 46);
    cairo_line_to(cr, sx + side * 13, sy + 40);
    cairo_line_to(cr, sx + side * 8, sy + 50);
    cairo_line_to(cr, sx - side * 4, sy + 4);
    cairo_close_path(cr);
    FillAndOutline(cr, 0x1f4e9c, 0x122d5c, 1.0);
  }
  cairo_new_path(cr);
  for (int i = 0; i <= 24; ++i) {  // a wavy wax edge
    const double a = i * 2 * M_PI / 24;
    const double r = 25 + 2.5 * ((i % 2) ? 1 : -1);
    cairo_line_to(cr, sx + r * std::cos(a), sy + r * std::sin(a));
  }
  cairo_close_path(cr);
  FillAndOutline(cr, 0xb3202a, 0x6e1016, 1.2, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_arc(cr, sx, sy, 15, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0xe7b9b9, 0.7);
  cairo_stroke(cr);
  Cross(cr, sx, sy, 9, 5);
  SetRgb(cr, kGold);
  cairo_fill(cr);
  Signature(cr, 226, 484, 14, 0x9e5u, kInk);
  TurnedCorner(cr, 0xf0e2bb);
}

template <int N>
void DrawLetter(cairo_t* cr, int, int) {
  DrawLetterPicture(cr, N);
}

}  // namespace

void DrawLetterPicture(cairo_t* cr, int n) {
  if (n == 8) {
    PresidentLetter(cr);
  } else if (n >= 2 && n <= 7) {
    HospitalLetter(cr, n - 1);
  }
}

std::vector<Picture> LetterPictures() {
  const std::string folder = "Media/Textures/Hospitals/";
  const auto letter = [&](int n, void (*draw)(cairo_t*, int, int)) {
    return Picture{folder + "Letter_" + std::to_string(n) + ".dds", kLetterW, kLetterH,
                   DdsFormat::A8R8G8B8, draw};
  };
  return {letter(2, DrawLetter<2>), letter(3, DrawLetter<3>), letter(4, DrawLetter<4>),
          letter(5, DrawLetter<5>), letter(6, DrawLetter<6>), letter(7, DrawLetter<7>),
          letter(8, DrawLetter<8>)};
}
