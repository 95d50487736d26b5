/*
 * Paints a hospital cut open at one floor, in layers from back to front. DrawFloorPicture lays sky
 * and clouds in picture coordinates, shifts cr into the open floor's coordinates, then draws the
 * land outside, the fronts of the lower storeys and last the open storey. The helpers share one
 * cairo context and its current path, so a shape must be filled or stroked before the next begins.
 * FloorPictures lists one picture per floor by a running index, which CampaignFloorAt resolves
 * both when the list is built and when a picture is drawn.
 */
#include "PicturesFloors.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "CairoDrawing.h"
#include "HospitalStyles.h"
#include "PicturesFloorPoints.h"
#include "PicturesPharmacy.h"
#include "PicturesWeather.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr double kBuildingRight = kFloorPictureW;
constexpr double kHorizon = 150;   // the far edge of the ground, in ground-floor coordinates
constexpr double kPavement = 516;  // where the pavement starts, in ground-floor coordinates

// A small deterministic generator for the scatter of clouds, trees, joints.
struct Scatter {
  // The whole generator: the same seed gives the same run of numbers, and one extra draw in the
  // middle shifts all that follow.
  uint32_t state;
  double Next() {  // 0..1
    state = state * 1664525u + 1013904223u;
    // Drops the low eight bits, the least random ones in a generator of this kind, and divides the
    // other 24 by 2^24. The result can be 0 but stays below 1.
    return double(state >> 8) / double(1u << 24);
  }
};

// Takes two corners, not a size, and only adds to the current path. Several calls before one fill
// make one shape, so a translucent colour is not laid twice where they overlap.
void Rect(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

// Strokes and so clears the whole current path, not just this segment: a shape still being
// gathered for a fill would be outlined here and lost. Width and colour stay set on cr.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha = 1.0) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  SetRgb(cr, rgb, alpha);
  cairo_stroke(cr);
}

// --- Outside -------------------------------------------------------------------

void Cloud(cairo_t* cr, double x, double y, double s, uint32_t rgb = 0xffffff,
           double alpha = 0.85) {
  // cairo_arc draws a line from the current point to the start of the arc, so the path is emptied
  // here and a new sub-path opened before each further circle. One fill for all parts keeps the
  // tint even at 0.85 alpha. At s = 1 the cloud spans x - 14 to x + 46.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 14 * s, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 16 * s, y - 6 * s, 16 * s, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 34 * s, y, 12 * s, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  Rect(cr, x, y, x + 34 * s, y + 12 * s);
  SetRgb(cr, rgb, alpha);
  cairo_fill(cr);
}

// base is the foot of the trunk. At size 1 the top is 45 above it: 30 to the centre of the middle
// circle plus its radius of 15. The trunk comes first so that the crown covers its upper end.
void Tree(cairo_t* cr, double x, double base, double size, uint32_t leaves) {
  Rect(cr, x - 3 * size, base - 18 * size, x + 3 * size, base);
  FillAndOutline(cr, 0x7a5233, kInk, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, x, base - 30 * size, 15 * size, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - 10 * size, base - 22 * size, 10 * size, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 10 * size, base - 22 * size, 10 * size, 0, 2 * M_PI);
  FillAndOutline(cr, leaves, kInk, 1.4, CAIRO_LINE_JOIN_ROUND);
}

// The far country or town behind the hospital, standing on the horizon.
void Backdrop(cairo_t* cr, int hospital) {
  Scatter rnd{uint32_t(hospital * 7919 + 17)};
  const double h = kHorizon;
  switch (hospital % 7) {
    case 1:
    case 5: {  // water: the harbour, the lake
      Rect(cr, 0, h - 30, kFloorPictureW, h);
      SetRgb(cr, hospital == 1 ? 0x4f9bd1 : 0x6cc3c9);
      cairo_fill(cr);
      for (int i = 0; i < 12; ++i) {
        const double x = rnd.Next() * kFloorPictureW, y = h - 26 + rnd.Next() * 22;
        Line(cr, x, y, x + 14, y, 1.5, 0xffffff, 0.6);
      }
      if (hospital == 1) {  // a lighthouse
        cairo_move_to(cr, 60, h - 28);
        cairo_line_to(cr, 66, h - 90);
        cairo_line_to(cr, 80, h - 90);
        cairo_line_to(cr, 86, h - 28);
        cairo_close_path(cr);
        FillAndOutline(cr, 0xffffff, kInk, 1.4);
        Rect(cr, 64, h - 70, 82, h - 60);
        SetRgb(cr, 0xe53935);
        cairo_fill(cr);
        Rect(cr, 66, h - 100, 80, h - 90);
        FillAndOutline(cr, 0xffe082, kInk, 1.2);
      } else {
        for (double x : {20.0, 95.0}) Tree(cr, x, h - 28, 0.8, 0x4caf50);
      }
      break;
    }
    case 6: {  // the city: towers of different heights
      for (int i = 0; i < 14; ++i) {
        const double x = i * 62 - 10 + rnd.Next() * 20, w = 40 + rnd.Next() * 24;
        const double top = h - 60 - rnd.Next() * 190;
        Rect(cr, x, top, x + w, h);
        FillAndOutline(cr, MixRgb(0x8fa3b8, 0xcfd8e3, rnd.Next()), 0x5d6d7e, 1.2);
        for (double y = top + 8; y < h - 10; y += 14) {
          // A tower's windows are gathered into one path and filled once after the loops. The
          // limits keep each 5 by 7 pane more than 3 units from the right side and from the foot.
          for (double wx = x + 6; wx < x + w - 8; wx += 10) {
            Rect(cr, wx, y, wx + 5, y + 7);
          }
        }
        SetRgb(cr, 0xe3f2fd, 0.8);
        cairo_fill(cr);
      }
      break;
    }
    default: {  // hills with trees and, in the town, houses
      cairo_move_to(cr, 0, h);
      for (int x = 0; x <= kFloorPictureW; x += 20) {
        // Two sine waves with the hospital index in their phase make the ridge differ between
        // hospitals. Its height above the horizon stays between 40 - 38 = 2 and 40 + 38 = 78, so
        // the outline cannot dip below its base line.
        cairo_line_to(
            cr, x,
            h - 40 - 26 * std::sin(x / 130.0 + hospital) - 12 * std::sin(x / 47.0 + 2 * hospital));
      }
      cairo_line_to(cr, kFloorPictureW, h);
      cairo_close_path(cr);
      FillAndOutline(cr, hospital == 3 ? 0x9ccc65 : 0x8bc34a, 0x558b2f, 1.5);
      if (hospital == 4 || hospital == 2) {
        for (int i = 0; i < 9; ++i) {
          const double x = 10 + i * 90 + rnd.Next() * 30, y = h - 6;
          Rect(cr, x, y - 22, x + 26, y);
          FillAndOutline(cr, MixRgb(0xffe0b2, 0xffccbc, rnd.Next()), kInk, 1.1);
          cairo_move_to(cr, x - 3, y - 22);
          cairo_line_to(cr, x + 13, y - 34);
          cairo_line_to(cr, x + 29, y - 22);
          cairo_close_path(cr);
          FillAndOutline(cr, 0xc0392b, kInk, 1.1);
        }
      }
      for (int i = 0; i < 10; ++i) {
        Tree(cr, 15 + i * 84 + rnd.Next() * 30, h - 2, 0.7 + 0.3 * rnd.Next(),
             MixRgb(0x43a047, 0x66bb6a, rnd.Next()));
      }
      break;
    }
  }
}

