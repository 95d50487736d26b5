/*
 * Builds the list of rainy and snowy floor pictures and paints the weather that goes into them.
 * The list comes from trying each campaign floor index against rain and then snow, keeping the
 * pairs whose hospital has that weather; each entry carries a draw function with its floor and
 * weather built in. The painting functions share no state: each picks its colours and shapes from
 * the weather id, and those that scatter things start a noise source from their own arguments, so
 * repeated calls draw the same scene. They lay translucent coats over what is already on the
 * canvas, so the order of calls shows in the result.
 */
#include "PicturesWeather.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "CairoDrawing.h"
#include "FloorPlans.h"
#include "MachineArt.h"
#include "PicturesFloors.h"
#include "WhiteNoise.h"

namespace {

// The drops, flakes and puddles scattered the same way every build: a
// share 0..1 from the builder's noise source.
struct Scatter {
  // Each draw advances this state, so adding or removing one moves everything scattered after it.
  WhiteNoise noise;
  // Shifts noise of -1..1 to 0..1: -0.5 becomes 0.25.
  double Next() { return (noise.Next() + 1.0) / 2.0; }
};

// A see-through coat of colour over a rectangle: wet, dark or snowy.
void Wash(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  SetRgb(cr, rgb, alpha);
  cairo_fill(cr);
}

void Puddle(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_new_path(cr);
  art::EllipsePath(cr, x, y, rx, ry);
  SetRgb(cr, 0x4d5c6b, 0.55);
  cairo_fill(cr);
  // The grey sky mirrored in it, and rings where drops fall.
  cairo_new_path(cr);
  art::EllipsePath(cr, x - rx * 0.2, y - ry * 0.25, rx * 0.5, ry * 0.3);
  SetRgb(cr, 0xc9d3dc, 0.45);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xe8eef3, 0.6);
  // The rings get 0.21 and 0.42 of the puddle's radii. Shifted right by 0.25 rx, the larger
  // reaches 0.67 rx and stays on the water.
  for (double k : {0.35, 0.7}) {
    cairo_new_path(cr);
    art::EllipsePath(cr, x + rx * 0.25, y, rx * k * 0.6, ry * k * 0.6);
    cairo_stroke(cr);
  }
}

// A drift of snow along y with a soft, wavy top.
void SnowBank(cairo_t* cr, double x0, double x1, double y, double depth, uint32_t seed) {
  // A bank has its own seed, so its shape doesn't depend on how many draws the caller has made.
  Scatter rnd{seed};
  cairo_move_to(cr, x0, y + depth);
  for (double x = x0; x <= x1; x += 12) {
    // The top lies 0.3 to 1 depth above y, the base one depth below: with depth 6, 1.8 to 6 above
    // and 6 below.
    cairo_line_to(cr, x, y - depth * (0.3 + 0.7 * rnd.Next()));
  }
  cairo_line_to(cr, x1, y + depth);
  cairo_close_path(cr);
  SetRgb(cr, 0xfbfdff);
  // Keeps the path, which the outline below strokes.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xb9c7d6);
  cairo_stroke(cr);
}

}  // namespace

const std::vector<int>& HospitalWeathers(int hospital) {
  // As levels.xml has them: rain and snow where the days tell of it; no
  // snow by the desert, the monsoon or the beaches.
  static const std::vector<int> kWeathers[7] = {
      {FloorWeather::kRain, FloorWeather::kSnow},
      {FloorWeather::kRain},
      {FloorWeather::kRain, FloorWeather::kSnow},
      {FloorWeather::kRain},
      {FloorWeather::kRain, FloorWeather::kSnow},
      {FloorWeather::kRain},
      {FloorWeather::kRain},
  };
  // The result is a reference, so an index out of range needs a lasting empty list too.
  static const std::vector<int> kNone;
  return hospital >= 0 && hospital < 7 ? kWeathers[hospital] : kNone;
}

// The name counts hospitals from 1: hospital 2, floor 1 in rain gives "hospital3_piso1_1.dds".
std::string WeatherFloorPictureName(int hospital, int floor, int weather) {
  char name[64];
  std::snprintf(name, sizeof name, "hospital%d_piso%d_%d.dds", hospital + 1, floor, weather);
  return name;
}

