#include "PicturesTutorial.h"

#include "CairoDrawing.h"

namespace {

// The arrow's outline: a shaft from the top, a wide head down to the tip at
// (w / 2, h - 1).
void ArrowPath(cairo_t* cr, double w, double h, double inset) {
  const double cx = w / 2.0;
  const double shaft = w * 0.22 - inset;
  const double head = w / 2.0 - 6.0 - inset;
  const double neck = h * 0.52;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - shaft, 4.0 + inset);
  cairo_line_to(cr, cx + shaft, 4.0 + inset);
  cairo_line_to(cr, cx + shaft, neck);
  cairo_line_to(cr, cx + head, neck);
  cairo_line_to(cr, cx, h - 1.0 - inset * 1.8);
  cairo_line_to(cr, cx - head, neck);
  cairo_line_to(cr, cx - shaft, neck);
  cairo_close_path(cr);
}

void DrawArrow(cairo_t* cr, int w, int h) {
  // A soft shadow to the right, so the arrow stands out on any floor.
  cairo_save(cr);
  cairo_translate(cr, 4.0, 0.0);
  ArrowPath(cr, w, h, 0.0);
  SetRgb(cr, 0x000000, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  // The body: red, lighter on the left, with a dark outline.
  ArrowPath(cr, w, h, 0.0);
  FillLinear(cr, 0, 0, w, 0, 0xff5a4a, 0xc0141e, true);
  cairo_set_line_width(cr, 3.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, 0x5a0a0e);
  cairo_stroke(cr);
  // A shine down the shaft and along the head's left edge.
  const double cx = w / 2.0;
  RoundLine(cr, cx - w * 0.1, 10.0, cx - w * 0.1, h * 0.5, 4.0, 0xffc8b8);
  RoundLine(cr, cx - w * 0.32, h * 0.56, cx - 4.0, h * 0.84, 3.0, 0xffc8b8);
  // The tip itself stays solid to its last pixel.
  cairo_rectangle(cr, cx - 1.0, h - 4.0, 2.0, 3.0);
  SetRgb(cr, 0x5a0a0e);
  cairo_fill(cr);
}

}  // namespace

std::vector<Picture> TutorialPictures() {
  return {
      {"Media/Textures/Tutorial/tutorial_seta.dds", 64, 96, DdsFormat::A8R8G8B8, DrawArrow},
  };
}
