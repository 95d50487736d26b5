/*
 * Draws the still pictures of the cutscenes with cairo: a town by morning and by evening, and the
 * separate figures, signs and overlays. CutscenePictures pairs each file name and pixel size with
 * a draw function, and whoever runs that function hands it a cairo context and the size. The
 * scalable pictures first scale from their own design grid to that size, then paint from back to
 * front, so the order of the statements decides what hides what. The two town pictures share one
 * routine and differ only in their palette, and the waving people share another, driven by a small
 * record for each person.
 */
#include "PicturesCutscene.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "CairoDrawing.h"

namespace {

// ---------------------------------------------------------------------------
// Helpers.

// Capital letters as strokes on a 4 x 6 grid, so that the builder draws the
// same pixels everywhere without a font.
struct Glyph {
  char c;
  // Points within a polyline are parted by a blank and polylines by a bar. The y axis runs down,
  // so y 0 is the top of a capital and y 6 its foot.
  const char* strokes;  // polylines "x,y x,y|x,y ..." in grid units
};

// A new letter needs an entry here before it can be drawn, and should stay within x 0 to 4,
// because the spacing assumes that width. The dot of '!' is a line only 0.1 units long; the round
// line caps turn it into a visible dot.
const Glyph kGlyphs[] = {
    {'A', "0,6 2,0 4,6|0.8,3.8 3.2,3.8"},
    {'C', "4,1 3,0 1,0 0,1.5 0,4.5 1,6 3,6 4,5"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "2,0 2,6|1,0 3,0|1,6 3,6"},
    {'K', "0,0 0,6|4,0 0,3.6|1.3,2.7 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3.5 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1.5 4,4.5 3,6 1,6 0,4.5 0,1.5 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,4.5 1,6 3,6 4,4.5 4,0"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'!', "2,0 2,4|2,5.7 2,5.8"},
};

// Width of text drawn h high, in pixels.
double StrokeTextWidth(const char* text, double h) {
  // One grid unit is a sixth of the letter height. A letter advances 5.5 units (4 for its shape,
  // 1.5 for the gap) and a blank 3. The gap after the last letter is taken off at the end, so the
  // text must not be empty, or the width comes out negative. "AIRPORT" at height 22 gives 7 * 5.5
  // - 1.5 = 37 units, about 135.7 pixels.
  const double u = h / 6.0;
  double w = 0.0;
  for (const char* p = text; *p; ++p) w += (*p == ' ' ? 3.0 : 5.5) * u;
  return w - 1.5 * u;
}

// Text in the current source colour, its top-left corner at (x, y).
void StrokeText(cairo_t* cr, double x, double y, double h, const char* text, double weight) {
  // The unit and the advances below must stay equal to those in StrokeTextWidth, or centred text
  // drifts to one side. The strokes reach half of weight beyond the letter box on each side.
  // Saving the state keeps the width, cap and join from leaking into the caller's later strokes,
  // while the caller's colour carries in.
  const double u = h / 6.0;
  cairo_save(cr);
  cairo_set_line_width(cr, weight);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      x += 3.0 * u;
      continue;
    }
    // A character without an entry matches nothing: no path is built, but x still advances by a
    // full letter, so it shows as a gap.
    for (const Glyph& g : kGlyphs) {
      if (g.c != *p) continue;
      const char* s = g.strokes;
      bool first = true;
      while (*s) {
        // A bar lifts the pen: the next point starts a new subpath instead of being joined to the
        // previous polyline.
        if (*s == '|') {
          first = true;
          ++s;
          continue;
        }
        if (*s == ' ') {
          ++s;
          continue;
        }
        char* end = nullptr;
        // The first strtod stops at the comma, so end + 1 is the start of y. The second leaves end
        // at the blank, the bar or the terminator, where the loop goes on. A malformed entry is
        // not detected. The numbers are written with a point, which strtod reads according to the
        // C locale in force.
        const double gx = std::strtod(s, &end);
        const double gy = std::strtod(end + 1, &end);
        s = end;
        if (first) {
          cairo_move_to(cr, x + gx * u, y + gy * u);
        } else {
          cairo_line_to(cr, x + gx * u, y + gy * u);
        }
        first = false;
      }
    }
    cairo_stroke(cr);
    x += 5.5 * u;
  }
  cairo_restore(cr);
}

// Only adds the ellipse to the current path; the caller fills or strokes it. The new subpath stops
// cairo from drawing a line from the previous point, so several ellipses can share one fill. The
// scale is undone before returning, so that a later outline has the same width all round instead
// of being stretched with the ellipse.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Mixes two colours; t = 0 gives a.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  // Works on each 8-bit channel of an 0xRRGGBB value and rounds to nearest. t must lie in 0 to 1,
  // or a channel can spill into its neighbour. For the pink wall in the evening, red 0xf7 mixed
  // with 0x2a at t = 0.28 gives 247 - 57.4 = 189.6, rounded to 190.
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= uint32_t(ca + (cb - ca) * t + 0.5) << shift;
  }
  return out;
}

// ---------------------------------------------------------------------------
// Lumra's home town, with the airport on the right.

struct Palette {
  // The two town pictures fill this by position, so the order of the fields matters. Sky, hills,
  // road, window and outline are used as given. Walls, roofs and doors are mixed towards wallShade
  // by 1 - light, which is why a light of 1 makes wallShade irrelevant.
  uint32_t skyTop, skyHorizon, hillFar, hillNear, grass, road, wallShade, window, outline;
  double light;  // 1 by day, lower in the evening
  bool evening;
};

