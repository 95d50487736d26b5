// A 2-D float vector for the effects and the scene code. Normalize uses the
// fast approximate inverse square root (one Newton step), so a normalised
// vector is within about 0.2% of unit length, and a zero vector stays zero.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// Approximate 1 / sqrt(q) for q >= 0; q = 0 gives a large finite factor.
inline float hgeInvSqrt(float q) {
  const uint32_t bits = 0x5F3759DFu - (std::bit_cast<uint32_t>(q) >> 1);
  const float y = std::bit_cast<float>(bits);
  return y * (1.5f - 0.4999f * q * y * y);
}

struct hgeVector {
  float x = 0.0f;
  float y = 0.0f;

  constexpr hgeVector() = default;
  constexpr hgeVector(float vx, float vy) : x(vx), y(vy) {}

  constexpr hgeVector operator-() const { return {-x, -y}; }
  constexpr hgeVector operator+(const hgeVector& v) const { return {x + v.x, y + v.y}; }
  constexpr hgeVector operator-(const hgeVector& v) const { return {x - v.x, y - v.y}; }
  constexpr hgeVector operator*(float s) const { return {x * s, y * s}; }
  constexpr hgeVector& operator+=(const hgeVector& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  constexpr hgeVector& operator-=(const hgeVector& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  constexpr hgeVector& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
  constexpr bool operator!=(const hgeVector& v) const { return !(*this == v); }

  constexpr float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // Scales to (about) unit length in place.
  hgeVector& Normalize() {
    *this *= hgeInvSqrt(Dot(*this));
    return *this;
  }
  // Turns counter-clockwise in a y-up frame (clockwise on screen) by radians.
  hgeVector& Rotate(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return *this;
  }
};

inline hgeVector operator*(float s, const hgeVector& v) { return v * s; }
