/*
 * Runs one game as a state machine: Update polls the pointer, advances the black overlay and the
 * caption, then hands the frame to the code for mState and returns whether to go on or how the
 * game ended. A usual day runs through caption, objectives, perhaps the workshop, play, end screen
 * and a fade to black, under which PrepareNextDay loads what follows. Start must succeed first,
 * since it makes the session and the screens the states use. The pause menu, the options and the
 * cutscenes are detours that come back through mReturnState.
 */
#include "stage/kaStageController.h"

#include <algorithm>
#include <cstdint>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "cutscene/kaCutscenePlayer.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hgeSprite.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "map/kaMapScreen.h"
#include "menus/kaMenuOptions.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"
#include "screens/kaDayObjectives.h"
#include "screens/kaEndScreen.h"
#include "screens/kaLevelDescription.h"
#include "screens/kaMenuPause.h"
#include "stage/kaProgress.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"
#include "workshop/kaWorkshop.h"
#include "workshop/kaWorkshopExpenses.h"

// Start sets it once the session has loaded; the controller's destructor clears it.
kaGame* gActiveGame = nullptr;

namespace {
// Bits of mButtonsHeld, which remembers the buttons that were down in the last frame.
constexpr int kLeftHeld = 1;
constexpr int kRightHeld = 2;
// The tutorial step at which its window never holds the game.
constexpr int kTutorialOpenStep = 11118;

float Tuning(const wchar_t* key) { return GetGlobalFloat(L"kaGame", key); }
int StageCount() { return GetGlobalInt(L"kaGame", L"StageCount"); }

kaHUDStars& Stars() { return GetHUD()->GetStars(); }

// An untextured black rectangle over the whole screen.
std::unique_ptr<kaObject> MakeBlack(float width, float height, float alpha) {
  auto black = std::make_unique<kaObject>(0.0f, 0.0f, width, height);
  // Colour 0 is black but fully transparent, so the opacity comes from the SetAlpha after it.
  black->GetSprite()->SetColor(0);
  black->SetAlpha(alpha);
  return black;
}

// The hospital an endless difficulty is played in.
int EndlessHospital(int difficulty) {
  switch (difficulty) {
    case 0:
      return GetGlobalInt(L"kaGame", L"EndlessEasyHospital");
    case 1:
      return GetGlobalInt(L"kaGame", L"EndlessMediumHospital");
    case 2:
      return GetGlobalInt(L"kaGame", L"EndlessHardHospital");
    default:
      // An unknown difficulty plays the first hospital.
      return 0;
  }
}
}  // namespace

kaStageController::kaStageController() = default;

kaStageController::~kaStageController() {
  // The session comes from GetGame and is held by a raw pointer, so it is ended by DeleteGame, and
  // only if Start got one. Both raw pointers are cleared before the screens go.
  if (mSession) DeleteGame();
  mSession = nullptr;
  gActiveGame = nullptr;
  mPauseMenu.reset();
  mOptions.reset();
  mEndScreen.reset();
  mWorkshop.reset();
  mMapScreen.reset();
  mObjectivesPanel.reset();
  mBlackOverlay.reset();
  mCaptionCarrier.reset();
  mCutscenePlayer.reset();
  DeleteHUD();
  DeleteTutorial();
}

// The index is compared with 1 alone: at index 1 even stage 1 visits the workshop, while at index
// 0 or 2 the visits begin with stage 2.
bool kaStageController::EntersWorkshop(int mode, int hospitalIndex, int stage) {
  if (mode != kModeCampaign) return false;
  return hospitalIndex == 1 || stage > 1;
}

// From the options the answer is yes whatever else is open. Otherwise only play and the final
// letter can be paused, and an open tutorial window or HUD mode 1 blocks even those.
bool kaStageController::MayPause(int state, bool tutorWindowClosed, int hudMode) {
  if (state == kOptions) return true;
  if (state != kFinalLetter && state != kPlaying) return false;
  return tutorWindowClosed && hudMode != 1;
}

// ---- start ---------------------------------------------------------------------------

