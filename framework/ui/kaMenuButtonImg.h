// A button without caption that draws a frame of a shared icon sheet over
// its image, and optionally a badge (the elevator's floor buttons, the
// workshop's items). Its state frames are normal 0, disabled 3,
// highlighted 1, pressed 2.
#pragma once

#include "ui/kaMenuButton.h"

class kaMenuButtonImg : public kaMenuButton {
 public:
  // icons and badge are not owned (icons is shared by several buttons and
  // may be null, as may badge). Both are drawn with the button's position
  // as their offset, so an icon sheet placed at (0, 0) sits on the button.
  kaMenuButtonImg(int frameCount, int id, float x, float y, kaTextureEntry* sheet,
                  kaObjectAnimation* icons, int enabledIconFrame, int disabledIconFrame,
                  kaRenderable* badge, int cols, int rows);
  ~kaMenuButtonImg() override;

  // The button, then the icon frame for the enabled state (unless the icon
  // sheet plays an animation of its own), then the badge.
  void RenderAt(float offsetX, float offsetY) override;

  kaObjectAnimation* GetIcons() const { return mIcons; }
  kaRenderable* GetBadge() const { return mBadge; }
  void SetBadge(kaRenderable* badge) { mBadge = badge; }
  int GetEnabledIconFrame() const { return mEnabledIconFrame; }
  int GetDisabledIconFrame() const { return mDisabledIconFrame; }

 private:
  kaObjectAnimation* mIcons = nullptr;
  kaRenderable* mBadge = nullptr;
  int mEnabledIconFrame = 0;
  int mDisabledIconFrame = 0;
};
