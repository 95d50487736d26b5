// The hospital being played, reached through GetGame: it loads a hospital
// from Media\hospitals.xml and its stages from Media\levels.xml, owns the
// floors (index 0 is the ground floor), their floor-transfer queue and the
// camera that moves between them, and plays a stage: the stage clock and its
// music, the nurse's click queue, the elevator, the ambulance and the
// helicopter, spawning, breakdowns, patient alerts and the goal banners, then
// every floor. It turns the pointer into floor coordinates for the floor on
// screen and changes floors. Between hospitals it shows letters and the
// shell over the building; a stage has its weather. The bought machines and
// the expense sliders are kept in the current player's profile.
#pragma once

#include <memory>
#include <string>
#include <vector>

class kaActionPoint;
class kaCamera;
class kaElevatorQueue;
class kaFont;
class kaLevel;
class kaObject;
class kaPyroParticles;
class kaTextureEntry;
class kaWeather;
class kaXmlHandle;

// One hospital of Media\hospitals.xml as the loader uses it.
struct kaHospitalEntry {
  std::wstring name;
  // Per floor, ground floor first: the picture (clear weather) and the layout
  // file.
  std::vector<std::wstring> pictures;
  std::vector<std::wstring> layouts;
  std::wstring shell;
  std::wstring sign;
  // ImagesFolder + HospitalImage: the floor pictures by (hospital number,
  // floor index, weather id).
  std::wstring picturePattern;
};

// One stage of a hospital of Media\levels.xml; a missing value, or one that
// is not a finite number, is 0.
struct kaStageEntry {
  float time = 0.0f;
  int objectives = 0;
  int expertObjectives = 0;
  int patientCount = 0;  // never below 0
  int machineBreakCount = 0;
  int weatherId = 0;
  float moneyMultiplier = 0.0f;
  float ambulanceDelay = 0.0f;
  float helicopterDelay = 0.0f;
  float salaryValue = 0.0f;
  float pharmacyValue = 0.0f;
  float maintenanceValue = 0.0f;
  float coffeeValue = 0.0f;
};

class kaGame {
 public:
  static constexpr int kModeCampaign = 0;
  static constexpr int kModeEndless = 1;
  static constexpr int kMaxFloors = 4;

  static constexpr int kWeatherClear = 0;
  static constexpr int kWeatherRain = 1;
  static constexpr int kWeatherSnow = 2;

  enum State {
    kUncovering = 0,
    kCovering = 1,
    kPlaying = 2,
    kWorkshopView = 3,
    kLetter = 4,
    kIdle = 5,
    kFinalDeparture = 6,
    kNurseToHelicopter = 7,
    kHelicopterLeaving = 8,
  };
  // Mouse buttons of MouseDown and MouseUp.
  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 2;

  // State 0; the camera values, the sliders' defaults and the alert timeout
  // from section kaGame; the banner font, effects and anchors.
  kaGame();
  kaGame(const kaGame&) = delete;
  kaGame& operator=(const kaGame&) = delete;
  // The click queue goes first (it must not touch the points of deleted
  // floors), then the vehicles (a floor deletes what stands in its layers,
  // and a vehicle may stand there), the floors, the floor-transfer queue
  // (with the patients riding in it; the floors leave those to it) and the
  // patient factory.
  ~kaGame();

  // --- Loading ---------------------------------------------------------------
  // A game of that mode in that hospital (0-based) and endless difficulty:
  // hospitals.xml, the salary steps, the patient data, the hospital and its
  // first stage, the view uncovering the ground floor. False when
  // hospitals.xml or its HospitalInfo is missing, the index is not one of its
  // hospitals, or the patient data or the hospital cannot be loaded.
  bool Load(int mode, int hospitalIndex, int endlessDifficulty);
  // Vehicles, floor-transfer queue, floors (pictures, layouts, the nurse on
  // the ground floor, desk and pharmacy pictures), stage 1, the top floor in
  // view. False when the index is not one of the hospitals, its entry cannot
  // be read, a vehicle cannot read the transport file or a layout cannot be
  // read.
  bool LoadHospital(int hospitalIndex);
  // The stage (1-based) of the current hospital from levels.xml: clock,
  // objectives, spawning, breakdowns, costs, the HUD, the nurse back on the
  // ground floor, every floor reset.
  void LoadStage(int stage);
  // The next hospital from its first stage, sliders back to their defaults;
  // false (nothing changes) after the last one or when it cannot be loaded.
  bool NextHospital();
  // The HUD's stage number one up (at most its stage count), then that stage.
  void NextStage();
  // The HUD's stage number again.
  void RestartStage();

