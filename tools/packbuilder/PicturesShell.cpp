#include "PicturesShell.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "CairoDrawing.h"
#include "FloorPlans.h"
#include "HospitalStyles.h"
#include "PicturesFloors.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr double kRight = kFloorPictureW;
// In ground-floor coordinates (the picture's middle row is y = 0): the roof's
// edge, the ground storey's top and the foot of the front wall.
constexpr double kRoof = 4;
constexpr double kGroundTop = 300;
constexpr double kFoot = kFrontLine + kFrontWallH;
// The entrance, where the glass door stands inside.
constexpr double kDoorLeft = 134, kDoorRight = 228;

void Box(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

void RedCross(cairo_t* cr, double cx, double cy, double arm) {
  Box(cr, cx - arm / 3, cy - arm, cx + arm / 3, cy + arm);
  Box(cr, cx - arm, cy - arm / 3, cx + arm, cy + arm / 3);
  SetRgb(cr, 0xe53935);
  cairo_fill(cr);
}

// A band of wall with a row of windows, between two slab edges.
void StoreyBand(cairo_t* cr, double top, double bottom, double firstWindow,
                const HospitalStyle& s) {
  Box(cr, kBuildingLeft, top, kRight, bottom);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  AddColourStop(g, 0, s.facade);
  AddColourStop(g, 1, MixRgb(s.facade, s.facadeDark, 0.35));
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_fill(cr);
  Box(cr, kBuildingLeft, bottom - 8, kRight, bottom);
  FillAndOutline(cr, s.trim, kInk, 1);
  const double height = bottom - top;
  const double windowH = std::max(24.0, height * 0.52);
  for (double x = firstWindow; x + 52 < kRight - 8; x += 92) {
    StreetWindow(cr, x, top + (height - windowH) * 0.42, 52, windowH, s);
  }
}

// The roof's edge over the top storey, with a parapet cap; the last hospital
// has its helicopter pad's beacon up there.
void Roof(cairo_t* cr, double top, int hospital, const HospitalStyle& s) {
  Box(cr, kBuildingLeft - 6, top, kRight, top + 20);
  FillAndOutline(cr, s.facadeDark, kInk, 1.5);
  Box(cr, kBuildingLeft - 8, top - 4, kRight, top + 2);
  FillAndOutline(cr, s.trim, kInk, 1);
  if (hospital == kHospitalCount - 1) {
    cairo_arc(cr, 230, top - 6, 7, 0, 2 * M_PI);
    FillAndOutline(cr, 0xff5252, kInk, 1.2);
  }
}

// The outline font of the board's letters.
constexpr const char* kBoardFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Text drawn in the current source colour from FreeType's coverage, with its
// baseline at y and its middle at x; nothing when the font does not load.
void BoardText(cairo_t* cr, const std::string& text, double x, double y, int pixels) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  if (FT_New_Face(library, kBoardFont, 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) != 0) {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return;
  }
  double width = 0.0;
  for (unsigned char c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += double(face->glyph->advance.x) / 64.0;
  }
  double pen = x - width / 2.0;
  for (unsigned char c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width > 0 && bitmap.rows > 0) {
      cairo_surface_t* glyph =
          cairo_image_surface_create(CAIRO_FORMAT_A8, int(bitmap.width), int(bitmap.rows));
      cairo_surface_flush(glyph);
      unsigned char* data = cairo_image_surface_get_data(glyph);
      const int stride = cairo_image_surface_get_stride(glyph);
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        std::copy(bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch,
                  bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch + bitmap.width,
                  data + std::ptrdiff_t(row) * stride);
      }
      cairo_surface_mark_dirty(glyph);
      cairo_mask_surface(cr, glyph, std::round(pen) + slot->bitmap_left, y - slot->bitmap_top);
      cairo_surface_destroy(glyph);
    }
    pen += double(slot->advance.x) / 64.0;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// The hospital's name in capitals, centred on a board in its accent colour.
