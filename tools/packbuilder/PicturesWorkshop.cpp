#include "PicturesWorkshop.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CairoDrawing.h"
#include "CairoText.h"
#include "KindPictures.h"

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

// The "new" sticker: a gold star in the cell's top-right corner, the rest
// clear, since the grid draws this cell over the item's icon.
void DrawNewStar(cairo_t* cr, double x, double y) {
  const double cx = x + kWorkshopTile - 10, cy = y + 10;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 4.0 : 9.0;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffd54f, 0xe65100, 1.4);
}

void DrawItemButtons(cairo_t* cr, int, int) {
  const double s = kWorkshopTile;
  DrawTile(cr, 0, 0, 0xe6f4ff, 0x9cc8ea, 0x3b6f99, false, false);  // normal
  DrawTile(cr, s, 0, 0xfffbe0, 0xf2cf6b, 0x9a7413, true, false);   // highlighted
  DrawTile(cr, 0, s, 0xc8dcef, 0x7fa8cc, 0x2c5578, false, true);   // pressed
  DrawNewStar(cr, s, s);  // the "new" badge (also the cell of a disabled item)
}


// The workshop's board: a wooden frame round a pale work surface, screws in
// the corners, a name strip at the top for the funds and a faint pegboard.
void DrawBackground(cairo_t* cr, int width, int height) {
  RoundedRect(cr, 2, 2, width - 4, height - 4, 22);
  FillLinear(cr, 0, 0, 0, height, 0xc98b52, 0x9a6335, true);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x5b3a1e);
  cairo_stroke(cr);
  // Wood grain along the frame.
  SetRgb(cr, 0x8a5a30, 0.35);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 9; ++i) {
    const double y = 8 + i * 3.2;
    cairo_move_to(cr, 24, y);
    cairo_curve_to(cr, width * 0.3, y + 2, width * 0.6, y - 2, width - 24, y + 1);
    cairo_move_to(cr, 24, height - y);
    cairo_curve_to(cr, width * 0.4, height - y - 2, width * 0.7, height - y + 2, width - 24,
                   height - y);
  }
  cairo_stroke(cr);
  // The work surface with its pegboard holes.
  RoundedRect(cr, 18, 18, width - 36, height - 36, 14);
  FillLinear(cr, 0, 18, 0, height - 18, 0xf2f7fb, 0xdde8f0, true);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x6c8aa3);
  cairo_stroke(cr);
  SetRgb(cr, 0xc5d3de);
  for (double y = 40; y < height - 30; y += 24) {
    for (double x = 40; x < width - 30; x += 24) {
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // Corner screws.
  for (const auto& [x, y] : {std::pair{10.0, 10.0}, {width - 10.0, 10.0}, {10.0, height - 10.0},
                            {width - 10.0, height - 10.0}}) {
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    FillAndOutline(cr, 0xd8dde2, 0x5b3a1e, 1.2);
    RoundLine(cr, x - 3, y - 3, x + 3, y + 3, 1.4, 0x6f7b85);
  }
}

// The row of four tabs above the board; tab `active` stands in front,
// joined to the board, the others behind it in a darker wood.
template <int Active>
void DrawTabs(cairo_t* cr, int width, int height) {
  const double w = width / 4.0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 4; ++i) {
      const bool active = i == Active;
      if ((pass == 1) != active) continue;
      const double x = i * w;
      const double top = active ? 2 : 10;
      cairo_new_path(cr);
      cairo_move_to(cr, x + 2, height);
      cairo_line_to(cr, x + 12, top + 10);
      cairo_curve_to(cr, x + 14, top, x + 18, top, x + 26, top);
      cairo_line_to(cr, x + w - 26, top);
      cairo_curve_to(cr, x + w - 18, top, x + w - 14, top, x + w - 12, top + 10);
      cairo_line_to(cr, x + w - 2, height);
      cairo_close_path(cr);
      if (active) {
        FillLinear(cr, 0, top, 0, height, 0xd89a60, 0xc98b52, true);
      } else {
        FillLinear(cr, 0, top, 0, height, 0x9c6a40, 0x7d5230, true);
      }
      cairo_set_line_width(cr, 2);
      SetRgb(cr, 0x5b3a1e);
      cairo_stroke(cr);
    }
  }
}

