// The head-up display's drawing and buttons as the stage controller calls
// them, narrow until the display is drawn: nothing is shown and no point
// lies over a button.
#include "hud/kaHUD.h"

void kaHUD::Render() {}

bool kaHUD::IsMouseOverControl(float /*x*/, float /*y*/) const { return false; }

void kaHUD::SetMenuButtonCaption(int caption) {
  mMenuButtonCaption = caption;
  mode = caption;
}
