// The plane of the map screen, seen from above: one sheet of 23 headings
// (frame 0 nose down the screen, then turning through right, up and left),
// shown one frame at a time by heading and never played.
#pragma once

#include "scene/kaObjectAnimation.h"

class kaPlane : public kaObjectAnimation {
 public:
  static constexpr int kHeadingCount = 23;

  // The sheet "Media\Textures\Map\montage_aviao.dds", 6 x 4 cells, centred
  // on (x, y), frame 0.
  kaPlane(float x, float y);
  ~kaPlane() override;
};
