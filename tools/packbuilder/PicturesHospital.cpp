/*
 * Draws four sheets of small interface frames: check boxes, items, recipe marks and floor signs.
 * HospitalPictures ties each sheet's file name and size to its draw function. In the sheets with
 * several rows, frame f sits in column f % columns and row f / columns, so those loops and the
 * sizes in the list have to agree. The helpers for numbers, ticks, paper and spare cells are
 * placed by a cell's corner or a centre point.
 */
#include "PicturesHospital.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "CairoDrawing.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kPaper = 0xfbf8ef;

// A number in seven-segment strokes, centred on (cx, cy), each digit w x h.
// No font: the builder draws the same pixels everywhere.
void StrokeNumber(cairo_t* cr, int number, double cx, double cy, double w, double h, double line) {
  // Strokes of a digit as x0, y0, x1, y1 in fractions of its box, with y downwards. The order
  // matters: bit i of a kDigits entry switches on row i.
  static const double kSegments[7][4] = {{0, 0, 1, 0},  {1, 0, 1, .5}, {1, .5, 1, 1}, {0, 1, 1, 1},
                                         {0, .5, 0, 1}, {0, 0, 0, .5}, {0, .5, 1, .5}};
  static const uint8_t kDigits[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  // number must be zero or more, since a minus sign has no entry in kDigits.
  const std::string text = std::to_string(number);
  const double gap = w * 0.5;
  // Gaps stand only between digits: two digits of width 6 take 2 * 6 + 3 = 15, so the first starts
  // 7.5 left of cx.
  const double total = double(text.size()) * w + double(text.size() - 1) * gap;
  double x = cx - total / 2;
  const double y = cy - h / 2;
  // Callers get their line width, caps and joins back. The colour is the one they set before the
  // call.
  cairo_save(cr);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (char c : text) {
    const uint8_t lit = kDigits[c - '0'];
    for (int i = 0; i < 7; ++i) {
      if (!(lit & (1 << i))) continue;
      cairo_move_to(cr, x + kSegments[i][0] * w, y + kSegments[i][1] * h);
      cairo_line_to(cr, x + kSegments[i][2] * w, y + kSegments[i][3] * h);
    }
    x += w + gap;
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A tick mark in a box of size s at (x, y).
void Tick(cairo_t* cr, double x, double y, double s, uint32_t rgb, double line) {
  // The points are fractions of s, so the tick grows with its box, but the line width does not.
  // Round caps and joins stay set on cr afterwards.
  cairo_move_to(cr, x + s * 0.2, y + s * 0.52);
  cairo_line_to(cr, x + s * 0.42, y + s * 0.75);
  cairo_line_to(cr, x + s * 0.82, y + s * 0.25);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, rgb);
  cairo_stroke(cr);
}

// A cell that no code shows: a dashed grey frame, so a wrong frame index is
// plain to see on screen.
void SpareCell(cairo_t* cr, double x, double y, double w, double h, int frame) {
  // A single dash value means 4 on and 4 off. The restore comes before the number, whose strokes
  // would otherwise be dashed too.
  cairo_save(cr);
  const double dash = 4;
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x9e9e9e, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  SetRgb(cr, 0x9e9e9e);
  StrokeNumber(cr, frame, x + w / 2, y + h / 2, 6, 10, 1.6);
}

// Frame 0 is the empty box in grey, 1 the ticked one, 2 the ticked one on a yellow glow. The glow
// is inset by 2 and the box by 6, so a rim of 4 shows around it.
void DrawCheckBoxes(cairo_t* cr, int, int) {
  const double s = kCheckBoxCell;
  for (int f = 0; f < 3; ++f) {
    const double x = f * s;
    if (f == 2) {
      RoundedRect(cr, x + 2, 2, s - 4, s - 4, 10);
      SetRgb(cr, 0xfff59d, 0.7);
      cairo_fill(cr);
    }
    RoundedRect(cr, x + 6, 6, s - 12, s - 12, 7);
    FillAndOutline(cr, f == 0 ? 0xeceff1 : 0xffffff, f == 0 ? 0x78909c : 0x2e7d32, 3,
                   CAIRO_LINE_JOIN_ROUND);
    if (f > 0) Tick(cr, x + 6, 6, s - 12, f == 2 ? 0x1b5e20 : 0x43a047, 5);
  }
}

// The blank paper of a prescription in a cell at (x, y) of size s.
void PrescriptionPaper(cairo_t* cr, double x, double y, double s, uint32_t band) {
  RoundedRect(cr, x + 7, y + 4, s - 14, s - 8, 3);
  FillAndOutline(cr, kPaper, 0x6d6d6d, 1.5);
  cairo_rectangle(cr, x + 8, y + 5, s - 16, 6);
  SetRgb(cr, band);
  cairo_fill(cr);
  SetRgb(cr, 0xb0bec5);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, x + 11, y + 16 + i * 5);
    cairo_line_to(cr, x + s - 11 - (i == 2 ? 8 : 0), y + 16 + i * 5);
  }
  cairo_stroke(cr);
}

