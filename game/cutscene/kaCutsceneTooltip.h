// Sets the player's subtitle key at once, or clears it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cutscene/kaCutsceneTransform.h"

class kaCutsceneTooltip : public kaCutsceneTransform {
 public:
  // No text clears the subtitle. captionKey: the player's key.
  kaCutsceneTooltip(std::optional<std::wstring> text, std::wstring* captionKey)
      : mText(std::move(text)), mCaptionKey(captionKey) {}

  void Start(float duration) override;
  void Apply() override;

  const std::optional<std::wstring>& GetText() const { return mText; }

 private:
  std::optional<std::wstring> mText;
  std::wstring* mCaptionKey;
};
