// The results of a day: a panel slides in from above, counts up five rows
// (the goal, patients who left, ambulance departures, patients treated and
// the funds), then gives the verdict (lost, won, won as expert) with Lumra's
// pose, a sound and, after a win, confetti from the panel's upper corners.
// Try again and Quit (Done after a win) close it; Try again after a win asks
// first. Done during the count ends it at once.
//
// The stage controller makes one for every day's end: Init, then Show (the
// campaign) or ShowEndless; it calls Update and Render until the state is
// kDone, then reads the pressed button, the verdict and the funds row.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hgeGUI.h"
#include "scene/kaScrollNumber.h"
#include "scene/kaUpdateable.h"

class kaFont;
class kaMenuButton;
class kaMenuButtonAttach;
class kaMessageBox;
class kaObject;
class kaObjectAnimation;
class kaPyroParticles;

class kaEndScreen : public kaUpdateable {
 public:
  enum State {
    kSlidingIn = 0,
    kCounting = 1,
    kButtons = 2,
    kSlidingOut = 3,
    kDone = 4,
    kQuestion = 5,
  };
  enum ControlId {
    kGoalRow = 1,
    kLeftRow = 2,
    kAmbulanceRow = 3,
    kTreatedRow = 4,
    kFundsRow = 5,
    kDoneButton = 6,
    kTryAgainButton = 7,
    kQuitButton = 8,  // reads Done after a win
  };
  enum Pose { kNeutralPose = 0, kLostPose = 1, kWonPose = 2, kExpertPose = 3 };
  enum Pair { kNoPair = 0, kCongratsPair = 1, kSuperPair = 2 };
  static constexpr int kRowCount = 5;

  // The four confetti effects loaded and the question box made.
  kaEndScreen();
  ~kaEndScreen() override;
  kaEndScreen(const kaEndScreen&) = delete;
  kaEndScreen& operator=(const kaEndScreen&) = delete;

  // Fonts, title, the panel above the screen, the pose and the controls.
  // Always true.
  bool Init();
  // A campaign day: lost when fewer were treated than the goal or the funds
  // fall short of their goal; expert when the expert goal was reached too.
  void Show(int treated, int goal, int expertGoal, float funds, float fundsGoal, int leftCount,
            int ambulanceCount);
  // An endless day: the goal row shows the best score to beat; won above the
  // stored best, as expert from 1.5 times it.
  void ShowEndless(int treated, float score, float storedBest, int leftCount, int ambulanceCount);
  void Update(float dt) override;
  void Render();

  int GetState() const { return mState; }
  // The button that closed the panel (0 none).
  int GetPressedId() const { return mPressedId; }
  bool IsLost() const { return mLost; }
  bool IsExpert() const { return mExpert; }
  // Set by the verdict: not lost.
  bool IsWon() const { return mWon; }
  // Quit pressed after a lost day.
  bool IsQuitAfterLoss() const { return mPressedId == kQuitButton && mLost; }
  // The value a row shows now (row 1 to 5; 0 for another).
  float GetRowValue(int row) const;
  float GetRowTarget(int row) const;
  // The funds row's value: the score once the verdict is shown.
  float GetFundsValue() const { return GetRowValue(kFundsRow); }
  float GetCountTimer() const { return mCountTimer; }
  int GetPoseFrame() const;
  int GetShownPair() const { return mShownPair; }

  hgeGUI& GetControls() { return mControls; }
  kaMenuButton* GetButton(int id) const;
  kaMenuButtonAttach* GetRow(int row) const;
  kaObject* GetPanel() const { return mPanel.get(); }
  kaObjectAnimation* GetPose() const { return mPose.get(); }
  kaMessageBox* GetQuestionBox() const { return mQuestionBox.get(); }
  // Effect 0 to 3: left, right, super left, super right.
  kaPyroParticles* GetEffect(int index) const;
  const std::wstring& GetTitle() const { return mTitle; }
  unsigned int GetCountingSound() const { return mCountSound; }
  unsigned int GetVerdictSound() const;

  static constexpr const wchar_t* kCountingSoundFile = L"Media\\Audio\\ScoreCount.ogg";

 private:
  // A row with its caption and value box at (x, y), taking no clicks.
  kaMenuButtonAttach* AddRowButton(int id, const wchar_t* captionKey, float x, float y);
  kaMenuButton* AddButton(int id, const wchar_t* captionKey, float x, float y);
  // The shared part of both Shows.
  void Start(int treated, float goal, float funds, int leftCount, int ambulanceCount, bool lost,
             bool expert);
  void ShowVerdict();
  // Each counter steps toward its target; its value box shows it.
  void UpdateRows(float dt);
  void ShowRowValues();
  void OnButton(float dt);
  void UpdateQuestion(float dt);
  void Hide();
  // The left and right effect of the verdict's confetti (none yet, or after a loss: empty).
  std::vector<kaPyroParticles*> ShownPair() const;
  // Moves the controls, the pose and the shown confetti by (dx, dy).
  void MoveChildren(float dx, float dy);

  int mState = kDone;
  hgeGUI mControls;
  kaFont* mRowFont = nullptr;
  kaFont* mButtonFont = nullptr;
  kaFont* mValueFont = nullptr;
  kaFont* mTitleFont = nullptr;
  std::wstring mTitle;
  std::unique_ptr<kaObject> mPanel;
  std::unique_ptr<kaObjectAnimation> mPose;
  float mCountTimer = 0.0f;
  std::array<kaScrollNumber, kRowCount> mRows;
  bool mLost = false;
  bool mExpert = false;
  int mPressedId = 0;
  std::array<std::unique_ptr<kaPyroParticles>, 4> mEffects;
  int mShownPair = kNoPair;
  bool mCountStarted = false;
  unsigned int mCountSound = 0;
  unsigned int mLostSound = 0;
  unsigned int mWonSound = 0;
  unsigned int mExpertSound = 0;
  std::unique_ptr<kaMessageBox> mQuestionBox;
  bool mWon = false;
};