  // Reading the data files, for the loader and tools. The entry of hospital
  // index under the HospitalInfo element info; false for a missing entry, a
  // floor count outside 1..4, a missing layout name or a picture pattern
  // that is not three integer fields.
  static bool ReadHospitalEntry(kaXmlHandle& info, int hospitalIndex, kaHospitalEntry& out);
  // Stage (1-based) of the "Hospital%d" element hospital of levels.xml.
  static kaStageEntry ReadStageEntry(kaXmlHandle& hospital, int stage);
  // pattern with its "%d" fields replaced by the numbers in order; false
  // unless it has exactly three "%d" fields and no other "%".
  static bool FillPicturePattern(const std::wstring& pattern, int a, int b, int c,
                                 std::wstring& out);

  // The hospital and stage files Load and LoadStage read, for tools and
  // tests; Media\hospitals.xml and Media\levels.xml unless changed.
  void SetDataFiles(const std::wstring& hospitals, const std::wstring& levels) {
    mHospitalsFile = hospitals;
    mLevelsFile = levels;
  }
  const std::wstring& GetHospitalsFile() const { return mHospitalsFile; }
  const std::wstring& GetLevelsFile() const { return mLevelsFile; }

  // New floors, empty (LoadHospital fills them; tools and tests fill them by
  // hand): count of them (clamped to 0..4), indices set, the top floor on
  // display. The click queue is emptied and loses its nurse first (she stood
  // on the old floors), the old floors go, then the floor-transfer queue with
  // the riders the floors left to it, and an empty one comes.
  void CreateFloors(int count);

  // --- Playing ---------------------------------------------------------------
  // Once per frame: the state's step, the letter, then (unless a letter is
  // shown) every floor with the cross-fade, then the camera.
  void Update(float dt);
  // Under the floor camera: the ground floor's picture, the floors on view,
  // the shell, then the goal banners in screen space.
  void Render();
  void RenderGoalBanners();

  // The stage controller sets the play state when a stage starts.
  void SetState(int state) { mState = state; }
  int GetState() const { return mState; }

  // Pointer in screen coordinates. ScreenToFloor gives the point of the
  // shown floor drawn at (x, y) (before the floor's own wide-screen shift),
  // also while the camera slides between floors.
  void ScreenToFloor(float out[2], float x, float y) const;
  void MouseMove(float x, float y);
  // Not while a letter is shown.
  void MouseUp(float x, float y, int button);
  // A left press, unless a letter is shown or the tutorial's window holds
  // the press.
  void MouseDown(float x, float y, int button);
  // The engine's wheel: down a floor or up one.
  void MouseWheel();

  // Not while the shown floor holds a pressed patient, nor at the tutorial
  // steps that keep the floor; the floors cross-fade and the camera slides.
  void FloorUp();
  void FloorDown();
  // That floor (ignored outside the floors), without checks.
  void GoToFloor(int floor);
  // Floor 0 shown at once, opaque, the others transparent.
  void ResetToGroundFloor();
  int GetCurrentFloor() const { return mCurrentFloor; }

  // The steps of the play state, in the order UpdatePlaying runs them.
  void UpdatePlaying(float dt);
  void UpdateAmbulance(float dt);
  void UpdateHelicopter(float dt);
  void UpdateSpawning(float dt);
  void UpdateBreakdowns(float dt);
  // A free, whole machine of any floor at random; null when none.
  kaActionPoint* ChooseMachineToBreak();
  void CheckBreakdownStarted();
  void UpdatePatientAlerts(float dt);
  void UpdateGoalBanners(float dt);
  // Unless floors cross-fade, the shown floor's pharmacy takes the shelved
  // items of the others.
  void SyncPharmacies();

  // A patient left the hospital: every floor forgets its number, then it
  // leaves the floor-transfer queue.
  void ForgetPatient(int patientNumber);
  // A treated patient: from the third hospital on, every few of them the
  // ground floor's pharmacy makes a coffee (fewer with a higher coffee
  // slider; by difficulty in endless mode).
  void AdvanceRecipeCounter();
  int GetCoffeeCounter() const { return mCoffeeCounter; }
  void SetCoffeeCounter(int count) { mCoffeeCounter = count; }
  // Some floor holds a point of that type (visible or not).
  bool HasActionPointType(int type) const;
  // Patients in the lists of all floors.
  int CountPatients() const;

