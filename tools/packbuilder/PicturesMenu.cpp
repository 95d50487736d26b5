/*
 * Paints the main menu's scene, logo and clipboard, and the framed panel of other menu screens,
 * with cairo vector calls on a context it is given. MenuPictures pairs each output path and pixel
 * size with a drawing function, and those functions stamp the small helpers such as Window and
 * Tree at chosen points. Later shapes cover earlier ones, so call order is depth order. The
 * context's path, colour and line width are shared state: cairo_fill and cairo_stroke empty the
 * path, while colour and width stay until set again.
 */
#include "PicturesMenu.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"
#include "CairoText.h"

namespace {

// A fluffy cloud from overlapping circles.
void Cloud(cairo_t* cr, double x, double y, double s) {
  // Each entry is an x offset, y offset and radius in units of s, measured from the first circle's
  // centre at (x, y), not from the cloud's middle.
  const double parts[][3] = {{0, 0, 22}, {24, -10, 28}, {52, -2, 24}, {76, 4, 18}, {36, 10, 22}};
  cairo_new_path(cr);
  for (const auto& p : parts) {
    // Without a new sub-path, cairo_arc would join each circle to the last with a straight line.
    // Filling all five as one path also keeps the 0.92 alpha even where they overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * M_PI);
  }
  SetRgb(cr, 0xffffff, 0.92);
  cairo_fill(cr);
}

// A round tree: trunk and a crown of three circles with a light side.
void Tree(cairo_t* cr, double x, double ground, double s) {
  // Sizes scale with s and grow upwards from ground, because y runs down the picture. The crown's
  // top is at ground - 100 * s (70 up plus radius 30), so a tree with s = 0.9 stands 90 pixels
  // high.
  cairo_rectangle(cr, x - 5 * s, ground - 45 * s, 10 * s, 45 * s);
  SetRgb(cr, 0x7a5230);
  cairo_fill(cr);
  const double crown[][3] = {{0, -70, 30}, {-22, -55, 24}, {22, -55, 24}};
  for (const auto& c : crown) {
    cairo_arc(cr, x + c[0] * s, ground + c[1] * s, c[2] * s, 0, 2 * M_PI);
    SetRgb(cr, 0x3f9a4a);
    cairo_fill(cr);
  }
  cairo_arc(cr, x - 8 * s, ground - 78 * s, 14 * s, 0, 2 * M_PI);
  SetRgb(cr, 0x6cc46e, 0.8);
  cairo_fill(cr);
}

// A window with a frame, a cross bar and a glint.
void Window(cairo_t* cr, double x, double y, double w, double h) {
  // The frame reaches 2 pixels beyond the given rectangle on each side, so neighbouring windows
  // need more than 4 pixels between them.
  cairo_rectangle(cr, x - 2, y - 2, w + 4, h + 4);
  SetRgb(cr, 0xf4f1ea);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillLinear(cr, x, y, x + w, y + h, 0x9fd3f0, 0x5a9fcf);
  cairo_move_to(cr, x + w * 0.2, y + h * 0.85);
  cairo_line_to(cr, x + w * 0.55, y + h * 0.15);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0xffffff, 0.55);
  cairo_stroke(cr);
  // The bars are filled after the glint so that they lie across it, as if in front of the glass.
  cairo_rectangle(cr, x + w / 2 - 1, y, 2, h);
  cairo_rectangle(cr, x, y + h / 2 - 1, w, 2);
  SetRgb(cr, 0xf4f1ea);
  cairo_fill(cr);
}