// The ground outside, in ground-floor coordinates: the drive on the left with
// the ambulance bay and the stretcher's spot, the pavement along the front.
void Outside(cairo_t* cr, const FloorPlan& ground, int hospital) {
  // Grass behind, then the drive.
  Rect(cr, 0, kHorizon, kFloorPictureW, kPavement);
  SetRgb(cr, 0x9ccc65);
  cairo_fill(cr);
  Rect(cr, 0, kHorizon + 6, kBuildingLeft, kPavement);
  SetRgb(cr, 0x6b7178);
  cairo_fill(cr);
  Line(cr, 4, kHorizon + 10, 4, kPavement, 3, 0xd7dbe0);
  for (double y = kHorizon + 30; y < kPavement - 20; y += 46) {
    Line(cr, kBuildingLeft - 16, y, kBuildingLeft - 16, y + 22, 3, 0xf5f5f5, 0.8);
  }
  // A hedge along the far edge.
  Scatter rnd{uint32_t(hospital + 101)};
  for (double x = -10; x < kFloorPictureW + 10; x += 18) {
    // With y pointing down, the angles from pi to 2 pi give the upper half circle. The radius is
    // at least 12 and the step 18, so neighbours overlap. All bumps stand on one base line, so the
    // segments cairo adds from arc to arc enclose nothing.
    cairo_arc(cr, x, kHorizon + 4, 12 + 3 * rnd.Next(), M_PI, 2 * M_PI);
    cairo_close_path(cr);
  }
  SetRgb(cr, 0x388e3c);
  cairo_fill(cr);

  for (const PlanPoint& p : ground.points) {
    if (p.type == PlanType::kAmbulance && p.hasArea) {
      // The bay: a yellow box with a hatched edge and a red cross.
      Rect(cr, p.area[0], p.area[1], p.area[2], p.area[3]);
      cairo_set_line_width(cr, 4);
      SetRgb(cr, 0xfdd835);
      cairo_stroke(cr);
      cairo_save(cr);
      // Inset by 2, half the width of the border, so the hatching stops at its inner edge.
      // cairo_clip can only narrow the region; the restore brings the old one back.
      Rect(cr, p.area[0] + 2, p.area[1] + 2, p.area[2] - 2, p.area[1] + 20);
      cairo_clip(cr);
      for (double x = p.area[0] - 20; x < p.area[2]; x += 12) {
        Line(cr, x, p.area[1] + 22, x + 20, p.area[1], 4, 0xfdd835);
      }
      cairo_restore(cr);
      const double cx = (p.area[0] + p.area[2]) / 2, cy = (p.area[1] + p.area[3]) / 2 + 10;
      cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
      SetRgb(cr, 0xffffff, 0.9);
      cairo_fill(cr);
      Rect(cr, cx - 6, cy - 18, cx + 6, cy + 18);
      Rect(cr, cx - 18, cy - 6, cx + 18, cy + 6);
      SetRgb(cr, 0xe53935);
      cairo_fill(cr);
    } else if (p.type == PlanType::kStretcher && p.hasArea) {
      // The stretcher's parking place: a dashed white outline.
      cairo_save(cr);
      const double dash[] = {6, 4};
      // The dashes are part of the saved state; without the restore below they would break up
      // later strokes too.
      cairo_set_dash(cr, dash, 2, 0);
      RoundedRect(cr, p.area[0] + 6, p.area[1] + 8, p.area[2] - p.area[0] - 12,
                  p.area[3] - p.area[1] - 16, 5);
      cairo_set_line_width(cr, 2.5);
      SetRgb(cr, 0xffffff, 0.9);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }

  // The pavement: slabs with joints, a kerb at the bottom.
  Rect(cr, 0, kPavement, kFloorPictureW, kFloorPictureH);
  SetRgb(cr, 0xd9d4c7);
  cairo_fill(cr);
  for (double y = kPavement + 28; y < 600; y += 28) Line(cr, 0, y, kFloorPictureW, y, 1, 0xb9b3a3);
  int row = 0;
  // Rows start at 516, 544 and 572. Odd rows shift by 28, half a slab, so upright joints do not
  // line up between neighbouring rows. The kerb drawn next covers the last 10 units of the third
  // row.
  for (double y = kPavement; y < 600; y += 28, ++row) {
    for (double x = (row % 2) * 28; x < kFloorPictureW; x += 56)
      Line(cr, x, y, x, y + 28, 1, 0xb9b3a3);
  }
  Rect(cr, 0, 590, kFloorPictureW, 600);
  SetRgb(cr, 0xa9a395);
  cairo_fill(cr);
}

}  // namespace