// x is the middle of the trunk and ground its foot; all else is a multiple of size. The crown is
// three overlapping ellipses with the middle one raised by a quarter of size. Its lower edge lies
// at 0.67 size and the trunk reaches 0.9, so no gap shows between them.
void Tree(cairo_t* cr, double x, double ground, double size, const Palette& p) {
  cairo_rectangle(cr, x - size * 0.1, ground - size * 0.9, size * 0.2, size * 0.9);
  SetRgb(cr, Mix(0x7a5230, 0x2a2030, 1 - p.light));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, x + (i - 1) * size * 0.28, ground - size * (1.05 + (i == 1) * 0.25), size * 0.42,
            size * 0.38);
  }
  // The outline first and the leaves over it, so only the crown's edge shows.
  cairo_set_line_width(cr, 3);
  SetRgb(cr, p.outline);
  cairo_stroke_preserve(cr);
  SetRgb(cr, Mix(0x3f9a45, 0x24403a, 1 - p.light));
  cairo_fill(cr);
}

// x is the left edge of the wall and ground its base line. The roof adds 0.45 * w above h and juts
// out 8 units on each side, so neighbours need more room than w. With w = 150 and h = 120 the
// whole house is 187.5 high and 166 wide.
void House(cairo_t* cr, double x, double ground, double w, double h, uint32_t wall, uint32_t roof,
           const Palette& p) {
  const uint32_t shadedWall = Mix(wall, p.wallShade, 1 - p.light);
  cairo_rectangle(cr, x, ground - h, w, h);
  FillAndOutline(cr, shadedWall, p.outline, 1.5);
  cairo_move_to(cr, x - 8, ground - h);
  cairo_line_to(cr, x + w / 2, ground - h - w * 0.45);
  cairo_line_to(cr, x + w + 8, ground - h);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(roof, p.wallShade, 1 - p.light), p.outline, 1.5, CAIRO_LINE_JOIN_ROUND);
  // Two windows and a door.
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(cr, x + w * (0.14 + 0.52 * i), ground - h * 0.78, w * 0.22, h * 0.26);
  }
  FillAndOutline(cr, p.window, p.outline, 1.2);
  cairo_rectangle(cr, x + w * 0.4, ground - h * 0.45, w * 0.2, h * 0.45);
  FillAndOutline(cr, Mix(0x8a5a3a, p.wallShade, 1 - p.light), p.outline, 1.2);
}

// A band of hills from the left edge at height left, along two curves, down
// to the ground.
struct Curve {
  // Two control points and then the end point of a cubic; its start is wherever the path already
  // is.
  double x1, y1, x2, y2, x3, y3;
};
// The second curve starts where the first ends and must itself end at x = 960, the right edge, so
// that the closing line drops straight down to the ground.
void Hills(cairo_t* cr, double ground, double left, const Curve& a, const Curve& b, uint32_t rgb) {
  cairo_move_to(cr, 0, left);
  for (const Curve& c : {a, b}) cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
  cairo_line_to(cr, 960, ground);
  cairo_line_to(cr, 0, ground);
  cairo_close_path(cr);
  SetRgb(cr, rgb);
  cairo_fill(cr);
}

