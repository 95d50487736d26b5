/*
 * Finds the picture sheet for an action point type and paints its first cell, scaled, into a box.
 * A caller takes a KindSheet from the static table and hands it to DrawKindCell, which asks for
 * the sheet as a cairo surface. Surfaces are drawn from the registered pictures on first use and
 * kept for later calls.
 */
#include "KindPictures.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Pictures.h"

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Each sheet drawn once per process.
cairo_surface_t* SheetSurface(const char* name) {
  // Holds null for a sheet that is not registered or has no draw function, so a failed search is
  // remembered too. The map owns the surfaces; callers must not destroy what they get.
  static std::map<std::string, std::unique_ptr<cairo_surface_t, SurfaceDeleter>> drawn;
  auto it = drawn.find(name);
  if (it != drawn.end()) return it->second.get();
  const Picture* sheet = nullptr;
  for (const Picture& p : RegisteredPictures()) {
    if (p.name == name) sheet = &p;
  }
  cairo_surface_t* surface = nullptr;
  if (sheet && sheet->draw) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet->width, sheet->height);
    cairo_t* cr = cairo_create(surface);
    sheet->draw(cr, sheet->width, sheet->height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  drawn[name].reset(surface);
  return surface;
}

}  // namespace

// The grid counts must match each sheet's layout, because DrawKindCell divides the surface by
// them. The vector is static, so pointers from FindKindSheet stay valid.
const std::vector<KindSheet>& KindSheets() {
  static const std::vector<KindSheet> kinds = {
      {1, "Media/Textures/ap_bed.dds", 5, 1},
      {3, "Media/Textures/ap_xray.dds", 4, 2},
      {4, "Media/Textures/ap_quicktreat.dds", 4, 2},
      {7, "Media/Textures/ap_triage.dds", 4, 2},
      {13, "Media/Textures/ap_plant.dds", 1, 1},
      {15, "Media/Textures/ap_water.dds", 4, 1},
      {16, "Media/Textures/ap_food.dds", 1, 1},
      {17, "Media/Textures/ap_cat.dds", 4, 2},
      {19, "Media/Textures/ap_physiotherapy.dds", 4, 3},
      {20, "Media/Textures/ap_ophthalmology.dds", 4, 4},
      {21, "Media/Textures/ap_psychiatry.dds", 4, 2},
      {22, "Media/Textures/ap_chemotherapy.dds", 4, 3},
      {23, "Media/Textures/ap_babyscan.dds", 4, 3},
      {24, "Media/Textures/ap_dentist.dds", 4, 3},
      {25, "Media/Textures/ap_cardiology.dds", 4, 4},
      {26, "Media/Textures/ap_operation.dds", 4, 4},
      {31, "Media/Textures/ap_ultrascan.dds", 4, 2},
      {34, "Media/Textures/ap_television.dds", 4, 1},
  };
  return kinds;
}

const KindSheet* FindKindSheet(int type) {
  for (const KindSheet& kind : KindSheets()) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

void DrawKindCell(cairo_t* cr, const KindSheet& kind, double x, double y, double w, double h,
                  bool grey) {
  cairo_surface_t* sheet = SheetSurface(kind.sheet);
  if (!sheet) return;
  const double cellW = double(cairo_image_surface_get_width(sheet)) / kind.columns;
  const double cellH = double(cairo_image_surface_get_height(sheet)) / kind.rows;
  // The smaller ratio fits the whole cell: 100 by 50 in a 50 by 50 box gives scale 0.5, drawn 50
  // by 25 and starting 12.5 below the box's top.
  const double scale = std::min(w / cellW, h / cellH);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x + (w - cellW * scale) / 2, y + (h - cellH * scale) / 2);
  cairo_scale(cr, scale, scale);
  // The source is the whole sheet, so this clip keeps neighbouring cells out of the margins.
  cairo_rectangle(cr, 0, 0, cellW, cellH);
  cairo_clip(cr);
  if (grey) {
    // The cell's shape in a flat grey: the kind stays recognisable, unlit.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
  } else {
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}
