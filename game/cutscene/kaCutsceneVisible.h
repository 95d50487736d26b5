// Shows or hides the target image at once.
#pragma once

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneVisible : public kaCutsceneTransform {
 public:
  explicit kaCutsceneVisible(bool visible) : mVisible(visible) {}

  void Start(float duration) override;
  void Apply() override;

  bool GetVisible() const { return mVisible; }

 private:
  bool mVisible;
};
