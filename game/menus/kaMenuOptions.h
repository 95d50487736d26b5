// The options window, opened from the main menu and during a game: a panel
// slides down to the screen centre with the music and sound-effects volume
// sliders, the full-screen check box and Ok. The sliders and the box act at
// once; Ok writes the settings to the profiles file and slides the window out.
//
// The window's position is its centre; moving it moves everything on it.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "menus/kaMenuCommon.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaFont;
class kaMenuButton;
class kaMenuCheckBox;
class kaMenuSlider;
class kaMovementFade;
class kaObject;

class kaMenuOptions : public kaRenderable, public kaUpdateable {
 public:
  enum State { kSlidingIn = 0, kActive = 1, kSlidingOut = 2, kDone = 3 };
  enum ControlId { kMusic = 1, kEffects = 2, kFullscreen = 3, kOk = 4 };

  // Visible, alpha 1, at (0, 0), nothing made yet.
  kaMenuOptions();
  ~kaMenuOptions() override;
  kaMenuOptions(const kaMenuOptions&) = delete;
  kaMenuOptions& operator=(const kaMenuOptions&) = delete;

  // The panel, the dim and the four controls, set from the current volumes
  // and window mode.
  bool Init();
  // Slides in from above; withDim darkens what lies behind.
  void Show(bool withDim);
  void Update(float dt) override;
  // The dim, then the window.
  void Render() override;
  // The panel displaced by the offset, then the controls.
  void RenderAt(float offsetX, float offsetY) override;

  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;

  // Writes SoundFXVolume, MusicVolume and Fullscreen to Common and saves.
  void Save();
  // The box follows the window mode (changed outside it too), then Save.
  void SyncFullscreen();

  int GetState() const { return mState; }
  hgeGUI& GetControls() { return mControls; }
  kaMenuSlider* GetMusicSlider() const;
  kaMenuSlider* GetEffectsSlider() const;
  kaMenuCheckBox* GetFullscreenBox() const;
  kaMenuButton* GetOkButton() const;
  kaObject* GetPanel() const { return mPanel.get(); }
  kaObject* GetDim() const { return mDim.get(); }

 private:
  // Moves the panel and the controls by (dx, dy).
  void MoveContents(float dx, float dy);
  void Leave();
  // The volumes to show and to save: the sound service's, or with the
  // silent service (which knows none) the saved ones.
  float MusicVolume() const;
  float EffectsVolume() const;

  kaWindowSound mWindowFlyIn{kaWindowSound::kFlyIn};
  kaWindowSound mWindowFlyOut{kaWindowSound::kFlyOut};
  int mState = kDone;
  hgeGUI mControls;
  std::unique_ptr<kaObject> mPanel;
  std::unique_ptr<kaObject> mDim;
  std::unique_ptr<kaMovementFade> mMovement;
  kaFont* mLabelFont = nullptr;
  kaFont* mButtonFont = nullptr;
};
