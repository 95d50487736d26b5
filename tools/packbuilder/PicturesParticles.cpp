/*
 * Paints a grid of small particle images into one texture with cairo and hands it out as a single
 * picture entry whose callback does the drawing. The callback goes from cell to cell: it takes the
 * cell's centre, builds a path, sets a source and paints. The shapes share one context, so colour,
 * line width and line cap carry over until something sets them again. Nothing clips a cell, so a
 * shape must stay within 16 units of its centre or it spills into its neighbour.
 */
#include "PicturesParticles.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

constexpr double kCell = 32.0;

// A round glow: opaque white at the centre fading to transparent at radius r.
void SoftDot(cairo_t* cr, double cx, double cy, double r, double coreAlpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, coreAlpha);
  // Bends the fade: with coreAlpha 1.0 and r = 15, alpha is down to 0.6 at 6 units out, then runs
  // to 0 at the rim.
  cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 1, 1, coreAlpha * 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  // Drops only our reference, as the context holds its own. The glow stays the current source, so
  // a plain shape drawn next must set its colour first.
  cairo_pattern_destroy(glow);
}

// w scales the control points and is not the exact width: each side bulges to about 0.52 w, so w =
// 26 reaches some 13.5 units from cx.
void HeartPath(cairo_t* cr, double cx, double top, double w, double h) {
  cairo_move_to(cr, cx, top + h);
  cairo_curve_to(cr, cx - w * 0.9, top + h * 0.45, cx - w * 0.45, top - h * 0.15, cx,
                 top + h * 0.28);
  cairo_curve_to(cr, cx + w * 0.45, top - h * 0.15, cx + w * 0.9, top + h * 0.45, cx, top + h);
  cairo_close_path(cr);
}

void DrawParticleSheet(cairo_t* cr, int width, int /*height*/) {
  cairo_scale(cr, width / 128.0, width / 128.0);
  auto centre = [](int col, int row, double& x, double& y) {
    x = col * kCell + kCell / 2;
    y = row * kCell + kCell / 2;
  };
  double x = 0, y = 0;

  centre(0, 0, x, y);
  SoftDot(cr, x, y, 8, 1.0);

  centre(1, 0, x, y);
  StarPath(cr, x, y, 14, 5.5, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);

  // Spark: a bright streak along x, so turned particles point their way.
  centre(2, 0, x, y);
  cairo_pattern_t* streak = cairo_pattern_create_linear(x - 15, y, x + 15, y);
  cairo_pattern_add_color_stop_rgba(streak, 0.0, 1, 1, 1, 0);
  // The peak lies 0.7 x 30 = 21 units from the left end, 6 right of the centre, which puts the
  // bright head towards +x.
  cairo_pattern_add_color_stop_rgba(streak, 0.7, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(streak, 1.0, 1, 1, 1, 0.2);
  cairo_set_source(cr, streak);
  cairo_rectangle(cr, x - 15, y - 2, 30, 4);
  cairo_fill(cr);
  cairo_pattern_destroy(streak);

  // Snowflake: three crossed bars with small branches.
  centre(3, 0, x, y);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    const double a = i * M_PI / 3;
    const double dx = 12 * std::cos(a), dy = 12 * std::sin(a);
    cairo_move_to(cr, x - dx, y - dy);
    cairo_line_to(cr, x + dx, y + dy);
    for (int s = -1; s <= 1; s += 2) {
      // The half bar is 12 long, so the branches cross it 7.2 units either side of the centre.
      const double bx = x + s * dx * 0.6, by = y + s * dy * 0.6;
      const double pa = a + M_PI / 2;
      cairo_move_to(cr, bx + 3 * std::cos(pa), by + 3 * std::sin(pa));
      cairo_line_to(cr, bx - 3 * std::cos(pa), by - 3 * std::sin(pa));
    }
  }
  cairo_stroke(cr);

  // Dust puff: a few overlapping soft blobs.
  centre(0, 1, x, y);
  SoftDot(cr, x - 4, y + 2, 10, 0.7);
  SoftDot(cr, x + 5, y - 1, 9, 0.7);
  SoftDot(cr, x, y - 5, 8, 0.6);

  // Gold sparkle: a four-pointed flare over a warm glow.
  centre(1, 1, x, y);
  SoftDot(cr, x, y, 14, 0.8);
  StarPath(cr, x, y, 15, 3, 4);
  cairo_set_source_rgba(cr, 1, 0.85, 0.3, 1);
  cairo_fill(cr);

  centre(2, 1, x, y);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
  cairo_stroke(cr);

  centre(3, 1, x, y);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_rectangle(cr, x - 7, y - 4, 14, 8);
  cairo_fill(cr);

  centre(0, 2, x, y);
  SoftDot(cr, x, y, 15, 1.0);

  // Rain streak: a thin line slanting down to the right.
  centre(1, 2, x, y);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2);
  // The round cap set for the snowflake still applies and lengthens each end by 1 unit.
  cairo_move_to(cr, x - 4, y - 13);
  cairo_line_to(cr, x + 4, y + 13);
  cairo_stroke(cr);

  centre(2, 2, x, y);
  HeartPath(cr, x, y - 11, 26, 22);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);

  centre(3, 2, x, y);
  SoftDot(cr, x, y, 8, 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_rectangle(cr, x - 15, y - 1, 30, 2);
  cairo_rectangle(cr, x - 1, y - 15, 2, 30);
  cairo_fill(cr);
}

}  // namespace

std::vector<Picture> ParticlePictures() {
  return {
      {"Media/Textures/particles.dds", 128, 128, DdsFormat::A8R8G8B8, DrawParticleSheet},
  };
}
