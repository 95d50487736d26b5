#include "PicturesActionPoints.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "CairoDrawing.h"

namespace {

// How a sheet's frames differ.
enum class Frames {
  kSingle,    // one frame
  kMachine,   // idle, busy, broken, highlighted
  kVariants,  // four variants (the closets)
  kInfo       // four treatment steps and the resting frame
};

// Each value needs a case in ShapePath: that switch has no default, so a value without one would
// leave the path empty and the frame without a body.
enum class Shape { kBox, kRound, kCapsule, kTall, kWide, kDiamond, kBed, kChair, kPlant };

struct Sheet {
  const char* name;   // under Media/Textures/
  const char* label;  // written on it, capitals, digits and blanks
  // Size of one frame, not of the sheet: WATER has four frames of 48, so its sheet is 192 wide.
  int frameWidth;
  int frameHeight;
  Frames frames;
  Shape shape;
  // Packed as 0xRRGGBB without alpha, which is how Darker and Lighter take it apart.
  uint32_t colour;
};

// The order is the registration order; the object file names these files.
constexpr Sheet kSheets[] = {
    {"Media/Textures/ap_plant.dds", "PLANT", 48, 80, Frames::kSingle, Shape::kPlant, 0x2e7d32},
    {"Media/Textures/ap_water.dds", "WATER", 48, 96, Frames::kMachine, Shape::kTall, 0x29b6f6},
    {"Media/Textures/ap_food.dds", "FOOD", 64, 96, Frames::kSingle, Shape::kTall, 0xffa726},
    {"Media/Textures/ap_garbage.dds", "BIN", 40, 48, Frames::kSingle, Shape::kCapsule, 0x757575},
    {"Media/Textures/ap_closet.dds", "CLOSET", 64, 112, Frames::kVariants, Shape::kTall, 0xa1887f},
    {"Media/Textures/ap_television.dds", "TV", 80, 64, Frames::kMachine, Shape::kBox, 0x37474f},
};

// The default covers machines and variants. DrawFrame indexes a four-entry colour array with the
// frame number, so the count for variants must not grow beyond 4 on its own.
int FrameCount(Frames frames) {
  switch (frames) {
    case Frames::kSingle:
      return 1;
    case Frames::kInfo:
      return 5;
    default:
      return 4;
  }
}

// A stroke font of capitals and digits on a 4 x 6 grid: each glyph is a list
// of polylines, points as "xy" digit pairs, polylines split by blanks. Drawn
// with strokes, so the builder needs no font machinery.
const char* Glyph(char c) {
  // y grows downwards, so 'L', "000646", runs from (0,0) down to (0,6) and then right to (4,6).
  switch (c) {
    case 'A':
      return "0602204246 0343";
    case 'B':
      return "003041423303 3344453606 0006";
    case 'C':
      return "4000000646";
    case 'D':
      return "00304244360600";
    case 'E':
      return "40000646 0333";
    case 'F':
      return "400006 0333";
    case 'G':
      return "400006464323";
    case 'H':
      return "0006 4046 0343";
    case 'I':
      return "0040 2026 0646";
    case 'K':
      return "0006 400346";
    case 'L':
      return "000646";
    case 'M':
      return "0600234046";
    case 'N':
      return "06004640";
    case 'O':
      return "0040460600";
    case 'P':
      return "0600404303";
    case 'Q':
      return "0040460600 2446";
    case 'R':
      return "0600404303 2346";
    case 'S':
      return "400003434606";
    case 'T':
      return "0040 2026";
    case 'U':
      return "00064640";
    case 'V':
      return "002640";
    case 'W':
      return "0016233640";
    case 'X':
      return "0046 4006";
    case 'Y':
      return "0023 4023 2326";
    case '0':
      return "0040460600 0640";
    case '1':
      return "1120 2026 1636";
    case '2':
      return "004043030646";
    case '3':
      return "00404606 0343";
    case '4':
      return "000343 4046";
    case '5':
      return "400003434606";
    case '6':
      return "400006464303";
    case '7':
      return "004026";
    case '8':
      return "0040460600 0343";
    case '9':
      return "430300404606";
    // A character without a case, the blank included, draws nothing but still takes up its cell in
    // StrokeText.
    default:
      return "";
  }
}

// Writes text centred at (cx, cy), glyph cells size wide, dark strokes on a
// light outline so it reads on any colour.
void StrokeText(cairo_t* cr, const char* text, double cx, double cy, double size) {
  const int count = static_cast<int>(std::strlen(text));
  const double unit = size / 4.0;
  const double advance = size * 1.4;
  // The last cell has no gap after it, so the gap is taken off the total width. "TV" at size 10
  // has an advance of 14 and a width of 28 - 4 = 24, so it starts 12 left of cx.
  const double left = cx - (count * advance - (advance - size)) / 2.0;
  // Glyphs are 6 units high, so starting 3 units above cy centres them.
  const double top = cy - unit * 3.0;
  // The whole text is stroked once in white and then once in dark. Doing both passes letter by
  // letter would let the white edge of one letter cover the dark strokes of the one before. At
  // size 10 the widths are 4 and 1.75.
  for (int pass = 0; pass < 2; ++pass) {
    // Round caps are also what makes a zero-length segment visible as a dot.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pass == 0 ? unit * 1.6 : unit * 0.7);
    SetRgb(cr, pass == 0 ? 0xffffff : 0x1a1a1a);
    for (int i = 0; i < count; ++i) {
      const double x0 = left + i * advance;
      const char* g = Glyph(text[i]);
      bool start = true;
      for (const char* p = g; *p;) {
        if (*p == ' ') {
          start = true;
          ++p;
          continue;
        }
        // Stops at a digit without a partner, so the step of two below cannot jump past the
        // terminator.
        if (!p[1]) break;
        const double x = x0 + (p[0] - '0') * unit;
        const double y = top + (p[1] - '0') * unit;
        if (start) {
          cairo_move_to(cr, x, y);
          // A lone point is a dot.
          if (p[2] == '\0' || p[2] == ' ') cairo_line_to(cr, x, y);
        } else {
          cairo_line_to(cr, x, y);
        }
        start = false;
        p += 2;
      }
    }
    cairo_stroke(cr);
  }
}

// The outline of the kind's shape inside a w x h frame, as the current path.
void ShapePath(cairo_t* cr, Shape shape, double w, double h) {
  // The margin leaves room for half of the 5 wide glow stroke, 2.5, which DrawSheet's clip would
  // otherwise cut off at the frame's edge.
  const double m = 3.0;
  switch (shape) {
    case Shape::kBox:
      RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, 4);
      break;
    case Shape::kRound:
      cairo_save(cr);
      cairo_translate(cr, w / 2, h / 2);
      cairo_scale(cr, w / 2 - m, h / 2 - m);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    case Shape::kCapsule:
      RoundedRect(cr, m, h * 0.25, w - 2 * m, h * 0.7, h * 0.3);
      break;
    case Shape::kTall:
      RoundedRect(cr, w * 0.12, m, w * 0.76, h - 2 * m, 10);
      break;
    case Shape::kWide:
      RoundedRect(cr, m, h * 0.3, w - 2 * m, h * 0.65, 6);
      break;
    case Shape::kDiamond:
      cairo_move_to(cr, w / 2, m);
      cairo_line_to(cr, w - m, h / 2);
      cairo_line_to(cr, w / 2, h - m);
      cairo_line_to(cr, m, h / 2);
      cairo_close_path(cr);
      break;
    case Shape::kBed:
      RoundedRect(cr, m, h * 0.35, w - 2 * m, h * 0.4, 5);
      cairo_rectangle(cr, m, h * 0.1, w * 0.1, h * 0.85);
      cairo_rectangle(cr, w - m - w * 0.06, h * 0.3, w * 0.06, h * 0.65);
      break;
    case Shape::kChair:
      RoundedRect(cr, w * 0.15, m, w * 0.7, h * 0.5, 6);
      cairo_rectangle(cr, w * 0.1, h * 0.5, w * 0.8, h * 0.2);
      cairo_rectangle(cr, w * 0.15, h * 0.7, w * 0.1, h * 0.27);
      cairo_rectangle(cr, w * 0.75, h * 0.7, w * 0.1, h * 0.27);
      break;
    case Shape::kPlant:
      cairo_move_to(cr, w * 0.25, h * 0.6);
      cairo_line_to(cr, w * 0.75, h * 0.6);
      cairo_line_to(cr, w * 0.65, h - m);
      cairo_line_to(cr, w * 0.35, h - m);
      cairo_close_path(cr);
      // Without a new sub-path cairo would draw a line from the pot's corner to the start of the
      // crown's circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, w / 2, h * 0.32, w * 0.42, 0, 2 * M_PI);
      break;
  }
}

