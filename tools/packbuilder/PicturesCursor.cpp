#include "PicturesCursor.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

constexpr int kFrame = 48;

// An arrow whose tip covers pixel (3, 7) of its frame, pointing up-left.
void ArrowPath(cairo_t* cr) {
  cairo_move_to(cr, 2.5, 6.0);
  cairo_line_to(cr, 2.5, 36.0);
  cairo_line_to(cr, 10.0, 29.5);
  cairo_line_to(cr, 15.5, 41.0);
  cairo_line_to(cr, 20.5, 38.5);
  cairo_line_to(cr, 15.0, 27.5);
  cairo_line_to(cr, 24.5, 27.5);
  cairo_close_path(cr);
}

// Frame 0: the white arrow, idle.
void DrawIdle(cairo_t* cr) {
  ArrowPath(cr);
  FillAndOutline(cr, 0xffffff, 0x1d2b3a, 2.0, CAIRO_LINE_JOIN_ROUND);
}

// Frame 1: pressed: the arrow shrunk towards its tip and tinted, with click
// marks beside it.
void DrawPressed(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 2.5, 6.0);
  cairo_scale(cr, 0.85, 0.85);
  cairo_translate(cr, -2.5, -6.0);
  ArrowPath(cr);
  cairo_restore(cr);
  FillAndOutline(cr, 0x9fe3dc, 0x0c5f5b, 2.0, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, 0xf48fb8);
  cairo_move_to(cr, 11, 5);
  cairo_line_to(cr, 16, 1.5);
  cairo_move_to(cr, 13, 10);
  cairo_line_to(cr, 19, 9);
  cairo_stroke(cr);
}

// Frame 2: holding: a closed hand whose thumb and finger pinch at pixel
// (9, 32) of the frame, marked by a pink grip dot.
void DrawHolding(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 26, 17);
  cairo_scale(cr, 13, 11);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillAndOutline(cr, 0xffffff, 0x1d2b3a, 2.0, CAIRO_LINE_JOIN_ROUND);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Finger, then thumb: dark strokes with a white core.
  const double strokes[2][4] = {{18, 24, 9.5, 32.0}, {25, 27, 10.5, 33.5}};
  for (const auto& s : strokes) {
    cairo_move_to(cr, s[0], s[1]);
    cairo_line_to(cr, s[2], s[3]);
    cairo_set_line_width(cr, 8.0);
    SetRgb(cr, 0x1d2b3a);
    cairo_stroke(cr);
  }
  for (const auto& s : strokes) {
    cairo_move_to(cr, s[0], s[1]);
    cairo_line_to(cr, s[2], s[3]);
    cairo_set_line_width(cr, 4.5);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 9.5, 32.5, 2.0, 0, 2 * M_PI);
  SetRgb(cr, 0xd9668f);
  cairo_fill(cr);
}

void DrawCursor(cairo_t* cr, int width, int height) {
  // Three square frames side by side, scaled if the sheet is drawn larger.
  cairo_scale(cr, width / (3.0 * kFrame), height / double(kFrame));
  void (*frames[3])(cairo_t*) = {DrawIdle, DrawPressed, DrawHolding};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, i * kFrame, 0, kFrame, kFrame);
    cairo_clip(cr);
    cairo_translate(cr, i * kFrame, 0);
    frames[i](cr);
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<Picture> CursorPictures() {
  return {{"Media/Textures/cursor.dds", 3 * kFrame, kFrame, DdsFormat::A8R8G8B8, DrawCursor}};
}
