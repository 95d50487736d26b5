#include "PicturesButtons.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

constexpr int kMedioW = 200;
constexpr int kMedioH = 52;
constexpr int kBoxW = 200;
constexpr int kBoxH = 44;

// One state of a button: top and bottom fill colours, outline, and how far
// the face sits down (pressed buttons sink).
struct Face {
  uint32_t top;
  uint32_t bottom;
  uint32_t outline;
  uint32_t shine;
  double sink;
  bool glow;
};

void DrawFace(cairo_t* cr, double w, double h, const Face& f) {
  const double r = h * 0.42;
  // Shadow below the face; a sunk face covers most of it.
  RoundedRect(cr, 2, 4, w - 4, h - 5, r);
  SetRgb(cr, 0x3a3050, 0.35);
  cairo_fill(cr);

  const double top = 2 + f.sink;
  const double faceH = h - 6;
  if (f.glow) {
    RoundedRect(cr, 1, top - 1, w - 2, faceH + 2, r + 1);
    SetRgb(cr, 0xfff4b8, 0.9);
    cairo_fill(cr);
  }
  RoundedRect(cr, 3, top, w - 6, faceH, r - 1);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + faceH);
  AddColourStop(fill, 0, f.top);
  AddColourStop(fill, 1, f.bottom);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, f.outline);
  cairo_stroke(cr);

  // A soft shine along the upper half.
  RoundedRect(cr, 10, top + 4, w - 20, faceH * 0.32, faceH * 0.16);
  SetRgb(cr, f.shine, 0.45);
  cairo_fill(cr);
}

// Frames side by side, each drawn in its own clipped cell.
void DrawSheet(cairo_t* cr, int width, int height, const Face* faces, int count) {
  const double cell = double(width) / count;
  for (int i = 0; i < count; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, i * cell, 0, cell, height);
    cairo_clip(cr);
    cairo_translate(cr, i * cell, 0);
    DrawFace(cr, cell, height, faces[i]);
    cairo_restore(cr);
  }
}

// The menus stack these buttons closer than their height (by 0.7 to 0.8 of
// it), so each face fills only the middle of its frame.
constexpr int kMedioMargin = 8;

void DrawMedio(cairo_t* cr, int width, int height) {
  static const Face faces[3] = {
      {0x4a86c0, 0x24568a, 0x163a60, 0xd8ecff, 0.0, false},  // normal: deep blue
      {0x5f9ad2, 0x30689e, 0x163a60, 0xffffff, 0.0, true},   // highlighted: lighter, glowing
      {0x24568a, 0x3a74aa, 0x10304f, 0xb8d8f5, 2.0, false},  // pressed: darker, sunk
  };
  cairo_translate(cr, 0, kMedioMargin);
  DrawSheet(cr, width, height - 2 * kMedioMargin, faces, 3);
}

}  // namespace

void DrawInsertBox(cairo_t* cr, int width, int height) {
  const double r = height * 0.3;
  RoundedRect(cr, 2, 2, width - 4, height - 4, r);
  SetRgb(cr, 0xfff8e8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0xb89a6a);
  cairo_stroke(cr);
  // A sunken inner field for the value.
  RoundedRect(cr, 8, 7, width - 16, height - 14, r * 0.6);
  SetRgb(cr, 0xf1e4c8);
  cairo_fill(cr);
}

std::vector<Picture> ButtonPictures() {
  return {
      {"Media/Textures/gui/montage_mediobutton.dds", 3 * kMedioW, kMedioH, DdsFormat::A8R8G8B8,
       DrawMedio},
      {"Media/Textures/gui/montage_insertbutton.dds", kBoxW, kBoxH, DdsFormat::A8R8G8B8,
       DrawInsertBox},
  };
}