// --- The building --------------------------------------------------------------

void StreetWindow(cairo_t* cr, double x, double y, double w, double h, const HospitalStyle& s) {
  // One path serves three paints, hence the preserve calls: the glass, a 3-wide frame in the trim
  // colour and a 1-wide ink line along its middle. The last stroke drops the path before the bar
  // in the centre is drawn.
  Rect(cr, x, y, x + w, y + h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  AddColourStop(g, 0, 0xbfe4f7);
  AddColourStop(g, 1, 0x6fa8cf);
  cairo_set_source(cr, g);
  // The context holds its own reference to its source, so the local one is given up here;
  // otherwise each window would leak a gradient.
  cairo_pattern_destroy(g);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, s.trim);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  Line(cr, x + w / 2, y, x + w / 2, y + h, 2, s.trim);
  cairo_move_to(cr, x + 4, y + h * 0.6);
  cairo_line_to(cr, x + w * 0.4, y + 4);
  cairo_line_to(cr, x + w * 0.55, y + 4);
  cairo_line_to(cr, x + 4, y + h * 0.8);
  cairo_close_path(cr);
  SetRgb(cr, 0xffffff, 0.35);
  cairo_fill(cr);
  Rect(cr, x - 3, y + h, x + w + 3, y + h + 4);
  FillAndOutline(cr, s.trim, kInk, 1);
}

namespace {

// The front of a storey below the open one, in that storey's coordinates:
// from the cut front wall of the storey above down to its own.
void Facade(cairo_t* cr, const FloorPlan& storey, double top, const HospitalStyle& s) {
  // top is where the front wall of the storey above ends, bottom where this one does. Both are in
  // this storey's coordinates, which the caller has set on cr.
  const double bottom = kFrontLine + kFrontWallH;
  Rect(cr, kBuildingLeft, top, kBuildingRight, bottom);
  SetRgb(cr, s.facade);
  cairo_fill(cr);
  Rect(cr, kBuildingLeft, top, kBuildingRight, top + 10);
  SetRgb(cr, s.facadeDark);
  cairo_fill(cr);
  const bool ground = storey.floor == 0;
  // Leaves 40 above the glass and 30 below, so top and bottom must lie more than 70 apart: at a
  // distance of 300 the windows are 230 high.
  const double windowTop = top + 40, windowH = bottom - top - 70;
  for (double x = kBuildingLeft + 40; x < kBuildingRight - 40; x += 92) {
    // The canopy reaches to x = 250. Skipping places, rather than starting the loop further right,
    // keeps the other windows in the same columns as on the storeys above.
    if (ground && x < 260) continue;  // the entrance
    StreetWindow(cr, x, windowTop, 52, windowH, s);
  }
  if (ground) {
    // The entrance: its glass doors, a canopy and the hospital's red cross.
    Rect(cr, 134, top + 34, 228, bottom);
    SetRgb(cr, 0x9fc9e4);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, 0xc9d1d8);
    cairo_stroke(cr);
    Line(cr, 181, top + 34, 181, bottom, 3, 0xc9d1d8);
    cairo_move_to(cr, 120, top + 34);
    cairo_line_to(cr, 242, top + 34);
    cairo_line_to(cr, 250, top + 22);
    cairo_line_to(cr, 112, top + 22);
    cairo_close_path(cr);
    FillAndOutline(cr, s.accent, kInk, 1.5);
    RoundedRect(cr, 168, top + 2, 26, 18, 4);
    FillAndOutline(cr, 0xffffff, kInk, 1.3);
    Rect(cr, 178, top + 4, 184, top + 18);
    Rect(cr, 174, top + 8, 188, top + 14);
    SetRgb(cr, 0xe53935);
    cairo_fill(cr);
  }
  Line(cr, kBuildingLeft, top, kBuildingLeft, bottom, 2, kInk);
}

