// Cutting a convex polygon (a quad after the view transform) to a rectangle,
// with colours and texture coordinates interpolated along the cut edges.
// Every quad is cut to the screen before it reaches SDL: its software
// renderer spends time on the whole area of a triangle, so a quad far larger
// than the screen costs as much as hundreds of screens.
#pragma once

// A corner of a quad, or of the polygon left after cutting it.
struct QuadCorner {
  float x, y;
  float c[4];  // r, g, b, a as 0..255
  float u, v;
};

// A quad cut by four edges has at most eight corners.
constexpr int kMaxQuadCorners = 8;

// Keeps the part of the convex polygon corners[0..count) that lies inside
// left <= x <= right, top <= y <= bottom, in place; the corners left (fewer
// than 3: nothing to draw). corners must hold kMaxQuadCorners entries.
int ClipToRectangle(QuadCorner* corners, int count, float left, float top, float right,
                    float bottom);
