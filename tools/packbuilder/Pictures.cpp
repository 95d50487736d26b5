#include "Pictures.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "CairoDrawing.h"
#include "PicturesAmenities.h"
#include "PicturesBeds.h"
#include "PicturesButtons.h"
#include "PicturesCursor.h"
#include "PicturesCutscene.h"
#include "PicturesFloorPoints.h"
#include "PicturesFloors.h"
#include "PicturesHospital.h"
#include "PicturesHud.h"
#include "PicturesLetters.h"
#include "PicturesMap.h"
#include "PicturesMenu.h"
#include "PicturesMessageBox.h"
#include "PicturesTutorial.h"
#include "PicturesVehicles.h"
#include "PicturesNurse.h"
#include "PicturesParticles.h"
#include "PicturesPatients.h"
#include "PicturesPharmacy.h"
#include "PicturesScanners.h"
#include "PicturesScreens.h"
#include "PicturesShell.h"
#include "PicturesSliders.h"
#include "PicturesTreatments.h"
#include "PicturesTriage.h"
#include "PicturesWorkshop.h"
#include "PicturesWeather.h"

namespace {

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

// A frame number in the top-left corner of a cell, dark on a light tag. The
// digit is drawn in seven segments, not with a font, so the builder needs no
// font machinery and draws the same pixels everywhere.
void DrawFrameLabel(cairo_t* cr, double x, double y, int frame) {
  // Segments a-g, each a line in a 6 x 10 box.
  static const double kSegments[7][4] = {{0, 0, 6, 0},  {6, 0, 6, 5}, {6, 5, 6, 10}, {0, 10, 6, 10},
                                         {0, 5, 0, 10}, {0, 0, 0, 5}, {0, 5, 6, 5}};
  static const uint8_t kDigits[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  cairo_save(cr);
  RoundedRect(cr, x + 2, y + 2, 14, 16, 3);
  SetRgb(cr, 0xfff6c2);
  cairo_fill(cr);
  const uint8_t lit = kDigits[frame % 10];
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, 0x202020);
  for (int i = 0; i < 7; ++i) {
    if (!(lit & (1 << i))) continue;
    cairo_move_to(cr, x + 6 + kSegments[i][0], y + 5 + kSegments[i][1]);
    cairo_line_to(cr, x + 6 + kSegments[i][2], y + 5 + kSegments[i][3]);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// One stroke-drawn limb from (x0, y0) to (x1, y1).
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb) {
  RoundLine(cr, x0, y0, x1, y1, width, rgb);
}

// The nurse walking to the right: four 64 x 64 frames side by side. Legs and
// arms swing through a stride, the body bobs, and each frame has its number
// and a differently coloured shoe so the frames tell apart at a glance.
void DrawNurseWalk(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 256.0, height / 64.0);
  const double legSwing[4] = {-9, -3, 9, 3};  // front foot ahead of the hip, per frame
  const double bob[4] = {0, -2, 0, -2};
  const uint32_t shoe[4] = {0xd03030, 0xe0a020, 0x3050d0, 0x30a050};
  for (int frame = 0; frame < 4; ++frame) {
    const double cx = frame * 64 + 32;
    const double top = 6 + bob[frame];
    const double s = legSwing[frame];

    // Legs: the far one darker, behind the dress.
    Limb(cr, cx - 1, top + 40, cx - s, top + 54, 5, 0xb07a5a);
    Limb(cr, cx + 1, top + 40, cx + s, top + 54, 5, 0xe0a987);
    cairo_rectangle(cr, cx - s - 4, top + 53, 8, 4);
    SetRgb(cr, 0x303030);
    cairo_fill(cr);
    cairo_rectangle(cr, cx + s - 4, top + 53, 8, 4);
    SetRgb(cr, shoe[frame]);
    cairo_fill(cr);

    // Far arm, then the dress, then the near arm in front.
    Limb(cr, cx, top + 22, cx - s * 0.8, top + 36, 4, 0xb07a5a);
    cairo_move_to(cr, cx - 7, top + 18);
    cairo_line_to(cr, cx + 7, top + 18);
    cairo_line_to(cr, cx + 12, top + 42);
    cairo_line_to(cr, cx - 12, top + 42);
    cairo_close_path(cr);
    SetRgb(cr, 0xf48fb8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, 0xb8486f);
    cairo_stroke(cr);
    Limb(cr, cx, top + 22, cx + s * 0.8, top + 36, 4, 0xe0a987);

    // Head, hair at the back, eye looking right, and the cap with its cross.
    cairo_arc(cr, cx, top + 10, 8, 0, 2 * M_PI);
    SetRgb(cr, 0xe0a987);
    cairo_fill(cr);
    cairo_arc(cr, cx - 3, top + 9, 6, M_PI / 2, 3 * M_PI / 2);
    SetRgb(cr, 0x6b3e1f);
    cairo_fill(cr);
    cairo_arc(cr, cx + 4, top + 9, 1.2, 0, 2 * M_PI);
    SetRgb(cr, 0x202020);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 7, top, 14, 5);
    SetRgb(cr, 0xffffff);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 1, top + 0.5, 2, 4);
    cairo_rectangle(cr, cx - 2, top + 1.5, 4, 2);
    SetRgb(cr, 0xd03030);
    cairo_fill(cr);

