// Cutting quads to a rectangle: the corners left and what they carry.
#include <gtest/gtest.h>

#include <cmath>

#include "QuadClip.h"

namespace {

// An axis-aligned quad from (x0, y0) to (x1, y1) with u 0..1 across and
// v 0..1 down, red fading to blue across.
int Quad(QuadCorner* c, float x0, float y0, float x1, float y1) {
  const float xs[4] = {x0, x1, x1, x0};
  const float ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    c[i] = QuadCorner{
        xs[i], ys[i], {0, 0, 0, 255}, (xs[i] == x1) ? 1.0f : 0.0f, (ys[i] == y1) ? 1.0f : 0.0f};
    c[i].c[0] = xs[i] == x1 ? 0.0f : 255.0f;
    c[i].c[2] = xs[i] == x1 ? 255.0f : 0.0f;
  }
  return 4;
}

TEST(QuadClip, CornersLeftInsideTheRectangle) {
  struct Case {
    const char* what;
    float x0, y0, x1, y1;
    int corners;
  } cases[] = {
      {"inside, untouched", 10, 20, 30, 40, 4},
      {"220 screens wide", -88000, -66000, 88800, 66600, 4},
      {"over the left edge", -50, 100, 50, 200, 4},
      {"wholly outside", 900, 0, 1000, 100, 0},
      {"touching the edge from outside", -100, 0, 0, 100, 4},  // a line: SDL draws nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuadCorner corners[kMaxQuadCorners];
    const int count =
        ClipToRectangle(corners, Quad(corners, c.x0, c.y0, c.x1, c.y1), 0, 0, 800, 600);
    EXPECT_EQ(count, c.corners);
    for (int i = 0; i < count; ++i) {
      const QuadCorner& k = corners[i];
      EXPECT_TRUE(k.x >= 0 && k.x <= 800 && k.y >= 0 && k.y <= 600) << k.x << "," << k.y;
      // Texture coordinates and colour keep following the position.
      EXPECT_NEAR(k.u, (k.x - c.x0) / (c.x1 - c.x0), 1e-4);
      EXPECT_NEAR(k.v, (k.y - c.y0) / (c.y1 - c.y0), 1e-4);
      EXPECT_NEAR(k.c[0] + k.c[2], 255.0f, 0.05f);
    }
  }
}

TEST(QuadClip, ATurnedQuadCutAtOneCornerGainsCorners) {
  // A diamond whose top point pokes out over y = 0.
  QuadCorner corners[kMaxQuadCorners] = {};
  const float xs[4] = {100, 150, 100, 50};
  const float ys[4] = {-20, 30, 80, 30};
  for (int i = 0; i < 4; ++i) corners[i] = QuadCorner{xs[i], ys[i], {255, 255, 255, 255}, 0, 0};
  EXPECT_EQ(ClipToRectangle(corners, 4, 0, 0, 800, 600), 5);
  EXPECT_EQ(ClipToRectangle(corners, 5, 0, 40, 800, 600), 3) << "the tip below y = 40";
}

}  // namespace