// The ambulance, facing left: body, cab, wheels, stripe, cross and blue lamp.
void Ambulance(cairo_t* cr, double x, double ground) {
  // The wheels (radius 10, centred at ground - 10) touch ground, while the body ends at top + 50,
  // which is ground - 12. The whole vehicle spans x + 2 to x + 130 before outlines.
  const double top = ground - 62;
  RoundedRect(cr, x + 34, top, 96, 50, 6);  // box
  FillAndOutline(cr, 0xfbfbfb, 0x6a6a6a, 2);
  cairo_move_to(cr, x + 36, top + 14);  // cab
  cairo_line_to(cr, x + 12, top + 16);
  cairo_line_to(cr, x + 2, top + 32);
  cairo_line_to(cr, x + 2, top + 50);
  cairo_line_to(cr, x + 36, top + 50);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xfbfbfb, 0x6a6a6a, 2, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x + 14, top + 20);  // windscreen
  cairo_line_to(cr, x + 32, top + 19);
  cairo_line_to(cr, x + 32, top + 31);
  cairo_line_to(cr, x + 7, top + 31);
  cairo_close_path(cr);
  SetRgb(cr, 0x7fc0e8);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 2, top + 36, 128, 6);  // stripe
  SetRgb(cr, 0xe03a3a);
  cairo_fill(cr);
  // The cross has no colour call of its own: it is filled with the red still set from the stripe.
  const double cx = x + 88, cy = top + 20;
  cairo_rectangle(cr, cx - 4, cy - 11, 8, 22);
  cairo_rectangle(cr, cx - 11, cy - 4, 22, 8);
  cairo_fill(cr);
  RoundedRect(cr, x + 22, top + 8, 12, 7, 2);  // lamp
  SetRgb(cr, 0x3a7ff0);
  cairo_fill(cr);
  cairo_arc(cr, x + 28, top + 11, 12, 0, 2 * M_PI);
  SetRgb(cr, 0x6aa8ff, 0.25);
  cairo_fill(cr);
  for (double wx : {x + 24, x + 108}) {
    cairo_arc(cr, wx, ground - 10, 10, 0, 2 * M_PI);
    FillAndOutline(cr, 0x2c2c2c, 0x151515, 2);
    cairo_arc(cr, wx, ground - 10, 4, 0, 2 * M_PI);
    SetRgb(cr, 0xb8b8b8);
    cairo_fill(cr);
  }
}

