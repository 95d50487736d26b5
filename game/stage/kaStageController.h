// One game from its start to the return to the main menu: a campaign over the
// hospitals or an endless game. It owns the in-game screens (pause menu,
// in-game options, objectives panel, end screen, workshop, map, cutscene) and
// drives the hospital session, the head-up display and the tutorial through
// the day: the day caption over black, the objectives panel, the workshop,
// play, the end screen, and between days the next stage or hospital, with the
// letters, the map flights and the cutscenes. It routes the pointer (to the
// head-up display first), draws the day caption and saves the progress.
//
// The screen state machine makes one when a game starts (Start), calls Update
// and Render once per frame, and deletes it when the menu has faded back in.
#pragma once

#include <memory>
#include <string>

class kaCutscenePlayer;
class kaEndScreen;
class kaFont;
class kaGame;
class kaLevelDescription;
class kaMapScreen;
class kaMenuOptions;
class kaMenuPause;
class kaObject;
class kaWorkshop;

// The hospital being played while a game runs (null outside one).
extern kaGame* gActiveGame;

class kaStageController {
 public:
  enum State {
    kBlackFadingOut = 0,
    kCaptionFadingOut = 1,
    kCaption = 2,
    kObjectives = 3,
    kHospitalLetter = 4,
    kFinalLetter = 5,
    kFinalBlackFade = 6,
    kFinalFlight = 7,
    kCampaignDone = 8,
    kBetweenDays = 9,
    kPlaying = 10,
    kEndScreen = 11,
    kWorkshop = 12,
    kPauseMenu = 13,
    kOptions = 14,
    kMap = 15,
    kCutscene = 16,
  };
  // What Update asks of the screen state machine.
  enum Result { kGoOn = 0, kToMainMenu = 4, kQuitProgram = 5, kCampaignCompleted = 6 };
  static constexpr int kModeCampaign = 0;
  static constexpr int kModeEndless = 1;

  kaStageController();
  // The session first, then the screens, the overlays, the cutscene, the
  // head-up display and the tutorial; the active game is cleared.
  ~kaStageController();
  kaStageController(const kaStageController&) = delete;
  kaStageController& operator=(const kaStageController&) = delete;

  // A campaign (mode 0) from the current profile's progress, or an endless
  // game (mode 1) of difficulty 0 easy, 1 medium, 2 hard. False when the
  // session, a screen, the tutorial or the map cannot be set up.
  bool Start(int mode, int difficulty);
  // One frame: 0 go on, 4 back to the main menu, 5 quit, 6 campaign completed.
  int Update(float dt);
  void Render();
  // Opens the pause menu where the state allows it.
  void Pause();
  // The window changed between full screen and windowed.
  void OnGfxRestore();
  // The window lost or regained the focus: a cutscene is never skipped by
  // the click that brings the window back.
  void OnFocusLost();
  void OnFocusGain();

  // Endless mode never enters the workshop; in the campaign the second
  // hospital always does, any other before every stage but its first.
  static bool EntersWorkshop(int mode, int hospitalIndex, int stage);
  // Whether Pause acts in that state (tutor window closed, letter shown).
  static bool MayPause(int state, bool tutorWindowClosed, int hudMode);

  int GetState() const { return mState; }
  int GetReturnState() const { return mReturnState; }
  int GetDayNumber() const { return mDayNumber; }
  float GetTotalFunds() const { return mTotalFunds; }
  int GetPauseChoice() const { return mPauseChoice; }
  bool IsUncoverPending() const { return mUncoverPending; }
  bool IsCutsceneClickArmed() const { return mCutsceneClickArmed; }
  bool IsFocusReturnedInCutscene() const { return mFocusReturnedInCutscene; }
  // The day caption's text as it is drawn.
  std::wstring GetCaptionText() const;
  kaGame* GetSession() const { return mSession; }
  kaMenuPause* GetPauseMenu() const { return mPauseMenu.get(); }
  kaMenuOptions* GetOptions() const { return mOptions.get(); }
  kaEndScreen* GetEndScreen() const { return mEndScreen.get(); }
  kaWorkshop* GetWorkshop() const { return mWorkshop.get(); }
  kaMapScreen* GetMapScreen() const { return mMapScreen.get(); }
  kaLevelDescription* GetObjectivesPanel() const { return mObjectivesPanel.get(); }
  kaCutscenePlayer* GetCutscenePlayer() const { return mCutscenePlayer.get(); }
  kaObject* GetBlackOverlay() const { return mBlackOverlay.get(); }
  kaObject* GetCaptionCarrier() const { return mCaptionCarrier.get(); }

