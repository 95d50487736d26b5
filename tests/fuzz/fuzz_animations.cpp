// The animation table over any animation file: every record kept can be
// played (positive grid and rate, every frame of its sequence inside the
// sheet), and an animation made from it, stepped, shows only its frames.
#include <algorithm>
#include <cmath>
#include <memory>

#include "FuzzSupport.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "data/kaXmlHandle.h"
#include "scene/kaObjectAnimation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  {
    kaAnimationTable table;
    ForEachXmlEntry(
        L"AnimationInfo", text.data(), text.size(),
        [&table](const wchar_t* name, const wchar_t* value) { table.OnElement(name, value); });
    int checked = 0;
    for (int id = -2; id < 400 && checked < 40; ++id) {
      const kaAnimationInfo* info = table.GetAnimation(id);
      float dx = 0, dy = 0;
      if (table.GetFrameLinkOffset(id, 0, dx, dy))
        FUZZ_CHECK(std::isfinite(dx) && std::isfinite(dy));
      if (!info) continue;
      ++checked;
      FUZZ_CHECK(info->frameCount > 0 && info->columns > 0 && info->rows > 0 && info->fps > 0);
      FUZZ_CHECK(!info->sequence.empty());
      for (int frame : info->sequence) {
        FUZZ_CHECK(frame >= 0 && frame < info->frameCount &&
                   int64_t(frame) < int64_t(info->columns) * info->rows);
      }
      std::unique_ptr<kaObjectAnimation> animation = table.CreateAnimation(0, 0, id);
      FUZZ_CHECK(animation != nullptr);
      animation->Play();
      for (int step = 0; step < 8; ++step) {
        animation->Update(0.07f * float(step));
        const int shown = animation->GetCurrentFrame();
        FUZZ_CHECK(std::find(info->sequence.begin(), info->sequence.end(), shown) !=
                   info->sequence.end());
      }
    }
  }
  DeleteTextureManager();
  return 0;
}
