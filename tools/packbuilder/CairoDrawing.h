// Small cairo helpers shared by the pack builder's drawn pictures.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

// Source colour from 0xRRGGBB.
inline void SetRgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                        (rgb & 0xff) / 255.0, alpha);
}

// The colour share t of the way from a to b, both 0xRRGGBB.
inline uint32_t MixRgb(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
    out |= uint32_t(x < 0 ? 0 : x > 255 ? 255 : x + 0.5) << shift;
  }
  return out;
}

// An opaque gradient stop from 0xRRGGBB.
inline void AddColourStop(cairo_pattern_t* pattern, double offset, uint32_t rgb) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, ((rgb >> 16) & 0xff) / 255.0,
                                   ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

// A rectangle with corners of radius r, as a new sub-path.
inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Fills the current path, then strokes it with an outline.
inline void FillAndOutline(cairo_t* cr, uint32_t fill, uint32_t outline, double width,
                           cairo_line_join_t join = CAIRO_LINE_JOIN_MITER) {
  SetRgb(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, join);
  SetRgb(cr, outline);
  cairo_stroke(cr);
}

// Fills the current path with a linear gradient from rgb0 at (x0, y0) to
// rgb1 at (x1, y1); with preserve the path stays for an outline.
inline void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb0,
                       uint32_t rgb1, bool preserve = false) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddColourStop(gradient, 0, rgb0);
  AddColourStop(gradient, 1, rgb1);
  cairo_set_source(cr, gradient);
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(gradient);
}

// A straight stroke with round ends from (x0, y0) to (x1, y1).
inline void RoundLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                      uint32_t rgb) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  SetRgb(cr, rgb);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A star of that many points about (cx, cy), its tips at radius outer and
// its notches at inner, the first tip straight up; a closed sub-path.
inline void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}
