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
  // Listed here already (put in again by hand): no fast path until a move
  // leaves it standing once.
  const bool twice = child->mListedIn == this;
  child->mListedAt = mChildren.insert(at, child);
  child->mListedIn = twice ? nullptr : this;
}

void kaLayer::Remove(kaRenderable* child) {
  if (child->mListedIn == this) child->mListedIn = nullptr;
  mChildren.remove(child);
}

void kaLayer::Reposition(kaRenderable* child) {
  if (child->mListedIn == this) {
    // The place InsertSorted gives is before the first other child that does
    // not draw before this one: unchanged while the one before draws before
    // it and the one after does not.
    const float keyY = child->GetSortKeyY();
    const float keyX = child->GetSortKeyX();
    const auto at = child->mListedAt;
    const auto next = std::next(at);
    const bool afterPrevious = at == mChildren.begin() || DrawsBefore(*std::prev(at), keyY, keyX);
    const bool beforeNext = next == mChildren.end() || !DrawsBefore(*next, keyY, keyX);
    if (afterPrevious && beforeNext) return;
  }
  Remove(child);
  InsertSorted(child);
}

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
