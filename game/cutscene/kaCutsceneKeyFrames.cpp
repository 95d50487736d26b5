#include "cutscene/kaCutsceneKeyFrames.h"

#include <algorithm>

namespace {

void SortByTime(std::vector<kaCutsceneKeyFrame>& keys) {
  std::stable_sort(
      keys.begin(), keys.end(),
      [](const kaCutsceneKeyFrame& a, const kaCutsceneKeyFrame& b) { return a.time < b.time; });
}

// The value at time t on the line from (from, value) to the key frame.
// Doubles keep the result between the two ends, so it cannot overflow.
float Between(float from, float value, const kaCutsceneKeyFrame& key, float t) {
  const double span = double(key.time) - from;
  if (!(span > 0.0)) return key.value;
  const double share = std::clamp((double(t) - from) / span, 0.0, 1.0);
  return float(value + (double(key.value) - value) * share);
}

}  // namespace

std::vector<kaCutsceneSegment> MergeCutsceneKeyFrames(float cx, float cy,
                                                      std::vector<kaCutsceneKeyFrame> xs,
                                                      std::vector<kaCutsceneKeyFrame> ys) {
  SortByTime(xs);
  SortByTime(ys);
  std::vector<kaCutsceneSegment> segments;
  segments.reserve(xs.size() + ys.size());
  float f = 0.0f;  // the end of the previous segment
  size_t ix = 0, iy = 0;
  while (ix < xs.size() || iy < ys.size()) {
    float nx = cx, ny = cy, e = f;
    if (ix == xs.size()) {
      ny = ys[iy].value;
      e = ys[iy++].time;
    } else if (iy == ys.size()) {
      nx = xs[ix].value;
      e = xs[ix++].time;
    } else if (ys[iy].time < xs[ix].time) {
      ny = ys[iy].value;
      e = ys[iy].time;
      nx = Between(f, cx, xs[ix], e);
      ++iy;
    } else if (xs[ix].time < ys[iy].time) {
      nx = xs[ix].value;
      e = xs[ix].time;
      ny = Between(f, cy, ys[iy], e);
      ++ix;
    } else {
      nx = xs[ix].value;
      ny = ys[iy].value;
      e = xs[ix].time;
      ++ix;
      ++iy;
    }
    // Key times before the first segment's start (never in a cutscene's own
    // files, which start at 0) still give no negative span.
    e = std::max(e, f);
    segments.push_back({f, e - f, nx, ny});
    f = e;
    cx = nx;
    cy = ny;
  }
  return segments;
}
