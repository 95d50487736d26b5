// An extra picture that a point draws beside its own sprite (a desk variant,
// a counter part, a bed's information picture): an owned animation and its
// offset from the point's position (the picture sits at position - offset).
#pragma once

#include <memory>

#include "scene/kaObjectAnimation.h"

class kaLinkedPicture {
 public:
  kaLinkedPicture() = default;
  // A deep copy: the clone gets its own animation.
  kaLinkedPicture(const kaLinkedPicture& other);
  kaLinkedPicture& operator=(const kaLinkedPicture& other);
  kaLinkedPicture(kaLinkedPicture&&) = default;
  kaLinkedPicture& operator=(kaLinkedPicture&&) = default;

  // Takes the picture (may be null) and its offset; the old one is deleted.
  void Set(std::unique_ptr<kaObjectAnimation> picture, float x, float y);

  kaObjectAnimation* GetPicture() const { return mPicture.get(); }
  float GetOffsetX() const { return mOffsetX; }
  float GetOffsetY() const { return mOffsetY; }

 private:
  std::unique_ptr<kaObjectAnimation> mPicture;
  float mOffsetX = 0.0f;
  float mOffsetY = 0.0f;
};
