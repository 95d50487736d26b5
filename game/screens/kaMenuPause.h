// The pause menu of a game: over the darkened hospital a panel drops in from
// above, then its buttons fly in from the left edge one after another
// (Resume, Restart, Options, Main menu, Quit). Restart, Main menu and Quit
// ask a yes/no question first; Escape in the idle menu resumes at once. After
// a choice the owner calls Hide: the buttons fly out to the right, the panel
// drops out of the bottom edge, and the menu is done.
//
// The stage controller builds it once per game (Build), opens it with Show
// and PauseGameSounds, keeps the first non-zero result of Update and calls
// Hide, goes on calling Update while the menu leaves, and acts on the kept
// choice once the state is kDone (ResumeGameSounds for Resume).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hgeGUI.h"
#include "menus/kaMenuCommon.h"
#include "menus/kaSoundTrail.h"

class kaCamera;
class kaFont;
class kaMenuButton;
class kaMessageBox;
class kaObject;
class kaScreenDim;
class kaTextureEntry;

class kaMenuPause {
 public:
  enum State {
    kPanelIn = 0,
    kButtonsIn = 1,
    kIdle = 2,
    kQuestion = 3,
    kButtonsOut = 4,
    kPanelOut = 5,
    kDone = 6,
  };
  enum Choice { kResume = 1, kRestart = 2, kOptions = 3, kMainMenu = 4, kQuit = 5 };

  // Done, nothing made yet.
  kaMenuPause();
  ~kaMenuPause();
  kaMenuPause(const kaMenuPause&) = delete;
  kaMenuPause& operator=(const kaMenuPause&) = delete;

  // The font, the camera, the picture centred on the screen, the dim and the
  // question box; the first button's place 45 s below the picture's top.
  // Always true.
  bool Init(kaTextureEntry* picture);
  // A button with the caption at the next place, each a little closer than
  // its height below the one before.
  void AddButton(const std::wstring& text, int id);
  // Init with the game's picture and the five buttons with their captions.
  bool Build();

  // The dim darkens, the panel drops in from above the screen and every
  // button waits beyond the left edge.
  void Show();
  // The buttons fly out, then the panel drops away; the dim lightens.
  void Hide();
  // The choice (1 to 5) of this frame, or 0.
  int Update(float dt);
  void Render();

  // Around the menu: every sound pauses and the music plays on under it;
  // on Resume the paused sounds go on.
  static void PauseGameSounds();
  static void ResumeGameSounds();

  int GetState() const { return mState; }
  int GetAskedId() const { return mAskedId; }
  hgeGUI& GetControls() { return mControls; }
  const std::vector<kaMenuButton*>& GetButtons() const { return mButtons; }
  // A button by id, or null.
  kaMenuButton* GetButton(int id) const;
  // Where button index rests in the panel (0 for an index beyond them).
  float GetRestX(size_t index) const;
  float GetPanelRestY() const { return mPanelRestY; }
  kaObject* GetPanel() const { return mPanel.get(); }
  kaScreenDim* GetDim() const { return mDim.get(); }
  kaMessageBox* GetQuestionBox() const { return mQuestionBox.get(); }
  const kaSoundTrail& GetButtonFlyInSounds() const { return mButtonFlyIn; }
  const kaSoundTrail& GetButtonFlyOutSounds() const { return mButtonFlyOut; }

  // The question a button asks before it counts (null: none).
  static const wchar_t* QuestionKey(int id);

  static constexpr const wchar_t* kPicture =
      L"Media\\Textures\\Menu\\Game\\interface background.dds";
  static constexpr const wchar_t* kButtonSheet = L"Media\\Textures\\gui\\montage_mediobutton.dds";

 private:
  // One step of the buttons flying in (to their rest x) or out (beyond the
  // right edge). True once every button has started and the last one landed.
  bool FlyButtons(float dt, bool in);

  kaWindowSound mWindowFlyIn{kaWindowSound::kFlyIn};
  kaWindowSound mWindowFlyOut{kaWindowSound::kFlyOut};
  kaSoundTrail mButtonFlyIn{L"Media\\Audio\\MenuButtonFlyIn.ogg"};
  kaSoundTrail mButtonFlyOut{L"Media\\Audio\\MenuButtonFlyOut.ogg"};
  hgeGUI mControls;
  kaFont* mFont = nullptr;
  std::unique_ptr<kaCamera> mCamera;
  bool mInitialised = false;
  float mNextButtonY = 0.0f;
  float mButtonX = 0.0f;
  kaTextureEntry* mButtonSheet = nullptr;
  std::unique_ptr<kaObject> mPanel;
  std::unique_ptr<kaScreenDim> mDim;
  std::unique_ptr<kaMessageBox> mQuestionBox;
  std::vector<kaMenuButton*> mButtons;  // owned by the controls, in adding order
  std::vector<float> mRestX;            // one per button
  float mPanelRestY = 0.0f;
  int mState = kDone;
  int mAskedId = 0;
  float mFlyTimer = 0.0f;
  size_t mNextButton = 0;
};