  // The floor-transfer queue of the floors (owned); null before floors.
  kaElevatorQueue* GetElevatorQueue() const { return mElevatorQueue.get(); }
  // A chosen ride: each queued patient leaves its floor's list and steps out
  // at the target floor's arrival point. Patients the target floor cannot
  // take stay queued, and the ride stays due until they can step out.
  void ProcessElevatorQueue();
  // The nurse takes the elevator: the queued patients step out at once on the
  // floor where they boarded (those it cannot take yet, as soon as it can).
  void FlushElevatorQueue();

  // The hospital's music ("hospital%d.ogg"), or its stress music.
  void PlayMusic(bool stress);
  // The looping clock sound of the stage's last quarter.
  void PlayTimeRunningOut();
  bool IsTimeRunningOut() const;
  // Floors cross-fade or the camera slides.
  bool IsCameraMoving() const;
  // End of a stage: the normal music back in the last quarter, the clock
  // sound released, every floor's sounds stopped.
  void StopSounds();

  // --- Letters, shell, weather -------------------------------------------------
  // State 4 until CloseLetter brings stateAfter: the picture (may be null)
  // fades in at the screen centre under its own zooming camera, the letter
  // sound plays, the HUD shows its letter mode with an OK button.
  void ShowLetter(const std::wstring& text, kaTextureEntry* picture, int stateAfter);
  // Only while a letter is shown: the state after it. Into play (2) or the
  // final departure (6) the picture fades and zooms back out; over the
  // covered building (5) it stays. The HUD is back to its menu button.
  void CloseLetter();
  // The picture and its camera step, the text takes the picture's alpha;
  // in play a faded picture goes.
  void UpdateLetter(float dt);
  // Under the letter camera: the picture, then its text drawn as it stands,
  // word-wrapped into the picture less its margins. The HUD calls it last.
  void RenderLetter();
  // The president's letter; closing it starts the final departure.
  void ShowFinalLetter();
  // The box the letter text is wrapped into (x, y, width, height) for a
  // picture at (x, y) drawn w x h, with s = H / 600.
  static void LetterTextBox(float x, float y, float w, float h, float s, float out[4]);
  kaObject* GetLetterPicture() const { return mLetterPicture.get(); }
  kaCamera* GetLetterCamera() const { return mLetterCamera.get(); }
  kaFont* GetLetterFont() const { return mLetterFont; }

  // State 0 with the ground floor shown. On a campaign stage after the first
  // the shell is off the building at once, so play begins at the next frame;
  // otherwise it slides up off the building to the uncover sound.
  void UncoverHospital();
  // State 1 with the ground floor shown: the shell slides down over the
  // building to the cover sound.
  void CoverHospital();

  // The weather of the stage (1-based) from the WeatherIds of its hospital's
  // levels.xml element.
  void SetWeather(kaXmlHandle& hospital, int stage);
  // 0 clear, 1 rain, 2 snow (any other id is clear): every floor shows its
  // picture of that weather, the weather is made anew, and the ground floor
  // gets its splashes while it rains. The floors read the type (rain
  // overlays, splashes).
  void SetWeather(int weather);
  int GetWeather() const;
  kaWeather* GetWeatherObject() const { return mWeather.get(); }

  // --- Sliders -----------------------------------------------------------------
  // The expense sliders, each clamped to 0..1 (not a number: 0).
  void SetMaintenanceSlider(float value);
  float GetMaintenanceSlider() const { return mMaintenanceSlider; }
  void SetPharmacySlider(float value);
  float GetPharmacySlider() const { return mPharmacySlider; }
  void SetCoffeeSlider(float value);
  float GetCoffeeSlider() const { return mCoffeeSlider; }
  void SetSalarySlider(float value);
  float GetSalarySlider() const { return mSalarySlider; }
  // The four sliders at their Default...SliderValue of section kaGame.
  void ResetSliders();
  // The salary slider's steps, the seconds it adds to a treatment: section
  // Sliders, SalarySliderDiv values "SalarySlider%d" (missing ones 0).
  void ReadSalarySteps();
  const std::vector<float>& GetSalarySteps() const { return mSalarySteps; }
  int GetSalaryStepCount() const { return static_cast<int>(mSalarySteps.size()); }
  // Breakdowns the maintenance slider leaves of the stage's count: count -
  // int(slider x count), never below 0.
  int GetBreakdownsDue() const;

