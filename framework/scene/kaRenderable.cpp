/*
 * Keeps layer order in step with position. The setters store the coordinate first, because the
 * layer sorts by it, and then ask for a new place.
 */
#include "scene/kaRenderable.h"

#include "scene/kaLayer.h"

kaRenderable::kaRenderable(const kaRenderable& other)
    : kaMovable(other), mVisible(other.mVisible), mLayer(nullptr), mAlpha(other.mAlpha) {}

kaRenderable::~kaRenderable() {
  if (mLayer) mLayer->Remove(this);
}

void kaRenderable::SetPosition(const float pos[2]) {
  kaMovable::SetPosition(pos);
  Resort();
}

void kaRenderable::SetX(float x) {
  kaMovable::SetX(x);
  Resort();
}

void kaRenderable::SetY(float y) {
  kaMovable::SetY(y);
  Resort();
}

void kaRenderable::SetLayer(kaLayer* layer) {
  // Must precede the assignment, while mLayer still names the old list.
  if (mLayer) mLayer->Remove(this);
  mLayer = layer;
  if (mLayer) mLayer->InsertSorted(this);
}

void kaRenderable::Resort() {
  if (!mLayer) return;
  mLayer->Reposition(this);
}
