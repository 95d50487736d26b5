/*
 * Turns a line of text into a cairo path, using DejaVu Sans read from a fixed system path.
 * TextPath has LoadFace open the face anew on each call, measures the text, adds its outline and
 * lets the face go. The FreeType library is opened once and kept.
 */
#include "CairoText.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// cairo keeps the face while it caches the font: the FreeType face is freed
// when cairo lets go of it.
void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* LoadFace(bool bold) {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  if (!library) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, bold ? kSansBold : kSans, 0, &face) != 0) return nullptr;
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  static const cairo_user_data_key_t key{};
  // If the face cannot be attached, cairo will not free it, so both are released by hand, cairo's
  // first because it refers to the other.
  if (cairo_font_face_set_user_data(cairoFace, &key, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    return nullptr;
  }
  return cairoFace;
}

}  // namespace

double TextPath(cairo_t* cr, const char* utf8, double cx, double y, double size, bool bold) {
  cairo_font_face_t* face = LoadFace(bold);
  if (!face) return 0.0;
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8, &extents);
  // A text 80 wide centred on 200 starts at 160.
  cairo_move_to(cr, cx - extents.x_advance / 2.0, y);
  cairo_text_path(cr, utf8);
  cairo_restore(cr);  // the path stays; the font goes back
  cairo_font_face_destroy(face);
  return extents.x_advance;
}