// Works in a fixed space of 960 x 600 that the callers have scaled to the picture. Far things come
// first: sky, sun, hills, airport, grass and runway, road, then the houses, which stand at ground
// - 20 between the hills and the road.
void DrawTown(cairo_t* cr, const Palette& p) {
  const double ground = 470;
  // Sky.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, ground);
  AddColourStop(sky, 0.0, p.skyTop);
  AddColourStop(sky, 1.0, p.skyHorizon);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // The context holds its own reference to the pattern since cairo_set_source, so this only gives
  // back the one obtained at creation. The other gradients here are released the same way.
  cairo_pattern_destroy(sky);
  if (p.evening) {
    // The setting sun sits on the far hills, with a glow around it.
    cairo_pattern_t* glow = cairo_pattern_create_radial(640, 360, 10, 640, 360, 260);
    // The outer stop has alpha 0, and cairo continues a gradient's last colour beyond its outer
    // circle. Painting the whole picture therefore changes nothing farther than 260 units from the
    // sun.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.85, 0.45, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.55, 0.3, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Drawn before the hills, which then cover the lower part of the disc and make the sun look as
    // if it were going down behind them.
    cairo_arc(cr, 640, 365, 48, 0, 2 * M_PI);
    SetRgb(cr, 0xffd27a);
    cairo_fill(cr);
    // The first stars.
    const double stars[][2] = {{90, 60},  {210, 30}, {330, 85}, {470, 40},
                               {780, 70}, {880, 30}, {60, 150}, {560, 110}};
    for (const auto& s : stars) {
      cairo_arc(cr, s[0], s[1], 1.6, 0, 2 * M_PI);
      SetRgb(cr, 0xfff6d0);
      cairo_fill(cr);
    }
  }
  // Far and near hills.
  Hills(cr, ground, 380, {160, 310, 300, 330, 420, 360}, {560, 395, 700, 300, 960, 350}, p.hillFar);
  Hills(cr, ground, 420, {200, 380, 380, 420, 520, 410}, {700, 395, 820, 430, 960, 410},
        p.hillNear);

  // The airport behind its runway: a hangar and the control tower.
  const uint32_t grey = Mix(0xb8c0c8, p.wallShade, 1 - p.light);
  // The hangar and the tower end at ground - 25, while the grass painted later starts at ground -
  // 30. Its 5 units of overlap hide their lower edges, so the grass has to come after them.
  cairo_move_to(cr, 690, ground - 25);
  cairo_line_to(cr, 690, ground - 85);
  cairo_curve_to(cr, 720, ground - 130, 800, ground - 130, 830, ground - 85);
  cairo_line_to(cr, 830, ground - 25);
  cairo_close_path(cr);
  FillAndOutline(cr, grey, p.outline, 1.5);
  for (int i = 0; i < 5; ++i)
    RoundLine(cr, 705 + i * 25, ground - 28, 705 + i * 25, ground - 95, 1.2,
              Mix(grey, 0x000000, 0.25));
  cairo_rectangle(cr, 895, ground - 190, 22, 165);
  FillAndOutline(cr, grey, p.outline, 1.5);
  cairo_move_to(cr, 878, ground - 190);
  cairo_line_to(cr, 934, ground - 190);
  cairo_line_to(cr, 926, ground - 225);
  cairo_line_to(cr, 886, ground - 225);
  cairo_close_path(cr);
  FillAndOutline(cr, p.evening ? 0xffe08a : 0x7fc8e8, p.outline, 1.5);
  cairo_rectangle(cr, 882, ground - 233, 48, 9);
  FillAndOutline(cr, Mix(0xd23b3b, p.wallShade, 1 - p.light), p.outline, 1.2);
  // The windsock.
  RoundLine(cr, 860, ground - 25, 860, ground - 90, 2, p.outline);
  cairo_move_to(cr, 860, ground - 90);
  cairo_line_to(cr, 888, ground - 86);
  cairo_line_to(cr, 888, ground - 78);
  cairo_line_to(cr, 860, ground - 74);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf07b2c, p.outline, 1.0);

  // Grass, the runway on it and the road in front.
  cairo_rectangle(cr, 0, ground - 30, 960, 600 - ground + 30);
  SetRgb(cr, p.grass);
  cairo_fill(cr);
  cairo_rectangle(cr, 560, ground - 28, 400, 22);
  SetRgb(cr, Mix(0x5a5d63, 0x202028, 1 - p.light));
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, 580 + i * 56, ground - 18.5, 28, 3);
    SetRgb(cr, 0xf2f2f2);
    cairo_fill(cr);
    if (p.evening) {
      // The second arc is joined to the end of the first, but the link runs down and back along
      // the same line, so the fill adds no area between the two lamps.
      cairo_arc(cr, 575 + i * 56, ground - 30, 2.5, 0, 2 * M_PI);
      cairo_arc(cr, 575 + i * 56, ground - 5, 2.5, 0, 2 * M_PI);
      SetRgb(cr, 0xffe26a);
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, 0, ground + 10, 960, 30);
  SetRgb(cr, p.road);
  cairo_fill(cr);
  for (int i = 0; i < 16; ++i) {
    cairo_rectangle(cr, 10 + i * 62, ground + 23.5, 32, 3);
    SetRgb(cr, 0xf0e6c0);
    cairo_fill(cr);
  }
  // A strip of grass and flowers below the road.
  cairo_rectangle(cr, 0, ground + 40, 960, 600 - ground - 40);
  SetRgb(cr, Mix(p.grass, 0x000000, 0.12));
  cairo_fill(cr);

  // Lumra's house: pink, with a heart on its door and flowers under the windows.
  Tree(cr, 38, ground - 20, 55, p);
  // With these sizes the door spans x 140 to 170, so the ellipse at 155 is centred on it. The
  // windows begin at x 101 and 179, 78 apart (0.52 * 150), the same step that the flower loop
  // uses. Moving or resizing the house means changing those numbers too.
  House(cr, 80, ground - 20, 150, 120, 0xf7b6c8, 0xc0392b, p);
  Ellipse(cr, 155, ground - 57, 5, 4.5);
  SetRgb(cr, 0xe0245e);
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    for (int f = 0; f < 4; ++f) {
      cairo_arc(cr, 104 + i * 78 + f * 8, ground - 102, 3, 0, 2 * M_PI);
      SetRgb(cr, f % 2 ? 0xf5d142 : 0xe04a6a);
      cairo_fill(cr);
    }
  }
  // The mailbox at the gate.
  cairo_rectangle(cr, 242, ground - 55, 4, 35);
  SetRgb(cr, p.outline);
  cairo_fill(cr);
  RoundedRect(cr, 232, ground - 70, 24, 16, 5);
  FillAndOutline(cr, 0x2a6fc9, p.outline, 1.2);

  // The town: houses, a church, trees.
  Tree(cr, 272, ground - 20, 48, p);
  House(cr, 300, ground - 20, 90, 80, 0xf3e2a9, 0x8e5a3c, p);
  // The church with its tower and bell.
  cairo_rectangle(cr, 410, ground - 120, 100, 100);
  FillAndOutline(cr, Mix(0xeae6df, p.wallShade, 1 - p.light), p.outline, 1.5);
  cairo_rectangle(cr, 435, ground - 200, 50, 80);
  FillAndOutline(cr, Mix(0xeae6df, p.wallShade, 1 - p.light), p.outline, 1.5);
  cairo_move_to(cr, 428, ground - 200);
  cairo_line_to(cr, 460, ground - 250);
  cairo_line_to(cr, 492, ground - 200);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(0x4a6b8a, p.wallShade, 1 - p.light), p.outline, 1.5,
                 CAIRO_LINE_JOIN_ROUND);
  // Angles grow clockwise on the screen because y points down, so pi to 2 pi is the upper half of
  // a circle, from left to right. The two lines and the closing edge add the straight part below
  // it. The door uses the same shape.
  cairo_arc(cr, 460, ground - 170, 11, M_PI, 2 * M_PI);
  cairo_line_to(cr, 471, ground - 150);
  cairo_line_to(cr, 449, ground - 150);
  cairo_close_path(cr);
  FillAndOutline(cr, p.window, p.outline, 1.2);
  cairo_arc(cr, 460, ground - 70, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, 474, ground - 20);
  cairo_line_to(cr, 446, ground - 20);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(0x8a5a3a, p.wallShade, 1 - p.light), p.outline, 1.2);
  House(cr, 530, ground - 20, 80, 70, 0xbfe3f0, 0x5a7d3a, p);
  Tree(cr, 628, ground - 20, 44, p);
}