bool kaStageController::Start(int mode, int difficulty) {
  // Any mode other than endless is played as a campaign. Each step below returns false at once
  // when it fails, and what was already made is left to the destructor.
  mMode = mode == kModeEndless ? kModeEndless : kModeCampaign;
  mDifficulty = difficulty;
  mCaptionFont = GetFontCache()->GetFont(kCaptionFont, 0xFFFFFFFFu);
  mSession = GetGame();
  // A profile edited by hand or left by another version of the pack may name
  // a hospital the pack lacks: it is kept to those there are.
  const int hospitals = kaProgress::CountHospitals(mSession->GetHospitalsFile());
  int hospital = mMode == kModeCampaign ? kaProgress::ReadHospitalNumber(hospitals)
                                        : EndlessHospital(difficulty);
  // EndlessHospital's answer has not been limited before this; with no hospitals both bounds are
  // 0.
  hospital = std::clamp(hospital, 0, std::max(hospitals - 1, 0));
  if (!mSession->Load(mMode, hospital, difficulty)) return false;
  gActiveGame = mSession;

  if (!CreatePauseMenu()) return false;
  mWorkshop = std::make_unique<kaWorkshop>();
  if (!mWorkshop->Init()) return false;
  mObjectivesPanel = std::make_unique<kaLevelDescription>();
  if (!mObjectivesPanel->Init()) return false;
  if (!GetTutorial()->Init(L"Media\\Textures\\Tutorial\\tutorial_seta.dds")) return false;

  // Comes after the session has loaded, because it reads the hospital from it, and before the test
  // on the lit stars below, because it sets them.
  kaProgress::LoadProgress(mSession, &mDayNumber, &mTotalFunds);

  // Starts opaque, so the first caption stands on black until FadeFromBlack.
  mBlackOverlay = MakeBlack(GetScreenWidth(), GetScreenHeight(), 1.0f);
  // Never drawn: a zero-sized object whose fading alpha RenderCaption uses for the text.
  mCaptionCarrier = std::make_unique<kaObject>(0.0f, 0.0f, 0.0f, 0.0f);
  mCaptionCarrier->SetAlpha(1.0f);

  mMapScreen = std::make_unique<kaMapScreen>();
  if (!mMapScreen->Init()) return false;

  // Endless games and campaigns past the first stage of the first hospital skip the story and open
  // with the day caption.
  if (mMode == kModeEndless || mSession->GetHospitalIndex() > 0 || Stars().lit > 1) {
    StartDayIntro();
    mSession->SetState(kaGame::kUncovering);
    mSession->PlayMusic(false);
  } else {
    // A campaign at its very beginning: the story, then the flight to the
    // first hospital.
    StartCutscene(kOpeningCutscene);
    // The flight is only set up here. It stands still until EndCutscene moves to mReturnState and
    // the map state starts updating it.
    mMapScreen->StartFlight(kaMapScreen::kPlaneStart, 0);
    mReturnState = kMap;
    GetHUD()->mode = kaHUD::kModeButtonsOnly;
    GetHUD()->SetMenuButtonCaption(kaHUD::kCaptionContinue);
  }
  mUncoverPending = true;
  return true;
}

bool kaStageController::CreatePauseMenu() {
  mPauseMenu = std::make_unique<kaMenuPause>();
  return mPauseMenu->Build();
}

// ---- day caption -----------------------------------------------------------------------

void kaStageController::StartDayIntro() {
  // Set before the fade, so the text rises from nothing even if an earlier fade left it part way.
  mCaptionCarrier->SetAlpha(0.0f);
  mCaptionCarrier->SetFade(std::make_unique<kaFadeLinear>(1.0f, Tuning(L"TextFadeSpeed")));
  mTimer = kCaptionTime;
  mState = kCaption;
}

void kaStageController::FadeOutCaption() {
  // A text still rising when the timer runs out jumps to full and falls from there.
  mCaptionCarrier->SetAlpha(1.0f);
  mCaptionCarrier->SetFade(std::make_unique<kaFadeLinear>(0.0f, Tuning(L"TextFadeSpeed")));
}

void kaStageController::FadeToBlack() {
  // Unlike the caption's fades, this one starts from whatever alpha the overlay has now.
  mBlackOverlay->SetFade(std::make_unique<kaFadeLinear>(1.0f, Tuning(L"BlackFadeSpeed")));
}

void kaStageController::FadeFromBlack() {
  mBlackOverlay->SetFade(std::make_unique<kaFadeLinear>(0.0f, Tuning(L"BlackFadeSpeed")));
}

// Three steps in a row: the caption is held until mTimer runs out, its text fades, then the black
// lifts. Each fade must be done before the next step begins, so the objectives open on a clear
// screen.
void kaStageController::UpdateCaption(float dt) {
  switch (mState) {
    case kCaption:
      mTimer -= dt;
      if (mTimer <= 0.0f) {
        FadeOutCaption();
        mState = kCaptionFadingOut;
      }
      break;
    case kCaptionFadingOut:
      if (mCaptionCarrier->IsFadeDone()) {
        FadeFromBlack();
        mState = kBlackFadingOut;
      }
      break;
    case kBlackFadingOut:
      if (mBlackOverlay->IsFadeDone()) {
        mState = kObjectives;
        const bool endless = mMode == kModeEndless;
        kaDayObjectives day;
        day.endless = endless;
        day.patients = mSession->GetObjectives();
        day.funds = mSession->GetFundsGoal();
        mObjectivesPanel->Show(
            kaLevelDescription::DescriptionKey(endless, mSession->GetHospitalIndex(), Stars().lit),
            day);
      }
      break;
    default:
      break;
  }
}

