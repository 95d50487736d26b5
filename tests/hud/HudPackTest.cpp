// The head-up display's pack pictures and sound as the builder makes them:
// the sizes the HUD cuts into frames, and in each frame what a player must
// recognise (the hand pointing up, a lit star gold and a dark one grey, an
// open ring, the fill only in the tube, the arrows' directions, four
// different floor numbers); the alert's blip short and audible.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Pictures.h"
#include "Sounds.h"

namespace {

struct Sheet {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  uint32_t At(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
  int Alpha(int x, int y) const { return int(At(x, y) >> 24); }
  int R(int x, int y) const { return int(At(x, y) >> 16 & 0xFF); }
  int G(int x, int y) const { return int(At(x, y) >> 8 & 0xFF); }
  int B(int x, int y) const { return int(At(x, y) & 0xFF); }
  // Opaque pixels in a rectangle.
  int Solid(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += Alpha(x, y) > 128;
    }
    return n;
  }
};

Sheet Draw(const std::string& name) {
  Sheet sheet;
  for (const Picture& p : RegisteredPictures()) {
    if (p.name != name) continue;
    sheet.width = p.width;
    sheet.height = p.height;
    EXPECT_TRUE(RenderPicture(p, sheet.argb)) << name;
    return sheet;
  }
  ADD_FAILURE() << "no picture " << name;
  sheet.width = sheet.height = 1;
  sheet.argb.assign(1, 0);
  return sheet;
}

TEST(HudPackTest, EverySheetCutsIntoItsFrames) {
  struct Case {
    const char* name;
    int columns, rows;
  };
  const Case cases[] = {{"Interfaces/interface_meeterEN.dds", 3, 1},
                        {"Interfaces/interface_relogio.dds", 2, 1},
                        {"Interfaces/interface_stars.dds", 2, 1},
                        {"Interfaces/floorbuttonup.dds", 2, 1},
                        {"Interfaces/floorbuttondown.dds", 2, 1},
                        {"Interfaces/floorbutton.dds", 2, 1},
                        {"Interfaces/floornumbers.dds", 2, 2},
                        {"Interfaces/Infinite.dds", 1, 1},
                        {"gui/doughnut.dds", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sheet sheet = Draw(std::string("Media/Textures/") + c.name);
    EXPECT_EQ(sheet.width % c.columns, 0);
    EXPECT_EQ(sheet.height % c.rows, 0);
    // Every frame shows something.
    const int w = sheet.width / c.columns, h = sheet.height / c.rows;
    for (int f = 0; f < c.columns * c.rows; ++f) {
      const int x = (f % c.columns) * w, y = (f / c.columns) * h;
      EXPECT_GT(sheet.Solid(x, y, x + w, y + h), w * h / 40) << "frame " << f;
    }
  }
}

TEST(HudPackTest, TheClockHandPointsUpFromTheCentreOfItsFrame) {
  const Sheet clock = Draw("Media/Textures/Interfaces/interface_relogio.dds");
  const int c = clock.height / 2;
  EXPECT_GT(clock.Solid(c - 2, 14, c + 3, c), 5 * (c - 14) / 2);  // above the centre
  EXPECT_EQ(clock.Solid(0, 0, c - 6, clock.height), 0);           // nothing left of it
  EXPECT_EQ(clock.Solid(c - 6, c + 12, c + 6, clock.height), 0);  // nor below
  // The face: a red rim and a pale dial.
  EXPECT_GT(clock.R(clock.height + c, 3), 0xb0);
  EXPECT_LT(clock.G(clock.height + c, 3), 0x80);
  EXPECT_GT(clock.G(clock.height + c - 20, c), 0xf0);
}

TEST(HudPackTest, StarsRingsAndArrowsTellTheirStatesApart) {
  const Sheet stars = Draw("Media/Textures/Interfaces/interface_stars.dds");
  const int s = stars.height;
  EXPECT_LT(std::abs(stars.R(s / 2, s / 2) - stars.B(s / 2, s / 2)), 0x30);  // grey
  EXPECT_GT(stars.R(s + s / 2, s / 2), 0xe0);                                // gold
  EXPECT_LT(stars.B(s + s / 2, s / 2), 0x60);

  const Sheet ring = Draw("Media/Textures/gui/doughnut.dds");
  const int r = ring.height / 2;
  for (int cell = 0; cell < 2; ++cell) {
    EXPECT_EQ(ring.Solid(cell * 2 * r + r - 8, r - 8, cell * 2 * r + r + 8, r + 8), 0);
  }
  // The lit ring glows red, the unlit one is pale.
  EXPECT_GT(ring.R(3 * r, r + r - 9) - ring.G(3 * r, r + r - 9), 0x60);
  EXPECT_LT(ring.R(r, r + r - 9) - ring.G(r, r + r - 9), 0x50);

  // The arrow's head is wider than its shaft, on the side it points to.
  const Sheet up = Draw("Media/Textures/Interfaces/floorbuttonup.dds");
  const Sheet down = Draw("Media/Textures/Interfaces/floorbuttondown.dds");
  const auto white = [](const Sheet& key, int y) {
    int n = 0;
    for (int x = 0; x < key.width / 2; ++x) n += key.R(x, y) > 0xf0 && key.G(x, y) > 0xf0;
    return n;
  };
  const int cy = up.height / 2;
  EXPECT_GT(white(up, cy - 2), white(up, cy + 8) + 4);
  EXPECT_GT(white(down, cy + 2), white(down, cy - 8) + 4);
  EXPECT_GT(white(up, cy + 8), 6);  // the shaft
}

TEST(HudPackTest, TheFillLiesOnlyInTheTubeAndTheFloorNumbersDiffer) {
  const Sheet meter = Draw("Media/Textures/Interfaces/interface_meeterEN.dds");
  const int w = meter.width / 3;
  // The fill frame: pink in the tube, nothing over the boxes.
  EXPECT_GT(meter.R(2 * w + 28, 60), 0xc0);
  EXPECT_LT(meter.G(2 * w + 28, 60), 0x90);
  EXPECT_EQ(meter.Solid(2 * w + 50, 0, 3 * w, meter.height), 0);
  // Reached: the trim turns gold.
  EXPECT_NE(meter.At(3, 50), meter.At(w + 3, 50));

  const Sheet numbers = Draw("Media/Textures/Interfaces/floornumbers.dds");
  const int n = numbers.width / 2;
  std::vector<std::vector<uint32_t>> cells(4);
  for (int f = 0; f < 4; ++f) {
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x)
        cells[size_t(f)].push_back(numbers.At((f % 2) * n + x, (f / 2) * n + y));
    }
  }
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(cells[size_t(a)], cells[size_t(b)]) << a << b;
  }
}

TEST(HudPackTest, TheAlertBlipIsShortAndAudible) {
  for (const Sound& sound : RegisteredSounds()) {
    if (sound.name != "Media/Audio/PatientCoinMeter.ogg") continue;
    EXPECT_LT(sound.frames, sound.rate / 2);
    const auto samples = SynthesiseSound(sound);
    float peak = 0.0f;
    for (float v : samples[0]) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    // It ends in silence, without a click.
    EXPECT_LT(std::fabs(samples[0].back()), 0.01f);
    return;
  }
  ADD_FAILURE() << "no alert sound";
}

}  // namespace
