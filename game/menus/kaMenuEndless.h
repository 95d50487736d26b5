// The endless difficulty screen: a panel slides down with Easy, Medium, Hard
// and Cancel; a difficulty is offered only once the current player's
// campaign has reached the hospital that opens it.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "menus/kaMenuPanel.h"

class kaFont;
class kaMenuButton;
class kaObject;
class kaTextureEntry;

class kaMenuEndless {
 public:
  enum State { kSlidingIn = 0, kActive = 1, kSlidingOut = 2, kDone = 3 };
  enum ControlId { kEasy = 1, kMedium = 2, kHard = 3, kCancel = 4 };

  kaMenuEndless();
  ~kaMenuEndless();
  kaMenuEndless(const kaMenuEndless&) = delete;
  kaMenuEndless& operator=(const kaMenuEndless&) = delete;

  // The panel above the screen, the fonts and the four buttons on it.
  bool Init(kaTextureEntry* panelTexture);
  // Slides in; each difficulty enabled from the player's progress.
  void Show();
  void Update(float dt);
  // The panel and the buttons.
  void Render();

  // The hospital a difficulty (1 to 3) needs: kaGame's thresholds.
  static int UnlockHospital(int id);

  int GetState() const { return mState; }
  // The button clicked (1 easy, 2 medium, 3 hard, 4 cancel), 0 while none.
  int GetChosenId() const { return mChosenId; }
  hgeGUI& GetControls() { return mControls; }
  kaMenuButton* GetButton(int id) const;
  kaObject* GetPanel() const { return mPanel->GetObject(); }
  kaFont* GetNormalFont() const { return mNormalFont; }
  kaFont* GetGreyFont() const { return mGreyFont; }

 private:
  void Leave();

  int mState = kDone;
  hgeGUI mControls;
  std::unique_ptr<kaMenuPanel> mPanel;
  kaFont* mNormalFont = nullptr;
  kaFont* mGreyFont = nullptr;
  int mChosenId = 0;
};