    DrawFrameLabel(cr, frame * 64, 0, frame);
  }
}

// A treatment machine working: six 64 x 64 frames in 3 columns and 2 rows.
// A grey cabinet whose screen changes colour and whose gauge fills one step
// per frame; a green lamp blinks on odd frames.
void DrawMachine(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 192.0, height / 128.0);
  const uint32_t screen[6] = {0x2050a0, 0x2080c0, 0x20a0a0, 0x20b070, 0x80c040, 0xe0c030};
  for (int frame = 0; frame < 6; ++frame) {
    const double x = (frame % 3) * 64;
    const double y = (frame / 3) * 64;

    RoundedRect(cr, x + 8, y + 10, 48, 50, 5);
    SetRgb(cr, 0x9aa4ad);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, 0x4d555c);
    cairo_stroke(cr);

    cairo_rectangle(cr, x + 14, y + 16, 36, 20);
    SetRgb(cr, screen[frame]);
    cairo_fill(cr);
    // A pulse line on the screen, its peak moving right frame by frame.
    cairo_move_to(cr, x + 15, y + 28);
    const double peak = x + 18 + frame * 5;
    cairo_line_to(cr, peak, y + 28);
    cairo_line_to(cr, peak + 2, y + 19);
    cairo_line_to(cr, peak + 4, y + 32);
    cairo_line_to(cr, peak + 6, y + 28);
    cairo_line_to(cr, x + 49, y + 28);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, 0xffffff);
    cairo_stroke(cr);

    // Gauge: frame + 1 of six segments lit.
    for (int i = 0; i < 6; ++i) {
      cairo_rectangle(cr, x + 14 + i * 6, y + 42, 5, 8);
      SetRgb(cr, i <= frame ? 0xf0e040 : 0x596168);
      cairo_fill(cr);
    }
    cairo_arc(cr, x + 50, y + 54, 3, 0, 2 * M_PI);
    SetRgb(cr, frame % 2 ? 0x40e040 : 0x305030);
    cairo_fill(cr);

    DrawFrameLabel(cr, x, y, frame);
  }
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
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> all = {
        {"Media/Textures/icon.dds", 64, 64, DdsFormat::A8R8G8B8, DrawIcon},
        {"Media/Textures/nurse.dds", 256, 64, DdsFormat::A8R8G8B8, DrawNurseWalk},
        {"Media/Textures/machine.dds", 192, 128, DdsFormat::A8R8G8B8, DrawMachine},
    };
    for (std::vector<Picture> more :
         {CursorPictures(), ParticlePictures(), ButtonPictures(), SliderPictures(),
          MessageBoxPictures(), AmenityPictures(), PatientPictures(), HospitalPictures(),
          NursePictures(), PharmacyPictures(), FloorPointPictures(), FloorPictures(),
          TriagePictures(), BedPictures(), ScannerPictures(), ShellPictures(),
          TreatmentPictures(), MenuPictures(), MenuLogoPictures(), MapPictures(),
          CutscenePictures(), ScreenPictures(), HudPictures(), WorkshopPictures(),
          TutorialPictures(), VehiclePictures()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    // The letters between hospitals and the floors in rain and snow.
    for (std::vector<Picture> more : {LetterPictures(), WeatherFloorPictures()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }();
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
  argb.resize(static_cast<size_t>(picture.width) * picture.height);
  uint32_t* out = argb.data();
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) *out++ = Unpremultiply(row[x]);
  }
  return true;
}

bool RenderPictureDds(const Picture& picture, std::vector<uint8_t>& dds) {
  std::vector<uint32_t> argb;
  if (!RenderPicture(picture, argb)) return false;
  return WriteDds(argb, picture.width, picture.height, picture.format, dds);
}
