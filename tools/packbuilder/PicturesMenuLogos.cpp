// The start-up pictures: the opening portal and three invented marks.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CairoDrawing.h"
#include "CairoText.h"
#include "PicturesMenu.h"

namespace {

// White lettering with a soft shadow, centred on cx.
void Lettering(cairo_t* cr, const char* text, double cx, double y, double size, bool bold,
               uint32_t rgb) {
  cairo_new_path(cr);
  TextPath(cr, text, cx + 2, y + 3, size, bold);
  SetRgb(cr, 0x000000, 0.5);
  cairo_fill(cr);
  TextPath(cr, text, cx, y, size, bold);
  SetRgb(cr, rgb);
  cairo_fill(cr);
}

// A hospital door open on a warm light, the nurse standing in it.
void DrawPortal(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, floor = h - 40.0;
  // The glow fades out before the picture's edges.
  const double glowR = std::min(w, h) / 2.0 - 2;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, h / 2.0, 10, cx, h / 2.0, glowR);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.4, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);

  // Light on the floor, widening towards us.
  cairo_move_to(cr, cx - 70, floor);
  cairo_line_to(cr, cx + 70, floor);
  cairo_line_to(cr, cx + 170, h);
  cairo_line_to(cr, cx - 170, h);
  cairo_close_path(cr);
  cairo_pattern_t* spill = cairo_pattern_create_linear(0, floor, 0, h);
  cairo_pattern_add_color_stop_rgba(spill, 0, 1, 0.92, 0.7, 0.7);
  cairo_pattern_add_color_stop_rgba(spill, 1, 1, 0.92, 0.7, 0);
  cairo_set_source(cr, spill);
  cairo_fill(cr);
  cairo_pattern_destroy(spill);

  // The arched frame and the bright opening.
  auto arch = [cr, cx, floor](double halfWidth, double top) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfWidth, floor);
    cairo_line_to(cr, cx - halfWidth, top + halfWidth);
    cairo_arc(cr, cx, top + halfWidth, halfWidth, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + halfWidth, floor);
    cairo_close_path(cr);
  };
  arch(92, 40);
  FillAndOutline(cr, 0x3a4a6a, 0x1c2438, 3);
  arch(72, 60);
  FillLinear(cr, 0, 60, 0, floor, 0xfffbe8, 0xffd98a);
  // The two door leaves, swung open.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 72, floor);
    cairo_line_to(cr, cx + side * 72, 132);
    cairo_line_to(cr, cx + side * 104, 118);
    cairo_line_to(cr, cx + side * 104, floor + 14);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xe8eef5, 0x5a6b80, 2, CAIRO_LINE_JOIN_ROUND);
  }
  // The cross over the door.
  cairo_rectangle(cr, cx - 5, 14, 10, 30);
  cairo_rectangle(cr, cx - 15, 24, 30, 10);
  SetRgb(cr, 0xe03a3a);
  cairo_fill(cr);

  // The nurse in the doorway, seen against the light.
  const uint32_t shade = 0x3a2a44;
  cairo_arc(cr, cx, floor - 124, 15, 0, 2 * M_PI);  // head
  SetRgb(cr, shade);
  cairo_fill(cr);
  RoundedRect(cr, cx - 14, floor - 147, 28, 10, 3);  // cap
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 2, floor - 146, 4, 8);
  cairo_rectangle(cr, cx - 4, floor - 144, 8, 4);
  SetRgb(cr, 0xe03a3a);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 12, floor - 106);  // dress
  cairo_line_to(cr, cx + 12, floor - 106);
  cairo_line_to(cr, cx + 26, floor - 42);
  cairo_line_to(cr, cx - 26, floor - 42);
  cairo_close_path(cr);
  SetRgb(cr, shade);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 8);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 10, floor - 100);  // arms, one waving
    cairo_line_to(cr, cx + side * 26, side < 0 ? floor - 70 : floor - 132);
    cairo_move_to(cr, cx + side * 8, floor - 44);  // legs
    cairo_line_to(cr, cx + side * 9, floor - 4);
  }
  cairo_stroke(cr);

  // Sparkles.
  const double sparkles[][3] = {{70, 80, 6},  {410, 60, 8},  {380, 200, 5},
                                {96, 210, 7}, {430, 140, 4}, {52, 150, 4}};
  for (const auto& s : sparkles) {
    cairo_move_to(cr, s[0] - s[2], s[1]);
    cairo_line_to(cr, s[0] + s[2], s[1]);
    cairo_move_to(cr, s[0], s[1] - s[2]);
    cairo_line_to(cr, s[0], s[1] + s[2]);
  }
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0xfff4c0);
  cairo_stroke(cr);
}