void WeatherSky(cairo_t* cr, int weather, int width, int height) {
  (void)width;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  if (weather == FloorWeather::kRain) {
    AddColourStop(sky, 0, 0x5b6875);
    AddColourStop(sky, 0.7, 0x8d99a5);
    AddColourStop(sky, 1, 0xa9b3bc);
  } else if (weather == FloorWeather::kSnow) {
    AddColourStop(sky, 0, 0x9fb0c2);
    AddColourStop(sky, 0.7, 0xd9e1ea);
    AddColourStop(sky, 1, 0xeef2f6);
  } else {
    AddColourStop(sky, 0, 0x5fa8e0);
    AddColourStop(sky, 0.7, 0xbfe3f7);
    AddColourStop(sky, 1, 0xe4f3fb);
  }
  cairo_set_source(cr, sky);
  // The context holds its own reference to the pattern, so ours can go before the paint.
  cairo_pattern_destroy(sky);
  cairo_paint(cr);
}

// Sets all three outputs for any id; one that is neither rain nor snow counts as clear.
void WeatherClouds(int weather, uint32_t& rgb, double& alpha, int& count) {
  if (weather == FloorWeather::kRain) {
    rgb = 0x6b7682, alpha = 0.9, count = 16;
  } else if (weather == FloorWeather::kSnow) {
    rgb = 0xc3ccd6, alpha = 0.9, count = 14;
  } else {
    rgb = 0xffffff, alpha = 0.85, count = 9;
  }
}

void WeatherGround(cairo_t* cr, int weather, double horizon, double pavement, double buildingLeft,
                   int hospital) {
  // The floor is not part of the seed, so a hospital's floors share one scatter per weather. Clear
  // weather draws nothing here.
  Scatter rnd{uint32_t(hospital * 977 + weather * 31 + 5)};
  if (weather == FloorWeather::kRain) {
    // Everything outside is wet and darker, puddles on the drive and the
    // pavement.
    Wash(cr, 0, horizon - 200, kFloorPictureW, 200, 0x3f4b57, 0.25);
    Wash(cr, 0, horizon, buildingLeft, pavement - horizon, 0x2f3a44, 0.3);
    Wash(cr, 0, pavement, kFloorPictureW, 90, 0x2f3a44, 0.22);
    for (int i = 0; i < 4; ++i) {
      // Centres keep 40 from the horizon and the pavement, which needs more than 80 between the
      // two.
      Puddle(cr, 15 + rnd.Next() * (buildingLeft - 40),
             horizon + 40 + rnd.Next() * (pavement - horizon - 80), 14 + 8 * rnd.Next(),
             5 + 2 * rnd.Next());
    }
    for (int i = 0; i < 9; ++i) {
      Puddle(cr, 20 + rnd.Next() * (kFloorPictureW - 40), pavement + 20 + rnd.Next() * 55,
             18 + 16 * rnd.Next(), 5 + 3 * rnd.Next());
    }
  } else if (weather == FloorWeather::kSnow) {
    // The country behind white, the grass under snow, the drive slushy with
    // tyre tracks through it, the pavement white.
    Wash(cr, 0, horizon - 260, kFloorPictureW, 260, 0xffffff, 0.62);
    Wash(cr, buildingLeft - 12, horizon, kFloorPictureW, pavement - horizon, 0xf4f8fc, 0.9);
    // Ends exactly where the grass coat starts; overlapping translucent coats would show as a
    // brighter strip.
    Wash(cr, 0, horizon, buildingLeft - 12, pavement - horizon, 0xeef3f8, 0.6);
    for (double x : {34.0, 58.0}) {
      cairo_move_to(cr, x, horizon + 10);
      cairo_line_to(cr, x + 6, pavement - 10);
      cairo_set_line_width(cr, 5);
      SetRgb(cr, 0x5d666f, 0.55);
      cairo_stroke(cr);
    }
    Wash(cr, 0, pavement, kFloorPictureW, 90, 0xf7fafd, 0.72);
    // Footprints across the pavement.
    for (int i = 0; i < 14; ++i) {
      // Steps are 56 apart with up to 10 of jitter, alternating between two rows 12 apart like
      // left and right feet.
      const double fx = 30 + i * 56 + 10 * rnd.Next(), fy = pavement + 38 + (i % 2) * 12;
      cairo_new_path(cr);
      art::EllipsePath(cr, fx, fy, 5, 2.6);
      SetRgb(cr, 0xaab7c4, 0.7);
      cairo_fill(cr);
    }
    // The opaque banks come last to cover the straight edges of the coats at the horizon and the
    // pavement.
    SnowBank(cr, 0, buildingLeft - 22, horizon + 6, 6, uint32_t(hospital + 11));
    SnowBank(cr, 0, kFloorPictureW, pavement + 4, 7, uint32_t(hospital + 23));
    SnowBank(cr, 0, kFloorPictureW, pavement + 80, 9, uint32_t(hospital + 37));
  }
}