void DrawMainBackground(cairo_t* cr, int w, int h) {
  // Morning sky.
  cairo_rectangle(cr, 0, 0, w, h);
  FillLinear(cr, 0, 0, 0, h * 0.7, 0x5fb2ea, 0xd8f0ff);
  // The last stop has alpha 0 and a gradient extends its end colour outwards, so filling the whole
  // picture leaves the sky beyond radius 160 unchanged. The context holds its own reference to the
  // pattern, which is why ours can be dropped after the fill.
  cairo_pattern_t* sun = cairo_pattern_create_radial(820, 70, 10, 820, 70, 160);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.98, 0.8, 1);
  cairo_pattern_add_color_stop_rgba(sun, 0.25, 1, 0.93, 0.55, 0.9);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.93, 0.6, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  Cloud(cr, 120, 90, 1.1);
  Cloud(cr, 420, 60, 0.8);
  Cloud(cr, 640, 130, 0.7);

  // Far hills and the lawn.
  const double ground = 500;
  // The hills are closed down to y = 500, well below the lawn's top edge at 440, so the lawn drawn
  // next overlaps them and no sky shows between.
  cairo_move_to(cr, 0, 380);
  cairo_curve_to(cr, 200, 320, 380, 400, 560, 350);
  cairo_curve_to(cr, 720, 310, 860, 360, w, 330);
  cairo_line_to(cr, w, ground);
  cairo_line_to(cr, 0, ground);
  cairo_close_path(cr);
  SetRgb(cr, 0x8fcf7a);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 440, w, h - 440);
  FillLinear(cr, 0, 430, 0, h, 0x6dbb55, 0x3f8f3a);

  // The hospital: a tall middle block and two wings.
  const double left = 470, right = 900;
  // The wings are one rectangle running behind the middle block, which is filled later and hides x
  // = 600 to 770.
  cairo_rectangle(cr, left, 250, right - left, ground - 250);  // wings
  SetRgb(cr, 0xf3e6d3);
  cairo_fill(cr);
  cairo_rectangle(cr, 600, 150, 170, ground - 150);  // middle block
  SetRgb(cr, 0xfaf1e4);
  cairo_fill(cr);
  cairo_rectangle(cr, left - 6, 242, right - left + 12, 10);  // roof edges
  cairo_rectangle(cr, 594, 142, 182, 10);
  SetRgb(cr, 0xc9675a);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0xb9a48a);
  cairo_rectangle(cr, left, 252, right - left, ground - 252);
  cairo_rectangle(cr, 600, 152, 170, ground - 152);
  cairo_stroke(cr);
  // Windows: wings in three rows, the block in five.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // The left columns start at 488, 528 and 568, so the last pane ends at 594 and its frame at
      // 596, just short of the middle block at 600. A wider step or pane would run into it.
      Window(cr, left + 18 + col * 40, 270 + row * 56, 26, 34);
      Window(cr, 790 + col * 36, 270 + row * 56, 24, 34);
    }
  }
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) Window(cr, 618 + col * 52, 215 + row * 52, 30, 32);
  }
  // The disc's bottom is at 110 + 34 = 144, just past the roof edge's top at 142, so the sign
  // appears to stand on the roof.
  CrossSign(cr, 685, 110, 34);
  // The entrance: canopy, glass doors and steps.
  cairo_rectangle(cr, 640, ground - 62, 90, 62);
  SetRgb(cr, 0x9fd3f0);
  cairo_fill(cr);
  cairo_rectangle(cr, 684, ground - 62, 2, 62);
  SetRgb(cr, 0xf4f1ea);
  cairo_fill(cr);
  cairo_move_to(cr, 622, ground - 64);
  cairo_line_to(cr, 748, ground - 64);
  cairo_line_to(cr, 738, ground - 82);
  cairo_line_to(cr, 632, ground - 82);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xe03a3a, 0x9a2020, 2);
  for (int i = 0; i < 6; ++i) {  // awning stripes
    cairo_rectangle(cr, 636 + i * 19, ground - 80, 8, 15);
    SetRgb(cr, 0xffffff, 0.8);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 630, ground, 110, 6);
  cairo_rectangle(cr, 622, ground + 6, 126, 6);
  SetRgb(cr, 0xd8d2c8);
  cairo_fill(cr);

  // The drive, the ambulance at the door, trees and flower beds.
  cairo_move_to(cr, 600, ground + 12);
  cairo_curve_to(cr, 560, 540, 520, 570, 470, h);
  cairo_line_to(cr, 640, h);
  cairo_curve_to(cr, 660, 570, 700, 540, 770, ground + 12);
  cairo_close_path(cr);
  SetRgb(cr, 0xcfc6b8);
  cairo_fill(cr);
  Ambulance(cr, 738, ground + 22);
  Tree(cr, 445, ground + 10, 1.0);
  Tree(cr, 925, ground + 8, 0.9);
  Tree(cr, 380, ground - 20, 0.7);
  const uint32_t flowers[] = {0xff6f9c, 0xffd24a, 0xffffff, 0xc77dff};
  for (int i = 0; i < 16; ++i) {
    // The remainders make the planting look irregular but identical on every run: x gains 0, 2 or
    // 4 pixels in turn and y alternates between ground + 4 and ground + 9.
    const double fx = 480 + i * 9.5 + (i % 3) * 2, fy = ground + 4 + (i % 2) * 5;
    cairo_arc(cr, fx, fy, 3.2, 0, 2 * M_PI);
    SetRgb(cr, flowers[i % 4]);
    cairo_fill(cr);
  }
}

// The heart with a white cross, the badge of the logo.
void HeartBadge(cairo_t* cr, double cx, double cy, double s) {
  // Two mirrored curves run from the bottom tip up to the notch at cy - 18 * s and back. Changing
  // a control point on one side needs the same change on the other to keep the heart symmetrical.
  cairo_move_to(cr, cx, cy + 34 * s);
  cairo_curve_to(cr, cx - 48 * s, cy + 2 * s, cx - 38 * s, cy - 40 * s, cx, cy - 18 * s);
  cairo_curve_to(cr, cx + 38 * s, cy - 40 * s, cx + 48 * s, cy + 2 * s, cx, cy + 34 * s);
  cairo_close_path(cr);
  FillLinear(cr, cx, cy - 36 * s, cx, cy + 34 * s, 0xff7eb9, 0xd8326f, true);
  cairo_set_line_width(cr, 4 * s);
  SetRgb(cr, 0xffffff);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 5 * s, cy - 14 * s, 10 * s, 30 * s);
  cairo_rectangle(cr, cx - 15 * s, cy - 4 * s, 30 * s, 10 * s);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
}

