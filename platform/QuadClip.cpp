/*
 * Cuts the polygon against the left, right, top and bottom sides in turn, each pass dropping the
 * corners outside one side and adding a new corner where an edge crosses it. The passes alternate
 * between the caller's array and a scratch one, so their even number leaves the result in the
 * caller's array. A polygon wholly outside comes out with count 0, which later passes accept.
 */
#include "QuadClip.h"

namespace {

QuadCorner Between(const QuadCorner& a, const QuadCorner& b, float t) {
  QuadCorner out;
  out.x = a.x + (b.x - a.x) * t;
  out.y = a.y + (b.y - a.y) * t;
  for (int i = 0; i < 4; ++i) out.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
  out.u = a.u + (b.u - a.u) * t;
  out.v = a.v + (b.v - a.v) * t;
  return out;
}

// Keeps the part of a convex polygon on the inner side of one edge:
// axis 0 is x, 1 is y; keepAbove keeps coordinates >= limit, else <= limit.
int ClipEdge(const QuadCorner* in, int count, QuadCorner* out, int axis, float limit,
             bool keepAbove) {
  auto inside = [&](const QuadCorner& p) {
    float value = axis == 0 ? p.x : p.y;
    return keepAbove ? value >= limit : value <= limit;
  };
  int made = 0;
  for (int i = 0; i < count; ++i) {
    const QuadCorner& a = in[i];
    const QuadCorner& b = in[(i + 1) % count];
    bool aIn = inside(a);
    bool bIn = inside(b);
    if (aIn) out[made++] = a;
    if (aIn != bIn && made < kMaxQuadCorners) {
      float av = axis == 0 ? a.x : a.y;
      float bv = axis == 0 ? b.x : b.y;
      // Exactly one end is inside, so av and bv differ and the division is defined: from x = -10
      // to x = 30 with limit 0, t is 0.25. The coordinate is then set to the limit itself, so
      // rounding cannot leave it slightly off.
      QuadCorner cut = Between(a, b, (limit - av) / (bv - av));
      (axis == 0 ? cut.x : cut.y) = limit;
      out[made++] = cut;
    }
    if (made >= kMaxQuadCorners) break;
  }
  return made;
}

}  // namespace

int ClipToRectangle(QuadCorner* corners, int count, float left, float top, float right,
                    float bottom) {
  QuadCorner scratch[kMaxQuadCorners];
  count = ClipEdge(corners, count, scratch, 0, left, true);
  count = ClipEdge(scratch, count, corners, 0, right, false);
  count = ClipEdge(corners, count, scratch, 1, top, true);
  count = ClipEdge(scratch, count, corners, 1, bottom, false);
  return count;
}