// A doctor's portrait, head and shoulders in a white coat, told apart by
// hair, skin and what each wears for the speciality.
void DrawDoctorPortrait(cairo_t* cr, double x, double y, double w, double h, int kind) {
  static const uint32_t kSkins[] = {0xf2c7a5, 0xc98e62, 0xf5d3b8, 0x8d5a3b,
                                    0xe8b896, 0xf2c7a5, 0xb07850, 0xf5d3b8};
  static const uint32_t kHair[] = {0x3b2a1a, 0x1a1a1a, 0xd9a441, 0x2b1b10,
                                   0xa0522d, 0x7a7a7a, 0x1a1a1a, 0x5a3a1a};
  const double cx = x + w / 2;
  const uint32_t ink = 0x1d2b3a;
  // Card.
  RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 8);
  FillLinear(cr, 0, y, 0, y + h, 0xe8f4fb, 0xbfdcec, true);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0x3b6f99);
  cairo_stroke(cr);
  cairo_save(cr);
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 7);
  cairo_clip(cr);
  // Coat and shirt.
  const double sh = y + h * 0.66;
  const bool surgeon = kind == 7;
  cairo_move_to(cr, x + 6, y + h);
  cairo_curve_to(cr, x + 8, sh, cx - 12, sh - 4, cx, sh - 4);
  cairo_curve_to(cr, cx + 12, sh - 4, x + w - 8, sh, x + w - 6, y + h);
  cairo_close_path(cr);
  FillAndOutline(cr, surgeon ? 0x7cc8a8 : 0xffffff, ink, 1.4);
  if (!surgeon) {
    cairo_move_to(cr, cx - 7, sh - 3);
    cairo_line_to(cr, cx, sh + 10);
    cairo_line_to(cr, cx + 7, sh - 3);
    cairo_close_path(cr);
    FillAndOutline(cr, kind == 3 ? 0x8e6bb5 : 0x64b5f6, ink, 1.0);
  }
  // Neck and head.
  cairo_rectangle(cr, cx - 4, sh - 12, 8, 10);
  FillAndOutline(cr, kSkins[kind], ink, 1.0);
  const double hy = y + h * 0.38, hr = w * 0.2;
  cairo_arc(cr, cx, hy, hr, 0, 2 * M_PI);
  FillAndOutline(cr, kSkins[kind], ink, 1.4);
  // Hair, or the surgeon's cap.
  cairo_new_path(cr);
  cairo_arc(cr, cx, hy - 1, hr + 1, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, surgeon ? 0x5fae8d : kHair[kind], ink, 1.2);
  if (kind == 4) {  // long hair
    cairo_rectangle(cr, cx - hr - 1, hy - 1, 4, hr + 4);
    cairo_rectangle(cr, cx + hr - 3, hy - 1, 4, hr + 4);
    FillAndOutline(cr, kHair[kind], ink, 1.0);
  }
  // Eyes and smile.
  SetRgb(cr, ink);
  cairo_arc(cr, cx - hr * 0.38, hy + 2, 1.4, 0, 2 * M_PI);
  cairo_arc(cr, cx + hr * 0.38, hy + 2, 1.4, 0, 2 * M_PI);
  cairo_fill(cr);
  if (kind == 5 || surgeon) {  // a mask
    RoundedRect(cr, cx - hr * 0.8, hy + 4, hr * 1.6, hr * 0.8, 3);
    FillAndOutline(cr, surgeon ? 0x9ad8bf : 0xdfeaf2, ink, 1.0);
  } else {
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, cx, hy + 5, hr * 0.35, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
  }
  if (kind == 2) {  // glasses
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, cx - hr * 0.38, hy + 2, 3.4, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + hr * 0.38, hy + 2, 3.4, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  if (kind == 3) {  // a beard
    cairo_arc(cr, cx, hy + 6, hr * 0.7, 0.1 * M_PI, 0.9 * M_PI);
    cairo_close_path(cr);
    FillAndOutline(cr, kHair[kind], ink, 1.0);
  }
  // A stethoscope round the neck for the others; badges by speciality.
  if (kind == 0 || kind == 6) {
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, 0x37474f);
    cairo_move_to(cr, cx - 8, sh - 2);
    cairo_curve_to(cr, cx - 10, sh + 12, cx + 4, sh + 16, cx + 6, sh + 8);
    cairo_stroke(cr);
    cairo_arc(cr, cx + 6, sh + 8, 2.5, 0, 2 * M_PI);
    FillAndOutline(cr, 0xb0bec5, ink, 0.8);
  }
  const double bx = cx + w * 0.22, by = sh + 8;
  switch (kind) {
    case 6: {  // a heart
      cairo_move_to(cr, bx, by + 4);
      cairo_curve_to(cr, bx - 6, by - 1, bx - 3, by - 5, bx, by - 2);
      cairo_curve_to(cr, bx + 3, by - 5, bx + 6, by - 1, bx, by + 4);
      FillAndOutline(cr, 0xe53950, ink, 0.8);
      break;
    }
    case 5: {  // a tooth
      cairo_move_to(cr, bx - 4, by - 4);
      cairo_curve_to(cr, bx - 4, by + 2, bx - 2, by + 5, bx - 1, by + 1);
      cairo_line_to(cr, bx + 1, by + 1);
      cairo_curve_to(cr, bx + 2, by + 5, bx + 4, by + 2, bx + 4, by - 4);
      cairo_close_path(cr);
      FillAndOutline(cr, 0xffffff, ink, 0.8);
      break;
    }
    case 4: {  // a baby's rattle
      cairo_arc(cr, bx, by - 1, 3, 0, 2 * M_PI);
      FillAndOutline(cr, 0xf48fb8, ink, 0.8);
      RoundLine(cr, bx, by + 2, bx, by + 6, 1.4, 0xf48fb8);
      break;
    }
    case 1: {  // a towel over the shoulder
      cairo_rectangle(cr, x + 8, sh - 2, 8, h);
      FillAndOutline(cr, 0x4fc1a6, ink, 1.0);
      break;
    }
    default:
      break;
  }
  cairo_restore(cr);
}