// Endless mode shows no day or stage, only the hospital and the mode.
std::wstring kaStageController::GetCaptionText() const {
  if (!mSession) return std::wstring();
  kaStringTable* strings = GetStringTable();
  if (mMode == kModeEndless) {
    return kaFont::Format(L"%ls\n%ls\n", mSession->GetHospitalName().c_str(),
                          strings->GetString(L"EndlessMode").c_str());
  }
  // Each text is its own copy: the second lookup cannot overwrite the first.
  const std::wstring day = strings->GetString(L"Day");
  const std::wstring level = strings->GetString(L"Level");
  return kaFont::Format(L"%ls\n%ls %d\n%ls %d", mSession->GetHospitalName().c_str(), day.c_str(),
                        mDayNumber, level.c_str(), GetHUD()->GetStars().lit);
}

// ---- objectives and workshop -------------------------------------------------------------

void kaStageController::UpdateObjectives(float dt) {
  mObjectivesPanel->Update(dt);
  // What follows runs in just one frame per day, since both ways out change mState.
  if (mObjectivesPanel->GetState() != kaLevelDescription::kDone) return;
  if (mMode == kModeCampaign) {
    // A retried day starts again from the layout it began with.
    mSession->SaveMachines();
    mSession->SaveSliders();
    kaProfileStore* store = GetProfileStore();
    // A failed save is logged and the day goes on regardless.
    if (!store->Save() && !store->IsSavingDisabled()) {
      GetEngine()->System_Log(L"The hospital's layout could not be saved.");
    }
  }
  // Cleared each day before the test, because the end of the day uses it to choose between the
  // workshop's target and the carried funds.
  mWorkshopVisited = false;
  if (EntersWorkshop(mMode, mSession->GetHospitalIndex(), Stars().lit)) {
    mState = kWorkshop;
    mWorkshopVisited = true;
    mWorkshop->Enter(mTotalFunds);
    GetMusicPlayer()->Play(kWorkshopMusic);
    return;
  }
  EnterPlay();
}

void kaStageController::EnterPlay() {
  mState = kPlaying;
  GetTutorial()->StartStage();
  mSession->GoToFloor(0);
  // Start and NextHospital raise the flag and this clears it, so a day retried from here does not
  // uncover the hospital again. A day that goes through the workshop does not come this way.
  if (mMode == kModeCampaign && mUncoverPending) {
    mSession->UncoverHospital();
    mUncoverPending = false;
  }
}

void kaStageController::UpdateWorkshop(float dt) {
  // Of the session only the uncovering goes on here; play itself waits until the workshop is done.
  if (mSession->GetState() == kaGame::kUncovering) mSession->Update(dt);
  mWorkshop->Update(dt);
  kaTutorial* tutorial = GetTutorial();
  tutorial->Update(dt);
  if (tutorial->IsWindowClosed() && tutorial->IsActive()) GetSound()->ResumeAll();
  if (mWorkshop->GetState() == kaWorkshop::kDone) {
    // The same steps as EnterPlay, but without the uncovering and with the session's music put
    // back in place of the workshop's.
    mState = kPlaying;
    tutorial->StartStage();
    mSession->GoToFloor(0);
    mSession->PlayMusic(false);
  }
}

// ---- play --------------------------------------------------------------------------------

void kaStageController::UpdatePlay(float dt) {
  // The order of a frame is world, end of day, lost lives, Escape, then the clicked button. The
  // end of the day returns early, so it wins over a pause asked for in the same frame.
  kaTutorial* tutorial = GetTutorial();
  kaHUD* hud = GetHUD();
  if (mSession->GetState() == kaGame::kPlaying) tutorial->Update(dt);
  // An open tutorial window stops the HUD and the session, except at kTutorialOpenStep; only an
  // uncovering runs on behind it.
  const bool windowHolds = tutorial->IsActive() && tutorial->GetStep() != kTutorialOpenStep &&
                           !tutorial->IsWindowClosed();
  if (!windowHolds) {
    hud->Update(dt);
    mSession->Update(dt);
    if (tutorial->IsActive()) GetSound()->ResumeAll();
  } else if (mSession->GetState() == kaGame::kUncovering) {
    mSession->Update(dt);
  }

  // A campaign day ends by the clock, as soon as the elapsed time equals the stage time; an
  // endless one ends when no star is lit. The stars are lowered further down, so losing the last
  // life ends the round in the next frame of play.
  const bool over = mMode == kModeCampaign ? mSession->GetStageTime() <= mSession->GetElapsed()
                                           : hud->GetStars().lit < 1;
  if (over) {
    mState = kEndScreen;
    OpenEndScreen();
    mSession->StopSounds();
    hud->Update(0.0f);
    return;
  }

  // In endless mode every patient who leaves costs a life. The campaign
  // keeps its count whole: the end screen shows everyone who left.
  if (mMode == kModeEndless && hud->leftCount >= 1) {
    --hud->GetStars().lit;
    // Emptied so that the next frame does not charge the same patients again.
    hud->leftCount = 0;
  }

  if (GetEngine()->Input_GetKeyState(hgeKey::Escape)) {
    Pause();
    return;
  }

  // Taken and cleared together, so a click is acted on once.
  const int clicked = hud->clickedId;
  hud->clickedId = 0;
  switch (clicked) {
    case 1:
      // Button 1 opens the pause menu in play and closes an open letter; in other session states
      // the click is dropped.
      if (mSession->GetState() == kaGame::kPlaying) {
        Pause();
      } else if (mSession->GetState() == kaGame::kLetter) {
        mSession->CloseLetter();
      }
      break;
    case 2:
      tutorial->Close();
      break;
    case 3:
      mSession->FloorUp();
      break;
    case 4:
      mSession->FloorDown();
      break;
    default:
      break;
  }
}

