// Plays a sound of the cutscene once, on a new source whose handle goes into
// the player's list, so that the player can release it when it has ended.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneSound : public kaCutsceneTransform {
 public:
  // handles: where the played source's handle is kept (null: released at
  // once, so nothing is left behind).
  kaCutsceneSound(std::wstring path, std::vector<unsigned int>* handles)
      : mPath(std::move(path)), mHandles(handles) {}

  void Start(float duration) override;
  void Apply() override;

  const std::wstring& GetPath() const { return mPath; }

 private:
  std::wstring mPath;
  std::vector<unsigned int>* mHandles;
};
