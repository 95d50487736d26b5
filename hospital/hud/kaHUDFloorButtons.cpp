/*
 * Shows the current floor's number in a frame between an up and a down arrow at the right edge of
 * the screen. Update takes the floor and state from the game, shows only the arrows that lead
 * somewhere, and returns the GUI's result, which kaHUD::Update uses as its click. The layout is
 * computed once, in the constructor.
 */
#include "hud/kaHUDFloorButtons.h"

#include <algorithm>

#include "assets/kaTextureManager.h"
#include "kaEngine.h"
#include "session/kaGame.h"
#include "ui/kaMenuButton.h"

namespace {

constexpr float kBottomGap = 70.0f;

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

kaMenuButton* MakeArrow(int id, const wchar_t* sheet) {
  auto* button = new kaMenuButton(nullptr, id, 0.0f, 0.0f, Texture(sheet), nullptr, 2, 2, 1);
  button->SetFrames(0, 0, 1, 1);
  return button;
}

void Show(kaMenuButton* button, bool shown) {
  button->bVisible = shown;
  button->bEnabled = shown;
}

}  // namespace

kaHUDFloorButtons::kaHUDFloorButtons() {
  mUp = MakeArrow(kUpId, L"Media\\Textures\\Interfaces\\floorbuttonup.dds");
  mDown = MakeArrow(kDownId, L"Media\\Textures\\Interfaces\\floorbuttondown.dds");
  mFrame = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Interfaces\\floorbutton.dds"), 0.0f, 0.0f, 0.0f, 2, 2, 1);
  mNumber = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Interfaces\\floornumbers.dds"), 0.0f, 0.0f, 0.0f, 4, 2, 2);

  const float frameWidth = mFrame->GetDisplayWidth() * mFrame->GetScaleX();
  const float frameHeight = mFrame->GetDisplayHeight() * mFrame->GetScaleY();
  const float x = GetScreenWidth() - frameWidth / 2.0f;
  // Stacked from the bottom up, with each arrow covering a quarter of the frame's height. On a
  // screen 600 high with arrows of 40 and a frame of 80, the centres are 510 for down, 470 for the
  // frame and 430 for up.
  const float downY = (GetScreenHeight() - kBottomGap) - mDown->GetHeight() / 2.0f;
  const float frameY = downY - mDown->GetHeight() / 2.0f - frameHeight / 4.0f;
  const float upY = frameY - frameHeight / 4.0f - mUp->GetHeight() / 2.0f;
  mDown->SetPosition(x, downY);
  mFrame->SetPosition(x, frameY);
  mUp->SetPosition(x, upY);
  mNumber->SetPosition(x, frameY);
  mUp->UpdateRect();
  mDown->UpdateRect();
  mGui.AddCtrl(mUp);
  mGui.AddCtrl(mDown);
  // Sets visibility and number before the first drawing.
  Update(0.0f);
}

int kaHUDFloorButtons::Update(float dt) {
  const kaGame* game = FindGame();
  const int state = game ? game->GetState() : -1;
  const bool onFloors = state == kaGame::kPlaying || state == kaGame::kWorkshopView;
  const int floor = game ? game->GetCurrentFloor() : 0;
  const int floors = game ? game->GetFloorCount() : 0;
  // With three floors, floor 0 shows only up, floor 1 both and floor 2 only down. This is set
  // before the GUI steps, so a hidden arrow takes no click.
  Show(mUp, onFloors && floor < floors - 1);
  Show(mDown, onFloors && floor > 0);
  // With a single floor neither arrow shows, and the frame and number go too.
  const bool framed = onFloors && (mUp->bVisible || mDown->bVisible);
  mFrame->SetVisible(framed);
  mNumber->SetVisible(framed);
  // A sheet of four floors: a fifth would show a cell outside it.
  mNumber->SetFrame(std::clamp(floor, 0, mNumber->GetFrameCount() - 1));
  return mGui.Update(dt);
}

void kaHUDFloorButtons::Render() {
  mGui.Render();
  mFrame->Render();
  mNumber->Render();
}