// Worked out anew at each call from the HUD's money target, so it is right only while the HUD
// still holds that day: a target of 500 with a multiplier of 2 gives 1000.
float kaStageController::DayScore() const {
  return GetHUD()->GetMoneyTarget() * Tuning(L"MoneyPointMultiplier");
}

// Does nothing when there is no current floor.
void kaStageController::CancelDrag() {
  if (kaLevel* floor = mSession->GetFloor(mSession->GetCurrentFloor())) floor->CancelDrag();
}

// ---- end of the day ------------------------------------------------------------------------

void kaStageController::OpenEndScreen() {
  // The screen of the day before has lived until now, because PrepareNextDay reads its pressed
  // button and its result.
  mEndScreen.reset();
  CancelDrag();
  mEndScreen = std::make_unique<kaEndScreen>();
  mEndScreen->Init();
  const kaHUD* hud = GetHUD();
  const float score = DayScore();
  if (mMode == kModeCampaign) {
    mEndScreen->Show(hud->treatedCount, mSession->GetObjectives(), mSession->GetExpertObjectives(),
                     score, mSession->GetFundsGoal(), hud->leftCount,
                     mSession->GetAmbulanceCount());
  } else {
    mTotalFunds = 0.0f;
    // The day's score against the best of this difficulty.
    mEndScreen->ShowEndless(hud->treatedCount, score,
                            kaProgress::GetBestEndlessScore(mSession->GetEndlessDifficulty()),
                            StageCount(), mSession->GetAmbulanceCount());
  }
}

// The end screen does not update the session, so the vehicles are moved from here. Depart and
// Return are given again in each frame.
void kaStageController::UpdateVehicles(float dt) {
  kaAmbulance* ambulance = GetAmbulance();
  ambulance->Depart();
  ambulance->Update(dt);
  kaStretcher* stretcher = GetStretcher();
  stretcher->Return();
  stretcher->Update(dt);
}

// False means back to the main menu. Nothing is decided until the screen has closed. Then endless
// mode fades to black, a button other than kQuitButton retries the day, and kQuitButton after a
// loss leaves; what remains is a won campaign day.
bool kaStageController::UpdateEndScreen(float dt) {
  mEndScreen->Update(dt);
  UpdateVehicles(dt);
  if (mEndScreen->GetState() != kaEndScreen::kDone) return true;
  if (mMode == kModeEndless) {
    mState = kBetweenDays;
    FadeToBlack();
    return true;
  }
  if (mEndScreen->GetPressedId() != kaEndScreen::kQuitButton) {
    RestartDay();
    return true;
  }
  if (mEndScreen->IsQuitAfterLoss()) return false;

  // Done after a won day: the day's score on top of what it began with.
  const float score = mEndScreen->GetFundsValue();
  // Feeds mTotalFunds back into itself, so it must run once per won day; the new mState set in
  // each branch below sees to that.
  mTotalFunds =
      kaProgress::FundsAfterWin(mWorkshopVisited, mWorkshop->GetMoneyTarget(), mTotalFunds, score);
  // The day that follows is written whole, at once: a window closed before
  // it starts resumes there, paid once.
  kaProgress::SaveWonDay(mSession, mDayNumber, mTotalFunds, score);
  // With 10 stages, 10 + 1 > 10 makes this the last. SaveWonDay divides the cases by the same
  // limits, so the saved day and the session take the same road.
  const bool lastStage = Stars().lit + 1 > StageCount();
  const bool lastHospital = mSession->GetHospitalIndex() >= mSession->GetHospitalCount() - 1;
  if (lastStage && lastHospital) {
    mState = kFinalLetter;
    mSession->ShowFinalLetter();
  } else if (lastStage) {
    // The day number is left alone: NextHospital, reached later through PrepareNextDay, sets it to
    // 1.
    mState = kHospitalLetter;
    mSession->RestartStage();
    mSession->CoverHospital();
  } else {
    // Keeps step with the day + 1 that SaveWonDay has just written.
    mDayNumber = std::min(mDayNumber + 1, kaProgress::kMaxDayNumber);
    mState = kBetweenDays;
    FadeToBlack();
  }
  return true;
}

