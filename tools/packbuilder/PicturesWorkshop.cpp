#include "PicturesWorkshop.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

// The panel inset where the selected item is shown and the preview nurse
// stands: a cream card with a blue frame, a skirting line and a tiled floor
// strip across its lower half, a round rug in the middle of it.
void DrawSeparator(cairo_t* cr, int width, int height) {
  RoundedRect(cr, 3, 3, width - 6, height - 6, 14);
  FillLinear(cr, 0, 3, 0, height - 3, 0xfffaf0, 0xf3ead8, true);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0x3b6f99);
  cairo_stroke(cr);
  // Floor strip: the lower 40 percent, pale tiles.
  const double floorTop = height * 0.6;
  cairo_save(cr);
  RoundedRect(cr, 5, 5, width - 10, height - 10, 12);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, floorTop, width, height - floorTop);
  FillLinear(cr, 0, floorTop, 0, height, 0xdfe9f2, 0xc4d5e4);
  SetRgb(cr, 0xaec3d6);
  cairo_set_line_width(cr, 1);
  for (double x = 0; x < width; x += 28) {
    cairo_move_to(cr, x, floorTop);
    cairo_line_to(cr, x - 18, height);
  }
  for (double y = floorTop + 14; y < height; y += 16) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Skirting board.
  cairo_rectangle(cr, 5, floorTop - 4, width - 10, 5);
  SetRgb(cr, 0x8aa6bf);
  cairo_fill(cr);
  // Rug where the nurse stands.
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, height / 2.0 + height * 0.22);
  cairo_scale(cr, width * 0.22, height * 0.07);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0xe0517f, 0.85);
  cairo_fill(cr);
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
      {"Media/Textures/Workshop/separator.dds", 340, 250, DdsFormat::A8R8G8B8, DrawSeparator},
      {"Media/Textures/Workshop/machineupgradesbuttons.dds", 2 * kWorkshopTile, 2 * kWorkshopTile,
       DdsFormat::A8R8G8B8, DrawItemButtons},
  };
}