// Floor tiles of a room between x0 and x1, from the back wall to front.
void Tiles(cairo_t* cr, double x0, double x1, double front, RoomFloor kind,
           const HospitalStyle& s) {
  // The clip cuts the pattern to the room, so the loops can run over the whole picture width. The
  // grid counts from x = 0, not from x0, so rooms with the same kind of floor line up tile for
  // tile.
  cairo_save(cr);
  Rect(cr, x0, kFloorLine, x1, front);
  cairo_clip(cr);
  double tw = 32, th = 20;
  uint32_t a = s.tileA, b = s.tileB;
  if (kind == RoomFloor::kLobby) {
    tw = 48, th = 30, a = s.lobbyA, b = s.lobbyB;
  } else if (kind == RoomFloor::kTerrace) {
    tw = 60, th = 40, a = 0xbdbdbd, b = 0xb0b0b0;
  }
  SetRgb(cr, a);
  cairo_paint(cr);
  int row = 0;
  for (double y = kFloorLine; y < front; y += th, ++row) {
    int col = 0;
    for (double x = 0; x < kFloorPictureW; x += tw, ++col) {
      // Collects the tiles whose row and column add up to an odd number; the others keep the
      // colour a, already painted over the whole clip.
      if ((row + col) % 2) {
        Rect(cr, x, y, x + tw, y + th);
      }
    }
  }
  SetRgb(cr, b);
  cairo_fill(cr);
  for (double y = kFloorLine; y < front; y += th)
    Line(cr, x0, y, x1, y, 0.8, MixRgb(b, kInk, 0.25));
  for (double x = 0; x < kFloorPictureW; x += tw) {
    Line(cr, x, kFloorLine, x, front, 0.8, MixRgb(b, kInk, 0.25));
  }
  // The light from the windows falls in soft stripes on the floor.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kFloorLine, 0, kFloorLine + 90);
  // Black at a tenth opacity at the foot of the back wall, fading to nothing 90 units into the
  // room. Past its last stop the gradient stays fully clear, so the paint changes only that band.
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.10);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.0);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A window of the back wall, the sky and a little green outside.
void WallWindow(cairo_t* cr, double x0, double x1, bool ground, const HospitalStyle& s) {
  // Fixed heights put the windows of all floors on one line. The sill ends at 130 and so overlaps
  // the rail that Storey draws from 128.
  const double y0 = 40, y1 = 124;
  Rect(cr, x0, y0, x1, y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  AddColourStop(g, 0, 0x8ccaf0);
  AddColourStop(g, 1, 0xd8efff);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_fill(cr);
  if (ground) {
    cairo_save(cr);
    Rect(cr, x0, y0, x1, y1);
    cairo_clip(cr);
    for (double x = x0 - 10; x < x1 + 10; x += 16) {
      cairo_arc(cr, x, y1 - 4, 12, M_PI, 2 * M_PI);
      cairo_close_path(cr);
    }
    SetRgb(cr, 0x5aa84f);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Cloud(cr, x0 + 8, y0 + 22, 0.45);
  cairo_move_to(cr, x0 + 6, y1 - 20);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.45, y0 + 6);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.6, y0 + 6);
  cairo_line_to(cr, x0 + 6, y1 - 4);
  cairo_close_path(cr);
  SetRgb(cr, 0xffffff, 0.3);
  cairo_fill(cr);
  Rect(cr, x0, y0, x1, y1);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, s.trim);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, kInk);
  cairo_stroke(cr);
  Line(cr, (x0 + x1) / 2, y0, (x0 + x1) / 2, y1, 3, s.trim);
  Line(cr, x0, y0 + 30, x1, y0 + 30, 3, s.trim);
  Rect(cr, x0 - 5, y1, x1 + 5, y1 + 6);
  FillAndOutline(cr, s.trim, kInk, 1.2);
}

void WallClock(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 13, 0, 2 * M_PI);
  FillAndOutline(cr, 0xffffff, kInk, 2.2);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Line(cr, x + 10 * std::cos(a), y + 10 * std::sin(a), x + 11.5 * std::cos(a),
         y + 11.5 * std::sin(a), 1.2, kInk);
  }
  Line(cr, x, y, x + 6, y - 3, 1.8, kInk);
  Line(cr, x, y, x - 2, y - 9, 1.4, kInk);
}

// A framed poster: a heart, hands being washed (drops), or a landscape.
void Poster(cairo_t* cr, double x, double y, int kind, const HospitalStyle& s) {
  RoundedRect(cr, x - 17, y - 22, 34, 44, 2);
  FillAndOutline(cr, 0xffffff, kInk, 1.6);
  switch (kind % 3) {
    case 0:
      cairo_move_to(cr, x, y + 6);
      cairo_curve_to(cr, x - 14, y - 4, x - 8, y - 14, x, y - 6);
      cairo_curve_to(cr, x + 8, y - 14, x + 14, y - 4, x, y + 6);
      FillAndOutline(cr, 0xe53950, kInk, 1.0);
      Line(cr, x - 10, y + 13, x + 10, y + 13, 2, s.accent);
      break;
    case 1:
      for (int i = 0; i < 3; ++i) {
        const double dx = x - 8 + i * 8, dy = y - 8 + (i % 2) * 6;
        cairo_move_to(cr, dx, dy - 6);
        cairo_curve_to(cr, dx + 5, dy, dx + 4, dy + 5, dx, dy + 5);
        cairo_curve_to(cr, dx - 4, dy + 5, dx - 5, dy, dx, dy - 6);
        FillAndOutline(cr, 0x42a5f5, kInk, 0.8);
      }
      Line(cr, x - 10, y + 13, x + 10, y + 13, 2, s.accent);
      break;
    default:
      Rect(cr, x - 13, y - 18, x + 13, y + 18);
      SetRgb(cr, 0x90caf9);
      cairo_fill(cr);
      cairo_move_to(cr, x - 13, y + 18);
      cairo_line_to(cr, x - 3, y);
      cairo_line_to(cr, x + 4, y + 8);
      cairo_line_to(cr, x + 13, y - 2);
      cairo_line_to(cr, x + 13, y + 18);
      cairo_close_path(cr);
      SetRgb(cr, 0x7cb342);
      cairo_fill(cr);
      cairo_arc(cr, x + 6, y - 10, 4, 0, 2 * M_PI);
      SetRgb(cr, 0xffd54f);
      cairo_fill(cr);
      break;
  }
}