// Nine frames in three columns: frame 5 lies in column 2, row 1. The number fixes the place, so a
// frame put in between would move those after it.
void DrawItems(cairo_t* cr, int, int) {
  const double s = kItemCell;
  // Bed kinds 1-4 each get their own band colour.
  static const uint32_t kBedBands[4] = {0xe53935, 0x1e88e5, 0x43a047, 0xfdd835};
  for (int f = 0; f < 9; ++f) {
    const double x = (f % 3) * s;
    const double y = (f / 3) * s;
    switch (f) {
      case 0:  // bed prescription, no kind yet
        PrescriptionPaper(cr, x, y, s, 0x90a4ae);
        break;
      case 1:
        SpareCell(cr, x, y, s, s, f);
        break;
      // Cup and sheets use fixed offsets that reach 37 from the cell's corner, so a smaller cell
      // would let them run into the next one.
      case 2: {  // coffee cup
        cairo_move_to(cr, x + 10, y + 14);
        cairo_line_to(cr, x + 28, y + 14);
        cairo_line_to(cr, x + 26, y + 34);
        cairo_line_to(cr, x + 12, y + 34);
        cairo_close_path(cr);
        FillAndOutline(cr, 0xffffff, 0x5d4037, 1.5);
        cairo_arc(cr, x + 29, y + 22, 4, -M_PI / 2, M_PI / 2);
        cairo_set_line_width(cr, 2);
        SetRgb(cr, 0x5d4037);
        cairo_stroke(cr);
        cairo_rectangle(cr, x + 11, y + 15, 16, 4);
        SetRgb(cr, 0x6d4c41);
        cairo_fill(cr);
        cairo_move_to(cr, x + 16, y + 11);
        cairo_curve_to(cr, x + 13, y + 8, x + 19, y + 6, x + 16, y + 3);
        cairo_move_to(cr, x + 22, y + 11);
        cairo_curve_to(cr, x + 19, y + 8, x + 25, y + 6, x + 22, y + 3);
        cairo_set_line_width(cr, 1.3);
        SetRgb(cr, 0x9e9e9e);
        cairo_stroke(cr);
        break;
      }
      case 3: {  // dirty sheets: a bundle of white cloth, folds, a loose corner, stains
        cairo_move_to(cr, x + 5, y + 31);
        cairo_curve_to(cr, x + 3, y + 20, x + 9, y + 11, x + 17, y + 12);
        cairo_curve_to(cr, x + 21, y + 6, x + 31, y + 7, x + 33, y + 14);
        cairo_curve_to(cr, x + 38, y + 17, x + 38, y + 27, x + 35, y + 31);
        cairo_curve_to(cr, x + 26, y + 35, x + 14, y + 35, x + 5, y + 31);
        cairo_close_path(cr);
        FillAndOutline(cr, 0xf4f4ee, 0x6d6d62, 1.5, CAIRO_LINE_JOIN_ROUND);
        // The loose corner hanging over the side.
        cairo_move_to(cr, x + 30, y + 27);
        cairo_line_to(cr, x + 37, y + 37);
        cairo_line_to(cr, x + 27, y + 33);
        cairo_close_path(cr);
        FillAndOutline(cr, 0xe6e6dc, 0x6d6d62, 1.2, CAIRO_LINE_JOIN_ROUND);
        // Folds.
        cairo_move_to(cr, x + 10, y + 27);
        cairo_curve_to(cr, x + 14, y + 20, x + 20, y + 18, x + 24, y + 22);
        cairo_move_to(cr, x + 17, y + 14);
        cairo_curve_to(cr, x + 20, y + 18, x + 27, y + 17, x + 30, y + 13);
        cairo_move_to(cr, x + 22, y + 30);
        cairo_curve_to(cr, x + 26, y + 25, x + 31, y + 24, x + 34, y + 22);
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, 0xa9b3bb);
        cairo_stroke(cr);
        SetRgb(cr, 0x9c8451, 0.75);
        cairo_arc(cr, x + 13, y + 22, 2.8, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, x + 28, y + 27, 2.0, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, x + 24, y + 14, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
      }
      case 4: {  // toolbox: red box with handle and a wrench stripe
        cairo_rectangle(cr, x + 5, y + 16, s - 10, 18);
        FillAndOutline(cr, 0xd32f2f, 0x7f1d1d, 1.5);
        cairo_rectangle(cr, x + 14, y + 10, 12, 6);
        cairo_set_line_width(cr, 2.5);
        SetRgb(cr, 0x424242);
        cairo_stroke(cr);
        cairo_rectangle(cr, x + 5, y + 22, s - 10, 3);
        SetRgb(cr, 0x7f1d1d);
        cairo_fill(cr);
        break;
      }
      default: {  // bed prescription of kind f - 4
        // f is 5 to 8 here, so kind is 1 to 4 and kind - 1 stays inside kBedBands; more frames
        // would need more colours there.
        const int kind = f - 4;
        PrescriptionPaper(cr, x, y, s, kBedBands[kind - 1]);
        RoundedRect(cr, x + s - 18, y + s - 17, 14, 14, 3);
        FillAndOutline(cr, kBedBands[kind - 1], kInk, 1.2);
        SetRgb(cr, kInk);
        StrokeNumber(cr, kind, x + s - 11, y + s - 10, 5, 8, 1.5);
        break;
      }
    }
  }
}

