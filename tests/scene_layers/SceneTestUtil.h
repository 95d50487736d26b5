// Renderables that record how they were drawn, and a headless window whose
// frames can be read back.
#pragma once

#include "HeadlessWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kaEngine.h"
#include "scene/kaRenderable.h"

struct DrawRecord {
  int id;
  float offsetX, offsetY;
  float alpha;
};

// Draws a solid w x h rectangle at its position plus the offset (when the
// window is open) and appends a record to the log. Counts its deletions.
class Probe : public kaRenderable {
 public:
  Probe(int id, float x, float y, std::vector<DrawRecord>* log = nullptr, int* deletions = nullptr)
      : mId(id), mLog(log), mDeletions(deletions) {
    mPos[0] = x;
    mPos[1] = y;
  }
  ~Probe() override {
    if (mDeletions) ++*mDeletions;
  }
  void SetRect(float w, float h, uint32_t rgb) {
    mW = w;
    mH = h;
    mRgb = rgb;
  }
  void RenderAt(float offsetX, float offsetY) override {
    if (mLog) mLog->push_back({mId, offsetX, offsetY, GetAlpha()});
    if (mW <= 0) return;
    const float x0 = GetX() + offsetX, y0 = GetY() + offsetY;
    const uint32_t colour = (uint32_t(GetAlpha() * 255.0f + 0.5f) << 24) | mRgb;
    hgeQuad q{};
    const float xs[4] = {x0, x0 + mW, x0 + mW, x0};
    const float ys[4] = {y0, y0, y0 + mH, y0 + mH};
    for (int i = 0; i < 4; ++i) q.v[i] = hgeVertex{xs[i], ys[i], 0.5f, colour, 0, 0};
    q.blend = BLEND_ALPHA;
    GetEngine()->Gfx_RenderQuad(&q);
  }
  int Id() const { return mId; }

 private:
  int mId;
  std::vector<DrawRecord>* mLog;
  int* mDeletions;
  float mW = 0, mH = 0;
  uint32_t mRgb = 0;
};

inline std::vector<int> DrawnIds(const std::vector<DrawRecord>& log) {
  std::vector<int> ids;
  for (const DrawRecord& r : log) ids.push_back(r.id);
  return ids;
}