void DrawTownMorning(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 960.0, height / 600.0);
  // A light of 1 gives every mix with 1 - light a weight of 0, so the colours written in the
  // drawing code appear unchanged.
  DrawTown(cr, {0x7ec8f0, 0xfdf0c8, 0xa8d49a, 0x86c46e, 0x6fb04a, 0x9a9a9a, 0x000000, 0xa9dcf5,
                0x3b3b3b, 1.0, false});
}

void DrawTownEvening(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 960.0, height / 600.0);
  // A light of 0.72 moves walls, roofs, doors and leaves 28 percent towards their dark colour. The
  // flag also switches on the sun, the stars, the runway lamps and the lit tower cab, while the
  // windows glow simply through their palette colour.
  DrawTown(cr, {0x2e2660, 0xff9e5c, 0x7a4f72, 0x5a4a66, 0x466a40, 0x4f4c58, 0x2a2038, 0xffd66b,
                0x231c2c, 0.72, true});
}

// ---------------------------------------------------------------------------
// Things in the scenes.

void DrawSun(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 160.0, height / 160.0);
  cairo_translate(cr, 80, 80);
  // Twelve rays, 30 degrees apart, in two alternating yellows. The corners of a ray's base lie
  // about 44.9 units from the centre, just within the disc's outline (44 plus half of its 2 wide
  // stroke), so the disc drawn next hides where they join.
  for (int i = 0; i < 12; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 6);
    cairo_move_to(cr, -9, -44);
    cairo_line_to(cr, 0, -76);
    cairo_line_to(cr, 9, -44);
    cairo_close_path(cr);
    SetRgb(cr, i % 2 ? 0xffc53d : 0xffe066);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The inner circle sits up and to the left of the disc's middle, which puts the bright spot
  // there and makes the flat disc look round.
  cairo_pattern_t* disc = cairo_pattern_create_radial(-12, -12, 4, 0, 0, 46);
  AddColourStop(disc, 0, 0xfff6b0);
  AddColourStop(disc, 1, 0xffb830);
  cairo_set_source(cr, disc);
  cairo_arc(cr, 0, 0, 44, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(disc);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, 0xe08a10);
  cairo_stroke(cr);
  // A friendly face.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 14, -8, 4, 6);
    SetRgb(cr, 0x7a4a10);
    cairo_fill(cr);
    Ellipse(cr, side * 24, 10, 7, 4);
    SetRgb(cr, 0xff8a5c, 0.6);
    cairo_fill(cr);
  }
  // With y pointing down, the arc from 0.15 pi to 0.85 pi passes through the bottom of the circle
  // and so curves as a smile.
  cairo_arc(cr, 0, 6, 18, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, 0x7a4a10);
  cairo_stroke(cr);
}

void DrawCloud(cairo_t* cr, int width, int height) {
  // The shadow is the same set of circles moved by (2, 5). It gets a pass of its own so that no
  // shadow falls on a neighbouring puff. Gathering the circles in one path and filling once also
  // keeps the half-clear colour even; separate fills would darken each overlap.
  cairo_scale(cr, width / 220.0, height / 110.0);
  const double puffs[][3] = {
      {55, 70, 32}, {95, 50, 40}, {140, 55, 36}, {175, 72, 28}, {110, 78, 30}};
  for (const auto& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p[0] + 2, p[1] + 5, p[2], 0, 2 * M_PI);
  }
  SetRgb(cr, 0x9fb4c8, 0.5);
  cairo_fill(cr);
  for (const auto& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
  }
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
}

// An envelope with a red cross seal and a stamp.
void DrawLetter(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 200.0, height / 140.0);
  RoundedRect(cr, 8, 12, 184, 118, 6);
  FillAndOutline(cr, 0xfbf3df, 0x8a7a5a, 2.5);
  // The flap and the folds.
  cairo_move_to(cr, 10, 16);
  // The tip of the flap is also the centre of the wax seal, which covers the point where the two
  // edges meet. Move both together.
  cairo_line_to(cr, 100, 80);
  cairo_line_to(cr, 190, 16);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, 0x8a7a5a);
  cairo_stroke(cr);
  RoundLine(cr, 12, 126, 78, 72, 1.5, 0xb8a888);
  RoundLine(cr, 188, 126, 122, 72, 1.5, 0xb8a888);
  // Wax seal with a cross.
  cairo_arc(cr, 100, 80, 17, 0, 2 * M_PI);
  FillAndOutline(cr, 0xd03a3a, 0x8a1c1c, 2);
  cairo_rectangle(cr, 96.5, 70, 7, 20);
  // The two bars overlap in the middle. They run in the same direction and cairo's default fill
  // rule counts windings, so the crossing stays filled. The other crosses rely on this as well.
  cairo_rectangle(cr, 90, 76.5, 20, 7);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  // The stamp: a little globe.
  cairo_rectangle(cr, 150, 22, 32, 36);
  FillAndOutline(cr, 0xffffff, 0x5a8ac8, 2);
  cairo_arc(cr, 166, 40, 11, 0, 2 * M_PI);
  FillAndOutline(cr, 0x5aa0e0, 0x2a5a8a, 1.2);
  Ellipse(cr, 162, 37, 5, 3.5);
  Ellipse(cr, 170, 45, 4, 3);
  SetRgb(cr, 0x5ab04a);
  cairo_fill(cr);
}