// Twenty cells in five columns: 15 number marks, the highlight, the blank sheet and three spare
// ones. Marks and highlight leave the rest of their cell unpainted, so the sheet shows through
// when they are laid over it.
void DrawRecipes(cairo_t* cr, int, int) {
  const double s = kRecipeCell;
  constexpr int kMarks = 15;
  for (int f = 0; f < 20; ++f) {
    const double x = (f % 5) * s;
    const double y = (f / 5) * s;
    if (f < kMarks) {
      // The mark goes on top of the blank sheet: a coloured badge in the
      // lower right with the shown patient number; hues step around the
      // wheel so neighbouring numbers stand apart.
      const int shown = kMarks - f;
      // Each frame moves the hue by 0.381966 of the wheel, and fmod drops whole turns. For f = 1
      // this gives 2.29 on a wheel of six sectors: sector 2 with t = 0.29, so red 0, green 1, blue
      // 0.29.
      const double hue = std::fmod(f * 0.381966, 1.0) * 6.0;
      const int i = int(hue) % 6;
      const double t = hue - std::floor(hue);
      double r = 0, g = 0, b = 0;
      switch (i) {
        case 0:
          r = 1, g = t, b = 0;
          break;
        case 1:
          r = 1 - t, g = 1, b = 0;
          break;
        case 2:
          r = 0, g = 1, b = t;
          break;
        case 3:
          r = 0, g = 1 - t, b = 1;
          break;
        case 4:
          r = t, g = 0, b = 1;
          break;
        default:
          r = 1, g = 0, b = 1 - t;
          break;
      }
      cairo_arc(cr, x + s / 2, y + s / 2 + 5, 10, 0, 2 * M_PI);
      // Brings each channel into the range 0.35 to 0.90, which keeps the dark number readable on
      // every hue. For f = 1 the colour is 0.35, 0.90, 0.51.
      cairo_set_source_rgb(cr, 0.35 + 0.55 * r, 0.35 + 0.55 * g, 0.35 + 0.55 * b);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      SetRgb(cr, kInk);
      cairo_stroke(cr);
      SetRgb(cr, kInk);
      // Two digits at 4.5 take 11.25 of the disc's width of 20; at 6 they would take 15 and crowd
      // its edge.
      StrokeNumber(cr, shown, x + s / 2, y + s / 2 + 5, shown > 9 ? 4.5 : 6, 10, 1.6);
    } else if (f == 15) {
      // Highlight: a glowing ring around the sheet's outline.
      RoundedRect(cr, x + 4, y + 1, s - 8, s - 2, 5);
      // This outline runs 3 outside the paper's edge on each side, so half the stroke, 2, still
      // stays clear of the sheet.
      cairo_set_line_width(cr, 4);
      SetRgb(cr, 0xffeb3b, 0.9);
      cairo_stroke(cr);
    } else if (f == 16) {
      PrescriptionPaper(cr, x, y, s, 0x26a69a);
      // A small cross: it is a medical form.
      cairo_rectangle(cr, x + 10, y + 7, 4, 2);
      SetRgb(cr, 0xffffff);
      cairo_fill(cr);
    } else {
      SpareCell(cr, x, y, s, s, f);
    }
  }
}