// Halves each channel on its own; the masks keep bits from sliding into the next channel. 0xffa726
// becomes 0x7f5313.
uint32_t Darker(uint32_t rgb) {
  return (((rgb >> 16) & 0xff) / 2) << 16 | (((rgb >> 8) & 0xff) / 2) << 8 | (rgb & 0xff) / 2;
}

// Moves each channel half way to 255, so it cannot overflow. 0x29b6f6 becomes 0x94dafa.
uint32_t Lighter(uint32_t rgb) {
  auto up = [](uint32_t c) { return c + (255 - c) / 2; };
  return up((rgb >> 16) & 0xff) << 16 | up((rgb >> 8) & 0xff) << 8 | up(rgb & 0xff);
}

// Paints one frame with its corner at the origin, from back to front. The frame number must lie
// below FrameCount for the sheet.
void DrawFrame(cairo_t* cr, const Sheet& sheet, int frame) {
  const double w = sheet.frameWidth, h = sheet.frameHeight;
  uint32_t fill = sheet.colour;
  const bool machine = sheet.frames == Frames::kMachine;
  if (machine && frame == 1) fill = Lighter(fill);
  if (machine && frame == 2) fill = 0x8a8a8a;
  if (sheet.frames == Frames::kVariants) {
    const uint32_t variants[4] = {sheet.colour, 0x90a4ae, 0xc5e1a5, 0xffcc80};
    fill = variants[frame];
  }

  // The glow goes down first so that the body hides its inner half. It reaches 2.5 beyond the edge
  // and the outline covers 1 of that, leaving a rim of 1.5.
  if (machine && frame == 3) {
    ShapePath(cr, sheet.shape, w, h);
    cairo_set_line_width(cr, 5.0);
    SetRgb(cr, 0xfff59d, 0.9);
    cairo_stroke(cr);
  }
  // The path is built again because the glow's stroke has used it up. The outline keeps the
  // sheet's own colour in each state, whatever the fill.
  ShapePath(cr, sheet.shape, w, h);
  FillAndOutline(cr, fill, Darker(sheet.colour), 2.0, CAIRO_LINE_JOIN_ROUND);

  if (machine && frame == 1) {
    // Busy: a lamp that is lit.
    cairo_arc(cr, w - 12, 12, 5, 0, 2 * M_PI);
    FillAndOutline(cr, 0x76ff03, 0x1b5e20, 1.5);
  }
  if (sheet.frames == Frames::kInfo) {
    // Treatment steps fill a ring; the resting frame shows a dot.
    cairo_set_line_width(cr, 3.0);
    SetRgb(cr, 0x1a1a1a);
    if (frame < 4) {
      cairo_arc(cr, w / 2, h / 2, w / 2 - 6, -M_PI / 2, -M_PI / 2 + (frame + 1) * M_PI / 2);
      cairo_stroke(cr);
    } else {
      cairo_arc(cr, w / 2, h / 2, 3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    return;
  }

  // Shrinks long labels to the frame less 8 and caps short ones at 10. CLOSET in 64 gives 56 /
  // 8.4, about 6.7, while TV in 80 would give 25.7 and stays at 10.
  const double size = std::fmin(10.0, (w - 8) / (std::strlen(sheet.label) * 1.4));
  StrokeText(cr, sheet.label, w / 2, h * 0.55, size);
  if (sheet.frames == Frames::kVariants) {
    // Frames count from 0 and the digits from 1. The terminator is needed because StrokeText
    // measures with strlen.
    const char digit[2] = {static_cast<char>('1' + frame), '\0'};
    StrokeText(cr, digit, w / 2, h * 0.78, 8);
  }

  // Drawn last, so the cross lies over the label as well as the body.
  if (machine && frame == 2) {
    // Broken: a red cross over it.
    cairo_set_line_width(cr, 4.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, 0xd50000);
    cairo_move_to(cr, w * 0.25, h * 0.25);
    cairo_line_to(cr, w * 0.75, h * 0.75);
    cairo_move_to(cr, w * 0.75, h * 0.25);
    cairo_line_to(cr, w * 0.25, h * 0.75);
    cairo_stroke(cr);
  }
}

// The draw callback receives only a context and a size, so the table row is fixed as a template
// argument.
template <int Index>
void DrawSheet(cairo_t* cr, int width, int height) {
  const Sheet& sheet = kSheets[Index];
  const int frames = FrameCount(sheet.frames);
  // Maps the design size to the requested one; the casts to double keep a reduced size from being
  // cut to 0 by integer division.
  cairo_scale(cr, width / double(frames * sheet.frameWidth), height / double(sheet.frameHeight));
  for (int i = 0; i < frames; ++i) {
    // A clip can only shrink and translations add up, so each frame must start from the saved
    // state or the second would already be clipped away.
    cairo_save(cr);
    cairo_rectangle(cr, i * sheet.frameWidth, 0, sheet.frameWidth, sheet.frameHeight);
    cairo_clip(cr);
    cairo_translate(cr, i * sheet.frameWidth, 0);
    DrawFrame(cr, sheet, i);
    cairo_restore(cr);
  }
}

// Expands to one entry per index, in table order, with names and sizes read from the same row that
// DrawSheet will draw.
template <int... I>
std::vector<Picture> MakePictures(std::integer_sequence<int, I...>) {
  return {Picture{kSheets[I].name, FrameCount(kSheets[I].frames) * kSheets[I].frameWidth,
                  kSheets[I].frameHeight, DdsFormat::A8R8G8B8, DrawSheet<I>}...};
}

}  // namespace

std::vector<Picture> ActionPointPictures() {
  // Taken from the array itself, so a new row in kSheets yields a new picture without further
  // changes.
  constexpr int count = sizeof(kSheets) / sizeof(kSheets[0]);
  return MakePictures(std::make_integer_sequence<int, count>());
}
