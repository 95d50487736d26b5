// A renderable that holds others at places of their own (a panel with its
// controls): moving it moves what it holds by the same displacement.
#pragma once

#include "scene/kaRenderable.h"

class kaRenderableGroup : public kaRenderable {
 public:
  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override {
    const float dx = pos[0] - GetX();
    const float dy = pos[1] - GetY();
    kaRenderable::SetPosition(pos);
    MoveContents(dx, dy);
  }
  void SetX(float x) override {
    const float dx = x - GetX();
    kaRenderable::SetX(x);
    MoveContents(dx, 0.0f);
  }
  void SetY(float y) override {
    const float dy = y - GetY();
    kaRenderable::SetY(y);
    MoveContents(0.0f, dy);
  }

 protected:
  // Moves what the group holds by (dx, dy).
  virtual void MoveContents(float dx, float dy) = 0;
};