// A signpost with a plane and an arrow, and the word AIRPORT.
void DrawAirportSign(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 200.0, height / 150.0);
  cairo_rectangle(cr, 94, 60, 12, 90);
  FillAndOutline(cr, 0x8a8f96, 0x3b3b3b, 1.5);
  RoundedRect(cr, 6, 6, 188, 66, 8);
  FillAndOutline(cr, 0x1f5fae, 0xffffff, 3);
  // A little plane and an arrow to the right.
  cairo_save(cr);
  cairo_translate(cr, 30, 40);
  // The plane is drawn pointing right; a negative angle turns it counter-clockwise on the screen,
  // about 23 degrees nose up.
  cairo_rotate(cr, -0.4);
  cairo_move_to(cr, -14, 0);
  cairo_line_to(cr, 14, 0);
  cairo_move_to(cr, -2, 0);
  cairo_line_to(cr, -8, -11);
  cairo_move_to(cr, -2, 0);
  cairo_line_to(cr, -8, 11);
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, -15, -5);
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, -15, 5);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, 0xffffff);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The restore above also brought back the former colour, so white has to be set again.
  // StrokeText leaves it in place, and the arrow below is stroked with it too.
  SetRgb(cr, 0xffffff);
  const double w = StrokeTextWidth("AIRPORT", 22);
  // Centres the word on x = 122 rather than on the board's middle at 100, to make room for the
  // plane on the left. At 135.7 wide it runs from about 54 to 190, inside the board's right edge
  // at 194.
  StrokeText(cr, 112 - w / 2 + 10, 17, 22, "AIRPORT", 3.2);
  cairo_move_to(cr, 148, 56);
  cairo_line_to(cr, 176, 56);
  cairo_move_to(cr, 168, 50);
  cairo_line_to(cr, 176, 56);
  cairo_line_to(cr, 168, 62);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// An airliner seen from the side, flying to the right.
void DrawPlaneSide(cairo_t* cr, int width, int height) {
  // The near wing repeats the shape of the far one on the other side of the body. The far wing and
  // the fin must be drawn before the body, which hides their roots, and the near wing after it.
  cairo_scale(cr, width / 300.0, height / 110.0);
  // Far wing and engine, behind the body.
  cairo_move_to(cr, 150, 60);
  cairo_line_to(cr, 118, 42);
  cairo_line_to(cr, 132, 42);
  cairo_line_to(cr, 176, 60);
  cairo_close_path(cr);
  FillAndOutline(cr, 0x8a949e, 0x3b4248, 1.2);
  // Tail fin.
  cairo_move_to(cr, 34, 48);
  cairo_line_to(cr, 18, 6);
  cairo_line_to(cr, 40, 6);
  cairo_line_to(cr, 76, 48);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xd23b3b, 0x7a1c1c, 1.5, CAIRO_LINE_JOIN_ROUND);
  // Body.
  cairo_move_to(cr, 22, 50);
  cairo_curve_to(cr, 40, 40, 60, 40, 80, 40);
  cairo_line_to(cr, 250, 40);
  cairo_curve_to(cr, 278, 40, 292, 52, 292, 60);
  cairo_curve_to(cr, 292, 70, 276, 78, 250, 78);
  cairo_line_to(cr, 70, 78);
  cairo_curve_to(cr, 48, 78, 30, 62, 22, 50);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xfafafa, 0x56616b, 1.5);
  // The stripe, the windows and the cockpit.
  cairo_rectangle(cr, 60, 64, 200, 5);
  SetRgb(cr, 0xd23b3b);
  cairo_fill(cr);
  for (int i = 0; i < 16; ++i) {
    RoundedRect(cr, 84 + i * 10, 50, 5, 7, 2);
  }
  SetRgb(cr, 0x3a6fa0);
  cairo_fill(cr);
  cairo_move_to(cr, 262, 49);
  cairo_line_to(cr, 280, 49);
  cairo_curve_to(cr, 284, 51, 286, 54, 286, 56);
  cairo_line_to(cr, 264, 56);
  cairo_close_path(cr);
  SetRgb(cr, 0x2b4a6b);
  cairo_fill(cr);
  // Near wing and engine, and the wheels.
  cairo_move_to(cr, 140, 66);
  cairo_line_to(cr, 104, 96);
  cairo_line_to(cr, 122, 96);
  cairo_line_to(cr, 180, 66);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xaab4be, 0x3b4248, 1.5);
  RoundedRect(cr, 140, 78, 40, 14, 6);
  FillAndOutline(cr, 0x6c7a86, 0x3a434b, 1.2);
  RoundLine(cr, 110, 78, 110, 98, 2.5, 0x3a434b);
  RoundLine(cr, 236, 78, 236, 98, 2.5, 0x3a434b);
  for (double x : {110.0, 236.0}) {
    cairo_arc(cr, x, 101, 6, 0, 2 * M_PI);
    FillAndOutline(cr, 0x2a2a2a, 0x111111, 1);
  }
}

