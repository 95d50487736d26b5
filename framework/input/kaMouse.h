// The game's own mouse cursor (the system one is hidden): a three-frame
// sheet showing the hand idle, pressed and holding, drawn in screen
// coordinates at the engine's mouse position. The left button animates it to
// the pressed frame; while the player carries something it shows the holding
// frames with their own hot spot.
#pragma once

#include <memory>

#include "scene/kaMovement.h"
#include "scene/kaObjectAnimation.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaTextureEntry;

class kaMouse : public kaRenderable, public kaUpdateable {
 public:
  enum State { kIdle = 0, kPressed = 1, kHolding = 2 };

  // At (0, 0), visible, alpha 1, no cursor sheet yet.
  kaMouse();
  ~kaMouse() override;
  kaMouse(const kaMouse&) = delete;
  kaMouse& operator=(const kaMouse&) = delete;

  // Also move or fade the cursor sheet.
  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;
  void SetAlpha(float alpha) override;
  // Applies the screen-coordinate camera (a scrolled or zoomed scene must
  // not move the cursor), then draws the sheet at the offset.
  void RenderAt(float offsetX, float offsetY) override;
  // Follows the left button, steps the movement, switches to the requested
  // state once the current frames have played, and steps the sheet.
  void Update(float dt) override;

  // The sheet: 3 frames in 3 columns, 15 frames per second. The hot spots are
  // the pixels of a frame that lie on the mouse position: (hotX, hotY) idle
  // and pressed, (holdingX, holdingY) holding.
  void SetCursor(kaTextureEntry* texture, float hotX, float hotY, float holdingX, float holdingY);
  // Shows the frames of a state (0..2) at once when it is not the current one.
  void SetState(int state);
  // True: the holding frames at once. False: back to idle once they played.
  void SetHolding(bool holding);
  // Moves the cursor to the engine's mouse position.
  void UpdatePosition();
  // Replaces the optional movement (null: none); it is dropped when done.
  void SetMovement(std::unique_ptr<kaMovement> movement);

  int GetState() const { return mState; }
  int GetRequestedState() const { return mRequestedState; }
  kaObjectAnimation* GetCursor() const { return mCursor.get(); }
  kaMovement* GetMovement() const { return mMovement.get(); }

 private:
  // Puts the sheet's pivot on a hot spot.
  void PlacePivot(const float hot[2]);

  int mState = kIdle;
  int mRequestedState = kIdle;
  std::unique_ptr<kaObjectAnimation> mCursor;
  std::unique_ptr<kaMovement> mMovement;
  float mHotSpot[2] = {0.0f, 0.0f};
  float mHoldingHotSpot[2] = {0.0f, 0.0f};
};

// Created on the first call; deleted by the shutdown sequence.
kaMouse* GetMouse();
void DeleteMouse();