  static constexpr const wchar_t* kCaptionFont = L"Media\\fonts\\20_blue.fnt";
  static constexpr const wchar_t* kOpeningCutscene = L"Media\\begin.xaml";
  static constexpr const wchar_t* kClosingCutscene = L"Media\\end.xaml";
  static constexpr const wchar_t* kCutsceneMusic = L"Media\\Audio\\musicCutscene1.ogg";
  static constexpr const wchar_t* kWorkshopMusic = L"Media\\Audio\\workshop.ogg";
  static constexpr float kCaptionTime = 2.0f;

 private:
  bool CreatePauseMenu();
  void StartDayIntro();
  void FadeOutCaption();
  void FadeToBlack();
  void FadeFromBlack();
  void RestartDay();
  void UpdateCaption(float dt);
  void UpdateObjectives(float dt);
  void UpdateWorkshop(float dt);
  void EnterPlay();
  void UpdatePlay(float dt);
  void OpenEndScreen();
  bool UpdateEndScreen(float dt);
  bool PrepareNextDay();
  void UpdateHospitalLetter(float dt);
  void UpdateFinalLetter(float dt);
  void NextHospital();
  int UpdatePauseMenu(float dt);
  void UpdateOptions(float dt);
  void UpdateMap(float dt);
  void UpdateCutscene(float dt);
  void StartCutscene(const wchar_t* path);
  void EndCutscene();
  void HandleMouse();
  void OnMouseDown(float x, float y, int button);
  void OnMouseUp(float x, float y, int button);
  // The ambulance leaves and the stretcher goes back while a screen covers
  // the hospital.
  void UpdateVehicles(float dt);
  // The shown floor lets go of a dragged patient.
  void CancelDrag();
  // The day's score: the head-up display's money in points.
  float DayScore() const;
  void RenderCaption();

  kaFont* mCaptionFont = nullptr;
  kaGame* mSession = nullptr;
  std::unique_ptr<kaMenuPause> mPauseMenu;
  std::unique_ptr<kaMenuOptions> mOptions;
  int mState = kCaption;
  int mReturnState = kCaption;
  int mButtonsHeld = 0;
  // The left button went up this frame.
  bool mLeftReleased = false;
  float mLastMouseX = -1.0f;
  float mLastMouseY = -1.0f;
  int mPauseChoice = 0;
  bool mCutsceneClickArmed = true;
  bool mFocusReturnedInCutscene = true;
  std::unique_ptr<kaEndScreen> mEndScreen;
  std::unique_ptr<kaWorkshop> mWorkshop;
  std::unique_ptr<kaMapScreen> mMapScreen;
  std::unique_ptr<kaLevelDescription> mObjectivesPanel;
  float mTotalFunds = 0.0f;
  std::unique_ptr<kaObject> mBlackOverlay;
  std::unique_ptr<kaObject> mCaptionCarrier;
  float mTimer = kCaptionTime;
  int mDayNumber = 1;
  bool mUncoverPending = false;
  std::unique_ptr<kaCutscenePlayer> mCutscenePlayer;
  // The workshop was entered before today's play: a won day adds its score
  // to the workshop's money target, else to the funds carried in.
  bool mWorkshopVisited = false;
  int mMode = kModeCampaign;
  int mDifficulty = 0;
};