// Lumra from the side, walking to the right with her suitcase: pink dress,
// white cap with a red cross, brown hair in a bun.
void DrawLumraWalk(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 100.0, height / 160.0);
  // She faces right, so the far limbs get the darker skin tone and are drawn first; the suitcase
  // then covers the far hand, and the dress covers the tops of the far leg and arm.
  const uint32_t skin = 0xf0c09a, skinShade = 0xd9a27c, outline = 0x4a3226;
  // Far leg and arm.
  RoundLine(cr, 48, 112, 36, 150, 8, skinShade);
  RoundLine(cr, 46, 70, 34, 100, 6, skinShade);
  // The suitcase in the far hand.
  RoundedRect(cr, 14, 96, 30, 34, 4);
  FillAndOutline(cr, 0x8b5a2b, 0x4a2e14, 1.5);
  cairo_rectangle(cr, 14, 108, 30, 4);
  SetRgb(cr, 0xd9a441);
  cairo_fill(cr);
  // Dress.
  cairo_move_to(cr, 40, 62);
  cairo_line_to(cr, 62, 62);
  cairo_line_to(cr, 72, 118);
  cairo_line_to(cr, 30, 118);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xf48fb8, 0xb8486f, 1.5, CAIRO_LINE_JOIN_ROUND);
  cairo_rectangle(cr, 38, 84, 30, 5);
  SetRgb(cr, 0xffffff);
  cairo_fill(cr);
  // Near leg, stepping forward, with its shoe.
  RoundLine(cr, 54, 112, 66, 148, 8, skin);
  Ellipse(cr, 70, 151, 8, 4);
  Ellipse(cr, 33, 152, 8, 4);
  SetRgb(cr, 0xffffff);
  // Keeps both shoes in the path so that the same shapes can be outlined. Ellipse begins a new
  // subpath each time, so no line joins one shoe to the other.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, outline);
  cairo_stroke(cr);
  // Near arm swinging forward.
  RoundLine(cr, 52, 70, 70, 96, 6, skin);
  // Head, hair and bun, eye and smile, cap.
  cairo_arc(cr, 52, 40, 17, 0, 2 * M_PI);
  FillAndOutline(cr, skin, outline, 1.5);
  // Runs from just past the bottom, round the left, to just past the top, and the chord closes it.
  // That covers the back of the head and leaves the face on the right clear.
  cairo_arc(cr, 46, 36, 15, M_PI * 0.55, M_PI * 1.6);
  cairo_close_path(cr);
  SetRgb(cr, 0x6b3e1f);
  cairo_fill(cr);
  cairo_arc(cr, 32, 44, 8, 0, 2 * M_PI);
  FillAndOutline(cr, 0x6b3e1f, 0x3e2410, 1.2);
  cairo_arc(cr, 60, 38, 2.2, 0, 2 * M_PI);
  SetRgb(cr, 0x202020);
  cairo_fill(cr);
  cairo_arc(cr, 60, 45, 5, 0.1 * M_PI, 0.6 * M_PI);
  cairo_set_line_width(cr, 1.6);
  SetRgb(cr, 0x9a3a3a);
  cairo_stroke(cr);
  cairo_move_to(cr, 36, 26);
  cairo_line_to(cr, 66, 26);
  cairo_line_to(cr, 62, 12);
  cairo_curve_to(cr, 56, 6, 44, 6, 40, 12);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.2, CAIRO_LINE_JOIN_ROUND);
  cairo_rectangle(cr, 49, 13, 4, 11);
  cairo_rectangle(cr, 45.5, 16.5, 11, 4);
  SetRgb(cr, 0xd03030);
  cairo_fill(cr);
}

// A person facing us with both arms up, waving. The parts that differ are
// given: clothes, hair, what the person carries.
struct Person {
  // x is the middle of the body and ground the line near the soles. size is a percentage scale,
  // not a height: at 100 the top of the bare head is about 117 units above ground, and hats,
  // raised arms and the balloon take more room.
  double x, ground, size;
  uint32_t clothes, clothesOutline, hair, skin;
  bool skirt;
  int extra;  // 0 none, 1 doctor's stethoscope, 2 bandaged head, 3 arm in a sling, 4 balloon,
              // 5 nurse's cap
};

