#include "Pictures.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace {

void SetRgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                       (rgb & 0xff) / 255.0);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Window icon: a rounded teal square, a pink nurse cap on top and a white
// cross below it. The corners stay transparent.
void DrawIcon(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 64.0, height / 64.0);

  RoundedRect(cr, 2, 2, 60, 60, 12);
  SetRgb(cr, 0x179c96);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0x0c5f5b);
  cairo_stroke(cr);

  // Cap: a flat band with a domed top, outlined so it reads on the teal.
  cairo_move_to(cr, 12, 27);
  cairo_line_to(cr, 52, 27);
  cairo_line_to(cr, 47, 14);
  cairo_curve_to(cr, 42, 6, 22, 6, 17, 14);
  cairo_close_path(cr);
  SetRgb(cr, 0xf48fb8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0xb8486f);
  cairo_stroke(cr);
  cairo_rectangle(cr, 12, 23, 40, 4);
  SetRgb(cr, 0xd9668f);
  cairo_fill(cr);

  // Cross.
  cairo_rectangle(cr, 27, 31, 10, 26);
  cairo_rectangle(cr, 19, 39, 26, 10);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

uint32_t Unpremultiply(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  if (a == 0) return 0;
  if (a == 255) return pixel;
  auto channel = [a](uint32_t c) {
    uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
         channel(pixel & 0xff);
}

}  // namespace

const std::vector<Picture>& RegisteredPictures() {
  static const std::vector<Picture> pictures = {
      {"Media/Textures/icon.dds", 64, 64, DdsFormat::A8R8G8B8, DrawIcon},
  };
  return pictures;
}

bool RenderPicture(const Picture& picture, std::vector<uint32_t>& argb) {
  argb.clear();
  if (picture.width <= 0 || picture.height <= 0 || !picture.draw) return false;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;

  picture.draw(cr.get(), picture.width, picture.height);
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface.get());

  // cairo keeps ARGB32 as native 32-bit words with premultiplied colour.
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  if (!data) return false;
  argb.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) argb.push_back(Unpremultiply(row[x]));
  }
  return true;
}

bool RenderPictureDds(const Picture& picture, std::vector<uint8_t>& dds) {
  std::vector<uint32_t> argb;
  if (!RenderPicture(picture, argb)) return false;
  return WriteDds(argb, picture.width, picture.height, picture.format, dds);
}
