// A movable that can be drawn, with alpha, visibility, two draw-order keys
// (Y, then X), a hit test and the layer it sits in. A renderable in a layer
// stands exactly once in that layer's list, at the place its keys give; the
// position setters keep it there, and destruction takes it out.
#pragma once

#include <list>

#include "scene/kaMovable.h"

class kaLayer;

class kaRenderable : public kaMovable {
 public:
  kaRenderable() = default;
  // A copy starts in no layer.
  kaRenderable(const kaRenderable& other);
  kaRenderable& operator=(const kaRenderable&) = delete;
  ~kaRenderable() override;

  // Store the coordinate(s), then re-insert into the layer at the sorted place.
  using kaMovable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;

  virtual void RenderAt(float offsetX, float offsetY) = 0;
  virtual void Render() { RenderAt(0.0f, 0.0f); }
  virtual void SetAlpha(float alpha) { mAlpha = alpha; }
  virtual float GetAlpha() const { return mAlpha; }
  virtual void SetVisible(bool visible) { mVisible = visible; }
  virtual bool IsVisible() const { return mVisible; }
  virtual float GetSortKeyX() const { return GetX(); }
  virtual float GetSortKeyY() const { return GetY(); }
  virtual bool HitTest(float /*x*/, float /*y*/) { return false; }

  // Leaves the current layer's list (if any) and, when layer is not null,
  // joins its list at the sorted place.
  void SetLayer(kaLayer* layer);
  kaLayer* GetLayer() const { return mLayer; }

 protected:
  // Takes this object out of its layer's list and puts it back in order.
  void Resort();

  bool mVisible = true;
  kaLayer* mLayer = nullptr;
  float mAlpha = 1.0f;

 private:
  friend class kaLayer;
  // Where InsertSorted last put this object, in the list of mListedIn; null
  // once taken out. Lets a move that keeps the order cost no walk.
  kaLayer* mListedIn = nullptr;
  std::list<kaRenderable*>::iterator mListedAt;
};
