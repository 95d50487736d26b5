#include "scene/kaLayer.h"

#include <algorithm>

namespace {

// Draw order: smaller Y key first, then smaller X key.
bool DrawsBefore(const kaRenderable* a, float keyY, float keyX) {
  const float ay = a->GetSortKeyY();
  return ay < keyY || (ay == keyY && a->GetSortKeyX() < keyX);
}

}  // namespace

kaLayer::~kaLayer() {
  // Each child is out of the list before it is deleted, so its own attempt to
  // leave the layer finds nothing, and a child that deletes another child on
  // its way out leaves the walk intact.
  while (!mChildren.empty()) {
    kaRenderable* child = mChildren.front();
    mChildren.pop_front();
    if (child->mLayer == this) child->mLayer = nullptr;
    delete child;
  }
}

void kaLayer::InsertSorted(kaRenderable* child) {
  const float keyY = child->GetSortKeyY();
  const float keyX = child->GetSortKeyX();
  auto at = std::lower_bound(mChildren.begin(), mChildren.end(), child,
                             [keyY, keyX](const kaRenderable* a, const kaRenderable*) {
                               return DrawsBefore(a, keyY, keyX);
                             });
  mChildren.insert(at, child);
}

void kaLayer::Remove(kaRenderable* child) { mChildren.remove(child); }

void kaLayer::RenderAt(float offsetX, float offsetY) {
  const float layerAlpha = GetAlpha();
  for (kaRenderable* child : mChildren) {
    if (!child->IsVisible()) continue;
    const float alpha = child->GetAlpha();
    child->SetAlpha(layerAlpha * alpha);
    child->RenderAt(offsetX, offsetY);
    child->SetAlpha(alpha);
  }
}

void kaLayer::Render() { RenderAt(GetX(), GetY()); }