void Plant(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Flattens the circle to an ellipse 18 by 8.1 and brings its centre from 36 to 16.2 below y, the
  // foot of the pot. Restore drops the scale but not the path, so the fill below still finds the
  // ellipse.
  cairo_scale(cr, 1.0, 0.45);
  cairo_arc(cr, 0, 36, 18, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0x000000, 0.15);
  cairo_fill(cr);
  // Leaf tips as offsets from (x, y). Each leaf is one curve to the tip and one back, with control
  // points at fractions of that offset, so a new leaf needs just a new pair and a larger array
  // size.
  const double leaves[7][2] = {{-16, -30}, {-8, -44},  {0, -50}, {9, -44},
                               {17, -30},  {-20, -14}, {20, -14}};
  for (const auto& l : leaves) {
    cairo_move_to(cr, x, y - 4);
    cairo_curve_to(cr, x + l[0] * 0.2, y + l[1] * 0.5, x + l[0] * 0.8, y + l[1], x + l[0],
                   y + l[1]);
    cairo_curve_to(cr, x + l[0] * 0.5, y + l[1] * 0.6, x + l[0] * 0.2, y + l[1] * 0.3, x, y - 4);
    FillAndOutline(cr, 0x43a047, kInk, 1.1, CAIRO_LINE_JOIN_ROUND);
  }
  // Drawn after the leaves, so that pot and rim hide the point at y - 4 where they meet.
  cairo_move_to(cr, x - 13, y - 6);
  cairo_line_to(cr, x + 13, y - 6);
  cairo_line_to(cr, x + 10, y + 16);
  cairo_line_to(cr, x - 10, y + 16);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xc8693c, kInk, 1.4);
  Rect(cr, x - 14, y - 9, x + 14, y - 4);
  FillAndOutline(cr, 0xd97b4a, kInk, 1.0);
}

// A soft shadow on the floor at the foot of a point.
void Shadow(cairo_t* cr, double x, double y, double rx, double ry) {
  // Scales a unit circle to rx by ry and restores before the fill, which leaves the path in place.
  // Neither radius may be zero: cairo puts the context into an error state on such a scale.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0x000000, 0.13);
  cairo_fill(cr);
}

// Tells whether the stretch from x0 to x1 meets something tall on the back wall. Touching is
// allowed: an elevator at x = 400 takes 340 to 460, and a window from 270 to 340 passes. Hidden
// points count too.
bool Blocks(const FloorPlan& plan, double x0, double x1) {
  for (const PlanPoint& p : plan.points) {
    double half = 0;
    if (p.type == PlanType::kPharmacy || p.type == PlanType::kUpperPharmacy) half = 92;
    if (p.type == PlanType::kElevator) half = 60;
    if (half > 0 && x1 > p.x - half && x0 < p.x + half) return true;
  }
  return false;
}