void DrawMainLogo(cairo_t* cr, int w, int h) {
  // A soft white glow so the name reads on the sky.
  cairo_save(cr);
  // Scaling turns the unit circle and its gradient into an ellipse. At 380 x 190 it is centred on
  // (190, 103) with radii 184 and 71. The restore afterwards matters, since later coordinates and
  // line widths are in pixels.
  cairo_translate(cr, w / 2.0, h / 2.0 + 8);
  cairo_scale(cr, w / 2.0 - 6, h / 2.0 - 24);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);

  HeartBadge(cr, w / 2.0, 42, 0.9);

  // The name: a thick white rim, a plum outline and a pink-to-magenta fill.
  cairo_new_path(cr);
  // One text path is painted three times, widest first. The 12-pixel stroke reaches 6 pixels
  // outside the letters and the 4-pixel one reaches 2, leaving 4 pixels of white rim. The fill
  // comes last and covers the strokes' inner halves.
  TextPath(cr, "Velorin", w / 2.0, 148, 82, true);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 12);
  SetRgb(cr, 0xffffff);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0x5a1f4a);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 80, 0, 150);
  AddColourStop(fill, 0, 0xff9ccc);
  AddColourStop(fill, 0.55, 0xf0458f);
  AddColourStop(fill, 1, 0xb4206a);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);

  // A heartbeat line under the name.
  cairo_new_path(cr);
  const double y = 170;
  // The pulse sits at fixed x positions between 150 and 214; only the flat line after it stretches
  // with w.
  cairo_move_to(cr, 40, y);
  cairo_line_to(cr, 150, y);
  cairo_line_to(cr, 165, y - 14);
  cairo_line_to(cr, 180, y + 12);
  cairo_line_to(cr, 192, y - 22);
  cairo_line_to(cr, 204, y + 6);
  cairo_line_to(cr, 214, y);
  cairo_line_to(cr, w - 40, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 7);
  SetRgb(cr, 0xffffff);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  SetRgb(cr, 0x1aa39a);
  cairo_stroke(cr);
}

// The clipboard the main menu's buttons sit on.
void DrawMenuBorder(cairo_t* cr, int w, int h) {
  // Board with a shadow.
  RoundedRect(cr, 6, 14, w - 8, h - 16, 18);
  SetRgb(cr, 0x000000, 0.25);
  cairo_fill(cr);
  // Same size as the shadow but 4 pixels further left and up, which leaves the shadow showing at
  // the right and bottom.
  RoundedRect(cr, 2, 10, w - 8, h - 16, 18);
  FillLinear(cr, 0, 10, w, h, 0xc98a4b, 0x9c6232, true);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x6e4020);
  cairo_stroke(cr);
  // The sheet, with faint ruled lines and a margin.
  cairo_rectangle(cr, 18, 30, w - 40, h - 48);
  SetRgb(cr, 0xfffdf4);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // The half pixel centres each 1-pixel line on a pixel row, keeping it sharp. For h = 340 the
  // lines run from y = 58 to 298, since the next, 318, is past the limit of 316.
  for (double y = 58; y < h - 24; y += 20) {
    cairo_move_to(cr, 22, y + 0.5);
    cairo_line_to(cr, w - 26, y + 0.5);
  }
  SetRgb(cr, 0x9cc8e8, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 44.5, 32);
  cairo_line_to(cr, 44.5, h - 20);
  SetRgb(cr, 0xf08080, 0.6);
  cairo_stroke(cr);
  // The metal clip.
  RoundedRect(cr, w / 2.0 - 56, 0, 104, 38, 10);
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, 0, 38);
  AddColourStop(metal, 0, 0xf2f4f6);
  AddColourStop(metal, 0.5, 0xaab2ba);
  AddColourStop(metal, 1, 0x7d868f);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x4d555c);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2.0 - 4, 13, 6, 0, 2 * M_PI);
  SetRgb(cr, 0x4d555c);
  cairo_fill(cr);
}

