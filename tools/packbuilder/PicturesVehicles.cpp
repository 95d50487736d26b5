#include "PicturesVehicles.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"
#include "MachineArt.h"

using namespace art;

namespace {

constexpr uint32_t kVanWhite = 0xf7f9fb;
constexpr uint32_t kBand = 0xf26b1d;
constexpr uint32_t kRescueRed = 0xd93a32;
constexpr uint32_t kTyre = 0x263238;
constexpr uint32_t kGlass = 0x8fb8cc;

// --- Ambulance ----------------------------------------------------------------------
// Seen from behind and above: the long roof from the cab (top) to the rear
// edge, then the rear face with its two doors, the bumper and the tyres.

constexpr double kVanL = 14, kVanR = 86, kRoofTop = 12, kRoofRear = 96, kRearBottom = 146;

void LightBar(cairo_t* cr, int flash) {
  Box(cr, 26, 20, 48, 12, 4, kChrome, 1.3);
  // flash 0: red lit, 1: blue lit, -1: both dark.
  const struct {
    double x;
    uint32_t colour;
    bool lit;
  } lamps[] = {{38, 0xff2d2d, flash == 0}, {62, 0x2f7bff, flash == 1}};
  for (const auto& lamp : lamps) {
    if (lamp.lit) {
      cairo_pattern_t* halo = cairo_pattern_create_radial(lamp.x, 26, 2, lamp.x, 26, 26);
      cairo_pattern_add_color_stop_rgba(halo, 0, ((lamp.colour >> 16) & 0xff) / 255.0,
                                        ((lamp.colour >> 8) & 0xff) / 255.0,
                                        (lamp.colour & 0xff) / 255.0, 0.75);
      cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
      cairo_set_source(cr, halo);
      cairo_arc(cr, lamp.x, 26, 26, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(halo);
    }
    RoundedRect(cr, lamp.x - 9, 21.5, 18, 9, 3);
    FillAndOutline(cr,
                   lamp.lit ? MixRgb(lamp.colour, 0xffffff, 0.35) : MixRgb(lamp.colour, kInk, 0.55),
                   kInk, 1.0);
  }
}

void VanRoof(cairo_t* cr) {
  // The cab in front, a little narrower, its windscreen's top edge.
  RoundedRect(cr, kVanL + 6, kRoofTop - 4, kVanR - kVanL - 12, 20, 7);
  ShadedFill(cr, kRoofTop - 4, kRoofTop + 16, kVanWhite, 1.6);
  RoundedRect(cr, kVanL + 10, kRoofTop - 2, kVanR - kVanL - 20, 6, 3);
  FillAndOutline(cr, kGlass, kInk, 1.0);
  // The box body's roof.
  RoundedRect(cr, kVanL, kRoofTop + 8, kVanR - kVanL, kRoofRear - kRoofTop - 8, 6);
  ShadedFill(cr, kRoofTop + 8, kRoofRear, kVanWhite, 1.8);
  // A roof vent and the big cross seen from the air.
  RedCross(cr, 50, 66, 15);
  RoundedRect(cr, 40, 84, 20, 7, 2);
  FillAndOutline(cr, kPlasticShade, kInk, 1.0);
  // The orange band along both sides.
  for (double x : {kVanL, kVanR - 5}) {
    cairo_rectangle(cr, x, kRoofTop + 14, 5, kRoofRear - kRoofTop - 20);
    SetRgb(cr, kBand);
    cairo_fill(cr);
  }
}

void RearFace(cairo_t* cr) {
  Box(cr, kVanL, kRoofRear, kVanR - kVanL, kRearBottom - kRoofRear, 3, kVanWhite, 1.8);
  cairo_rectangle(cr, kVanL + 1, 128, kVanR - kVanL - 2, 6);
  SetRgb(cr, kBand);
  cairo_fill(cr);
  // Rear lights.
  for (double x : {kVanL + 2, kVanR - 8}) {
    RoundedRect(cr, x, 106, 6, 16, 2);
    FillAndOutline(cr, 0xff5a4e, kInk, 1.0);
    RoundedRect(cr, x, 123, 6, 4, 1);
    FillAndOutline(cr, 0xffc46b, kInk, 0.8);
  }
}

// One rear door, hinged at hingeX, closed over [hingeX, hingeX + w] (w
// negative for the right door), opened by t (0 shut, 1 swung out past the
// van's side).
void RearDoor(cairo_t* cr, double hingeX, double w, double t) {
  const double angle = t * M_PI * 0.6;
  const double freeX = hingeX + w * std::cos(angle);
  const double drop = 12 * std::sin(angle);
  const double top = kRoofRear + 2, bottom = kRearBottom - 2;
  cairo_move_to(cr, hingeX, top);
  cairo_line_to(cr, freeX, top + drop);
  cairo_line_to(cr, freeX, bottom + drop);
  cairo_line_to(cr, hingeX, bottom);
  cairo_close_path(cr);
  // Facing us it is the painted outside; swung past the side, its inside.
  const bool outside = std::cos(angle) > 0;
  FillAndOutline(cr, outside ? kVanWhite : kPlasticShade, kInk, 1.4);
  const double share = std::fabs(std::cos(angle));
  if (share < 0.15) return;
  // Its window, band and handle, squeezed with the door.
  const auto at = [&](double u) { return hingeX + (freeX - hingeX) * u; };
  const auto dy = [&](double u) { return drop * u; };
  cairo_move_to(cr, at(0.18), top + 6 + dy(0.18));
  cairo_line_to(cr, at(0.82), top + 6 + dy(0.82));
  cairo_line_to(cr, at(0.82), top + 20 + dy(0.82));
  cairo_line_to(cr, at(0.18), top + 20 + dy(0.18));
  cairo_close_path(cr);
  FillAndOutline(cr, outside ? kGlass : 0x5b6b75, kInk, 1.0);
  if (outside) {
    cairo_move_to(cr, at(0.0), 128 + dy(0.0));
    cairo_line_to(cr, at(1.0), 128 + dy(1.0));
    cairo_line_to(cr, at(1.0), 134 + dy(1.0));
    cairo_line_to(cr, at(0.0), 134 + dy(0.0));
    cairo_close_path(cr);
    SetRgb(cr, kBand);
    cairo_fill(cr);
    RedCross(cr, at(0.5), 116 + dy(0.5), 5 * share + 1);
    InkStroke(cr, at(0.85), 122 + dy(0.85), at(0.85), 127 + dy(0.85), 2.2, kChrome);
  }
}

void VanInside(cairo_t* cr) {
  cairo_rectangle(cr, kVanL + 3, kRoofRear + 2, kVanR - kVanL - 6, kRearBottom - kRoofRear - 4);
  VerticalShade(cr, kRoofRear + 2, kRearBottom - 2, 0xfff3c4, 0x4f5d66);
  cairo_fill(cr);
  // Shelves and an oxygen bottle on the left, the stretcher rails on the floor.
  Box(cr, kVanL + 6, 104, 14, 26, 2, 0x7fb3d5, 1.0);
  RoundedRect(cr, 70, 104, 7, 26, 3);
  FillAndOutline(cr, 0x43a047, kInk, 1.0);
  for (double x : {38.0, 62.0}) InkStroke(cr, x, 132, x, 142, 2.0, kSteel);
  cairo_rectangle(cr, kVanL + 3, 138, kVanR - kVanL - 6, 6);
  SetRgb(cr, 0x37474f);
  cairo_fill(cr);
}

void Tyres(cairo_t* cr) {
  for (double x : {18.0, 70.0}) {
    RoundedRect(cr, x, 140, 12, 16, 3);
    FillAndOutline(cr, kTyre, kInk, 1.0);
  }
}

void Bumper(cairo_t* cr) {
  RoundedRect(cr, kVanL - 2, kRearBottom - 1, kVanR - kVanL + 4, 7, 2);
  FillAndOutline(cr, 0x546e7a, kInk, 1.2);
}

void Ambulance(cairo_t* cr, int flash, double doors) {
  FloorShadow(cr, 50, 154, 46, 8);
  Tyres(cr);
  VanRoof(cr);
  LightBar(cr, flash);
  RearFace(cr);
  if (doors > 0) VanInside(cr);
  RearDoor(cr, kVanL + 1, 35, doors);
  RearDoor(cr, kVanR - 1, -35, doors);
  Bumper(cr);
}

void DrawAmbulanceCell(cairo_t* cr, int cell) {
  if (cell <= 1) {
    Ambulance(cr, cell, 0);
  } else if (cell <= 6) {
    Ambulance(cr, -1, (cell - 2) / 4.0);
  } else {
    Glowing(cr, [](cairo_t* c) { Ambulance(c, -1, 1.0); });
    if (cell == 8) {
      // The glow's second beat, a little brighter.
      cairo_push_group(cr);
      Ambulance(cr, -1, 1.0);
      cairo_pattern_t* shape = cairo_pop_group(cr);
      SetRgb(cr, 0xfff6c0, 0.25);
      cairo_mask(cr, shape);
      cairo_pattern_destroy(shape);
    }
  }
}

void DrawAmbulance(cairo_t* cr, int, int) {
  ForEachCell(cr, kAmbulanceW, kAmbulanceH, 4, 9, DrawAmbulanceCell);
}

// --- Stretcher ------------------------------------------------------------------------
// Side on, its head end at the left, then sheared for the diagonal moves.

void Wheel(cairo_t* cr, double x, double y, double spin) {
  cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
  FillAndOutline(cr, kTyre, kInk, 1.0);
  for (int i = 0; i < 2; ++i) {
    const double a = spin + i * M_PI / 2;
    InkStroke(cr, x - 3 * std::cos(a), y - 3 * std::sin(a), x + 3 * std::cos(a),
              y + 3 * std::sin(a), 1.0, kSteel);
  }
}

void Stretcher(cairo_t* cr, bool headLeft, double spin, double bounce) {
  cairo_save(cr);
  if (!headLeft) {
    cairo_translate(cr, kStretcherW, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_translate(cr, 0, bounce);
  // Scissor legs on a wheeled base.
  InkStroke(cr, 26, 34, 66, 52, 2.4, kSteel);
  InkStroke(cr, 66, 34, 26, 52, 2.4, kSteel);
  InkStroke(cr, 14, 52, 82, 52, 3.0, kSteelDark);
  Wheel(cr, 18, 56, spin);
  Wheel(cr, 78, 56, spin);
  // The frame with its push handle at the foot end and a drip pole at the head.
  InkStroke(cr, 10, 33, 88, 33, 3.0, kChrome);
  InkStroke(cr, 88, 33, 91, 24, 2.4, kChrome);
  InkStroke(cr, 13, 33, 13, 6, 1.8, kChrome);
  RoundedRect(cr, 9, 6, 8, 11, 3);
  FillAndOutline(cr, 0xd6eefc, kInk, 0.9);
  // Mattress, blanket and pillow.
  RoundedRect(cr, 12, 24, 74, 9, 3);
  FillAndOutline(cr, kSheetWhite, kInk, 1.3);
  RoundedRect(cr, 36, 23, 50, 9, 3);
  FillAndOutline(cr, 0x64b5f6, kInk, 1.1);
  RoundedRect(cr, 14, 19, 18, 8, 4);
  FillAndOutline(cr, 0xffffff, kInk, 1.1);
  cairo_restore(cr);
}

// Parked, seen from its foot end as the beds are: behind the patient the
// raised back rest with its pillow and the mattress.
void ParkedBack(cairo_t* cr) {
  FloorShadow(cr, 48, 106, 36, 6);
  InkStroke(cr, 26, 18, 26, 84, 2.4, kChrome);
  InkStroke(cr, 70, 18, 70, 84, 2.4, kChrome);
  TopPath(cr, 8, 30, 66, 46, 25, 71);
  FillAndOutline(cr, kPlasticShade, kInk, 1.4);
  RoundedRect(cr, 32, 9, 32, 18, 7);
  FillAndOutline(cr, 0xffffff, kInk, 1.3);
  TopPath(cr, 46, 25, 71, 60, 21, 75);
  FillAndOutline(cr, kSheetWhite, kInk, 1.3);
}

// In front of the patient: the blanket up to the chest, the mattress edge,
// the foot rail, the legs and the wheels.
void ParkedFront(cairo_t* cr) {
  cairo_move_to(cr, 26, 40);
  cairo_curve_to(cr, 40, 34, 56, 34, 70, 40);
  cairo_line_to(cr, 77, 92);
  cairo_line_to(cr, 19, 92);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x64b5f6, kInk, 1.4);
  for (double y : {52.0, 70.0}) {
    cairo_move_to(cr, 30, y);
    cairo_curve_to(cr, 42, y - 3, 54, y - 3, 66, y);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, 0xbbdefb);
    cairo_stroke(cr);
  }
  RoundedRect(cr, 17, 90, 62, 7, 2);
  FillAndOutline(cr, kSheetWhite, kInk, 1.3);
  InkStroke(cr, 15, 98, 81, 98, 3.2, kChrome);
  InkStroke(cr, 34, 99, 62, 105, 2.4, kSteel);
  InkStroke(cr, 62, 99, 34, 105, 2.4, kSteel);
  InkStroke(cr, 24, 104, 72, 104, 3.0, kSteelDark);
  Wheel(cr, 27, 107, 0.3);
  Wheel(cr, 69, 107, 1.1);
}

void DrawStretcherCell(cairo_t* cr, int cell) {
  if (cell == 8) {
    ParkedBack(cr);
    ParkedFront(cr);
    return;
  }
  if (cell == 9) {
    ParkedFront(cr);
    return;
  }
  // Poses: 0 up-left, 1 up-right, 2 down-left, 3 down-right; head first.
  const int pose = cell / 2;
  const bool right = pose % 2 == 1;
  const bool down = pose >= 2;
  cairo_save(cr);
  // Rolling side on in the middle of the cell.
  cairo_translate(cr, 0, (kStretcherH - 64) / 2.0);
  FloorShadow(cr, 48, 56, 36, 6);
  // Slanted along the way it rolls: going up-right or down-left the right
  // end is higher.
  const double slope = (right != down) ? -0.32 : 0.32;
  cairo_matrix_t shear;
  cairo_matrix_init(&shear, 0.86, slope, 0, 1, 48 * 0.14, -slope * 48);
  cairo_transform(cr, &shear);
  Stretcher(cr, !right, (cell % 2) * M_PI / 4, (cell % 2) ? -1 : 0);
  cairo_restore(cr);
}

void DrawStretcher(cairo_t* cr, int, int) {
  ForEachCell(cr, kStretcherW, kStretcherH, 4, 10, DrawStretcherCell);
}

// --- Helicopter -------------------------------------------------------------------------
// Side on, nose to the right.

void Blades(cairo_t* cr, double angle, double blur) {
  // A two-bladed rotor seen edge on: each blade's length shrinks with the
  // angle it makes with the picture plane.
  const double reach = 88 * std::fabs(std::cos(angle)) + 6;
  if (blur > 0) {
    EllipsePath(cr, 104, 20, 92, 6);
    SetRgb(cr, 0x90a4ae, blur);
    cairo_fill(cr);
  }
  InkStroke(cr, 104 - reach, 20 + 2 * std::sin(angle), 104 + reach, 20 - 2 * std::sin(angle), 3.0,
            0x37474f);
}

void TailRotor(cairo_t* cr, double angle, double blur) {
  if (blur > 0) {
    cairo_arc(cr, 14, 46, 12, 0, 2 * M_PI);
    SetRgb(cr, 0x90a4ae, blur);
    cairo_fill(cr);
  }
  InkStroke(cr, 14 - 11 * std::cos(angle), 46 - 11 * std::sin(angle), 14 + 11 * std::cos(angle),
            46 + 11 * std::sin(angle), 2.2, 0x37474f);
}

void Fuselage(cairo_t* cr) {
  // Tail boom and fin.
  cairo_move_to(cr, 110, 52);
  cairo_line_to(cr, 22, 44);
  cairo_line_to(cr, 22, 52);
  cairo_line_to(cr, 110, 70);
  cairo_close_path(cr);
  FillAndOutline(cr, kRescueRed, kInk, 1.6);
  cairo_move_to(cr, 30, 46);
  cairo_line_to(cr, 14, 26);
  cairo_line_to(cr, 24, 26);
  cairo_line_to(cr, 42, 47);
  cairo_close_path(cr);
  FillAndOutline(cr, kRescueRed, kInk, 1.4);
  // Skids.
  InkStroke(cr, 96, 78, 92, 96, 2.4, kSteelDark);
  InkStroke(cr, 150, 80, 154, 96, 2.4, kSteelDark);
  InkStroke(cr, 78, 98, 176, 98, 3.0, kSteelDark);
  InkStroke(cr, 176, 98, 182, 92, 3.0, kSteelDark);
  // Cabin: white body, red belly, the big front window.
  cairo_move_to(cr, 96, 34);
  cairo_curve_to(cr, 130, 26, 170, 28, 186, 56);
  cairo_curve_to(cr, 190, 68, 180, 82, 160, 84);
  cairo_line_to(cr, 104, 84);
  cairo_curve_to(cr, 92, 80, 88, 44, 96, 34);
  cairo_close_path(cr);
  FillAndOutline(cr, kVanWhite, kInk, 1.8);
  cairo_move_to(cr, 92, 66);
  cairo_line_to(cr, 186, 66);
  cairo_curve_to(cr, 184, 78, 176, 84, 160, 84);
  cairo_line_to(cr, 104, 84);
  cairo_curve_to(cr, 96, 82, 92, 74, 92, 66);
  cairo_close_path(cr);
  FillAndOutline(cr, kRescueRed, kInk, 1.4);
  cairo_move_to(cr, 150, 34);
  cairo_curve_to(cr, 168, 36, 180, 46, 184, 58);
  cairo_line_to(cr, 152, 58);
  cairo_close_path(cr);
  FillAndOutline(cr, kGlass, kInk, 1.3);
  Glint(cr, 152, 36, 30, 22);
  RoundedRect(cr, 120, 40, 22, 16, 3);
  FillAndOutline(cr, kGlass, kInk, 1.2);
  // The cross on its side, the engine housing and the rotor mast.
  cairo_rectangle(cr, 98, 40, 18, 18);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  RedCross(cr, 107, 49, 7);
  Box(cr, 98, 24, 44, 12, 5, kPlasticShade, 1.3);
  InkStroke(cr, 104, 24, 104, 18, 3.0, kSteelDark);
  Lamp(cr, 136, 84, 2.6, 0xff5252, true);
}

void Helicopter(cairo_t* cr, double angle, double blur, double tilt, bool shadow) {
  if (shadow) FloorShadow(cr, 130, 102, 64, 7);
  cairo_save(cr);
  cairo_translate(cr, 104, 60);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -104, -60);
  Fuselage(cr);
  TailRotor(cr, angle * 2.3, blur);
  Blades(cr, angle, blur);
  cairo_restore(cr);
}

void DrawHelicopterCell(cairo_t* cr, int cell) {
  if (cell == 0) {
    Helicopter(cr, 0.0, 0.0, 0.0, true);
  } else if (cell <= 6) {
    // Spinning up: the blades further round each cell, their blur growing.
    Helicopter(cr, cell * 0.95, cell * 0.07, 0.0, true);
  } else {
    Helicopter(cr, (cell - 7) * 0.8, 0.5, 0.12, false);
  }
}

void DrawHelicopter(cairo_t* cr, int, int) {
  ForEachCell(cr, kHelicopterW, kHelicopterH, 4, 11, DrawHelicopterCell);
}

}  // namespace

std::vector<Picture> VehiclePictures() {
  return {
      {"Media/Textures/ambulance.dds", 4 * kAmbulanceW, 3 * kAmbulanceH, DdsFormat::A8R8G8B8,
       DrawAmbulance},
      {"Media/Textures/stretcher.dds", 4 * kStretcherW, 3 * kStretcherH, DdsFormat::A8R8G8B8,
       DrawStretcher},
      {"Media/Textures/helicopter.dds", 4 * kHelicopterW, 3 * kHelicopterH, DdsFormat::A8R8G8B8,
       DrawHelicopter},
  };
}