// The open storey: back wall, the cut outer wall, rooms, low walls, the cut
// front wall, and what the points stand on.
void Storey(cairo_t* cr, const FloorPlan& plan, const HospitalStyle& s) {
  const bool ground = plan.floor == 0;
  const double left = kBuildingLeft + kOuterWall;
  // A terrace has no back wall. The wall starts where the rightmost terrace ends, and to the left
  // of it the sky and land already painted stay visible.
  double wallLeft = left;
  for (const PlanRoom& r : plan.rooms) {
    if (r.floor == RoomFloor::kTerrace) wallLeft = std::max(wallLeft, double(r.x1));
  }

  // The back wall: paint above a rail, a darker band below it, a skirting.
  Rect(cr, wallLeft, kWallTop, kBuildingRight, kFloorLine);
  SetRgb(cr, s.wall);
  cairo_fill(cr);
  Rect(cr, wallLeft, 132, kBuildingRight, kFloorLine);
  SetRgb(cr, s.wallLow);
  cairo_fill(cr);
  Rect(cr, wallLeft, 128, kBuildingRight, 134);
  FillAndOutline(cr, s.accent, kInk, 1.0);
  Rect(cr, wallLeft, kFloorLine - 7, kBuildingRight, kFloorLine);
  FillAndOutline(cr, MixRgb(s.wallLow, kInk, 0.35), kInk, 1.0);
  // Its cut top: the slab of the storey above, taken away.
  Rect(cr, wallLeft, kWallTop - 8, kBuildingRight, kWallTop);
  FillAndOutline(cr, 0x9e9e9e, kInk, 1.2);

  // Windows where no tall point stands against the wall; in the gaps a clock
  // in the hall and posters in the wards.
  int decor = plan.hospital * 3 + plan.floor;
  std::vector<std::pair<double, double>> windows;
  for (double x = wallLeft + 40; x + 70 < kBuildingRight; x += 110) {
    if (Blocks(plan, x, x + 70)) continue;
    // int(x / 110) grows by one per step, so every fourth place stays bare, and decor shifts
    // which. For hospital 2, floor 1, decor is 7: at x = 450 the sum is 7 + 4 = 11, and 11 % 4 = 3
    // leaves the window out.
    if ((decor + int(x / 110)) % 4 == 3) continue;  // a bare stretch of wall now and then
    windows.push_back({x, x + 70});
    WallWindow(cr, x, x + 70, ground, s);
  }
  // true means the clock counts as hung already, so only the ground floor gets one, at its first
  // free spot.
  bool clock = !ground;
  for (double x = wallLeft + 26; x + 26 < kBuildingRight; x += 8) {
    bool free = !Blocks(plan, x - 24, x + 24);
    // Asks for 24 on both sides plus 4 of air, 56 in all. Neighbouring windows leave 40 between
    // them, so clock and posters end up where a window was left out or past the last one.
    for (const auto& [w0, w1] : windows) free = free && (x + 24 < w0 - 4 || x - 24 > w1 + 4);
    for (float px : plan.partitions) free = free && std::fabs(x - px) > 30;
    if (!free) continue;
    if (!clock) {
      WallClock(cr, x, 72);
      clock = true;
    } else {
      Poster(cr, x, 84, decor++, s);
    }
    // With the loop's own step of 8, the next try is 98 further on.
    x += 90;
  }

  // Floors of the rooms, their low walls, the lanes.
  for (const PlanRoom& r : plan.rooms)
    Tiles(cr, std::max(double(r.x0), left), r.x1, r.front, r.floor, s);
  {
    // The corridor along the front and the lane between the rows.
    cairo_save(cr);
    // The lanes of the wards are filled as one path, and their lines wait for a second loop: Line
    // strokes the whole current path and would use up the lanes gathered so far.
    for (const PlanRoom& r : plan.rooms) {
      if (r.floor != RoomFloor::kWard) continue;
      Rect(cr, r.x0 + 6, 318, r.x1, 352);
      Rect(cr, r.x0 + 6, 468, r.x1, 496);
    }
    SetRgb(cr, MixRgb(s.tileB, s.accent, 0.18));
    cairo_fill(cr);
    for (const PlanRoom& r : plan.rooms) {
      if (r.floor != RoomFloor::kWard) continue;
      for (double y : {318.0, 352.0, 468.0}) Line(cr, r.x0 + 6, y, r.x1, y, 2, s.accent, 0.55);
    }
    cairo_restore(cr);
  }
  for (float x : plan.partitions) {
    // A wall between two rooms, cut low: it runs from the back wall into the
    // floor; its top is seen from above, its end faces the viewer, and it
    // throws a little shade on the floor beside it.
    const double end = 300, h = 40, half = 6;
    cairo_pattern_t* shade = cairo_pattern_create_linear(x + half, 0, x + half + 14, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.16);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.0);
    Rect(cr, x + half, kFloorLine, x + half + 14, end);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);
    // The wall stands on a strip from kFloorLine to 300. Its top is that strip moved up by the
    // height of 40, so it ends at 260, and the face toward the viewer fills 260 to 300. The
    // corridor starts at 318, so the wall stops short of it.
    Rect(cr, x - half, kFloorLine - h, x + half, end - h);
    FillAndOutline(cr, MixRgb(s.wall, 0xffffff, 0.5), kInk, 1.3);
    Rect(cr, x - half, end - h, x + half, end);
    FillAndOutline(cr, s.wallLow, kInk, 1.3);
    Rect(cr, x - half, end - h + 4, x + half, end - h + 8);
    SetRgb(cr, s.accent);
    cairo_fill(cr);
  }

  // The terrace of the roof: sky behind a railing, the pad's markings.
  for (const PlanRoom& r : plan.rooms) {
    if (r.floor != RoomFloor::kTerrace) continue;
    for (double x = r.x0 + 4; x < r.x1; x += 12)
      Line(cr, x, kFloorLine - 30, x, kFloorLine, 2, 0x78909c);
    Line(cr, r.x0, kFloorLine - 30, r.x1, kFloorLine - 30, 4, 0x78909c);
    // A glass wall between the terrace and the inside.
    Rect(cr, r.x1 - 4, kWallTop, r.x1 + 4, kFloorLine);
    FillAndOutline(cr, 0xc9d1d8, kInk, 1.2);
  }

  // What stands on the floor at each point (a comfort item not yet bought
  // leaves no trace).
  for (const PlanPoint& p : plan.points) {
    // Floors and partitions are done by now, so these marks lie over them; plants and the cut
    // outer walls come later and may cover the marks.
    if (p.hidden) continue;
    switch (p.type) {
      case PlanType::kEmpty: {
        // A free place: a dashed frame on the floor, ready for a machine.
        cairo_save(cr);
        const double dash[] = {8, 5};
        cairo_set_dash(cr, dash, 2, 0);
        RoundedRect(cr, p.x - 50, p.y - 22, 100, 60, 8);
        SetRgb(cr, 0xffffff, 0.35);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        SetRgb(cr, p.slotKind == 1 ? 0x1e88e5 : s.accent, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
        if (p.slotKind == 1) {
          // A bed's place: a small bed sign in its corner.
          RoundedRect(cr, p.x + 24, p.y + 18, 18, 12, 2);
          FillAndOutline(cr, 0xffffff, 0x1e88e5, 1.2);
          Rect(cr, p.x + 27, p.y + 23, p.x + 39, p.y + 26);
          SetRgb(cr, 0x1e88e5);
          cairo_fill(cr);
        }
        break;
      }
      case PlanType::kChair:
        // A rug under the waiting chairs.
        RoundedRect(cr, p.x - 104, p.y + 12, 208, 44, 10);
        FillAndOutline(cr, MixRgb(s.accent, 0xffffff, 0.55), MixRgb(s.accent, kInk, 0.3), 1.4);
        break;
      case PlanType::kGlassDoor:
        // The doormat inside and the threshold.
        RoundedRect(cr, p.x - 40, p.y - 36, 80, 26, 4);
        FillAndOutline(cr, 0x5d6b75, kInk, 1.2);
        for (double x = p.x - 34; x < p.x + 34; x += 6)
          Line(cr, x, p.y - 33, x, p.y - 13, 1, 0x7f8c96);
        break;
      case PlanType::kTriage:
        Shadow(cr, p.x, p.y + 52, 70, 12);
        break;
      case PlanType::kElevator: {
        // The lift lobby: a frame in the wall and a line to wait behind.
        Rect(cr, p.x - 60, 36, p.x + 60, kFloorLine);
        FillAndOutline(cr, MixRgb(s.wall, kInk, 0.12), kInk, 1.2);
        cairo_save(cr);
        Rect(cr, p.x - 56, kFloorLine + 4, p.x + 56, kFloorLine + 12);
        cairo_clip(cr);
        // Stripes are 6 wide and repeat every 12, so colour and gap are equal. They lean to the
        // right, and starting 14 left of the clip fills its left end as well.
        for (double x = p.x - 70; x < p.x + 60; x += 12) {
          cairo_move_to(cr, x, kFloorLine + 12);
          cairo_line_to(cr, x + 6, kFloorLine + 4);
          cairo_line_to(cr, x + 12, kFloorLine + 4);
          cairo_line_to(cr, x + 6, kFloorLine + 12);
          cairo_close_path(cr);
        }
        SetRgb(cr, 0xfdd835);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
      }
      case PlanType::kArrival:
        if (p.hasArea) {
          RoundedRect(cr, p.area[0], p.area[1] + 20, p.area[2] - p.area[0],
                      p.area[3] - p.area[1] - 20, 6);
          SetRgb(cr, MixRgb(s.accent, 0xffffff, 0.7), 0.8);
          cairo_fill(cr);
        }
        break;
      case PlanType::kUpperPharmacy: {
        // The cabinet on the wall behind the small counter, and its sign.
        cairo_save(cr);
        cairo_translate(cr, p.x - kShelvesW / 2.0, 82);
        DrawPharmacyShelves(cr, true);
        cairo_restore(cr);
        RoundedRect(cr, p.x - 22, 44, 44, 32, 5);
        FillAndOutline(cr, 0xffffff, kInk, 1.6);
        Rect(cr, p.x - 4, 48, p.x + 4, 72);
        Rect(cr, p.x - 12, 56, p.x + 12, 64);
        SetRgb(cr, 0x2e9e4f);
        cairo_fill(cr);
        Shadow(cr, p.x, p.y + 46, 74, 10);
        break;
      }
      case PlanType::kPharmacy:
        Shadow(cr, p.x, p.y + 46, 74, 10);
        break;
      case PlanType::kLaundry:
        Shadow(cr, p.x, p.y + 36, 30, 7);
        break;
      case PlanType::kHelicopter: {
        // The pad: a yellow ring with the H, lights around.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y + 10);
        // The pad is drawn as seen from straight above and flattened to 62 percent of its height.
        // Strokes are made under the scale too, so the 7-wide ring is about 4.3 thick at top and
        // bottom.
        cairo_scale(cr, 1.0, 0.62);
        cairo_arc(cr, 0, 0, 82, 0, 2 * M_PI);
        SetRgb(cr, 0x78909c);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 70, 0, 2 * M_PI);
        cairo_set_line_width(cr, 7);
        SetRgb(cr, 0xfdd835);
        cairo_stroke(cr);
        Rect(cr, -28, -36, -16, 36);
        Rect(cr, 16, -36, 28, 36);
        Rect(cr, -16, -6, 16, 6);
        SetRgb(cr, 0xffffff);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
          const double a = i * M_PI / 4;
          cairo_arc(cr, 82 * std::cos(a), 82 * std::sin(a), 4, 0, 2 * M_PI);
          SetRgb(cr, i % 2 ? 0x43a047 : 0xffb300);
          cairo_fill(cr);
        }
        cairo_restore(cr);
        break;
      }
      default:
        // These three get no mark here; Outside draws the ambulance bay and the stretcher's place.
        // Another type without a case above is taken for a machine, and so would be a type added
        // later.
        if (p.type != PlanType::kOutside && p.type != PlanType::kAmbulance &&
            p.type != PlanType::kStretcher) {
          Shadow(cr, p.x, p.y + 44, 58, 11);  // a machine
        }
        break;
    }
  }
  for (const auto& [x, y] : plan.plants) Plant(cr, x, y);

  // The cut outer wall on the left, and the cut front wall.
  Rect(cr, kBuildingLeft, kWallTop - 8, left, kFrontLine + kFrontWallH);
  FillAndOutline(cr, 0xb0b0b0, kInk, 1.4);
  cairo_save(cr);
  Rect(cr, kBuildingLeft, kWallTop - 8, left, kFrontLine + kFrontWallH);
  cairo_clip(cr);
  for (double y = kWallTop - 8; y < kFrontLine + kFrontWallH; y += 8) {
    Line(cr, kBuildingLeft, y + 8, left, y, 1, 0x8a8a8a);
  }
  cairo_restore(cr);
  // -1 stands for no glass door. The opening is the door's width less 4 on both sides, and if a
  // plan had several doors the last one would count.
  double doorFrom = -1, doorTo = -1;
  for (const PlanPoint& p : plan.points) {
    if (p.type == PlanType::kGlassDoor) {
      doorFrom = p.x - kGlassDoorW / 2.0 + 4;
      doorTo = p.x + kGlassDoorW / 2.0 - 4;
    }
  }
  // The front wall is one piece, or two with the opening between them. Without a door the first
  // part runs to the right edge and the second is dropped. A part without any width is skipped
  // too.
  for (int part = 0; part < 2; ++part) {
    double x0 = part == 0 ? left : std::max(left, doorTo);
    double x1 = part == 0 ? (doorFrom > 0 ? doorFrom : kBuildingRight) : kBuildingRight;
    if (part == 1 && doorFrom < 0) break;
    if (x1 <= x0) continue;
    Rect(cr, x0, kFrontLine - 6, x1, kFrontLine);
    FillAndOutline(cr, MixRgb(s.facade, 0xffffff, 0.5), kInk, 1.2);
    Rect(cr, x0, kFrontLine, x1, kFrontLine + kFrontWallH);
    FillAndOutline(cr, s.facade, kInk, 1.2);
  }
  if (doorFrom > 0) {
    // The threshold from the hall to the pavement.
    Rect(cr, doorFrom, kFrontLine - 4, doorTo, kFrontLine + kFrontWallH);
    SetRgb(cr, 0x9aa5ae);
    cairo_fill(cr);
  }
}

}  // namespace

