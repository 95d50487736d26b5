// A fixed stack of 32 layers, drawn from the back (31) to the front (0).
// While drawing, each layer takes the manager's alpha in place of its own.
#pragma once

#include <array>

#include "scene/kaLayer.h"

class kaLayerManager : public kaRenderable {
 public:
  static constexpr int kLayerCount = 32;

  kaLayerManager() = default;
  kaLayerManager(const kaLayerManager&) = delete;
  kaLayerManager& operator=(const kaLayerManager&) = delete;
  // Destroys the layers and with them every object still in them.
  ~kaLayerManager() override = default;

  // Every visible layer drawn at the offset.
  void RenderAt(float offsetX, float offsetY) override;
  // At (0, 0) each layer draws at its own position; anywhere else every layer
  // draws at the manager's position.
  void Render() override;

  // Layer 0 is the front; null outside 0..31.
  kaLayer* GetLayer(int index);
  // The layer this manager itself sits in.
  using kaRenderable::GetLayer;

 private:
  template <typename Draw>
  void DrawLayers(Draw draw);

  std::array<kaLayer, kLayerCount> mLayers;
};