void WeatherFalling(cairo_t* cr, int weather, int width, int height, int seed) {
  Scatter rnd{uint32_t(seed * 7 + 3)};
  if (weather == FloorWeather::kRain) {
    // Slanting streaks, a few heavier near ones among many fine far ones.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 900; ++i) {
      const double x = rnd.Next() * (width + 120) - 60, y = rnd.Next() * height;
      // One share sets length, width and opacity together, so long streaks are also thick and
      // bright: 0.5 gives 17, 1.4 and 0.525.
      const double near = rnd.Next();
      const double length = 10 + 14 * near;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + length * 0.35, y + length);
      cairo_set_line_width(cr, 0.8 + 1.2 * near);
      SetRgb(cr, 0xe6eef6, 0.35 + 0.35 * near);
      // Stroked one by one, since a stroke has a single width and colour for its whole path.
      cairo_stroke(cr);
    }
  } else if (weather == FloorWeather::kSnow) {
    for (int i = 0; i < 700; ++i) {
      const double x = rnd.Next() * width, y = rnd.Next() * height;
      // Multiplying two shares favours small flakes: 0.5 and 0.5 give 1.65, while the limit is
      // 3.6.
      const double r = 1.0 + 2.6 * rnd.Next() * rnd.Next();
      cairo_new_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetRgb(cr, 0xffffff, 0.75 + 0.25 * rnd.Next());
      cairo_fill(cr);
    }
  }
}

namespace {

// The draw function's signature has no room for a floor or weather, so both are template arguments
// and every pair gets its own function.
template <int Index, int Weather>
void DrawWeatherFloor(cairo_t* cr, int, int) {
  if (const FloorPlan* plan = CampaignFloorAt(Index)) DrawFloorPicture(cr, *plan, Weather);
}

// Folds over the comma operator, running the lambda once per index in rising order; a return
// inside skips just that index.
template <int Weather, int... I>
void AddWeather(std::vector<Picture>& all, std::integer_sequence<int, I...>) {
  (
      [&] {
        const FloorPlan* plan = CampaignFloorAt(I);
        if (!plan) return;
        const std::vector<int>& weathers = HospitalWeathers(plan->hospital);
        bool used = false;
        for (int w : weathers) used = used || w == Weather;
        if (!used) return;
        all.push_back({"Media/Textures/Hospitals/" +
                           WeatherFloorPictureName(plan->hospital, plan->floor, Weather),
                       kFloorPictureW, kFloorPictureH, DdsFormat::A8R8G8B8,
                       DrawWeatherFloor<I, Weather>});
      }(),
      ...);
}

// An upper bound, 28 indices; those without a plan are skipped. It must cover every campaign
// floor, as higher indices are never tried.
constexpr int kMaxCampaignFloors = 7 * 4;

}  // namespace

std::vector<Picture> WeatherFloorPictures() {
  std::vector<Picture> all;
  AddWeather<FloorWeather::kRain>(all, std::make_integer_sequence<int, kMaxCampaignFloors>());
  AddWeather<FloorWeather::kSnow>(all, std::make_integer_sequence<int, kMaxCampaignFloors>());
  return all;
}
