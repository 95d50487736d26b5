// The head-up display's drawing and buttons as the stage controller calls
// them, narrow until the display is drawn: nothing is shown (the screen's
// own coordinates are set, as the display leaves them) and no point lies
// over a button.
#include "hud/kaHUD.h"
#include "scene/kaCamera.h"

// The display draws in screen coordinates; what is drawn after it (the day
// caption, the in-game screens) finds them set.
void kaHUD::Render() { GetGlobalCamera()->Apply(); }

bool kaHUD::IsMouseOverControl(float /*x*/, float /*y*/) const { return false; }

void kaHUD::SetMenuButtonCaption(int caption) {
  mMenuButtonCaption = caption;
  mode = caption;
}
