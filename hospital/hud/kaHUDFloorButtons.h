// The floor buttons at the right edge of the head-up display: up and down
// arrows with a frame between them that shows the floor on view.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "scene/kaObjectAnimation.h"

class kaMenuButton;

class kaHUDFloorButtons {
 public:
  static constexpr int kUpId = 3;
  static constexpr int kDownId = 4;

  // Laid out for the screen size of now: all at the right edge, the down
  // button's foot 70 pixels over the bottom, the frame above it, the up
  // button above the frame.
  kaHUDFloorButtons();
  kaHUDFloorButtons(const kaHUDFloorButtons&) = delete;
  kaHUDFloorButtons& operator=(const kaHUDFloorButtons&) = delete;

  // Shows the buttons that lead to a floor (only while the hospital is
  // played or looked at in the workshop), the frame and number with them;
  // the id of the button clicked, or 0.
  int Update(float dt);
  // The buttons, then the frame, then the floor number.
  void Render();

  kaMenuButton* GetUp() const { return mUp; }
  kaMenuButton* GetDown() const { return mDown; }
  kaObjectAnimation* GetFrame() const { return mFrame.get(); }
  kaObjectAnimation* GetNumber() const { return mNumber.get(); }

 private:
  kaMenuButton* mUp = nullptr;    // owned by mGui
  kaMenuButton* mDown = nullptr;  // owned by mGui
  std::unique_ptr<kaObjectAnimation> mFrame;
  std::unique_ptr<kaObjectAnimation> mNumber;
  hgeGUI mGui;
};