// A retry counts as a new day: day 5 tried again is captioned day 6. Funds and stage stay, since
// only a won day changes them, and the reloading waits for PrepareNextDay.
void kaStageController::RestartDay() {
  mTimer = kCaptionTime;
  mState = kBetweenDays;
  FadeToBlack();
  mDayNumber = std::min(mDayNumber + 1, kaProgress::kMaxDayNumber);
}

bool kaStageController::PrepareNextDay() {
  // Waits for full black, so the change of stage is not seen. True only means that the game goes
  // on.
  if (!mBlackOverlay->IsFadeDone()) return true;
  // After a restart from the pause menu there is no end screen, which counts as not closed with
  // Done.
  const bool closedWithDone = mEndScreen && mEndScreen->GetPressedId() == kaEndScreen::kQuitButton;
  kaHUD* hud = GetHUD();
  if (mMode == kModeEndless) {
    // Comes before LoadStage, because DayScore reads the HUD of the round just ended, and before
    // the way out, so leaving with Done records the score too.
    kaProgress::RecordEndlessScore(mSession->GetEndlessDifficulty(), DayScore());
    if (closedWithDone) return false;
    // All lives are back before the stage loads, and their number is also the stage it is given.
    hud->GetStars().lit = StageCount();
    mSession->LoadStage(hud->GetStars().lit);
    mSession->ResetToGroundFloor();
    mSession->SetState(kaGame::kPlaying);
    GetAmbulance()->Reset();
    GetStretcher()->Reset();
    StartDayIntro();
    return true;
  }

  if (closedWithDone && mEndScreen->IsWon()) {
    if (hud->GetStars().lit + 1 > StageCount()) {
      if (mSession->GetHospitalIndex() + 1 >= mSession->GetHospitalCount()) return false;
      // This sets mState to kMap, so the caption waits for the end of the flight. The save comes
      // after it, so that the new hospital, its start money and day 1 are what is written.
      NextHospital();
      kaProgress::SaveProgress(mSession, mDayNumber, mTotalFunds);
      return true;
    }
    // The day's score joined the campaign's when Done was pressed.
    mSession->NextStage();
  } else {
    // Lost, tried again or restarted: the day as it began, with the layout
    // and sliders saved when its objectives closed.
    mSession->LoadStage(hud->GetStars().lit);
    // Cleared before the saved layout is loaded, so that no machine from the abandoned day stays
    // beside it.
    mSession->ClearBoughtMachines();
    mSession->LoadMachines();
    mSession->LoadSliders();
    GetAmbulance()->Reset();
    GetStretcher()->Reset();
    kaTutorial* tutorial = GetTutorial();
    if (tutorial->IsActive()) tutorial->Reset();
  }
  mSession->ResetToGroundFloor();
  mSession->SetState(kaGame::kPlaying);
  // A retry's raised day number reaches the file here for the first time.
  kaProgress::SaveProgress(mSession, mDayNumber, mTotalFunds);
  StartDayIntro();
  return true;
}

void kaStageController::NextHospital() {
  mState = kMap;
  // Taken before the session moves on, since the flight needs both ends.
  const int old = mSession->GetHospitalIndex();
  mSession->NextHospital();
  // Must follow the session's move, as it reads the current hospital. Money left over from the old
  // hospital is dropped.
  mTotalFunds = kaProgress::ReadStartMoney(mSession);
  mWorkshop->GetExpensesTab()->ResetToDefaults();
  mMapScreen->StartFlight(old, mSession->GetHospitalIndex());
  mDayNumber = 1;
  mUncoverPending = true;
}

void kaStageController::UpdateMap(float dt) {
  mMapScreen->Update(dt);
  if (mMapScreen->GetState() != kaMapScreen::kDone) return;
  StartDayIntro();
  mSession->SetState(kaGame::kUncovering);
  mSession->PlayMusic(false);
}

// ---- letters ---------------------------------------------------------------------------------

void kaStageController::UpdateHospitalLetter(float dt) {
  UpdateVehicles(dt);
  kaHUD* hud = GetHUD();
  hud->Update(dt);
  if (hud->clickedId == 1) mSession->CloseLetter();
  hud->clickedId = 0;
  mSession->Update(dt);
  // An idle session means the letter is over. After the fade PrepareNextDay finds the last stage
  // won and moves on to the next hospital.
  if (mSession->GetState() == kaGame::kIdle) {
    mState = kBetweenDays;
    FadeToBlack();
  }
}

