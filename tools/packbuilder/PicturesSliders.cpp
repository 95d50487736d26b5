#include "PicturesSliders.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

// The layout the widgets assume at a 600-pixel-high screen.
constexpr int kBackWidth = 288;
constexpr int kBackHeight = 40;
constexpr int kLabelWidth = 184;
constexpr double kTrackLeft = 207;
constexpr double kTrackRight = 269;
constexpr double kBoxOff = 234;  // knob centre when off
constexpr double kBoxOn = 254;   // knob centre when on
constexpr int kKnobWidth = 20;
constexpr int kKnobHeight = 28;
constexpr int kEntryWidth = 200;
constexpr int kEntryHeight = 44;

// The common back: a soft panel with a paler label field at the left.
void DrawBackPanel(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / double(kBackWidth), height / double(kBackHeight));
  RoundedRect(cr, 1, 1, kBackWidth - 2, kBackHeight - 2, 10);
  FillAndOutline(cr, 0xe6eef8, 0x5b7fa8, 2.0);
  RoundedRect(cr, 5, 5, kLabelWidth - 8, kBackHeight - 10, 7);
  SetRgb(cr, 0xffffff, 0.8);
  cairo_fill(cr);
}

// A groove exactly as long as the knob's travel, with end and middle ticks.
void DrawSliderBack(cairo_t* cr, int width, int height) {
  DrawBackPanel(cr, width, height);
  const double mid = kBackHeight / 2.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6.0);
  SetRgb(cr, 0x2f4d70);
  cairo_move_to(cr, kTrackLeft, mid);
  cairo_line_to(cr, kTrackRight, mid);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0x9ec3ea);
  cairo_move_to(cr, kTrackLeft, mid);
  cairo_line_to(cr, kTrackRight, mid);
  cairo_stroke(cr);
  SetRgb(cr, 0x2f4d70);
  for (double x : {kTrackLeft, (kTrackLeft + kTrackRight) / 2, kTrackRight}) {
    cairo_move_to(cr, x, mid - 9);
    cairo_line_to(cr, x, mid - 5);
    cairo_move_to(cr, x, mid + 5);
    cairo_line_to(cr, x, mid + 9);
  }
  cairo_stroke(cr);
}

// A switch slot with a dot under each knob place; the dot the knob leaves
// uncovered tells the state: red (right) while off, green (left) while on.
void DrawCheckBoxBack(cairo_t* cr, int width, int height) {
  DrawBackPanel(cr, width, height);
  const double mid = kBackHeight / 2.0;
  RoundedRect(cr, kBoxOff - 12, mid - 11, kBoxOn - kBoxOff + 24, 22, 11);
  FillAndOutline(cr, 0x2f4d70, 0x1d2b3a, 1.5);
  cairo_arc(cr, kBoxOff, mid, 5, 0, 2 * M_PI);
  SetRgb(cr, 0x5fd28a);
  cairo_fill(cr);
  cairo_arc(cr, kBoxOn, mid, 5, 0, 2 * M_PI);
  SetRgb(cr, 0xe0606a);
  cairo_fill(cr);
}

void DrawKnob(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / double(kKnobWidth), height / double(kKnobHeight));
  RoundedRect(cr, 1.5, 1.5, kKnobWidth - 3, kKnobHeight - 3, 5);
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, 0, 0, kKnobHeight);
  cairo_pattern_add_color_stop_rgb(shine, 0.0, 1.0, 0.82, 0.90);
  cairo_pattern_add_color_stop_rgb(shine, 1.0, 0.85, 0.40, 0.56);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  cairo_set_line_width(cr, 2.0);
  SetRgb(cr, 0x7a2448);
  cairo_stroke(cr);
  // Grip lines.
  cairo_set_line_width(cr, 1.5);
  for (double x : {7.0, 10.0, 13.0}) {
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x, kKnobHeight - 9);
  }
  cairo_stroke(cr);
}

// A selected list entry: a warm golden plate in place of the plain one.
void DrawEntrySelected(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / double(kEntryWidth), height / double(kEntryHeight));
  RoundedRect(cr, 1.5, 1.5, kEntryWidth - 3, kEntryHeight - 3, 12);
  cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, kEntryHeight);
  cairo_pattern_add_color_stop_rgb(glow, 0.0, 1.0, 0.93, 0.62);
  cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.96, 0.74, 0.28);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_width(cr, 3.0);
  SetRgb(cr, 0xb06a12);
  cairo_stroke(cr);
  // A pointer at the left marks the choice.
  cairo_move_to(cr, 10, kEntryHeight / 2.0 - 7);
  cairo_line_to(cr, 20, kEntryHeight / 2.0);
  cairo_line_to(cr, 10, kEntryHeight / 2.0 + 7);
  cairo_close_path(cr);
  SetRgb(cr, 0xb06a12);
  cairo_fill(cr);
}

}  // namespace

std::vector<Picture> SliderPictures() {
  return {
      {"Media/Textures/gui/sliderback.dds", kBackWidth, kBackHeight, DdsFormat::A8R8G8B8,
       DrawSliderBack},
      {"Media/Textures/gui/checkboxback.dds", kBackWidth, kBackHeight, DdsFormat::A8R8G8B8,
       DrawCheckBoxBack},
      {"Media/Textures/gui/scrollbar.dds", kKnobWidth, kKnobHeight, DdsFormat::A8R8G8B8, DrawKnob},
      {"Media/Textures/gui/text-selected.dds", kEntryWidth, kEntryHeight, DdsFormat::A8R8G8B8,
       DrawEntrySelected},
  };
}