  // --- Saved layout and sliders (current profile) -----------------------------
  // The four sliders into the profile ("%f").
  void SaveSliders();
  // Each slider the profile has a value for takes it: one finite number,
  // clamped to 0..1; any other text is 0. Missing keys leave their slider.
  void LoadSliders();
  // The layout records "floor id type " of every bought, visible point (its
  // type) and every empty slot (-1), floor by floor in id order.
  std::wstring BuildMachineInformation() const;
  // Those records into the profile's machineInformation; nothing without a
  // current profile.
  void SaveMachines();
  // The profile's records applied; nothing when it has none.
  void LoadMachines();
  // The records of the tuning value EndlessModeMachineInfo<difficulty>.
  void LoadEndlessMachines();
  // Applies records in order. A record acts only when its three numbers
  // and their blanks are all there, on an existing floor and point that is
  // an empty slot or can be bought, with -1 or a type that can be bought;
  // the first other record ends the application, earlier ones stay. -1
  // leaves an empty slot as it is, hides a comfort item and turns a machine
  // into an empty slot (kept for beds after a bed); a type puts a fresh,
  // visible point of it in the place.
  void ApplyMachineInformation(const std::wstring& text);
  // Every floor's bought points go (comfort items hidden, machines back to
  // empty slots).
  void ClearBoughtMachines();

  // --- Read access -------------------------------------------------------------
  int GetFloorCount() const { return static_cast<int>(mFloors.size()); }
  // Null outside 0..count-1.
  kaLevel* GetFloor(int index) const;
  // Where floor index stands: x 0, y its offset plus H / 2.
  static float FloorY(int index);
  kaCamera* GetCamera() const { return mCamera.get(); }
  bool IsCrossFading() const { return mCrossFading; }

  void SetMode(int mode) { mMode = mode; }
  int GetMode() const { return mMode; }
  void SetEndlessDifficulty(int difficulty) { mEndlessDifficulty = difficulty; }
  int GetEndlessDifficulty() const { return mEndlessDifficulty; }
  void SetHospitalIndex(int index) { mHospitalIndex = index; }
  int GetHospitalIndex() const { return mHospitalIndex; }
  int GetHospitalCount() const { return mHospitalCount; }
  const std::wstring& GetHospitalName() const { return mHospitalName; }

  float GetStageTime() const { return mStageTime; }
  float GetElapsed() const { return mElapsed; }
  float GetSpawnInterval() const { return mSpawnInterval; }
  float GetSpawnTimer() const { return mSpawnTimer; }
  float GetFundsGoal() const { return mFundsGoal; }
  int GetObjectives() const { return mObjectives; }
  int GetExpertObjectives() const { return mExpertObjectives; }
  int GetSpawnedCount() const { return mSpawnedCount; }
  int GetAmbulanceCount() const { return mAmbulanceCount; }
  void AddAmbulanceCount() { ++mAmbulanceCount; }
  int GetMachineBreakCount() const { return mMachineBreakCount; }
  int GetBreakdownCount() const { return mBreakdownCount; }
  kaActionPoint* GetMachineToBreak() const { return mMachineToBreak; }
  float GetAmbulanceCountdown() const { return mAmbulanceCountdown; }
  float GetHelicopterCountdown() const { return mHelicopterCountdown; }
  float GetEndlessDecreaseCountdown() const { return mEndlessDecreaseCountdown; }
  float GetBreakdownCountdown() const { return mBreakdownCountdown; }
  float GetSalaryValue() const { return mSalaryValue; }
  float GetPharmacyValue() const { return mPharmacyValue; }
  float GetMaintenanceValue() const { return mMaintenanceValue; }
  float GetCoffeeValue() const { return mCoffeeValue; }
  bool IsGoalShown() const { return mGoalShown; }
  bool IsExpertShown() const { return mExpertShown; }
  kaObject* GetGoalBanner() const { return mGoalBanner.get(); }
  kaObject* GetExpertBanner() const { return mExpertBanner.get(); }
  kaPyroParticles* GetGoalEffect() const { return mGoalEffect.get(); }
  kaPyroParticles* GetExpertEffect() const { return mExpertEffect.get(); }
  kaObject* GetShell() const { return mShell.get(); }
  int GetStateAfterLetter() const { return mStateAfterLetter; }
  const std::wstring& GetLetterText() const { return mLetterText; }
  float GetTimeOnFloor() const { return mTimeOnFloor; }
  float GetAlertTimer() const { return mAlertTimer; }