// The session plays the finale and this only follows its state: a letter is closed with button 1,
// the departure can be paused, and idle starts the black fade. The departure test is a range, so
// those states must stay next to each other in the enum.
void kaStageController::UpdateFinalLetter(float dt) {
  UpdateVehicles(dt);
  mSession->Update(dt);
  kaHUD* hud = GetHUD();
  const int state = mSession->GetState();
  if (state == kaGame::kLetter) {
    hud->Update(dt);
    if (hud->clickedId == 1) mSession->CloseLetter();
    hud->clickedId = 0;
  } else if (state == kaGame::kIdle) {
    mState = kFinalBlackFade;
    FadeToBlack();
  } else if (state >= kaGame::kFinalDeparture && state <= kaGame::kHelicopterLeaving) {
    const bool escape = GetEngine()->Input_GetKeyState(hgeKey::Escape);
    int clicked = 0;
    if (!escape) {
      hud->Update(dt);
      clicked = hud->clickedId;
      hud->clickedId = 0;
    }
    // MayPause can still refuse the request inside Pause.
    if (escape || clicked == 1) Pause();
  }
}

// ---- pause menu and options -----------------------------------------------------------------

void kaStageController::Pause() {
  // From the options this first steps back to the state beneath them, so that mReturnState never
  // becomes kOptions. Paused in kPlaying, it stays kPlaying through any number of visits to the
  // options, and Resume still finds its way back.
  if (mState == kOptions) {
    // The options close for good: the pause menu comes back over the game.
    mOptions.reset();
    mState = mReturnState;
  } else if (!MayPause(mState, GetTutorial()->IsWindowClosed(), GetHUD()->mode)) {
    return;
  }
  mReturnState = mState;
  mState = kPauseMenu;
  mPauseMenu->Show();
  // A drag has to end now: while the menu is open, OnMouseUp passes no release to the session.
  CancelDrag();
  kaMenuPause::PauseGameSounds();
}

int kaStageController::UpdatePauseMenu(float dt) {
  // Works in two phases. While the menu is open a choice is only stored and Hide called; while it
  // leaves, Update plays the way out, and the stored choice acts once kDone is reached, so the
  // game stays still under a menu that is on screen.
  const int menuState = mPauseMenu->GetState();
  if (menuState != kaMenuPause::kButtonsOut && menuState != kaMenuPause::kPanelOut &&
      menuState != kaMenuPause::kDone) {
    const int choice = mPauseMenu->Update(dt);
    if (choice != 0) {
      mPauseChoice = choice;
      mPauseMenu->Hide();
    }
    return kGoOn;
  }
  mPauseMenu->Update(dt);
  if (mPauseMenu->GetState() != kaMenuPause::kDone) return kGoOn;
  const int choice = mPauseChoice;
  // Cleared so that the next opening starts without a choice.
  mPauseChoice = 0;
  switch (choice) {
    case kaMenuPause::kResume:
      mState = mReturnState;
      kaMenuPause::ResumeGameSounds();
      break;
    case kaMenuPause::kRestart:
      // The day's sounds end with it: none paused comes back at a later
      // Resume.
      mSession->StopSounds();
      // Otherwise PrepareNextDay could take the button pressed on an earlier day's end screen for
      // this day's.
      mEndScreen.reset();
      RestartDay();
      break;
    case kaMenuPause::kOptions:
      // mReturnState keeps the game's state, for Pause to use when the options close.
      mState = kOptions;
      mOptions = std::make_unique<kaMenuOptions>();
      mOptions->Init();
      mOptions->Show(true);
      break;
    case kaMenuPause::kMainMenu:
      return kToMainMenu;
    case kaMenuPause::kQuit:
      return kQuitProgram;
    default:
      // Nothing chosen: back to where the menu was opened.
      mState = mReturnState;
      kaMenuPause::ResumeGameSounds();
      break;
  }
  return kGoOn;
}

void kaStageController::UpdateOptions(float dt) {
  // With no options to wait for, it goes straight back to the pause menu.
  if (!mOptions) {
    Pause();
    return;
  }
  mOptions->Update(dt);
  if (mOptions->GetState() == kaMenuOptions::kDone) Pause();
}

void kaStageController::OnGfxRestore() {
  // Open options are told to take over the new mode; otherwise the profile is set from the engine,
  // where not windowed means fullscreen.
  if (mState == kOptions && mOptions) {
    mOptions->SyncFullscreen();
  } else {
    GetProfileStore()->SetFullscreen(!GetEngine()->System_GetStateBool(hgeState::Windowed));
  }
}

void kaStageController::OnFocusLost() {
  // With both flags down, the first button release after focus returns to a cutscene only arms the
  // click and the next one ends the scene. Pause has no effect in a cutscene, but it closes open
  // options and shows the pause menu.
  mCutsceneClickArmed = false;
  mFocusReturnedInCutscene = false;
  Pause();
}

