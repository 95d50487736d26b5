// The panel that opens every day after the day caption: over a darkened
// screen it slides down with the day's description and, in the campaign,
// the objectives (patients to treat, funds to earn) under a title; in endless
// mode a plainer box holds the endless description alone. OK slides it down
// and out of the screen.
//
// The stage controller makes it once per game (Init), shows it with the
// day's text key and objectives, calls Update and Render while it is open,
// and goes on once the state is kDone.
#pragma once

#include <memory>
#include <string>

#include "hgeGUI.h"
#include "scene/kaUpdateable.h"
#include "screens/kaDayObjectives.h"

class kaFont;
class kaMenuButton;
class kaMenuButtonAttach;
class kaObject;
class kaScreenDim;

class kaLevelDescription : public kaUpdateable {
 public:
  enum State { kSlidingIn = 0, kShown = 1, kSlidingOut = 2, kDone = 3 };
  enum ControlId { kOk = 1, kPatients = 2, kFunds = 3 };

  // Done, nothing made yet.
  kaLevelDescription();
  ~kaLevelDescription() override;
  kaLevelDescription(const kaLevelDescription&) = delete;
  kaLevelDescription& operator=(const kaLevelDescription&) = delete;

  // Fonts, title, the dim, and both panels (above the screen) with their
  // controls. False when a panel cannot be built.
  bool Init();
  // The text of textKey in the panel of the day's mode; the dim darkens and
  // the panel slides to the screen centre.
  void Show(const std::wstring& textKey, const kaDayObjectives& day);
  // The panel's slide (the controls follow it) and the dim; OK hides it.
  void Update(float dt) override;
  void Render();
  // The panel slides out below the screen; the dim lightens.
  void Hide();

  // The text key of a day's description: "EndlessDescription", or
  // "Hospital<hospital index + 1>_Level<stage>_Description".
  static std::wstring DescriptionKey(bool endless, int hospitalIndex, int stageNumber);

  int GetState() const { return mState; }
  bool IsEndless() const { return mCurrentPanel == mDescriptionPanel.get(); }
  const std::wstring& GetText() const { return mText; }
  const std::wstring& GetTitle() const { return mTitle; }
  // The panel and controls of the mode last shown (the campaign's before any Show).
  kaObject* GetPanel() const { return mCurrentPanel; }
  hgeGUI* GetControls() const { return mCurrentControls; }
  // Controls 1 up to (not including) this follow the panel.
  int GetControlCount() const { return mControlCount; }
  kaObject* GetObjectivesPanel() const { return mObjectivesPanel.get(); }
  kaObject* GetDescriptionPanel() const { return mDescriptionPanel.get(); }
  hgeGUI* GetObjectivesControls() const { return mObjectivesControls.get(); }
  hgeGUI* GetDescriptionControls() const { return mDescriptionControls.get(); }
  kaMenuButton* GetOkButton() const;
  kaMenuButtonAttach* GetPatientsRow() const;
  kaMenuButtonAttach* GetFundsRow() const;
  kaScreenDim* GetDim() const { return mDim.get(); }
  kaFont* GetTextFont() const { return mValueFont; }

  struct TextBox {
    float x, y, width, height;
  };
  // Where the description is wrapped in the current panel.
  TextBox GetTextBox() const;

 private:
  bool BuildObjectivesPanel();
  bool BuildDescriptionPanel();
  // An OK button in the panel's lower right corner, added to the controls.
  void AddOkButton(kaObject* panel, hgeGUI* controls);
  // Moves controls 1 up to the count by (dx, dy).
  void MoveChildren(float dx, float dy);

  int mState = kDone;
  kaObject* mCurrentPanel = nullptr;
  std::unique_ptr<kaObject> mObjectivesPanel;
  std::unique_ptr<kaObject> mDescriptionPanel;
  std::unique_ptr<kaScreenDim> mDim;
  kaFont* mTitleFont = nullptr;
  kaFont* mButtonFont = nullptr;
  kaFont* mCaptionFont = nullptr;
  kaFont* mValueFont = nullptr;
  hgeGUI* mCurrentControls = nullptr;
  std::unique_ptr<hgeGUI> mObjectivesControls;
  std::unique_ptr<hgeGUI> mDescriptionControls;
  std::wstring mText;
  std::wstring mTitle;
  int mControlCount = 0;
};
