/*
 * Layers the icon and then the badge over the base button, both at its position plus the caller's
 * offset.
 */
#include "ui/kaMenuButtonImg.h"

kaMenuButtonImg::kaMenuButtonImg(int frameCount, int id, float x, float y, kaTextureEntry* sheet,
                                 kaObjectAnimation* icons, int enabledIconFrame,
                                 int disabledIconFrame, kaRenderable* badge, int cols, int rows)
    : kaMenuButton(nullptr, id, x, y, sheet, nullptr, frameCount, cols, rows),
      mIcons(icons),
      mBadge(badge),
      mEnabledIconFrame(enabledIconFrame),
      mDisabledIconFrame(disabledIconFrame) {
  SetFrames(0, 3, 1, 2);
}

kaMenuButtonImg::~kaMenuButtonImg() = default;

void kaMenuButtonImg::RenderAt(float offsetX, float offsetY) {
  kaMenuButton::RenderAt(offsetX, offsetY);
  const float x = GetX() + offsetX;
  const float y = GetY() + offsetY;
  if (mIcons) {
    // Chosen at each draw because the sheet is shared: another button may have left its own frame
    // on it.
    if (!mIcons->IsPlaying()) mIcons->SetFrame(bEnabled ? mEnabledIconFrame : mDisabledIconFrame);
    mIcons->RenderAt(x, y);
  }
  if (mBadge) mBadge->RenderAt(x, y);
}