void kaStageController::OnFocusGain() {
  if (mState == kCutscene) {
    mFocusReturnedInCutscene = true;
  } else {
    // Outside a cutscene there is no click to swallow, so the next scene can be ended by its first
    // one.
    mCutsceneClickArmed = true;
  }
}

// ---- cutscenes ---------------------------------------------------------------------------------

void kaStageController::StartCutscene(const wchar_t* path) {
  // EndCutscene leaves by mReturnState, which is not set here: each caller sets it right after
  // this call.
  GetMusicPlayer()->Play(kCutsceneMusic);
  mState = kCutscene;
  mCutscenePlayer = std::make_unique<kaCutscenePlayer>();
  // A storyboard that cannot be read is an empty one: it ends at once.
  mCutscenePlayer->Load(path);
}

void kaStageController::UpdateCutscene(float dt) {
  mCutscenePlayer->Update(dt);
  const int key = GetEngine()->Input_GetKey();
  // A mouse click ends the scene too, but through OnMouseUp.
  if (mCutscenePlayer->IsDone() || key == hgeKey::Enter || key == hgeKey::Escape) EndCutscene();
}

// The player object is kept, because Render still draws it in kCampaignDone.
void kaStageController::EndCutscene() {
  mState = mReturnState;
  GetHUD()->mode = kaHUD::kModeNormal;
  GetHUD()->SetMenuButtonCaption(kaHUD::kCaptionMenu);
}

// ---- the frame
// -----------------------------------------------------------------------------------

int kaStageController::Update(float dt) {
  if (!mSession) return kToMainMenu;
  // The pointer comes first, so a state it changes, as when a click ends a cutscene, already
  // counts in the switch below.
  HandleMouse();
  // Both fades advance in every state, under the pause menu as well.
  mBlackOverlay->Update(dt);
  mCaptionCarrier->Update(dt);
  switch (mState) {
    case kBlackFadingOut:
    case kCaptionFadingOut:
    case kCaption:
      UpdateCaption(dt);
      break;
    case kObjectives:
      UpdateObjectives(dt);
      break;
    case kHospitalLetter:
      UpdateHospitalLetter(dt);
      break;
    case kFinalLetter:
      UpdateFinalLetter(dt);
      break;
    case kFinalBlackFade:
      if (mBlackOverlay->IsFadeDone()) {
        mState = kFinalFlight;
        mMapScreen->StartFlight(mSession->GetHospitalIndex(), kaMapScreen::kPlaneEnd);
        GetHUD()->mode = kaHUD::kModeButtonsOnly;
        GetHUD()->SetMenuButtonCaption(kaHUD::kCaptionContinue);
      }
      break;
    case kFinalFlight:
      mMapScreen->Update(dt);
      if (mMapScreen->GetState() == kaMapScreen::kDone) {
        StartCutscene(kClosingCutscene);
        mReturnState = kCampaignDone;
      }
      break;
    case kCampaignDone:
      return kCampaignCompleted;
    case kBetweenDays:
      if (!PrepareNextDay()) return kToMainMenu;
      break;
    case kPlaying:
      UpdatePlay(dt);
      break;
    case kEndScreen:
      if (!UpdateEndScreen(dt)) return kToMainMenu;
      break;
    case kWorkshop:
      UpdateWorkshop(dt);
      break;
    case kPauseMenu:
      return UpdatePauseMenu(dt);
    case kOptions:
      UpdateOptions(dt);
      break;
    case kMap:
      UpdateMap(dt);
      break;
    case kCutscene:
      UpdateCutscene(dt);
      break;
    default:
      break;
  }
  return kGoOn;
}

// ---- pointer
// ---------------------------------------------------------------------------------------

void kaStageController::HandleMouse() {
  // The buttons are polled, so presses and releases are found by comparing with mButtonsHeld: down
  // now but not before is a press, the reverse is a release.
  HGE* engine = GetEngine();
  float x = 0.0f, y = 0.0f;
  engine->Input_GetMousePos(&x, &y);
  GetMouse()->UpdatePosition();

  const bool left = engine->Input_GetKeyState(hgeKey::LButton);
  // True for the one frame of the release, and worked out before mButtonsHeld is overwritten.
  mLeftReleased = !left && (mButtonsHeld & kLeftHeld);
  if (left && !(mButtonsHeld & kLeftHeld)) {
    // A press on a HUD control is kept from the session, or what lies beneath the control would
    // get it too.
    if (mState == kPlaying && !GetHUD()->IsMouseOverControl(x, y)) {
      mSession->MouseDown(x, y, kaGame::kLeftButton);
    } else if (mState == kWorkshop && !GetHUD()->IsMouseOverControl(x, y)) {
      mWorkshop->MouseClick(x, y);
    }
  } else if (!left && (mButtonsHeld & kLeftHeld)) {
    OnMouseUp(x, y, kaGame::kLeftButton);
  }
  const bool right = engine->Input_GetKeyState(hgeKey::RButton);
  if (right && !(mButtonsHeld & kRightHeld)) {
    // The right button gets through even over a HUD control, since OnMouseDown tests the HUD for
    // the left one only.
    OnMouseDown(x, y, kaGame::kRightButton);
  } else if (!right && (mButtonsHeld & kRightHeld)) {
    OnMouseUp(x, y, kaGame::kRightButton);
  }
  // Left alone gives 1, right alone 2, both 3.
  mButtonsHeld = (left ? kLeftHeld : 0) | (right ? kRightHeld : 0);

  // A move is passed on only when the position changed, and after any press or release of the same
  // frame.
  if (x != mLastMouseX || y != mLastMouseY) {
    if (mState == kPlaying) mSession->MouseMove(x, y);
    mLastMouseX = x;
    mLastMouseY = y;
  }
}

