/*
 * Checks 2D vector arithmetic exactly, and gives results that depend on an approximate inverse
 * square root or on trigonometry a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "hgeVector.h"

TEST(hgeVector, ApproximateInverseSquareRootStaysWithinAFifthOfAPercent) {
  for (float q : {1e-6f, 0.01f, 0.5f, 1.0f, 2.0f, 25.0f, 1234.5f, 1e6f, 3e9f}) {
    const float exact = 1.0f / std::sqrt(q);
    // Dividing by the exact root makes the error relative, so one bound serves inputs from 1e-6 to
    // 3e9.
    EXPECT_NEAR(hgeInvSqrt(q) / exact, 1.0f, 0.002f) << q;
  }
  // One Newton step from the magic start: a known value, so a wrong constant
  // or a wrong step shows.
  EXPECT_NEAR(hgeInvSqrt(1.0f), 0.99837f, 1e-4f);
}

TEST(hgeVector, NormalizeKeepsDirectionAndLeavesZeroAtZero) {
  hgeVector v(3.0f, -4.0f);
  v.Normalize();
  EXPECT_NEAR(v.x, 0.6f, 0.002f);
  EXPECT_NEAR(v.y, -0.8f, 0.002f);
  // Both components are scaled by the same factor, so its error cancels: 3 / -4 stays -0.75 within
  // a much tighter bound.
  EXPECT_NEAR(v.x / v.y, -0.75f, 1e-6f);

  hgeVector zero;
  zero.Normalize();
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
}

TEST(hgeVector, ArithmeticDotLengthAndRotate) {
  const hgeVector a(1.0f, 2.0f);
  const hgeVector b(3.0f, -1.0f);
  EXPECT_EQ(a + b, hgeVector(4.0f, 1.0f));
  EXPECT_EQ(a - b, hgeVector(-2.0f, 3.0f));
  EXPECT_EQ(a * 2.0f, hgeVector(2.0f, 4.0f));
  EXPECT_EQ(-a, hgeVector(-1.0f, -2.0f));
  EXPECT_EQ(a.Dot(b), 1.0f);
  EXPECT_FLOAT_EQ(hgeVector(3.0f, 4.0f).Length(), 5.0f);

  hgeVector r(2.0f, 0.0f);
  r.Rotate(std::numbers::pi_v<float> / 2.0f);
  EXPECT_NEAR(r.x, 0.0f, 1e-6f);
  EXPECT_NEAR(r.y, 2.0f, 1e-6f);
}
