// An axis-aligned rectangle (x1, y1)-(x2, y2).
#pragma once

class hgeRect {
 public:
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  hgeRect() = default;
  hgeRect(float left, float top, float right, float bottom)
      : x1(left), y1(top), x2(right), y2(bottom) {}

  void Set(float left, float top, float right, float bottom) {
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
  }
  // Inside: x1 <= x < x2 and y1 <= y < y2.
  bool TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  bool Intersect(const hgeRect& other) const {
    return x1 < other.x2 && other.x1 < x2 && y1 < other.y2 && other.y1 < y2;
  }
};