 private:
  // The floors go one by one from the top, so that whatever a floor's
  // deletion reaches finds the session consistent.
  void DeleteFloors();
  // One floor up (+1) or down (-1), as FloorUp and FloorDown allow.
  void ChangeFloor(int step);
  // The camera movement to the shown floor, floors cross-fading.
  void SlideToCurrentFloor();
  // The shell at once above the building (floor 0's picture), without a
  // movement.
  void PlaceShellOff();
  // The shell at once over the building's top and sliding to y, to the
  // sound of the state.
  void SlideShell(bool over, float toY);
  // The top of floor 0's picture and the shell's height, drawn; false
  // without either.
  bool ShellGeometry(float& buildingX, float& buildingTop, float& shellHeight) const;
  // The shell's sound once for the slide in progress.
  void PlayShellSound();
  // The nurse on floor 0 at its elevator, if she stands elsewhere.
  void BringNurseToGroundFloor();
  kaLevel* ShownFloor() const { return GetFloor(mCurrentFloor); }

  float mCameraSpeed = 0.0f;
  float mLevelAlphaAmount = 0.0f;
  float mCameraMoveFadeIn = 0.0f;
  float mCameraMoveFadeOut = 0.0f;
  int mState = kUncovering;
  int mStateAfterLetter = kIdle;
  int mMode = kModeCampaign;
  int mCurrentFloor = 0;
  std::vector<std::unique_ptr<kaLevel>> mFloors;
  std::unique_ptr<kaCamera> mCamera;
  std::unique_ptr<kaWeather> mWeather;
  std::wstring mPicturePattern;
  bool mCrossFading = false;
  float mStageTime = 0.0f;
  float mElapsed = 0.0f;
  float mSpawnInterval = 0.0f;
  float mSpawnTimer = 0.0f;
  float mHelicopterCountdown = 0.0f;
  float mHelicopterDelay = 0.0f;
  float mAmbulanceCountdown = 0.0f;
  float mAmbulanceDelay = 0.0f;
  float mTimeOnFloor = 0.0f;
  float mFundsGoal = 0.0f;
  std::unique_ptr<kaElevatorQueue> mElevatorQueue;
  int mObjectives = 0;
  int mExpertObjectives = 0;
  int mSpawnedCount = 0;
  int mAmbulanceCount = 0;
  unsigned int mTimeRunningOutSound = 0;
  unsigned int mUncoverSound = 0;
  unsigned int mCoverSound = 0;
  unsigned int mLetterSound = 0;
  float mSalaryValue = 0.0f;
  float mMaintenanceValue = 0.0f;
  float mPharmacyValue = 0.0f;
  float mCoffeeValue = 0.0f;
  int mMachineBreakCount = 0;
  float mMaintenanceSlider = 0.0f;
  float mPharmacySlider = 0.0f;
  float mSalarySlider = 0.0f;
  float mCoffeeSlider = 0.0f;
  int mBreakdownCount = 0;
  int mCoffeeCounter = 0;
  float mBreakdownCountdown = 0.0f;
  kaActionPoint* mMachineToBreak = nullptr;
  std::vector<float> mSalarySteps;
  // Its cursor stays on HospitalInfo: every hospital is read from there.
  std::unique_ptr<kaXmlHandle> mHospitalsXml;
  int mHospitalCount = 0;
  int mHospitalIndex = 0;
  std::wstring mHospitalName;
  std::unique_ptr<kaObject> mShell;
  int mEndlessDifficulty = 0;
  std::wstring mLetterText;
  std::unique_ptr<kaObject> mLetterPicture;
  std::unique_ptr<kaCamera> mLetterCamera;
  kaFont* mLetterFont = nullptr;
  // The shell's sound of the slide in progress was started.
  bool mShellSoundStarted = false;
  float mAlertTimer = 0.0f;
  bool mGoalShown = false;
  bool mExpertShown = false;
  std::unique_ptr<kaObject> mGoalBanner;
  std::unique_ptr<kaObject> mExpertBanner;
  kaFont* mBannerFont = nullptr;
  std::unique_ptr<kaCamera> mScreenCamera;
  unsigned int mBannerSound = 0;
  std::unique_ptr<kaPyroParticles> mGoalEffect;
  std::unique_ptr<kaPyroParticles> mExpertEffect;
  float mEndlessDecreaseCountdown = 0.0f;
  float mEndlessDecreaseInterval = 0.0f;
  float mEndlessDecreaseValue = 0.0f;
  std::wstring mHospitalsFile = L"Media\\hospitals.xml";
  std::wstring mLevelsFile = L"Media\\levels.xml";
  // The stress music of this stage has started: it starts once a stage, so a
  // silent clock sound cannot restart it every frame.
  bool mStressStarted = false;
};

// The session, created on first use.
kaGame* GetGame();
// The session if one exists, else null; never creates one.
kaGame* FindGame();
// Ends the session; the next GetGame makes a new one.
void DeleteGame();
// Ends a game: the session, then the head-up display and the tutorial.
void DeleteRunningGame();