// A medical chart panel: a teal frame, a cream sheet, a pink band at the
// top with a cross at each end, and small crosses in the lower corners.
void ChartPanel(cairo_t* cr, int w, int h) {
  // Two pictures of different size share this function, so right and bottom positions are all
  // derived from w and h. Keep it that way when adding details.
  RoundedRect(cr, 4, 6, w - 6, h - 6, 26);
  SetRgb(cr, 0x000000, 0.3);
  cairo_fill(cr);
  // The 1.5 inset is half the 3-pixel outline, so the stroke's outer edge falls at 0 and is not
  // clipped by the picture.
  RoundedRect(cr, 1.5, 1.5, w - 6, h - 6, 26);
  FillLinear(cr, 0, 0, 0, h, 0x3fb8b0, 0x1f7f7a, true);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x125a56);
  cairo_stroke(cr);
  RoundedRect(cr, 12, 12, w - 28, h - 28, 18);
  FillLinear(cr, 0, 12, 0, h - 16, 0xfffbf2, 0xf4ead8);
  RoundedRect(cr, 18, 14, w - 40, 5, 2.5);
  SetRgb(cr, 0xf48fb8);
  cairo_fill(cr);
  auto cross = [cr](double cx, double cy, double r, uint32_t rgb, double alpha) {
    // Both bars go into one fill, so the translucent colour is not laid down twice where they
    // cross. With r = 7 each bar is 14 long and about 4.7 thick.
    cairo_rectangle(cr, cx - r / 3, cy - r, 2 * r / 3, 2 * r);
    cairo_rectangle(cr, cx - r, cy - r / 3, 2 * r, 2 * r / 3);
    SetRgb(cr, rgb, alpha);
    cairo_fill(cr);
  };
  cross(30, 34, 7, 0xe03a3a, 0.8);
  cross(w - 36, 34, 7, 0xe03a3a, 0.8);
  cross(30, h - 36, 6, 0x3fb8b0, 0.35);
  cross(w - 36, h - 36, 6, 0x3fb8b0, 0.35);
}

}  // namespace

void CrossSign(cairo_t* cr, double cx, double cy, double r) {
  // Call this with no path pending, as cairo_arc would draw a line from an existing current point
  // to the disc.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, 0xb02a2a, 3);
  // Half thickness and half length of the bars, as shares of the radius: r = 34 gives about 7.5
  // and 23.1, so the cross stays inside the disc.
  const double a = r * 0.22, b = r * 0.68;
  cairo_rectangle(cr, cx - a, cy - b, 2 * a, 2 * b);
  cairo_rectangle(cr, cx - b, cy - a, 2 * b, 2 * a);
  SetRgb(cr, 0xe03a3a);
  cairo_fill(cr);
}

// The sizes here are passed on to drawing functions that also use fixed coordinates, such as the
// lawn at y = 440, so changing a size means checking its layout too. Only ChartPanel adapts fully.
std::vector<Picture> MenuPictures() {
  return {
      {"Media/Textures/Menu/Main/main_background.dds", 960, 600, DdsFormat::Dxt5,
       DrawMainBackground},
      {"Media/Textures/Menu/Main/main_logo.dds", 380, 190, DdsFormat::A8R8G8B8, DrawMainLogo},
      {"Media/Textures/Menu/Main/mainmenu_border.dds", 270, 340, DdsFormat::A8R8G8B8,
       DrawMenuBorder},
      {"Media/Textures/gui/menuBGbig.dds", 440, 460, DdsFormat::A8R8G8B8, ChartPanel},
      {"Media/Textures/gui/menuBGbigLarger.dds", 580, 510, DdsFormat::A8R8G8B8, ChartPanel},
  };
}
