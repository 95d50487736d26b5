#include "PicturesWorkshop.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

// A round dais seen slightly from above: a shadow, the side band, the lit
// top with a carpet ring and small lamps around the rim.
void DrawSeparator(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0, rx = width / 2.0 - 6;
  const double ry = rx * 0.32;
  const double top = height / 2.0 - 8;
  const double side = 18;
  // Shadow on the floor.
  cairo_save(cr);
  cairo_translate(cr, cx, top + side + 6);
  cairo_scale(cr, rx + 4, ry + 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0x000000, 0.25);
  cairo_fill(cr);
  // Side band: the lower half of the rim ellipse swept down.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, top + side);
  cairo_save(cr);
  cairo_translate(cr, cx, top + side);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  FillLinear(cr, cx - rx, 0, cx + rx, 0, 0x5a3d7a, 0x8e6bb5, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x3a2452);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Top.
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillLinear(cr, 0, top - ry, 0, top + ry, 0xf3e9ff, 0xcdb6ea, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x3a2452);
  cairo_stroke(cr);
  // Carpet ring.
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, rx * 0.72, ry * 0.72);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0xe0517f);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Lamps along the front of the side band.
  for (int i = 1; i < 10; ++i) {
    const double a = M_PI * i / 10.0;
    const double x = cx - rx * std::cos(a);
    const double y = top + side / 2 + ry * std::sin(a);
    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
    SetRgb(cr, 0xfff3a0);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, 0xb08a20);
    cairo_stroke(cr);
  }
}

// One item tile: a rounded, bevelled card.
void DrawTile(cairo_t* cr, double x, double y, uint32_t light, uint32_t dark, uint32_t rim,
              bool glow, bool sunk) {
  const double s = kWorkshopTile;
  if (glow) {
    RoundedRect(cr, x + 1, y + 1, s - 2, s - 2, 9);
    SetRgb(cr, 0xffe14d, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  RoundedRect(cr, x + 3, y + 3, s - 6, s - 6, 7);
  if (sunk) {
    FillLinear(cr, 0, y + 3, 0, y + s - 3, dark, light, true);
  } else {
    FillLinear(cr, 0, y + 3, 0, y + s - 3, light, dark, true);
  }
  cairo_set_line_width(cr, 2);
  SetRgb(cr, rim);
  cairo_stroke(cr);
  // Highlight along the top edge.
  RoundedRect(cr, x + 7, y + 5, s - 14, 5, 2.5);
  SetRgb(cr, 0xffffff, sunk ? 0.15 : 0.45);
  cairo_fill(cr);
}

void DrawItemButtons(cairo_t* cr, int, int) {
  const double s = kWorkshopTile;
  DrawTile(cr, 0, 0, 0xe6f4ff, 0x9cc8ea, 0x3b6f99, false, false);  // normal
  DrawTile(cr, s, 0, 0xfffbe0, 0xf2cf6b, 0x9a7413, true, false);   // highlighted
  DrawTile(cr, 0, s, 0xc8dcef, 0x7fa8cc, 0x2c5578, false, true);   // pressed
  DrawTile(cr, s, s, 0xe4e4e4, 0xb4b4b4, 0x7a7a7a, false, false);  // disabled
}

}  // namespace

std::vector<Picture> WorkshopPictures() {
  return {
      {"Media/Textures/Workshop/separator.dds", 160, 80, DdsFormat::A8R8G8B8, DrawSeparator},
      {"Media/Textures/Workshop/machineupgradesbuttons.dds", 2 * kWorkshopTile, 2 * kWorkshopTile,
       DdsFormat::A8R8G8B8, DrawItemButtons},
  };
}