// Draws in a space with its origin between the feet and y negative upwards. Line widths scale with
// the person. Extras that lie on the head come last, since they must cover the hair.
void DrawPerson(cairo_t* cr, const Person& p) {
  const double s = p.size / 100.0;
  cairo_save(cr);
  cairo_translate(cr, p.x, p.ground);
  cairo_scale(cr, s, s);
  const uint32_t outline = 0x3a2a22;
  // Legs and shoes.
  RoundLine(cr, -8, -40, -10, -4, 9, p.skin);
  RoundLine(cr, 8, -40, 10, -4, 9, p.skin);
  Ellipse(cr, -12, -2, 8, 4);
  Ellipse(cr, 12, -2, 8, 4);
  SetRgb(cr, 0x3a3a3a);
  cairo_fill(cr);
  // Arms: up and waving, or one in a sling.
  RoundLine(cr, -16, -78, -34, -104, 7, p.skin);
  // Only a sling replaces a limb; with any other extra both arms are raised. The balloon depends
  // on that, as its string starts at the right hand, (36, -108).
  if (p.extra == 3) {
    RoundLine(cr, 16, -78, 22, -58, 7, p.skin);
    RoundLine(cr, 22, -58, 2, -60, 7, p.skin);
    cairo_move_to(cr, -10, -84);
    cairo_line_to(cr, 24, -54);
    cairo_line_to(cr, 0, -54);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.2);
  } else {
    RoundLine(cr, 16, -78, 34, -104, 7, p.skin);
    cairo_arc(cr, 36, -108, 5, 0, 2 * M_PI);
    SetRgb(cr, p.skin);
    cairo_fill(cr);
  }
  cairo_arc(cr, -36, -108, 5, 0, 2 * M_PI);
  SetRgb(cr, p.skin);
  cairo_fill(cr);
  // Body.
  cairo_move_to(cr, -16, -86);
  cairo_line_to(cr, 16, -86);
  // A skirt only widens the hem, from 17 to 24 units on each side; the legs are the same in both
  // cases.
  cairo_line_to(cr, p.skirt ? 24 : 17, -38);
  cairo_line_to(cr, p.skirt ? -24 : -17, -38);
  cairo_close_path(cr);
  FillAndOutline(cr, p.clothes, p.clothesOutline, 1.5, CAIRO_LINE_JOIN_ROUND);
  if (p.extra == 1) {
    // An open white coat over green and a stethoscope.
    cairo_move_to(cr, -17, -86);
    cairo_line_to(cr, -6, -86);
    cairo_line_to(cr, -4, -36);
    cairo_line_to(cr, -20, -36);
    cairo_close_path(cr);
    cairo_move_to(cr, 17, -86);
    cairo_line_to(cr, 6, -86);
    cairo_line_to(cr, 4, -36);
    cairo_line_to(cr, 20, -36);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.2);
    cairo_arc(cr, 0, -78, 9, 0.1 * M_PI, 0.9 * M_PI);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, 0x303030);
    cairo_stroke(cr);
    cairo_arc(cr, 6, -66, 3, 0, 2 * M_PI);
    SetRgb(cr, 0x9aa4ad);
    cairo_fill(cr);
  }
  // Head, hair, face.
  cairo_arc(cr, 0, -102, 15, 0, 2 * M_PI);
  FillAndOutline(cr, p.skin, outline, 1.5);
  // Slightly larger than the head and 2 units higher, so the hair covers the outline of the skull.
  // Its straight lower edge lies near y = -106, above the eyes, whose tops reach about -104.
  cairo_arc(cr, 0, -104, 15.5, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  SetRgb(cr, p.hair);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 5.5, -102, 1.9, 0, 2 * M_PI);
    SetRgb(cr, 0x202020);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -97, 6, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, 1.8);
  SetRgb(cr, 0x9a3a3a);
  cairo_stroke(cr);
  if (p.extra == 2) {
    // A bandage round the head.
    cairo_rectangle(cr, -16, -114, 32, 7);
    FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.0);
    cairo_rectangle(cr, 8, -113, 3, 5);
    SetRgb(cr, 0xe07070);
    cairo_fill(cr);
  } else if (p.extra == 4) {
    // A red balloon on a string.
    RoundLine(cr, 36, -108, 44, -150, 1.2, 0x505050);
    // The balloon's top is about 183 units above ground at size 100. Standing at 216 in the group
    // picture, its holder can therefore be at most about size 118 before the balloon is cut off.
    Ellipse(cr, 46, -166, 13, 16);
    FillAndOutline(cr, 0xe0303a, 0x8a1c1c, 1.2);
    Ellipse(cr, 41, -172, 3, 5);
    SetRgb(cr, 0xffffff, 0.7);
    cairo_fill(cr);
  } else if (p.extra == 5) {
    cairo_move_to(cr, -14, -112);
    cairo_line_to(cr, 14, -112);
    cairo_line_to(cr, 10, -126);
    cairo_curve_to(cr, 4, -131, -4, -131, -10, -126);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xffffff, 0x9aa4ad, 1.2, CAIRO_LINE_JOIN_ROUND);
    cairo_rectangle(cr, -2, -126, 4, 11);
    cairo_rectangle(cr, -5.5, -122.5, 11, 4);
    SetRgb(cr, 0xd03030);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Lumra facing us, both arms up, glad to be home.
void DrawLumraWave(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 110.0, height / 170.0);
  // The cap's top is near 130 units, which at 1.28 is 166 above the ground line at 168, so it ends
  // about 2 units below the upper edge. The hands reach 41 units sideways, or 52.5 of the 55
  // available. A larger size would be clipped.
  DrawPerson(cr, {55, 168, 128, 0xf48fb8, 0xb8486f, 0x6b3e1f, 0xf0c09a, true, 5});
}

// Friends and patients waving: a doctor, a patient with a bandaged head, a
// patient with an arm in a sling, a girl with a balloon and a nurse.
void DrawFriends(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 400.0, height / 220.0);
  const Person people[] = {
      {50, 216, 150, 0x4caf7a, 0x2a6b46, 0x3a2a1a, 0xd9a27c, false, 1},
      {130, 216, 138, 0x7fb2e8, 0x3a6fa0, 0xc9a04a, 0xf0c8a8, false, 2},
      {212, 216, 145, 0xf0c040, 0xa07a10, 0x2a1a10, 0x8d5a3a, true, 0},
      {288, 216, 100, 0xb07ad8, 0x6a3a90, 0x6b3e1f, 0xf0c09a, true, 4},
      {356, 216, 140, 0x7fb2e8, 0x3a6fa0, 0x9a9a9a, 0xe8b898, false, 3},
  };
  // They stand closer together than their raised arms reach, so each later person is painted over
  // the one to the left. Reordering the table changes who is in front.
  for (const Person& p : people) DrawPerson(cr, p);
}

