// A drawing list: owns renderables and draws them back to front, ordered by
// (GetSortKeyY, GetSortKeyX), so that objects lower on the screen cover those
// above them. Children are drawn with their alpha times the layer's alpha.
//
// The order is kept only by insertion: a child whose keys change without a
// position setter keeps its place until it moves again. Children must not be
// moved, added or removed while the layer is drawing them.
#pragma once

#include <list>

#include "scene/kaRenderable.h"

class kaLayer : public kaRenderable {
 public:
  kaLayer() = default;
  kaLayer(const kaLayer&) = delete;
  kaLayer& operator=(const kaLayer&) = delete;
  // Deletes every child still in the list, front first, then leaves its own
  // layer.
  ~kaLayer() override;

  // Puts the pointer before the first child whose keys are not smaller than
  // its own. Does not touch the child's layer link: SetLayer and the position
  // setters do that.
  void InsertSorted(kaRenderable* child);
  // Takes every occurrence of the pointer out of the list (no delete).
  void Remove(kaRenderable* child);
  // Remove then InsertSorted; a child whose neighbours still frame its keys
  // stays where it is without a walk of the list.
  void Reposition(kaRenderable* child);

  // Draws each visible child at the offset, its alpha multiplied by the
  // layer's for the draw only.
  void RenderAt(float offsetX, float offsetY) override;
  // Draws at the layer's own position.
  void Render() override;

  const std::list<kaRenderable*>& GetChildren() const { return mChildren; }

 private:
  std::list<kaRenderable*> mChildren;
};