void DrawDoctors(cairo_t* cr, int width, int height) {
  const double w = width / 4.0, h = height / 2.0;
  for (int i = 0; i < 8; ++i) DrawDoctorPortrait(cr, (i % 4) * w, (i / 4) * h, w, h, i);
}

// A stamp across the information panel: red for too expensive (a coin
// crossed out), amber for no free place (an empty floor square crossed out).
void DrawStamp(cairo_t* cr, double x, double w, double h, uint32_t colour, const char* line1,
               const char* line2, bool coin) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, h / 2);
  cairo_rotate(cr, -0.12);
  RoundedRect(cr, -w / 2 + 10, -h / 2 + 14, w - 20, h - 28, 12);
  SetRgb(cr, 0xffffff, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetRgb(cr, colour);
  cairo_stroke(cr);
  // The sign at the left.
  const double ix = -w / 2 + 52;
  if (coin) {
    cairo_arc(cr, ix, 0, 20, 0, 2 * M_PI);
    FillAndOutline(cr, 0xf5c542, 0x8a6a10, 2);
    TextPath(cr, "$", ix, 8, 24, true);
    SetRgb(cr, 0x8a6a10);
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, ix - 18, -16, 36, 32);
    SetRgb(cr, 0xdfe9f2);
    cairo_fill_preserve(cr);
    cairo_set_dash(cr, (const double[]){5, 3}, 2, 0);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, 0x6c8aa3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  RoundLine(cr, ix - 22, 22, ix + 22, -22, 5, colour);
  // The words.
  SetRgb(cr, colour);
  TextPath(cr, line1, 34, -4, 26, true);
  TextPath(cr, line2, 34, 26, 26, true);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawCantBuyEn(cairo_t* cr, int width, int height) {
  const double w = width / 2.0;
  DrawStamp(cr, 0, w, height, 0xd32f2f, "TOO", "EXPENSIVE", true);
  DrawStamp(cr, w, w, height, 0xe08a00, "NO FREE", "PLACE", false);
}


// The kinds' pictures in the catalogue, each a card with the kind's idle
// cell as the hospital shows it.
void DrawObjectPictures(cairo_t* cr, int width, int height) {
  const double cw = double(width) / kWorkshopObjectColumns;
  const double ch = double(height) / kWorkshopObjectRows;
  const std::vector<int>& types = WorkshopObjectTypes();
  for (size_t frame = 0; frame < types.size(); ++frame) {
    const double x = double(frame % kWorkshopObjectColumns) * cw;
    const double y = double(frame / kWorkshopObjectColumns) * ch;
    RoundedRect(cr, x + 3, y + 3, cw - 6, ch - 6, 10);
    FillLinear(cr, 0, y, 0, y + ch, 0xffffff, 0xdfeaf2, true);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, 0x3b6f99);
    cairo_stroke(cr);
    if (const KindSheet* kind = FindKindSheet(types[frame])) {
      DrawKindCell(cr, *kind, x + 7, y + 7, cw - 14, ch - 14);
    }
  }
}

}  // namespace

