// The title screen: a full-screen background, the game's logo at the top, a
// panel with the stacked buttons (Play, Endless, Options, Best nurses,
// Credits, Quit) and the player button at the bottom right showing the
// current player's name. The panel slides up, the buttons fly in from the
// left one after another with a sound each, the player button slides in
// from the right and the logo drops in; leaving reverses it. Quit asks first.
//
// The screen state machine builds it once, drives Update and Render, and
// opens the chosen screen once the menu has left (state 8).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hgeGUI.h"
#include "menus/kaMenuCommon.h"
#include "menus/kaSoundTrail.h"

class kaCamera;
class kaFade;
class kaFont;
class kaMenuButton;
class kaMenuButtonAttach;
class kaMessageBox;
class kaObject;
class kaTextureEntry;

class kaMenuMain {
 public:
  enum State {
    kSilent = 0,     // after PlayMusic: background and logo
    kLogoIn = 1,     // the logo drops in alone
    kPanelIn = 2,    // the panel slides up
    kButtonsIn = 3,  // the buttons fly in
    kActive = 4,     // takes clicks
    kQuitQuestion = 5,
    kButtonsOut = 6,  // the buttons fly out
    kPanelOut = 7,    // the panel slides down
    kGone = 8,        // idle; the logo may still show
  };
  static constexpr int kPlayerButtonId = 1;
  static constexpr int kEndlessButtonId = 3;
  static constexpr int kQuitButtonId = 7;
  static constexpr int kQuitConfirmed = 7;
  static constexpr int kMaxButtons = 20;

  kaMenuMain();
  ~kaMenuMain();
  kaMenuMain(const kaMenuMain&) = delete;
  kaMenuMain& operator=(const kaMenuMain&) = delete;

  // Camera, logo (above the screen), panel, background, fonts, quit box.
  bool Init(kaTextureEntry* panelTexture);
  // The player button (id 1) with its value box; lays out the panel and the
  // logo beside it. Called before AddButton.
  void AddPlayerButton(kaTextureEntry* sheet, const std::wstring& caption, kaTextureEntry* boxImage,
                       const std::wstring& boxText);
  // A stacked button below the one before.
  void AddButton(int id, kaTextureEntry* sheet, const std::wstring& caption);

  // State 0 and the menu music.
  void PlayMusic();
  // State 1: only the logo drops in.
  void ShowLogo();
  // State 2: everything comes in again (the logo too when asked).
  void Show(bool withLogo);
  // State 6: everything leaves (the logo too when asked).
  void Hide(bool withLogo);
  // The id of the chosen button (1 to 6), 7 once quitting was confirmed, else 0.
  int Update(float dt);
  void Render();

  // The background's alpha and fade (null removes it); the screen state
  // machine fades it out when a game starts and in when one ends.
  void SetBackgroundAlpha(float alpha);
  void FadeBackground(std::unique_ptr<kaFade> fade);
  bool IsFading() const;

  int GetState() const { return mState; }
  hgeGUI& GetControls() { return mControls; }
  kaMenuButtonAttach* GetPlayerButton() const { return mPlayerButton; }
  // A stacked button by id, or null.
  kaMenuButton* GetButton(int id) const;
  const std::vector<kaMenuButton*>& GetButtons() const { return mButtons; }
  float GetHomeX(size_t index) const { return index < kMaxButtons ? mHomeX[index] : 0.0f; }
  kaObject* GetPanel() const { return mPanel.get(); }
  kaObject* GetBackground() const { return mBackground.get(); }
  kaObject* GetLogo() const { return mLogo.get(); }
  kaMessageBox* GetQuitBox() const { return mQuitBox.get(); }
  kaFont* GetNormalFont() const { return mNormalFont; }
  kaFont* GetGreyFont() const { return mGreyFont; }
  const kaSoundTrail& GetButtonFlyInSounds() const { return mButtonFlyIn; }
  const kaSoundTrail& GetButtonFlyOutSounds() const { return mButtonFlyOut; }

  static constexpr const wchar_t* kBackground = L"Media\\Textures\\Menu\\Main\\main_background.dds";
  static constexpr const wchar_t* kLogo = L"Media\\Textures\\Menu\\Main\\main_logo.dds";
  static constexpr const wchar_t* kMusic = L"Media\\Audio\\mainMenu.ogg";

 private:
  // One step of the buttons flying in (to their home x) or out (to the right).
  // True once every button was sent and the last one has landed.
  bool FlyButtons(float dt, bool in);
  float LogoHeight() const;

  kaWindowSound mWindowFlyIn{kaWindowSound::kFlyIn};
  kaWindowSound mWindowFlyOut{kaWindowSound::kFlyOut};
  kaSoundTrail mButtonFlyIn{L"Media\\Audio\\MenuButtonFlyIn.ogg"};
  kaSoundTrail mButtonFlyOut{L"Media\\Audio\\MenuButtonFlyOut.ogg"};
  hgeGUI mControls;
  std::unique_ptr<kaCamera> mCamera;
  float mNextButtonY = 0.0f;
  float mButtonX = 0.0f;
  std::unique_ptr<kaObject> mPanel;
  std::unique_ptr<kaObject> mBackground;
  kaFont* mNormalFont = nullptr;
  kaFont* mGreyFont = nullptr;
  kaFont* mNameFont = nullptr;
  kaMenuButtonAttach* mPlayerButton = nullptr;  // owned by the controls
  std::unique_ptr<kaObject> mLogo;
  std::unique_ptr<kaMessageBox> mQuitBox;
  std::vector<kaMenuButton*> mButtons;  // owned by the controls, in adding order
  float mHomeX[kMaxButtons] = {};
  float mPanelHomeY = 0.0f;
  float mLogoRestY = 0.0f;
  float mPlayerHomeX = 0.0f;
  int mState = kSilent;
  float mFlyTimer = 0.0f;
  size_t mFlyIndex = 0;
};