void kaStageController::OnMouseDown(float x, float y, int button) {
  if (mState == kPlaying) {
    if (button == kaGame::kLeftButton && GetHUD()->IsMouseOverControl(x, y)) return;
    mSession->MouseDown(x, y, button);
  } else if (mState == kWorkshop) {
    if (button == kaGame::kLeftButton && GetHUD()->IsMouseOverControl(x, y)) return;
    mWorkshop->MouseClick(x, y);
  }
}

void kaStageController::OnMouseUp(float x, float y, int button) {
  if (mState == kPlaying) {
    // Passed on even over the HUD, so a drag begun on the floor can end anywhere.
    mSession->MouseUp(x, y, button);
  } else if (mState == kCutscene) {
    if (mCutsceneClickArmed) {
      EndCutscene();
    } else if (mFocusReturnedInCutscene) {
      // The click that brought the window back is swallowed.
      mCutsceneClickArmed = true;
    }
  }
}

// ---- drawing
// -------------------------------------------------------------------------------------------

void kaStageController::Render() {
  // Draws from back to front: the game or the cutscene, the HUD, the state's own screen, the black
  // with its caption, the pointer.
  if (!mSession) return;
  HGE* engine = GetEngine();
  // kCampaignDone still counts as a cutscene, so the game does not flash up once the closing scene
  // has ended.
  const bool cutscene = mState == kCutscene || mState == kCampaignDone;
  if (cutscene) {
    engine->Gfx_Clear(0);
    if (mCutscenePlayer) mCutscenePlayer->Render();
  } else {
    mSession->Render();
  }
  if (mState != kCutscene) GetHUD()->Render();

  bool caption = !cutscene;
  switch (mState) {
    case kObjectives:
      mObjectivesPanel->Render();
      break;
    case kFinalFlight:
    case kMap:
      mMapScreen->Render();
      // The overlay is still opaque during a flight and would hide the map.
      caption = false;
      break;
    case kPlaying:
      if (mSession->GetState() == kaGame::kPlaying) GetTutorial()->Render();
      break;
    case kEndScreen:
      if (mEndScreen) mEndScreen->Render();
      break;
    case kWorkshop:
      mWorkshop->Render();
      GetTutorial()->Render();
      break;
    case kPauseMenu:
      mPauseMenu->Render();
      break;
    case kOptions:
      if (mOptions) mOptions->Render();
      break;
    default:
      break;
  }
  if (caption) RenderCaption();

  // Captions, black fades, flights and cutscenes go without a pointer.
  switch (mState) {
    case kObjectives:
    case kHospitalLetter:
    case kFinalLetter:
    case kPlaying:
    case kEndScreen:
    case kWorkshop:
    case kPauseMenu:
    case kOptions:
      GetMouse()->Render();
      break;
    default:
      break;
  }
}

void kaStageController::RenderCaption() {
  // A clear overlay means no text either, whatever alpha the carrier has.
  if (!(mBlackOverlay->GetAlpha() > 0.0f)) return;
  mBlackOverlay->Render();
  // The final fade is black alone, with no day to announce.
  if (mState == kFinalBlackFade || !mCaptionFont) return;
  // The font comes from a cache and may serve others, so its colour is put back afterwards.
  const uint32_t before = mCaptionFont->GetColor();
  const float alpha = std::clamp(mCaptionCarrier->GetAlpha(), 0.0f, 1.0f);
  // The alpha goes into the top byte over white: 0.5 * 255 = 127.5 is cut to 127 and gives
  // 0x7FFFFFFF. The clamp above keeps it within one byte.
  mCaptionFont->SetColor((static_cast<uint32_t>(alpha * 255.0f) << 24) | 0x00FFFFFFu);
  mCaptionFont->RenderBox(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight(),
                          kaFont::kAlignCentre | kaFont::kAlignMiddle, GetCaptionText());
  mCaptionFont->SetColor(before);
}
