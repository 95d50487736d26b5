/*
 * Draws the backgrounds, entry field, button sheet and tutor pictures of the message boxes.
 * MessageBoxPictures ties each output path and size to a drawing function, and most of these call
 * Panel for the body and then add a detail on top. Panel has external linkage, so its look is
 * shared with any other caller.
 */
#include "PicturesMessageBox.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t top,
           uint32_t bottom, uint32_t outline) {
  // Gradient points are in picture coordinates, so they start at y rather than 0; a panel placed
  // lower still gets the full colour range.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  AddColourStop(gradient, 0, top);
  AddColourStop(gradient, 1, bottom);
  // Insetting by half the 3-pixel outline keeps the whole stroke within x to x + w and y to y + h.
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, outline);
  cairo_stroke(cr);
  // At whole coordinates this 1-pixel rim covers pixels 5 to 6 from the edge, leaving a 2-pixel
  // band of gradient inside the outline. Its radius shrinks with it, 22 becoming 18, and the
  // fallback of 1 keeps it positive for radii of 5 or less.
  RoundedRect(cr, x + 5.5, y + 5.5, w - 11, h - 11, radius > 5 ? radius - 4 : 1);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xffffff, 0.6);
  cairo_stroke(cr);
}

namespace {

// The cream notice panel with a pink header band.
void DrawMenuBgSmall(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 22, 0xfff6e8, 0xf2dcc4, 0x7a4a5a);
  cairo_rectangle(cr, 24, 18, w - 48, 4);
  SetRgb(cr, 0xf48fb8);
  cairo_fill(cr);
}

// The pale blue dialog panel.
void DrawMessageBox(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 20, 0xeef7ff, 0xcfe3f5, 0x2c4a6a);
  cairo_rectangle(cr, 22, 14, w - 44, 3);
  SetRgb(cr, 0x7fb0e0);
  cairo_fill(cr);
}

// The name entry's field: a white pill with a sunken rim.
void DrawInsertButtonRound(cairo_t* cr, int w, int h) {
  RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2.0);
  SetRgb(cr, 0xfdfdfd);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, 0x5a6b80);
  cairo_stroke(cr);
  // The inset grows by 3.5 while the end radius drops from 20.5 to 17 at h = 44, so both rims
  // share the same centres.
  RoundedRect(cr, 5, 5, w - 10, h - 10, (h - 10) / 2.0);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xb8c4d2);
  cairo_stroke(cr);
}

// Three button frames side by side: normal, highlighted, pressed.
void DrawMiniButtons(cairo_t* cr, int w, int h) {
  // The width should divide by 3 for frames to start on whole pixels: 420 gives 140. The pressed
  // frame then spans x = 284 to 416, 4 pixels in from each side instead of 2.
  const double fw = w / 3.0;
  const uint32_t tops[3] = {0x8a5a9e, 0xb27ac6, 0x5e3a70};
  const uint32_t bottoms[3] = {0x5e3a70, 0x8a5a9e, 0x46295a};
  for (int i = 0; i < 3; ++i) {
    const double inset = i == 2 ? 2.0 : 0.0;  // pressed looks pushed in
    Panel(cr, i * fw + 2 + inset, 2 + inset, fw - 4 - 2 * inset, h - 4 - 2 * inset,
          (h - 4) / 2.0 - inset, tops[i], bottoms[i], 0x2a1634);
  }
}

// The tutor's window without a button: a speech panel.
void DrawTutorialWindow(cairo_t* cr, int w, int h) {
  Panel(cr, 0, 0, w, h, 24, 0xfffbe6, 0xf5e6b8, 0x6a5420);
}

// The tutor's face: a round smiling face in a nurse's cap.
void DrawTutorFace(cairo_t* cr, int w, int h) {
  // For 96 x 96 this gives centre (48, 54) and radius 38; the extra 6 moves the face down to leave
  // room for the cap, whose top is at y = 8.
  const double cx = w / 2.0, cy = h / 2.0 + 6, r = w / 2.0 - 10;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetRgb(cr, 0xf6d2b0);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, 0x6a3a2a);
  cairo_stroke(cr);
  // Cap with a pink cross.
  RoundedRect(cr, cx - r * 0.75, cy - r - 8, r * 1.5, 20, 6);
  SetRgb(cr, 0xffffff);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0x6a3a2a);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 2.5, cy - r - 5, 5, 14);
  cairo_rectangle(cr, cx - 7, cy - r - 0.5, 14, 5);
  SetRgb(cr, 0xf48fb8);
  cairo_fill(cr);
  // Eyes and smile.
  SetRgb(cr, 0x2a1a14);
  // Each eye is filled separately, otherwise the second arc would be linked to the first by a
  // line.
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.05, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.35, cy - r * 0.05, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  // Angles grow clockwise on screen because y points down, so this arc passes through the bottom
  // of its circle and curves as a smile.
  cairo_arc(cr, cx, cy + r * 0.15, r * 0.4, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Picture> MessageBoxPictures() {
  return {
      {"Media/Textures/gui/menuBGsmall.dds", 420, 300, DdsFormat::A8R8G8B8, DrawMenuBgSmall},
      {"Media/Textures/gui/messagebox.dds", 400, 240, DdsFormat::A8R8G8B8, DrawMessageBox},
      {"Media/Textures/gui/montage_insertbuttonround.dds", 260, 44, DdsFormat::A8R8G8B8,
       DrawInsertButtonRound},
      {"Media/Textures/gui/DAMINIBUTTONS.dds", 420, 44, DdsFormat::A8R8G8B8, DrawMiniButtons},
      {"Media/Textures/Tutorial/tutorial_window.dds", 320, 220, DdsFormat::A8R8G8B8,
       DrawTutorialWindow},
      {"Media/Textures/Tutorial/bolacha cara_senhora com figura gastronomica.dds", 96, 96,
       DdsFormat::A8R8G8B8, DrawTutorFace},
  };
}