const std::vector<int>& WorkshopObjectTypes() {
  static const std::vector<int> types = {1,  13, 15, 3,  24, 31, 17, 16, 19,
                                         20, 21, 34, 22, 23, 25, 26, 4};
  return types;
}

std::vector<Picture> WorkshopPictures() {
  return {
      {"Media/Textures/Workshop/separator.dds", 340, 250, DdsFormat::A8R8G8B8, DrawSeparator},
      {"Media/Textures/Workshop/machineupgradesbuttons.dds", 2 * kWorkshopTile, 2 * kWorkshopTile,
       DdsFormat::A8R8G8B8, DrawItemButtons},
      {"Media/Textures/Workshop/workshop_background.dds", kWorkshopBoardW, kWorkshopBoardH,
       DdsFormat::A8R8G8B8, DrawBackground},
      {"Media/Textures/Workshop/workshop_background_tab1.dds", kWorkshopBoardW, kWorkshopTabH,
       DdsFormat::A8R8G8B8, DrawTabs<0>},
      {"Media/Textures/Workshop/workshop_background_tab2.dds", kWorkshopBoardW, kWorkshopTabH,
       DdsFormat::A8R8G8B8, DrawTabs<1>},
      {"Media/Textures/Workshop/workshop_background_tab3.dds", kWorkshopBoardW, kWorkshopTabH,
       DdsFormat::A8R8G8B8, DrawTabs<2>},
      {"Media/Textures/Workshop/workshop_background_tab4.dds", kWorkshopBoardW, kWorkshopTabH,
       DdsFormat::A8R8G8B8, DrawTabs<3>},
      {"Media/Textures/Workshop/workshopObjects.dds", kWorkshopObjectColumns * kWorkshopObjectCell,
       kWorkshopObjectRows * kWorkshopObjectCell, DdsFormat::A8R8G8B8, DrawObjectPictures},
      {"Media/Textures/Workshop/workshopDocs.dds", 4 * 64, 2 * 80, DdsFormat::A8R8G8B8,
       DrawDoctors},
      {"Media/Textures/Workshop/montage_cantBuy_EN.dds", 2 * 340, 250, DdsFormat::A8R8G8B8,
       DrawCantBuyEn},
  };
}