// A faceted hexagon gem with a P, and the name.
void DrawPalvex(cairo_t* cr, int w, int /*h*/) {
  const double cx = w / 2.0, cy = 110, r = 78;
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 6 + i * M_PI / 3;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  FillLinear(cr, cx - r, cy - r, cx + r, cy + r, 0x7f5af0, 0x2cb1bc, true);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0xffffff, 0.9);
  cairo_stroke(cr);
  // Facets: lines from the centre to every other corner.
  for (int i = 0; i < 6; i += 2) {
    const double a = M_PI / 6 + i * M_PI / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0xffffff, 0.35);
  cairo_stroke(cr);
  // The P: a stem and a bowl.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 16);
  cairo_move_to(cr, cx - 18, cy + 40);
  cairo_line_to(cr, cx - 18, cy - 38);
  cairo_line_to(cr, cx + 4, cy - 38);
  cairo_arc(cr, cx + 4, cy - 16, 22, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, cx - 18, cy + 6);
  SetRgb(cr, 0xffffff);
  cairo_stroke(cr);
  Lettering(cr, "PALVEX", cx, 258, 56, true, 0xffffff);
  Lettering(cr, "games", cx, 296, 26, false, 0x6fe0e8);
}

// An orange gear ring around the letters KA.
void DrawKa(cairo_t* cr, int w, int /*h*/) {
  const double cx = w / 2.0, cy = 120, r = 86;
  cairo_new_path(cr);
  const int teeth = 12;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    const double rr = i % 2 ? r : r + 14;
    cairo_arc(cr, cx, cy, rr, a0, a1);
  }
  cairo_close_path(cr);
  FillLinear(cr, 0, cy - r, 0, cy + r, 0xffb347, 0xe0641a);
  cairo_arc(cr, cx, cy, r - 14, 0, 2 * M_PI);
  SetRgb(cr, 0x2a1a10);
  cairo_fill(cr);
  Lettering(cr, "KA", cx, cy + 30, 84, true, 0xffffff);
  Lettering(cr, "ENGINE", cx, 292, 34, true, 0xffb347);
}

// A raven in a circle calling out sound waves, and the studio's name.
void DrawCorvo(cairo_t* cr, int w, int /*h*/) {
  const double cx = w / 2.0 - 40, cy = 110;
  cairo_arc(cr, cx, cy, 80, 0, 2 * M_PI);
  FillAndOutline(cr, 0x1e2a4a, 0x8fb0ff, 4);
  // The bird: body, head, beak, tail and a bright eye.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 50, cy + 40);  // tail
  cairo_curve_to(cr, cx - 20, cy + 30, cx - 10, cy + 10, cx + 10, cy - 10);
  cairo_curve_to(cr, cx + 14, cy - 36, cx + 40, cy - 44, cx + 50, cy - 26);  // head top
  cairo_line_to(cr, cx + 74, cy - 18);                                       // beak
  cairo_line_to(cr, cx + 50, cy - 12);
  cairo_curve_to(cr, cx + 50, cy + 20, cx + 20, cy + 44, cx - 50, cy + 40);
  cairo_close_path(cr);
  SetRgb(cr, 0x0a0e1a);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x8fb0ff);
  cairo_stroke(cr);
  cairo_arc(cr, cx + 38, cy - 26, 4, 0, 2 * M_PI);
  SetRgb(cr, 0xffd24a);
  cairo_fill(cr);
  // Sound waves from the beak.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + 80, cy - 16, 22 + i * 18, -0.7, 0.7);
    cairo_set_line_width(cr, 6 - i);
    SetRgb(cr, 0x8fb0ff, 1.0 - i * 0.25);
    cairo_stroke(cr);
  }
  Lettering(cr, "CORVO", w / 2.0, 258, 56, true, 0xffffff);
  Lettering(cr, "sound works", w / 2.0, 296, 26, false, 0x8fb0ff);
}

}  // namespace

std::vector<Picture> MenuLogoPictures() {
  return {
      {"Media/Textures/gui/portal.dds", 480, 320, DdsFormat::A8R8G8B8, DrawPortal},
      {"Media/Textures/gui/logoPalvex.dds", 480, 320, DdsFormat::A8R8G8B8, DrawPalvex},
      {"Media/Textures/gui/logoKA.dds", 480, 320, DdsFormat::A8R8G8B8, DrawKa},
      {"Media/Textures/gui/logoCorvo.dds", 480, 320, DdsFormat::A8R8G8B8, DrawCorvo},
  };
}
