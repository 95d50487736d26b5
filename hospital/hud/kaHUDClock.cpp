/*
 * Draws the day clock from one two-frame picture used twice, for the face and for the hand.
 * UpdateAngle must run after elapsed or total changes, since Render only uses the stored angle.
 */
#include "hud/kaHUDClock.h"

#include <cmath>

#include "assets/kaTextureManager.h"
#include "kaEngine.h"

kaHUDClock::kaHUDClock() {
  picture = std::make_unique<kaObjectAnimation>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\Interfaces\\interface_relogio.dds"), 0.0f,
      0.0f, 0.0f, 2, 2, 1);
  const float w = picture->GetDisplayWidth() * picture->GetScaleX();
  const float h = picture->GetDisplayHeight() * picture->GetScaleY();
  picture->SetPosition(GetScreenWidth() - w / 2.0f, h / 2.0f);
}

hgeRect kaHUDClock::GetRect() const {
  const float w = picture->GetDisplayWidth() * picture->GetScaleX();
  const float h = picture->GetDisplayHeight() * picture->GetScaleY();
  // The pivot is a share of the size: 0.5 puts the left edge half a width from the position.
  const float left = picture->GetX() - picture->GetPivotX() * w;
  const float top = picture->GetY() - picture->GetPivotY() * h;
  return hgeRect(left, top, left + w, top + h);
}

void kaHUDClock::UpdateAngle() {
  // An elapsed time of 30 out of 120 gives about 1.57, a quarter turn.
  const float turn = total > 0.0f ? elapsed / total * 6.2831855f : 0.0f;
  angle = std::isfinite(turn) ? turn : 0.0f;
}

void kaHUDClock::Render() {
  picture->SetFrame(kFaceFrame);
  // Face and hand share the rotation, so it is cleared before the face.
  picture->SetRotation(0.0f);
  picture->Render();
  picture->SetFrame(kHandFrame);
  picture->SetRotation(angle);
  picture->Render();
  picture->SetRotation(0.0f);
}