void NameBoard(cairo_t* cr, double cx, double cy, const std::string& name, const HospitalStyle& s) {
  std::string upper = name;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  const double w = std::min(14.0 * double(upper.size()) + 72.0, kRight - 290 - 16), h = 34;
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 6);
  FillAndOutline(cr, s.accent, kInk, 2);
  RoundedRect(cr, cx - w / 2 + 6, cy - 12, 24, 24, 4);
  FillAndOutline(cr, 0xffffff, kInk, 1.2);
  RedCross(cr, cx - w / 2 + 18, cy, 9);
  SetRgb(cr, 0xffffff);
  BoardText(cr, upper, cx + 14, cy + 7, 18);
}

// The ground storey: the entrance with its glass doors, canopy and cross
// sign, windows to the right, the name over them.
void GroundStorey(cairo_t* cr, int hospital, const HospitalStyle& s) {
  StoreyBand(cr, kGroundTop, kFoot, 290, s);
  // The doors: two glass leaves in a steel frame.
  Box(cr, kDoorLeft, kGroundTop + 70, kDoorRight, kFoot);
  cairo_pattern_t* g = cairo_pattern_create_linear(kDoorLeft, 0, kDoorRight, 0);
  AddColourStop(g, 0, 0xa9d3ee);
  AddColourStop(g, 1, 0x7fb3d8);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0xc9d1d8);
  cairo_stroke(cr);
  const double mid = (kDoorLeft + kDoorRight) / 2;
  cairo_move_to(cr, mid, kGroundTop + 70);
  cairo_line_to(cr, mid, kFoot);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {mid - 10, mid + 4}) {
    Box(cr, x, kGroundTop + 150, x + 6, kGroundTop + 176);
    SetRgb(cr, 0x90a4ae);
    cairo_fill(cr);
  }
  // The canopy and the cross over it.
  cairo_move_to(cr, kDoorLeft - 16, kGroundTop + 70);
  cairo_line_to(cr, kDoorRight + 16, kGroundTop + 70);
  cairo_line_to(cr, kDoorRight + 26, kGroundTop + 52);
  cairo_line_to(cr, kDoorLeft - 26, kGroundTop + 52);
  cairo_close_path(cr);
  FillAndOutline(cr, s.accent, kInk, 1.5);
  RoundedRect(cr, mid - 20, kGroundTop + 8, 40, 40, 6);
  FillAndOutline(cr, 0xffffff, kInk, 1.5);
  RedCross(cr, mid, kGroundTop + 28, 14);
  NameBoard(cr, (290 + kRight) / 2, kGroundTop + 26, HospitalPlans()[size_t(hospital)].name, s);
  // A step and a mat at the door.
  Box(cr, kDoorLeft - 10, kFoot - 6, kDoorRight + 10, kFoot);
  FillAndOutline(cr, 0xb0aca2, kInk, 1);
}

}  // namespace

void DrawShellPicture(cairo_t* cr, int hospital) {
  const HospitalStyle& s = kHospitalStyles[hospital % kHospitalCount];
  const int floors = int(HospitalPlans()[size_t(hospital)].floors.size());
  // Ground-floor coordinates, as the floor picture under it has them.
  cairo_translate(cr, 0, kFloorPictureH / 2.0);
  // The upper storeys share the wall above the ground storey; a one-storey
  // clinic has a high front with a row of small windows up there.
  const int upper = std::max(floors - 1, 1);
  const double bandHeight = (kGroundTop - (kRoof + 20)) / upper;
  for (int i = 0; i < upper; ++i) {
    const double top = kRoof + 20 + i * bandHeight;
    StoreyBand(cr, top, top + bandHeight, kBuildingLeft + 40, s);
  }
  Roof(cr, kRoof, hospital, s);
  GroundStorey(cr, hospital, s);
  // The building's left edge.
  cairo_move_to(cr, kBuildingLeft, kRoof);
  cairo_line_to(cr, kBuildingLeft, kFoot);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
}

namespace {

template <int Hospital>
void DrawShellOf(cairo_t* cr, int, int) {
  DrawShellPicture(cr, Hospital);
}

template <int... H>
std::vector<Picture> MakeShells(std::integer_sequence<int, H...>) {
  return {{"Media/Textures/Hospitals/shell_" + std::to_string(H + 1) + ".dds", kFloorPictureW,
           kFloorPictureH, DdsFormat::A8R8G8B8, DrawShellOf<H>}...};
}

}  // namespace

std::vector<Picture> ShellPictures() {
  return MakeShells(std::make_integer_sequence<int, kHospitalCount>());
}