// A ribbon banner: THANK YOU LUMRA!
void DrawBanner(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 600.0, height / 130.0);
  // The folded ends behind.
  for (int side = -1; side <= 1; side += 2) {
    // side mirrors the shape: the left end reaches x 4 and the right one 596, each with a notch
    // cut 14 units back from its corners. The front band, drawn afterwards, covers the inner
    // edges.
    const double x = side < 0 ? 40 : 560;
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x + side * 36, 44);
    cairo_line_to(cr, x + side * 22, 74);
    cairo_line_to(cr, x + side * 36, 104);
    cairo_line_to(cr, x, 100);
    cairo_close_path(cr);
    FillAndOutline(cr, 0xa82a3a, 0x5a1420, 2, CAIRO_LINE_JOIN_ROUND);
  }
  cairo_move_to(cr, 40, 24);
  cairo_curve_to(cr, 200, 8, 400, 8, 560, 24);
  cairo_line_to(cr, 560, 100);
  cairo_curve_to(cr, 400, 84, 200, 84, 40, 100);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xe0384a, 0x7a1424, 3, CAIRO_LINE_JOIN_ROUND);
  const char* text = "THANK YOU LUMRA!";
  const double h = 40;
  const double w = StrokeTextWidth(text, h);
  SetRgb(cr, 0x7a1424);
  // The dark copy goes first, 2 units right and down and with a thicker stroke, so it shows as a
  // shadow round the light letters. Both copies need the same height and width to stay aligned.
  StrokeText(cr, 300 - w / 2 + 2, 36, h, text, 7);
  SetRgb(cr, 0xfff3c8);
  StrokeText(cr, 300 - w / 2, 34, h, text, 5.5);
}

void DrawHeart(cairo_t* cr, int width, int height) {
  cairo_scale(cr, width / 64.0, height / 64.0);
  // Starts at the lower tip, goes up the left lobe to the notch at (32, 18) and returns down the
  // right one. The halves mirror each other about x = 32: matching x values add up to 64, for
  // example 8 and 56, and must keep doing so after a change.
  cairo_move_to(cr, 32, 56);
  cairo_curve_to(cr, 8, 40, 2, 26, 8, 16);
  cairo_curve_to(cr, 14, 6, 28, 6, 32, 18);
  cairo_curve_to(cr, 36, 6, 50, 6, 56, 16);
  cairo_curve_to(cr, 62, 26, 56, 40, 32, 56);
  cairo_close_path(cr);
  FillAndOutline(cr, 0xe8384f, 0x8a1424, 2.5, CAIRO_LINE_JOIN_ROUND);
  Ellipse(cr, 20, 20, 5, 7);
  SetRgb(cr, 0xffffff, 0.6);
  cairo_fill(cr);
}

// Dark at the bottom, clear at the top, so white text reads on any picture.
void DrawSubtitleBand(cairo_t* cr, int width, int height) {
  // The gradient spans the given height, so no scaling is needed. At a height of 140 the black
  // reaches 55 percent opacity 49 rows down and 75 percent at the bottom edge.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgba(band, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(band, 0.35, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(band, 1.0, 0, 0, 0, 0.75);
  cairo_set_source(cr, band);
  cairo_paint(cr);
  cairo_pattern_destroy(band);
  (void)width;
}

void DrawBlack(cairo_t* cr, int, int) {
  SetRgb(cr, 0x000000);
  cairo_paint(cr);
}

// Leaves the surface exactly as it was handed over; it exists because each entry in the list needs
// a function to call.
void DrawBlank(cairo_t*, int, int) {}

}  // namespace

std::vector<Picture> CutscenePictures() {
  // The format has an alpha channel, which the cut-out figures and the subtitle band need to let
  // the picture behind them show.
  const DdsFormat argb = DdsFormat::A8R8G8B8;
  const std::string folder = "Media/Textures/Cutscenes/";
  // Each entry gives path, width, height, format and draw function. For the drawings that scale,
  // the size equals their design grid, so one unit is one pixel. A size with another ratio would
  // stretch the picture rather than crop it. The two names with _EN belong to the pictures that
  // contain lettering.
  return {
      {folder + "town_morning.dds", 960, 600, argb, DrawTownMorning},
      {folder + "town_evening.dds", 960, 600, argb, DrawTownEvening},
      {folder + "sun.dds", 160, 160, argb, DrawSun},
      {folder + "cloud.dds", 220, 110, argb, DrawCloud},
      {folder + "letter.dds", 200, 140, argb, DrawLetter},
      {folder + "airport_EN.dds", 200, 150, argb, DrawAirportSign},
      {folder + "plane_side.dds", 300, 110, argb, DrawPlaneSide},
      {folder + "lumra_walk.dds", 100, 160, argb, DrawLumraWalk},
      {folder + "lumra_wave.dds", 110, 170, argb, DrawLumraWave},
      {folder + "friends.dds", 400, 220, argb, DrawFriends},
      {folder + "banner_EN.dds", 600, 130, argb, DrawBanner},
      {folder + "heart.dds", 64, 64, argb, DrawHeart},
      {folder + "subtitle_band.dds", 960, 140, argb, DrawSubtitleBand},
      {folder + "black.dds", 8, 8, argb, DrawBlack},
      {folder + "blank.dds", 4, 4, argb, DrawBlank},
  };
}