// Five signs in three columns and two rows; the sixth cell stays unpainted. Frames 0 to 3 count
// down from 4 to 1, and frame 4 shows a red cross in place of a number.
void DrawFloorSigns(cairo_t* cr, int, int) {
  const double w = kFloorSignW;
  const double h = kFloorSignH;
  for (int f = 0; f < 5; ++f) {
    const double x = (f % 3) * w;
    const double y = (f / 3) * h;
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 5);
    FillAndOutline(cr, f == 4 ? 0xef9a9a : 0xfff3c4, kInk, 1.5, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, kInk);
    if (f < 4) {
      // An up arrow and the floor number, ground floor 1.
      cairo_move_to(cr, x + 7, y + 15);
      cairo_line_to(cr, x + 11, y + 8);
      cairo_line_to(cr, x + 15, y + 15);
      cairo_close_path(cr);
      cairo_fill(cr);
      StrokeNumber(cr, 4 - f, x + 22, y + h / 2, 6, 11, 2);
    } else {
      cairo_move_to(cr, x + 10, y + 6);
      cairo_line_to(cr, x + w - 10, y + h - 6);
      cairo_move_to(cr, x + w - 10, y + 6);
      cairo_line_to(cr, x + 10, y + h - 6);
      cairo_set_line_width(cr, 2.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetRgb(cr, 0xb71c1c);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

// The sizes are columns and rows times the cell. The draw functions ignore the two integers they
// are passed, so a sheet that grows needs its new counts both here and in its loop.
std::vector<Picture> HospitalPictures() {
  return {
      {"Media/Textures/checkboxes.dds", 3 * kCheckBoxCell, kCheckBoxCell, DdsFormat::A8R8G8B8,
       DrawCheckBoxes},
      {"Media/Textures/compse_prescription.dds", 3 * kItemCell, 3 * kItemCell, DdsFormat::A8R8G8B8,
       DrawItems},
      {"Media/Textures/recipies.dds", 5 * kRecipeCell, 4 * kRecipeCell, DdsFormat::A8R8G8B8,
       DrawRecipes},
      {"Media/Textures/gui/elevator_numbers.dds", 3 * kFloorSignW, 2 * kFloorSignH,
       DdsFormat::A8R8G8B8, DrawFloorSigns},
  };
}