// plan.hospital must be a valid index into HospitalPlans(): the style lookup wraps around, the
// plan lookup does not. Land and lower storeys come from that table, the open floor from plan
// itself. cr stays shifted on return, so a caller that goes on drawing must save and restore
// around the call.
void DrawFloorPicture(cairo_t* cr, const FloorPlan& plan, int weather) {
  const HospitalStyle& s = kHospitalStyles[plan.hospital % kHospitalCount];
  const HospitalPlan& hospital = HospitalPlans()[size_t(plan.hospital)];
  // Sky over the whole picture.
  WeatherSky(cr, weather, kFloorPictureW, kFloorPictureH);
  uint32_t cloud = 0;
  double cloudAlpha = 0;
  int clouds = 0;
  WeatherClouds(weather, cloud, cloudAlpha, clouds);
  Scatter rnd{uint32_t(plan.hospital * 131 + 7)};
  // WeatherClouds has set colour, opacity and number; at zero the loop does nothing. Clouds can
  // land low in the picture, where the land and the building then cover them.
  for (int i = 0; i < clouds; ++i) {
    Cloud(cr, rnd.Next() * kFloorPictureW - 40, 40 + rnd.Next() * 700, 0.8 + 0.8 * rnd.Next(),
          cloud, cloudAlpha);
  }

  // Floor coordinates of this floor: picture row = y + H/2 + offset.
  const double own = FloorOffset(plan.floor);
  // From here on y = 0 is the open floor's own zero line, at picture row H/2 + own. Sky and clouds
  // come before this because they use plain picture coordinates.
  cairo_translate(cr, 0, kFloorPictureH / 2.0 + own);
  const auto storeyShift = [&](int floor) { return FloorOffset(floor) - own; };

  cairo_save(cr);
  cairo_translate(cr, 0, storeyShift(0));
  Backdrop(cr, plan.hospital);
  // The ground floor's plan whichever floor is open, since the bay and the stretcher's place are
  // read from its points.
  Outside(cr, hospital.floors.front(), plan.hospital);
  WeatherGround(cr, weather, kHorizon, kPavement, kBuildingLeft, plan.hospital);
  cairo_restore(cr);
  cairo_save(cr);
  // Falling weather covers the whole picture, so it drops the shift, along with any transform the
  // caller had set. Coming before the storeys, it stays behind the building.
  cairo_identity_matrix(cr);
  WeatherFalling(cr, weather, kFloorPictureW, kFloorPictureH, plan.hospital * 4 + plan.floor);
  cairo_restore(cr);

  // The storeys below, seen from the street, from the lowest up.
  for (int below = 0; below < plan.floor; ++below) {
    cairo_save(cr);
    cairo_translate(cr, 0, storeyShift(below));
    // One picture row has y values that differ by the two offsets, so this is the lower edge of
    // the storey above, in this storey's coordinates. If the upper offset were 300 less than the
    // lower one, the facade would be 300 high.
    const double top = kFrontLine + kFrontWallH + (FloorOffset(below + 1) - FloorOffset(below));
    Facade(cr, hospital.floors[size_t(below)], top, s);
    cairo_restore(cr);
  }
  Storey(cr, plan, s);
}

