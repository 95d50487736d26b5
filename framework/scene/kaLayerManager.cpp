/*
 * Draws the layers through one shared loop, which lends each the manager's alpha and then restores
 * its own.
 */
#include "scene/kaLayerManager.h"

#include <cmath>

template <typename Draw>
void kaLayerManager::DrawLayers(Draw draw) {
  const float alpha = GetAlpha();
  for (int i = kLayerCount - 1; i >= 0; --i) {
    kaLayer& layer = mLayers[i];
    if (!layer.IsVisible()) continue;
    const float own = layer.GetAlpha();
    // The layer multiplies this into its children: manager 0.5 and child 0.8 draw at 0.4, whatever
    // the layer's own alpha.
    layer.SetAlpha(alpha);
    draw(layer);
    layer.SetAlpha(own);
  }
}

void kaLayerManager::RenderAt(float offsetX, float offsetY) {
  DrawLayers([offsetX, offsetY](kaLayer& layer) { layer.RenderAt(offsetX, offsetY); });
}

void kaLayerManager::Render() {
  // RenderAt would replace the layers' own positions with the offset, even a zero one.
  if (std::fabs(GetX()) <= 1e-6f && std::fabs(GetY()) <= 1e-6f) {
    DrawLayers([](kaLayer& layer) { layer.Render(); });
  } else {
    RenderAt(GetX(), GetY());
  }
}

kaLayer* kaLayerManager::GetLayer(int index) {
  if (index < 0 || index >= kLayerCount) return nullptr;
  return &mLayers[index];
}
