// Key frames of one property of a cutscene image, and the merge that turns
// an image's separate x and y key frames (or horizontal and vertical scale
// key frames) into straight segments of both at once.
#pragma once

#include <vector>

struct kaCutsceneKeyFrame {
  float time;   // seconds from the start of the cutscene, >= 0
  float value;  // already in screen units (a position or a scale)
};

// One action of the merge: reach (x, y) over [start, start + duration].
struct kaCutsceneSegment {
  float start;
  float duration;  // >= 0
  float x;
  float y;
};

// From the present pair (cx, cy), one segment per distinct key time of
// either list: it ends on the exact value of the axis keyed at its end and
// on the other axis's value interpolated at that time on the straight line
// toward its next key frame (or keeps that axis's value when it has none
// left). Each list is put in time order first, keeping the order of equal
// times, so no span between key frames is empty or negative when divided.
std::vector<kaCutsceneSegment> MergeCutsceneKeyFrames(float cx, float cy,
                                                      std::vector<kaCutsceneKeyFrame> xs,
                                                      std::vector<kaCutsceneKeyFrame> ys);