// Counts index down over the floors and stops at zero. If the first hospital has 3 floors, index 4
// is down to 1 after them and picks the second floor of the next. A negative index gives null. The
// pointer leads into the plans, so the caller does not own it.
const FloorPlan* CampaignFloorAt(int index) {
  for (const HospitalPlan& h : HospitalPlans()) {
    for (const FloorPlan& f : h.floors) {
      if (index-- == 0) return &f;
    }
  }
  return nullptr;
}

namespace {

// How many draw functions are compiled, so an upper bound and not the number of floors: a floor
// past index 27 would get no picture.
constexpr int kMaxFloors = 7 * 4;

const FloorPlan* FloorAt(int index) { return CampaignFloorAt(index); }

// A draw function gets just cr and two integers, unused here, so the floor is fixed at compile
// time as a template argument. The weather stays at its default of 0.
template <int Index>
void DrawFloorAt(cairo_t* cr, int, int) {
  if (const FloorPlan* plan = FloorAt(Index)) DrawFloorPicture(cr, *plan);
}

// The fold over the comma operator calls the lambda once per index from 0 up, so pictures come out
// in campaign order. Indices past the last floor give null and add nothing.
template <int... I>
std::vector<Picture> Make(std::integer_sequence<int, I...>) {
  std::vector<Picture> all;
  (
      [&] {
        if (const FloorPlan* plan = FloorAt(I)) {
          all.push_back(
              {"Media/Textures/Hospitals/" + FloorPictureName(plan->hospital, plan->floor),
               kFloorPictureW, kFloorPictureH, DdsFormat::A8R8G8B8, DrawFloorAt<I>});
        }
      }(),
      ...);
  return all;
}

}  // namespace

std::vector<Picture> FloorPictures() { return Make(std::make_integer_sequence<int, kMaxFloors>()); }
