/*
 * Runs one play session: it loads a hospital and its stages from XML, advances a state machine
 * each frame and draws the result. Load reads the hospital list and calls LoadHospital, which
 * rebuilds vehicles and floors and then calls LoadStage to reset counters, timers and the HUD.
 * From then on Update dispatches on mState and, while playing, drives spawning, vehicles,
 * breakdowns and banners, which share the stage's values and the floor list. Teardown order
 * matters, because the nurse path, the floors and the elevator queue hold plain pointers to one
 * another's objects.
 */
#include "session/kaGame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwctype>
#include <initializer_list>
#include <list>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointTriage.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"
#include "scene/kaCamera.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "scene/kaStepToward.h"
#include "session/kaElevatorQueue.h"
#include "session/kaLevel.h"
#include "session/kaWeather.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {

// Made on first use, deleted by DeleteGame: nothing of the session outlives
// the engine and the services it uses.
kaGame* gGame = nullptr;

// The first hospital (0-based) whose treated patients bring coffee.
constexpr int kCoffeeFromHospital = 2;
// Treated patients per coffee in endless mode, by difficulty.
constexpr int kEndlessCoffeeThreshold[3] = {0, 2, 3};
// Heights of the floors in the building, in design units.
constexpr float kFloorOffsets[kaGame::kMaxFloors] = {0.0f, -166.0f, -342.0f, -508.0f};
constexpr float kMeterMaximum = 500.0f;
constexpr size_t kMaxNameLength = 255;
// Tutorial steps the session looks at.
constexpr int kWindowPressStep = 11118;
constexpr int kBreakdownStep = 12500;
constexpr int kFirstFloorLockStep = 13100;
constexpr int kFloorChangeStep = 13105;
constexpr int kLastFloorLockStep = 13108;

float Tuning(const wchar_t* key) { return GetGlobalFloat(L"kaGame", key); }

// Turns a null text into an empty string; building a std::wstring from a null pointer is
// undefined.
std::wstring Copy(const wchar_t* text) { return text ? text : L""; }

std::wstring Numbered(const wchar_t* name, int number) { return name + std::to_wstring(number); }

// One null result covers three cases: no floor, no pharmacy on it, or a pharmacy point of another
// class. Callers need a single test.
kaActionPointPharmacy* PharmacyOf(const kaLevel* floor) {
  return floor ? dynamic_cast<kaActionPointPharmacy*>(floor->GetPharmacy()) : nullptr;
}

kaTextureEntry* Texture(const std::wstring& name) { return GetTextureManager()->GetTexture(name); }

// A finite float token of a levels.xml list, or 0.
float StageFloat(kaXmlHandle& hospital, const wchar_t* key, int index) {
  float value = 0.0f;
  // An infinity or a NaN would spread into the intervals and countdowns computed from these
  // values, so both are treated like a missing token.
  if (!ParseFloatToken(hospital.GetChildText(key), index, value) || !std::isfinite(value)) {
    return 0.0f;
  }
  return value;
}

int StageInt(kaXmlHandle& hospital, const wchar_t* key, int index) {
  int value = 0;
  return ParseIntToken(hospital.GetChildText(key), index, value) ? value : 0;
}

}  // namespace

// ---- life ---------------------------------------------------------------------

kaGame::kaGame()
    : mCameraSpeed(Tuning(L"CameraSpeed")),
      mLevelAlphaAmount(Tuning(L"LevelAlphaAmount")),
      mCameraMoveFadeIn(Tuning(L"CameraMoveFadeIn")),
      mCameraMoveFadeOut(Tuning(L"CameraMoveFadeOut")),
      mCamera(std::make_unique<kaCamera>(0.0f, 0.0f)),
      mAlertTimer(Tuning(L"PatientAlertTimeout")),
      mGoalBanner(std::make_unique<kaObject>(0.0f, 0.0f, 0.0f, 0.0f)),
      mExpertBanner(std::make_unique<kaObject>(0.0f, 0.0f, 0.0f, 0.0f)),
      mBannerFont(GetFontCache()->GetFont(L"Media\\fonts\\28_pink.fnt", 0xFFFFFFFFu)),
      mScreenCamera(std::make_unique<kaCamera>(0.0f, 0.0f)),
      mGoalEffect(std::make_unique<kaPyroParticles>(L"Media\\Particles\\Goal.pyro")),
      mExpertEffect(std::make_unique<kaPyroParticles>(L"Media\\Particles\\Expert.pyro")) {
  ResetSliders();
  // The treatment machines read the steps of a session made without Load.
  ReadSalarySteps();
}

kaGame::~kaGame() {
  DeleteNursePath();
  DeleteAmbulance();
  DeleteStretcher();
  DeleteHelicopter();
  DeleteFloors();
  // The floors hold the raw pointer given to them by SetElevatorQueue, so the queue may go only
  // after the last floor. The factory follows the patients, because they point into its kind
  // records.
  mElevatorQueue.reset();
  DeletePatientFactory();
  kaSound* sound = GetSound();
  for (unsigned int* handle :
       {&mTimeRunningOutSound, &mUncoverSound, &mCoverSound, &mLetterSound, &mBannerSound}) {
    if (*handle) sound->Release(*handle);
  }
}

void kaGame::DeleteFloors() {
  // This points to an action point owned by a floor, so it must not outlive the floors.
  mMachineToBreak = nullptr;
  // A layer deletes what it still holds: the vehicles leave theirs first.
  for (kaRenderable* vehicle : std::initializer_list<kaRenderable*>{
           FindAmbulance(), FindStretcher(), FindHelicopter()}) {
    if (vehicle) vehicle->SetLayer(nullptr);
  }
  while (!mFloors.empty()) {
    // The floor leaves the vector before its destructor runs at the end of the loop body. Whatever
    // that destructor reaches can then walk mFloors without meeting a half-destroyed floor.
    std::unique_ptr<kaLevel> floor = std::move(mFloors.back());
    mFloors.pop_back();
  }
}

void kaGame::CreateFloors(int count) {
  count = std::clamp(count, 0, kMaxFloors);
  kaNursePath* path = GetNursePath();
  path->Clear();
  path->SetNurse(nullptr);
  DeleteFloors();
  // Assigning the new queue destroys the old one, which the old floors pointed to, hence its place
  // after DeleteFloors.
  mElevatorQueue = std::make_unique<kaElevatorQueue>();
  for (int i = 0; i < count; ++i) {
    mFloors.push_back(std::make_unique<kaLevel>());
    mFloors.back()->SetFloorIndex(i);
    mFloors.back()->SetElevatorQueue(mElevatorQueue.get());
  }
  // The top floor is the shown one at first: 3 floors give index 2. The max keeps a count of 0 at
  // index 0 instead of -1.
  mCurrentFloor = std::max(count - 1, 0);
}

// ---- loading ------------------------------------------------------------------

bool kaGame::FillPicturePattern(const std::wstring& pattern, int a, int b, int c,
                                std::wstring& out) {
  // The pattern comes from a data file: it is filled here, never handed to a
  // printf, and anything but three integer fields refuses it.
  const int numbers[3] = {a, b, c};
  // Counts the fields filled so far. With a=2, b=0 and c=1 the pattern "h%d_f%d_w%d" becomes
  // "h2_f0_w1". Two or four fields, a %s, a doubled percent sign or one at the very end all return
  // false and leave out untouched.
  int used = 0;
  std::wstring filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != L'%') {
      filled += pattern[i];
      continue;
    }
    if (i + 1 >= pattern.size() || pattern[i + 1] != L'd' || used == 3) return false;
    filled += std::to_wstring(numbers[used++]);
    ++i;
  }
  if (used != 3) return false;
  out = filled;
  return true;
}

bool kaGame::ReadHospitalEntry(kaXmlHandle& info, int hospitalIndex, kaHospitalEntry& out) {
  // Each text lives until the next lookup on its handle: copied at once.
  const std::wstring imagesFolder = Copy(info.GetChildText(L"ImagesFolder"));
  const std::wstring pattern = imagesFolder + Copy(info.GetChildText(L"HospitalImage"));
  const std::wstring infoFolder = Copy(info.GetChildText(L"InfoFolder"));
  // The caller uses info again for the next hospital, so the descent into this hospital's element
  // is made on a handle of its own.
  std::unique_ptr<kaXmlHandle> hospital = info.CreateSubHandle();
  if (!hospital || !hospital->EnterChild(Numbered(L"Hospital", hospitalIndex + 1).c_str())) {
    return false;
  }
  kaHospitalEntry entry;
  entry.name = Copy(hospital->GetChildText(L"Name")).substr(0, kMaxNameLength);
  int floors = 0;
  kaTokenReader levels(hospital->GetChildText(L"Levels"));
  if (!levels.Int(floors, 1, kMaxFloors)) return false;
  for (int i = 0; i < floors; ++i) {
    std::wstring picture;
    // In the pattern hospitals count from 1 but floors from 0: hospitalIndex 2 on its second floor
    // fills in 3, 1 and the clear-weather number. SetWeather later fills the kept pattern again
    // with the stage's own weather.
    if (!FillPicturePattern(pattern, hospitalIndex + 1, i, kWeatherClear, picture)) return false;
    const wchar_t* layout = hospital->GetValue(Numbered(L"Level", i + 1).c_str(), L"Info");
    if (!layout) return false;
    entry.pictures.push_back(picture);
    entry.layouts.push_back(infoFolder + layout);
  }
  const std::wstring number = std::to_wstring(hospitalIndex + 1);
  entry.shell = imagesFolder + L"shell_" + number + L".dds";
  entry.sign = imagesFolder + L"sign_" + number + L"_short.dds";
  entry.picturePattern = pattern;
  // Written last, so a failed read leaves the caller's entry as it was.
  out = std::move(entry);
  return true;
}

kaStageEntry kaGame::ReadStageEntry(kaXmlHandle& hospital, int stage) {
  // Stages count from 1 and list tokens from 0, so stage 3 reads the third token at index 2. The
  // multiplier, the delays and the cost values below use index 0 whatever the stage: they hold for
  // the whole hospital.
  const int token = stage - 1;
  kaStageEntry e;
  e.time = StageFloat(hospital, L"Time", token);
  e.objectives = StageInt(hospital, L"Objectives", token);
  e.expertObjectives = StageInt(hospital, L"ExpertObjectives", token);
  e.patientCount = std::max(StageInt(hospital, L"PatientCount", token), 0);
  e.machineBreakCount = StageInt(hospital, L"MachineBreakCount", token);
  e.weatherId = StageInt(hospital, L"WeatherIds", token);
  e.moneyMultiplier = StageFloat(hospital, L"MoneyMultiplier", 0);
  e.ambulanceDelay = StageFloat(hospital, L"AmbulanceDelay", 0);
  e.helicopterDelay = StageFloat(hospital, L"HelicopterDelay", 0);
  e.salaryValue = StageFloat(hospital, L"SalaryValue", 0);
  e.pharmacyValue = StageFloat(hospital, L"PharmacyValue", 0);
  e.maintenanceValue = StageFloat(hospital, L"MaintenanceValue", 0);
  e.coffeeValue = StageFloat(hospital, L"CoffeeValue", 0);
  return e;
}

bool kaGame::Load(int mode, int hospitalIndex, int endlessDifficulty) {
  mMode = mode;
  mEndlessDifficulty = endlessDifficulty;
  mHospitalsXml = kaXmlHandle::Load(mHospitalsFile.c_str());
  if (!mHospitalsXml) return false;
  ReadSalarySteps();
  mShell =
      std::make_unique<kaObject>(Texture(L"Media\\Textures\\Hospitals\\shell_1.dds"), 0.0f, 0.0f);
  if (!mHospitalsXml->EnterChild(L"HospitalInfo")) {
    mHospitalsXml.reset();
    return false;
  }
  mHospitalCount = 0;
  kaTokenReader number(mHospitalsXml->GetChildText(L"Number"));
  // With no readable count there are no hospitals, and the range test below then refuses every
  // index.
  if (!number.Int(mHospitalCount, 0)) mHospitalCount = 0;
  if (hospitalIndex < 0 || hospitalIndex >= mHospitalCount) return false;
  mHospitalIndex = hospitalIndex;
  if (!GetPatientFactory()->Load()) return false;
  if (!LoadHospital(mHospitalIndex)) return false;
  // LoadHospital ends with the view on the top floor, and in endless mode LoadStage does not touch
  // the shell. This call brings the view to the ground floor and starts the uncovering in both
  // modes.
  UncoverHospital();
  return true;
}

bool kaGame::LoadHospital(int hospitalIndex) {
  if (!mHospitalsXml || hospitalIndex < 0 || hospitalIndex >= mHospitalCount) return false;
  // Read in full before anything is torn down, so an unreadable entry leaves the current vehicles
  // and floors in place.
  kaHospitalEntry entry;
  if (!ReadHospitalEntry(*mHospitalsXml, hospitalIndex, entry)) return false;

  // Every hospital gets new vehicles; all three must read the transport file.
  DeleteAmbulance();
  kaAmbulance* ambulance = GetAmbulance();
  if (!ambulance->LoadTransportInfo()) return false;
  ambulance->SetPosition(ambulance->GetPathX(0), ambulance->GetPathY(0));
  DeleteStretcher();
  kaStretcher* stretcher = GetStretcher();
  if (!stretcher->LoadTransportInfo()) return false;
  stretcher->SnapToStart();
  DeleteHelicopter();
  kaHelicopter* helicopter = GetHelicopter();
  if (!helicopter->LoadTransportInfo()) return false;
  helicopter->Reset();

  mHospitalIndex = hospitalIndex;
  mPicturePattern = entry.picturePattern;
  const std::wstring number = std::to_wstring(hospitalIndex + 1);
  mShell = std::make_unique<kaObject>(Texture(entry.shell), 0.0f, 0.0f);
  kaTextureEntry* sign = Texture(entry.sign);
  kaTextureEntry* counter = Texture(L"Media\\Textures\\farmacia_balcao" + number + L".dds");
  kaTextureEntry* miniCounter = Texture(L"Media\\Textures\\farmacia_miniBalcao" + number + L".dds");
  mHospitalName = entry.name;

  // The click queue empties before the floors it points into go; the floors
  // go before the queue of riders they leave to it.
  const int count = static_cast<int>(entry.layouts.size());
  CreateFloors(count);
  kaNursePath* path = GetNursePath();
  mCrossFading = false;
  for (int i = 0; i < count; ++i) {
    kaLevel* floor = GetFloor(i);
    if (!floor->Load(i, entry.layouts[size_t(i)], 0.0f, FloorY(i),
                     Texture(entry.pictures[size_t(i)]), mElevatorQueue.get())) {
      return false;
    }
    // The ground floor differs from the rest: its triage desk is chosen by hospital, the nurse is
    // created here and handed to the path, and its pharmacy gets the full counter picture. Upper
    // floors get the small counter. All floors share the same sign.
    if (i == 0) {
      if (auto* triage = dynamic_cast<kaActionPointTriage*>(floor->GetTriage())) {
        triage->SelectDesk(hospitalIndex);
      }
      path->SetSession(this, floor->CreateNurse());
      if (kaActionPointPharmacy* pharmacy = PharmacyOf(floor)) pharmacy->SetHospitalImage(counter);
    } else {
      floor->SetPharmacyPicture(miniCounter);
    }
    floor->SetPharmacySign(sign);
  }
  // The vehicles stand among the actors of the floors they serve.
  ambulance->SetLayer(GetFloor(0)->GetActorsLayer());
  stretcher->SetLayer(GetFloor(0)->GetActorsLayer());
  for (int i = 0; i < count; ++i) {
    if (GetFloor(i)->GetHelipad()) helicopter->SetLayer(GetFloor(i)->GetActorsLayer());
  }

  LoadStage(1);
  // Set after LoadStage, which for a campaign's first stage shows the ground floor and would
  // overwrite these values.
  for (int i = 0; i < count; ++i) GetFloor(i)->SetAlpha(i == count - 1 ? 1.0f : 0.0f);
  kaLevel* top = GetFloor(count - 1);
  mCamera = std::make_unique<kaCamera>(0.0f, 0.0f);
  mCamera->SetPosition(-top->GetFloorX(), -top->GetFloorY());
  return true;
}

void kaGame::LoadStage(int stage) {
  mElapsed = 0.0f;
  mTimeOnFloor = 0.0f;
  mSpawnedCount = 0;
  mAmbulanceCount = 0;
  mGoalShown = mExpertShown = false;
  mBreakdownCount = 0;
  mMachineToBreak = nullptr;
  mCoffeeCounter = 0;
  mStressStarted = false;

  kaStageEntry e;
  std::unique_ptr<kaXmlHandle> levels = kaXmlHandle::Load(mLevelsFile.c_str());
  // Both elements must be there: a cursor left on the root would read
  // another element's lists.
  if (levels && levels->EnterChild(L"HospitalObjectives") &&
      levels->EnterChild(Numbered(L"Hospital", mHospitalIndex + 1).c_str())) {
    e = ReadStageEntry(*levels, stage);
  }
  levels.reset();
  // Stage numbers here start at 1, while the factory's lottery columns start at 0.
  GetPatientFactory()->ResetForStage(mHospitalIndex, stage - 1);

  mStageTime = e.time;
  mObjectives = e.objectives;
  mExpertObjectives = e.expertObjectives;
  mMachineBreakCount = e.machineBreakCount;
  // The countdowns start at the full delay, so the first ambulance or helicopter waits as long as
  // later ones.
  mAmbulanceDelay = mAmbulanceCountdown = e.ambulanceDelay;
  mHelicopterDelay = mHelicopterCountdown = e.helicopterDelay;
  mSalaryValue = e.salaryValue;
  mPharmacyValue = e.pharmacyValue;
  mMaintenanceValue = e.maintenanceValue;
  mCoffeeValue = e.coffeeValue;
  SetWeather(e.weatherId);
  mFundsGoal = static_cast<float>(e.patientCount) * e.moneyMultiplier;
  // The stage is cut into one more gap than it has patients: 300 seconds with 9 patients gives an
  // interval of 30. As patientCount is never negative here, the added 1 also keeps the divisor
  // from being zero.
  mSpawnInterval = e.time / static_cast<float>(e.patientCount + 1);
  if (mMode == kModeEndless) {
    const std::wstring d = std::to_wstring(mEndlessDifficulty);
    // Builds keys from the difficulty: for 1 the first lookup asks for "Endless1InitialInterval".
    // The values replace the interval computed from the stage list.
    const auto endless = [&d](const wchar_t* what) {
      return GetGlobalFloat(L"EndlessMode", (L"Endless" + d + what).c_str());
    };
    mSpawnInterval = endless(L"InitialInterval");
    mEndlessDecreaseInterval = mEndlessDecreaseCountdown = endless(L"DecreaseInterval");
    mEndlessDecreaseValue = endless(L"DecreaseValue");
  }
  // The first patient comes at once.
  mSpawnTimer = mSpawnInterval;

  kaHUD* hud = GetHUD();
  hud->GetClock().total = mStageTime;
  hud->SetSatisfactionMaximum(kMeterMaximum);
  hud->Reset();
  hud->objectiveCount = mObjectives;
  hud->Update(0.0f);

  GetNursePath()->Clear();
  BringNurseToGroundFloor();
  for (auto& floor : mFloors) floor->Reset();
  GetMouse()->SetHolding(false);
  if (mMode == kModeEndless) {
    // Endless breakdowns run on this countdown instead of mElapsed, so it needs a first value
    // here. The added 1 keeps the division valid when no breakdown is due.
    mBreakdownCountdown = mStageTime / static_cast<float>(GetBreakdownsDue() + 1);
  } else if (stage > 1) {
    // Later days begin with the building open.
    PlaceShellOff();
  } else {
    UncoverHospital();
  }
}

bool kaGame::NextHospital() {
  if (mHospitalIndex + 1 >= mHospitalCount) return false;
  kaHUD* hud = GetHUD();
  hud->Reset();
  hud->GetStars().lit = 1;
  if (!LoadHospital(mHospitalIndex + 1)) return false;
  // LoadHospital has already run stage 1 but then turned the view to the top floor. Running the
  // stage again returns a campaign to the ground floor through UncoverHospital and restarts the
  // shell's slide.
  LoadStage(1);
  ResetSliders();
  return true;
}

void kaGame::NextStage() {
  // The number of lit stars doubles as the stage number, and RestartStage relies on it too. Going
  // from 2 lit of 9 loads stage 3; at 9 of 9 the last stage is loaded again.
  kaHUDStars& stars = GetHUD()->GetStars();
  // A missing stage count must not lead to stage 0.
  stars.lit = std::max(std::min(stars.lit + 1, stars.count), 1);
  LoadStage(stars.lit);
}

void kaGame::RestartStage() { LoadStage(GetHUD()->GetStars().lit); }

void kaGame::BringNurseToGroundFloor() {
  kaNurse* nurse = GetNursePath()->GetNurse();
  kaLevel* ground = GetFloor(0);
  if (!nurse || !ground || nurse->GetFloor() == 0) return;
  // She leaves her old floor before the ground floor takes her, so that two floors do not hold her
  // at once.
  if (kaLevel* floor = GetFloor(nurse->GetFloor())) floor->RemoveNurse();
  ground->SetNurse(nurse);
}

// ---- the frame -------------------------------------------------------------------

void kaGame::Update(float dt) {
  // The switch does only the work that belongs to the state. Floors and camera below it advance in
  // all states except kLetter, and the letter is updated ahead of that early return, so its fade
  // and zoom run while the rest stands still.
  switch (mState) {
    case kUncovering:
      if (!mShell) break;  // nothing loaded
      mShell->Update(dt);
      if (mShell->IsMovementDone()) {
        mState = kPlaying;
      } else {
        PlayShellSound();
      }
      break;
    case kCovering:
      if (!mShell) break;
      mShell->Update(dt);
      if (!mShell->IsMovementDone()) {
        PlayShellSound();
      } else if (mHospitalIndex + 1 < mHospitalCount) {
        // Letters are numbered by the hospital to come, counted from 1: after hospital index 0 the
        // picture is Letter_2. The last hospital has no successor and goes straight to kIdle.
        const std::wstring picture =
            L"Media\\Textures\\Hospitals\\Letter_" + std::to_wstring(mHospitalIndex + 2) + L".dds";
        ShowLetter(GetStringTable()->GetString(L"HospitalSwitchLetter"), Texture(picture), kIdle);
      } else {
        mState = kIdle;
      }
      break;
    case kPlaying:
      UpdatePlaying(dt);
      break;
    case kWorkshopView:
      MouseWheel();
      break;
    case kFinalDeparture: {
      const int top = GetFloorCount() - 1;
      GoToFloor(top);
      kaLevel* floor = GetFloor(top);
      kaActionPoint* helipad = floor ? floor->GetHelipad() : nullptr;
      // A hospital without a pad has nothing to leave by.
      if (!helipad) {
        mState = kIdle;
        break;
      }
      // Layouts are 800 wide and centred, so a wider screen shifts them by half the surplus: a
      // width of 1280 gives 240.
      const float shift = (GetScreenWidth() - 800.0f) / 2.0f;
      // A target is queued only when the pad takes the check box. If it does not, the next state
      // simply passes on once the path is empty and the camera rests.
      if (helipad->AddCheckBox(helipad->GetX() + shift, helipad->GetY())) {
        GetNursePath()->AddTarget(helipad, top);
      }
      mState = kNurseToHelicopter;
      break;
    }
    case kNurseToHelicopter: {
      kaNursePath* path = GetNursePath();
      path->Update(dt);
      // All three must hold: the node path can be empty while the queue still has a target, and
      // the slide begun by GoToFloor may still be running.
      if (path->GetNodePath().empty() && path->GetQueue().empty() && !IsCameraMoving()) {
        mState = kHelicopterLeaving;
        path->Clear();
        BringNurseToGroundFloor();
        GetHelicopter()->TakeOff();
      }
      break;
    }
    case kHelicopterLeaving: {
      kaHelicopter* helicopter = GetHelicopter();
      helicopter->Update(dt);
      if (helicopter->GetState() == kaHelicopter::kAway) mState = kIdle;
      break;
    }
    default:
      break;
  }
  UpdateLetter(dt);
  // Under a letter nothing moves.
  if (mState == kLetter) return;

  // Stays true only if every floor has reached its target alpha in this frame; one floor lagging
  // behind keeps the fade going. Moving from floor 2 to floor 0, floor 0 aims at 1 while floors 1
  // and 2 aim at 0.
  bool arrived = true;
  for (int j = 0; j < GetFloorCount(); ++j) {
    kaLevel* floor = GetFloor(j);
    if (mCrossFading) {
      // Floors up to the shown one stay opaque, those above it fade out.
      float alpha = floor->GetAlpha();
      const float target = j <= mCurrentFloor ? 1.0f : 0.0f;
      if (!StepToward(alpha, target, mLevelAlphaAmount, dt)) arrived = false;
      floor->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
      mTimeOnFloor = 0.0f;
    }
    floor->Update(dt);
  }
  if (mCrossFading) {
    if (arrived) mCrossFading = false;
  } else {
    mTimeOnFloor += dt;
  }
  mCamera->Update(dt);
}

void kaGame::UpdatePlaying(float dt) {
  // 1.
  if (mWeather) mWeather->Update(dt);
  // 2.
  MouseWheel();
  // 3.
  kaHUD* hud = GetHUD();
  if (GetTutorial()->IsTimeRunning()) {
    mElapsed += dt;
    kaHUDClock& clock = hud->GetClock();
    // Only the displayed clock is capped: at 305 of 300 seconds it shows 300, while mElapsed goes
    // on counting for the other checks.
    if (mMode == kModeCampaign) clock.elapsed = std::min(mElapsed, clock.total);
  }
  // 4.
  if (mMode == kModeCampaign) {
    // mStressStarted makes this happen once; LoadStage and StopSounds clear it.
    if (IsTimeRunningOut() && !mStressStarted) {
      mStressStarted = true;
      PlayMusic(true);
      PlayTimeRunningOut();
    }
    if (mElapsed >= mStageTime && mTimeRunningOutSound) GetSound()->Release(mTimeRunningOutSound);
  }
  // 5.
  if (hud->treatedCount >= mObjectives) {
    // Repeated every frame once the goal is met. The test uses mObjectives and not the HUD's
    // objectiveCount, because that one holds the expert goal from here on.
    hud->objectiveCount = mExpertObjectives;
    hud->SetMeterExpert(true);
  }
  // 6 to 8.
  GetNursePath()->Update(dt);
  ProcessElevatorQueue();
  // Once the floor has been shown long enough this runs every frame, until the next floor change
  // puts mTimeOnFloor back to zero.
  if (mTimeOnFloor >= Tuning(L"TimeToChangeRecipies")) SyncPharmacies();
  // 9.
  UpdateAmbulance(dt);
  UpdateHelicopter(dt);
  UpdateSpawning(dt);
  UpdateBreakdowns(dt);
  UpdatePatientAlerts(dt);
  UpdateGoalBanners(dt);
}

void kaGame::UpdateAmbulance(float dt) {
  kaAmbulance* ambulance = GetAmbulance();
  ambulance->Update(dt);
  // While parked the countdown is refilled each frame, so the delay runs from the moment that
  // state ends. After reaching zero it keeps falling, and Arrive is called each frame until the
  // ambulance is parked, provided the stretcher is idle. Arrive must therefore bear repeated
  // calls.
  if (ambulance->GetState() == kaAmbulance::kParked) {
    mAmbulanceCountdown = mAmbulanceDelay;
    return;
  }
  mAmbulanceCountdown -= dt;
  kaStretcher* stretcher = FindStretcher();
  if (mAmbulanceCountdown <= 0.0f && (!stretcher || stretcher->IsIdle())) ambulance->Arrive();
}

void kaGame::UpdateHelicopter(float dt) {
  // Only the last hospital of the list is served: with 7 hospitals that is index 6. As with the
  // ambulance, the delay starts over while it stands landed, and Land may be called in many frames
  // running.
  if (mHospitalIndex != mHospitalCount - 1) return;
  kaHelicopter* helicopter = GetHelicopter();
  helicopter->Update(dt);
  if (helicopter->GetState() == kaHelicopter::kLanded) {
    mHelicopterCountdown = mHelicopterDelay;
    return;
  }
  mHelicopterCountdown -= dt;
  if (mHelicopterCountdown <= 0.0f) helicopter->Land();
}

void kaGame::UpdateSpawning(float dt) {
  const auto spawn = [this] {
    kaLevel* ground = GetFloor(0);
    // A spawn can fail, since the factory may have no patient to give; only a success is counted.
    if (ground && ground->SpawnPatient()) ++mSpawnedCount;
  };
  kaTutorial* tutorial = GetTutorial();
  if (!tutorial->IsTimeRunning()) {
    // While the tutorial stops time the timer is held at zero, so a full interval passes once time
    // runs again. Until then patients come only when the tutorial asks for one.
    mSpawnTimer = 0.0f;
    if (tutorial->MaySpawnPatient()) spawn();
    return;
  }
  const int patients = CountPatients();
  // With a PatientMaxId of 20, spawning stops at 18 listed patients. The return also freezes the
  // spawn timer and the endless countdown, so no backlog builds up while the hospital is full.
  if (patients >= GetGlobalInt(L"kaPatient", L"PatientMaxId") - 2) return;
  if (mMode == kModeEndless) {
    mEndlessDecreaseCountdown -= dt;
    if (mEndlessDecreaseCountdown <= 0.0f) {
      // Adding the interval instead of assigning it keeps the overshoot, so the rhythm does not
      // drift with the frame length. The spawn interval stops shrinking at 1: from 1.3 with a
      // decrease of 0.5 it becomes 1, not 0.8.
      mEndlessDecreaseCountdown += mEndlessDecreaseInterval;
      mSpawnInterval = std::max(mSpawnInterval - mEndlessDecreaseValue, 1.0f);
    }
  }
  const kaStretcher* stretcher = FindStretcher();
  const kaAmbulance* ambulance = FindAmbulance();
  // A patient on the stretcher or in the ambulance is in no floor's list yet, but the hospital
  // does not count as empty while one is under way.
  if (patients == 0 && (!stretcher || stretcher->IsIdle()) &&
      (!ambulance || !ambulance->GetPatient())) {
    // An empty hospital gets its next patient at once.
    mSpawnTimer = 0.0f;
    spawn();
    return;
  }
  mSpawnTimer += dt;
  if (mSpawnTimer >= mSpawnInterval) {
    // The surplus is carried over: a timer of 30.2 against an interval of 30 goes on from 0.2.
    mSpawnTimer -= mSpawnInterval;
    spawn();
  }
}

int kaGame::GetBreakdownsDue() const {
  const int count = mMachineBreakCount;
  // The slider takes away a share of the breakdowns, and the cast drops the fraction of that
  // share. With 5 breakdowns and a slider of 0.5, 2.5 becomes 2 and 3 remain; a slider of 1 leaves
  // none. A negative count ends as 0.
  return std::max(count - static_cast<int>(mMaintenanceSlider * static_cast<float>(count)), 0);
}

void kaGame::UpdateBreakdowns(float dt) {
  // A chosen machine stays the choice until it really breaks; no other is picked and no countdown
  // runs in the meantime.
  if (mMachineToBreak) {
    CheckBreakdownStarted();
    return;
  }
  const int due = GetBreakdownsDue();
  if (due == 0) return;
  // Breakdowns are spread evenly inside the stage: 300 seconds with 2 due gives a period of 100,
  // so a campaign breaks machines once mElapsed reaches 100 and 200. Moving the slider changes the
  // period during play, because due is computed anew each frame.
  const float period = mStageTime / static_cast<float>(due + 1);
  if (mMode == kModeCampaign) {
    if (mBreakdownCount >= due || mElapsed < static_cast<float>(mBreakdownCount + 1) * period) {
      return;
    }
  } else {
    mBreakdownCountdown -= dt;
    if (mBreakdownCountdown > 0.0f) return;
    mBreakdownCountdown += period;
  }
  // When no point qualifies, a campaign tries again next frame because mBreakdownCount has not
  // moved. Endless mode has already added a period to its countdown and waits that long.
  mMachineToBreak = ChooseMachineToBreak();
  if (mMachineToBreak) CheckBreakdownStarted();
}

kaActionPoint* kaGame::ChooseMachineToBreak() {
  std::vector<kaActionPoint*> candidates;
  for (const auto& floor : mFloors) {
    for (const auto& [id, point] : floor->GetActionPoints()) {
      if (!point->IsBroken() && point->IsFree()) candidates.push_back(point);
    }
  }
  if (candidates.empty()) return nullptr;
  HGE* engine = GetEngine();
  // Random_Int includes both bounds, hence the size minus one. Without an engine the first
  // candidate is taken.
  const int pick = engine ? engine->Random_Int(0, static_cast<int>(candidates.size()) - 1) : 0;
  return candidates[size_t(std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1))];
}

void kaGame::CheckBreakdownStarted() {
  // A machine busy now is asked again next frame.
  if (!mMachineToBreak || !mMachineToBreak->Break()) return;
  // Counted only after Break has succeeded, so a machine that was busy does not use up one of the
  // breakdowns due.
  ++mBreakdownCount;
  kaTutorial* tutorial = GetTutorial();
  if (tutorial->IsActive() && tutorial->GetStep() == kBreakdownStep) {
    tutorial->SetStep(kBreakdownStep + 1);
  }
  mMachineToBreak = nullptr;
}

void kaGame::UpdatePatientAlerts(float dt) {
  mAlertTimer -= dt;
  if (mAlertTimer > 0.0f) return;
  mAlertTimer += Tuning(L"PatientAlertTimeout");
  const float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
  const float share = GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage");
  // Guards the division below. The timer has been wound up again by then, so a missing setting
  // does not cause a retry each frame.
  if (maxHealth <= 0.0f) return;
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  for (const auto& floor : mFloors) {
    for (kaPatient* patient : floor->GetPatientList()) {
      // With a maximum of 100 and a share of 0.25, a patient at 25 or below raises the alert. A
      // mother carrying her child reports the child's health, so she is entered on its behalf.
      if (patient->GetHealth() / maxHealth <= share) alerts.AddPatient(patient);
    }
  }
}

void kaGame::UpdateGoalBanners(float dt) {
  const std::pair<kaObject*, kaPyroParticles*> banners[2] = {
      {mGoalBanner.get(), mGoalEffect.get()}, {mExpertBanner.get(), mExpertEffect.get()}};
  for (const auto& [anchor, effect] : banners) {
    anchor->Update(dt);
    effect->Update(dt);
    // The anchor is an object without a picture that only supplies the moving position; sparks and
    // caption both take their place from it.
    effect->SetPosition(anchor->GetX(), anchor->GetY());
  }
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  const int treated = GetHUD()->treatedCount;
  const auto start = [&](kaObject* anchor, kaPyroParticles* effect, const wchar_t* sound) {
    // The banner crosses the screen from left to right. At 800 by 600 it starts at x -120, ends at
    // 1200 and stays at y 210, so it begins and ends out of sight.
    anchor->SetPosition(-0.15f * w, 0.35f * h);
    anchor->SetMovement(std::make_unique<kaMovementFade>(1.5f * w, 0.35f * h, 400.0f, 0.0f, 30.0f));
    GetSound()->PlaySound(mBannerSound, sound, false, false);
    effect->FireAt(L"Emitter", 0.0f, 0.0f, 0.0f, 0.5f * w, 0.5f * w);
  };
  if (mMode == kModeCampaign) {
    // The shown flags let each banner start once per stage, though the counts stay above the goal
    // afterwards. LoadStage clears them.
    if (!mGoalShown && treated >= mObjectives) {
      mGoalShown = true;
      start(mGoalBanner.get(), mGoalEffect.get(), L"Media\\Audio\\GoodGoing.ogg");
    }
    if (!mExpertShown && treated >= mExpertObjectives) {
      mExpertShown = true;
      start(mExpertBanner.get(), mExpertEffect.get(), L"Media\\Audio\\GoodGoingExpert.ogg");
    }
  }
  // The sparks stop once the banner has left the screen.
  if (mGoalShown && mGoalBanner->IsMovementDone()) mGoalEffect->ClearEmitters();
  if (mExpertShown && mExpertBanner->IsMovementDone()) mExpertEffect->ClearEmitters();
}

void kaGame::SyncPharmacies() {
  // During a cross-fade the view is still on its way to the new floor, so the shelves wait. After
  // that the shown floor's pharmacy is the receiver, and a floor without one leaves all shelves as
  // they are.
  if (mCrossFading) return;
  kaActionPointPharmacy* receiver = PharmacyOf(ShownFloor());
  if (!receiver) return;
  for (const auto& floor : mFloors) {
    kaActionPointPharmacy* other = PharmacyOf(floor.get());
    if (other && other != receiver) kaActionPointPharmacy::TakeShelfFrom(receiver, other);
  }
}

// ---- drawing --------------------------------------------------------------------

void kaGame::Render() {
  mCamera->Apply();
  kaLevel* ground = GetFloor(0);
  if (ground) ground->RenderBackground(1.0f);
  if (mCrossFading) {
    // Drawn from the ground upwards, so an upper floor that is fading out lies over the opaque
    // ones beneath it. Outside a fade the shown floor alone is enough.
    for (const auto& floor : mFloors) {
      if (floor->GetAlpha() > 0.0f) floor->Render();
    }
  } else if (kaLevel* shown = ShownFloor()) {
    shown->Render();
  }
  // The shell stays in the picture under a letter that leads to kIdle. Otherwise it would vanish
  // between the end of the covering and the next hospital.
  const bool shellShown = mState == kUncovering || mState == kCovering || mState == kIdle ||
                          (mState == kLetter && mStateAfterLetter == kIdle);
  if (shellShown && mShell && ground) {
    mShell->RenderAt(ground->GetFloorX() + (GetScreenWidth() - 800.0f) / 2.0f, ground->GetFloorY());
  }
  if (mWeather) mWeather->Render(mCamera->GetY());
  RenderGoalBanners();
}

void kaGame::RenderGoalBanners() {
  // The banners use a camera of their own and so do not move with a floor slide. The session's
  // camera is applied again at the end for whatever is drawn next.
  mScreenCamera->Apply();
  const auto draw = [this](kaObject* anchor, kaPyroParticles* effect, const wchar_t* key) {
    effect->Render();
    if (anchor->IsMovementDone() || !mBannerFont) return;
    mBannerFont->Render(anchor->GetX(), anchor->GetY(), 2, GetStringTable()->GetString(key));
  };
  if (mGoalShown) draw(mGoalBanner.get(), mGoalEffect.get(), L"GoalReached");
  if (mExpertShown) draw(mExpertBanner.get(), mExpertEffect.get(), L"ExpertReached");
  mCamera->Apply();
}

// ---- pointer and floors -----------------------------------------------------------

void kaGame::ScreenToFloor(float out[2], float x, float y) const {
  // ScreenToWorld undoes the zoom and adds the camera's way from where it
  // was made; the drawing puts a world point at its place plus the camera's
  // position. So the point drawn at (x, y) lies at ScreenToWorld minus that
  // way and minus the position, wherever the camera is on a slide.
  float world[2];
  mCamera->ScreenToWorld(world, x, y);
  const kaLevel* floor = ShownFloor();
  const float floorX = floor ? floor->GetFloorX() : 0.0f;
  const float floorY = floor ? floor->GetFloorY() : 0.0f;
  // Take a zoom of 1, a camera made at 0 and now at -400, and a floor at 400. Screen x 500 comes
  // back from ScreenToWorld as 100; taking off the way gives 500, the position 900 and the floor
  // 500, which is the point inside the floor.
  out[0] = world[0] - (mCamera->GetX() - mCamera->GetStartX()) - mCamera->GetX() - floorX;
  out[1] = world[1] - (mCamera->GetY() - mCamera->GetStartY()) - mCamera->GetY() - floorY;
}

void kaGame::MouseMove(float x, float y) {
  kaLevel* floor = ShownFloor();
  if (!floor) return;
  float p[2];
  ScreenToFloor(p, x, y);
  floor->MouseMove(p[0], p[1]);
}

void kaGame::MouseUp(float x, float y, int button) {
  kaLevel* floor = ShownFloor();
  if (!floor || mState == kLetter) return;
  float p[2];
  ScreenToFloor(p, x, y);
  floor->MouseUp(p[0], p[1], button);
}

void kaGame::MouseDown(float x, float y, int button) {
  kaTutorial* tutorial = GetTutorial();
  // Presses pass when no tutorial runs, at the one step that asks for a press, or once the window
  // is closed. Moves and releases are not held back by the tutorial.
  if (tutorial->IsActive() && tutorial->GetStep() != kWindowPressStep &&
      !tutorial->IsWindowClosed()) {
    return;  // the tutor's window takes the press
  }
  kaLevel* floor = ShownFloor();
  if (!floor || mState == kLetter || button != kLeftButton) return;
  float p[2];
  ScreenToFloor(p, x, y);
  floor->MouseDown(p[0], p[1]);
}

void kaGame::MouseWheel() {
  HGE* engine = GetEngine();
  const int wheel = engine ? engine->Input_GetMouseWheel() : 0;
  if (wheel < 0) {
    FloorDown();
  } else if (wheel > 0) {
    FloorUp();
  }
}

namespace {
// The tutorial keeps the floor at these steps (13105 only on floor 1).
bool TutorialKeepsFloor(int currentFloor) {
  kaTutorial* tutorial = GetTutorial();
  if (!tutorial->IsActive()) return false;
  const int step = tutorial->GetStep();
  if (step < kFirstFloorLockStep || step > kLastFloorLockStep) return false;
  // At step 13104 the floor is kept wherever the player is. At 13105 it is kept on floor 1 but
  // free on floors 0 and 2, so the player can get to floor 1 and then stays there.
  return !(step == kFloorChangeStep && currentFloor != 1);
}

void TutorialFloorChanged() {
  kaTutorial* tutorial = GetTutorial();
  if (!tutorial->IsActive() || tutorial->GetStep() != kFloorChangeStep) return;
  tutorial->HideArrows();
  tutorial->CloseWindow();
}
}  // namespace

void kaGame::FloorUp() { ChangeFloor(+1); }
void kaGame::FloorDown() { ChangeFloor(-1); }

void kaGame::ChangeFloor(int step) {
  const kaLevel* shown = ShownFloor();
  // While something on the floor is pressed the view must stay, because MouseUp goes to the shown
  // floor and the release would reach a different one.
  if ((shown && shown->GetPressed()) || TutorialKeepsFloor(mCurrentFloor)) return;
  // With 3 floors, going up from 2 stays at 2. The slide and the fade still start again, which
  // also restarts the wait before the pharmacies are synchronised.
  mCurrentFloor = std::clamp(mCurrentFloor + step, 0, std::max(GetFloorCount() - 1, 0));
  SlideToCurrentFloor();
  TutorialFloorChanged();
}

void kaGame::GoToFloor(int floor) {
  // Meant for moves the session itself makes: it checks the range but neither a held press nor the
  // tutorial's lock.
  if (floor < 0 || floor >= GetFloorCount()) return;
  mCurrentFloor = floor;
  SlideToCurrentFloor();
}

void kaGame::SlideToCurrentFloor() {
  mCrossFading = true;
  const kaLevel* floor = ShownFloor();
  if (!floor) return;
  // The target is the negated floor position, because drawing adds the camera's position to each
  // world point; this brings the floor to the origin.
  mCamera->SetMovement(std::make_unique<kaMovementFade>(-floor->GetFloorX(), -floor->GetFloorY(),
                                                        mCameraSpeed, mCameraMoveFadeIn,
                                                        mCameraMoveFadeOut));
}

void kaGame::ResetToGroundFloor() {
  for (int i = 0; i < GetFloorCount(); ++i) GetFloor(i)->SetAlpha(i == 0 ? 1.0f : 0.0f);
  mCurrentFloor = 0;
  mCrossFading = false;
  // The running slide is dropped before the position is set, or it would carry the camera off
  // again on the next update.
  mCamera->SetMovement(nullptr);
  if (const kaLevel* ground = GetFloor(0)) {
    mCamera->SetPosition(-ground->GetFloorX(), -ground->GetFloorY());
  }
}

bool kaGame::IsCameraMoving() const { return mCrossFading || mCamera->IsMoving(); }

// ---- patients, coffee, elevator -----------------------------------------------------

void kaGame::ForgetPatient(int patientNumber) {
  for (auto& floor : mFloors) floor->ForgetPatient(patientNumber);
  // A rider is listed both here and on the floor where it boarded. Clearing only one of them would
  // leave a pointer to a patient that may be deleted.
  if (mElevatorQueue) mElevatorQueue->Forget(patientNumber);
}

void kaGame::AdvanceRecipeCounter() {
  if (mHospitalIndex < kCoffeeFromHospital) return;
  ++mCoffeeCounter;
  // The coffee slider shortens the wait: at 0 it takes 10 treated patients, at 0.5 it takes 6 and
  // at 1 only 2. In endless mode the table replaces this, and difficulty 0 with its threshold of 0
  // queues a coffee for each patient.
  int threshold = static_cast<int>(10.0f - 8.0f * mCoffeeSlider);
  if (mMode == kModeEndless) {
    threshold = kEndlessCoffeeThreshold[std::clamp(mEndlessDifficulty, 0, 2)];
  }
  if (mCoffeeCounter < threshold) return;
  // Without a ground-floor counter the coffee is skipped (QueueCoffee takes
  // a null counter as none).
  kaActionPointPharmacy::QueueCoffee(PharmacyOf(GetFloor(0)));
  mCoffeeCounter = 0;
}

// ---- floor-transfer queue -----------------------------------------------------

namespace {
// The patients of the queue step out at the arrival point of that floor,
// which stands them in its picture. Those it cannot take now (no such floor
// or point, or the point is full) stay queued and the ride to that floor
// stays due, so they step out as soon as there is room instead of being
// listed on a floor while standing nowhere.
void Deliver(kaGame* game, kaElevatorQueue* queue, int floorIndex) {
  kaLevel* target = game->GetFloor(floorIndex);
  // Without a floor or an arrival point this is null, and the loop then keeps every rider.
  kaActionPoint* arrival = target ? target->GetElevatorArrival() : nullptr;
  std::list<kaPatient*> kept;
  for (kaPatient* patient : queue->mPatients) {
    if (!arrival || !arrival->AcceptPatient(patient)) {
      kept.push_back(patient);
      continue;
    }
    // Reached only after the arrival point has accepted. The patient still names its boarding
    // floor, so its removal must come before AddPatient lists it on the target. If both are the
    // same floor it ends up listed once.
    if (kaLevel* from = game->GetFloor(patient->GetFloor())) from->RemovePatient(patient);
    target->AddPatient(patient);
  }
  // Those left behind keep their boarding order. The pending flag below stays set for them, so
  // ProcessElevatorQueue tries the same floor again next frame.
  queue->mPatients.swap(kept);
  queue->mTargetFloor = floorIndex;
  queue->mPending = !queue->mPatients.empty();
}
}  // namespace

void kaGame::ProcessElevatorQueue() {
  if (!mElevatorQueue || !mElevatorQueue->mPending) return;
  Deliver(this, mElevatorQueue.get(), mElevatorQueue->mTargetFloor);
}

void kaGame::FlushElevatorQueue() {
  if (!mElevatorQueue || mElevatorQueue->IsEmpty()) return;
  // Everyone is let out at the floor where the front rider boarded, even those who boarded
  // elsewhere. Riders who do not fit stay pending for that floor, because Deliver makes it the
  // target.
  Deliver(this, mElevatorQueue.get(), mElevatorQueue->GetFront()->GetFloor());
}

bool kaGame::HasActionPointType(int type) const {
  return std::any_of(mFloors.begin(), mFloors.end(), [type](const auto& floor) {
    return floor->CountActionPointsOfType(type) > 0;
  });
}

int kaGame::CountPatients() const {
  int count = 0;
  // Elevator riders are included, since they stay in the list of the floor they left until they
  // step out.
  for (const auto& floor : mFloors) count += static_cast<int>(floor->GetPatientList().size());
  return count;
}

// ---- music and sounds --------------------------------------------------------------

void kaGame::PlayMusic(bool stress) {
  const std::wstring name = stress ? L"stressHospital" : L"hospital";
  // The file number counts from 1: hospital index 0 plays hospital1.ogg, or stressHospital1.ogg
  // when time is short.
  GetMusicPlayer()->Play(L"Media\\Audio\\" + name + std::to_wstring(mHospitalIndex + 1) + L".ogg");
}

void kaGame::PlayTimeRunningOut() {
  GetSound()->PlaySound(mTimeRunningOutSound, L"Media\\Audio\\TimeRunningOut.ogg", true, true);
}

// True for the last quarter of the stage: with 300 seconds it turns true at 225, when 75 are left.
bool kaGame::IsTimeRunningOut() const { return mStageTime - mElapsed <= 0.25f * mStageTime; }

void kaGame::StopSounds() {
  // The calm music is started only if the stress music had replaced it; otherwise the current
  // piece goes on undisturbed.
  if (mStressStarted) PlayMusic(false);
  mStressStarted = false;
  if (mTimeRunningOutSound) GetSound()->Release(mTimeRunningOutSound);
  for (auto& floor : mFloors) floor->StopSounds();
}

// ---- letters, shell, weather, saved layout and sliders ------------------------------

namespace {

float LetterTuning(const wchar_t* key) { return GetGlobalFloat(L"Letter", key); }

// The zoom of the letter camera moves toward zoom.
void ZoomLetterCamera(kaCamera* camera, float zoom, float fadeIn, float fadeOut) {
  camera->SetZoomMovement(std::make_unique<kaMovementFade>(
      zoom, 0.0f, LetterTuning(L"LetterZoomSpeed"), fadeIn, fadeOut));
}

}  // namespace

void kaGame::ShowLetter(const std::wstring& text, kaTextureEntry* picture, int stateAfter) {
  mState = kLetter;
  // The cached font is the letter's own colour pair; it is drawn in black.
  mLetterFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", 0xFF1111FFu);
  mLetterFont->SetColor(0xFF000000u);
  mLetterText = text;
  mLetterPicture =
      std::make_unique<kaObject>(picture, GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f, true);
  mLetterPicture->SetAlpha(LetterTuning(L"LetterFadeStart"));
  mLetterPicture->SetFade(std::make_unique<kaFadeLinear>(LetterTuning(L"LetterFadeEnd"),
                                                         LetterTuning(L"LetterFadeSpeed")));
  // The camera's own zoom range holds the letter's zooms.
  mLetterCamera = std::make_unique<kaCamera>(0.0f, 0.0f);
  mLetterCamera->SetZoom(LetterTuning(L"LetterZoomStart"));
  ZoomLetterCamera(mLetterCamera.get(), LetterTuning(L"LetterZoomEnd"),
                   LetterTuning(L"LetterZoomFadeIn"), LetterTuning(L"LetterZoomFadeOut"));
  GetSound()->PlaySound(mLetterSound, L"Media\\Audio\\Letter.ogg", false, false);
  mStateAfterLetter = stateAfter;
  kaHUD* hud = GetHUD();
  hud->mode = 1;
  hud->SetMenuButtonCaption(kaHUD::kCaptionOk);
}

void kaGame::CloseLetter() {
  if (mState != kLetter) return;
  // Only a letter that leads into play or the final departure fades and zooms away. One that leads
  // to kIdle keeps its picture as it stands.
  mState = mStateAfterLetter;
  if ((mState == kPlaying || mState == kFinalDeparture) && mLetterPicture) {
    mLetterPicture->SetFade(std::make_unique<kaFadeLinear>(LetterTuning(L"LetterFadeStart"),
                                                           LetterTuning(L"LetterFadeSpeed")));
    // The zoom runs backwards, so the two fade values change places: what slowed the end of the
    // way in now eases the start of the way out.
    ZoomLetterCamera(mLetterCamera.get(), LetterTuning(L"LetterZoomStart"),
                     LetterTuning(L"LetterZoomFadeOut"), LetterTuning(L"LetterZoomFadeIn"));
  }
  kaHUD* hud = GetHUD();
  hud->mode = 0;
  hud->SetMenuButtonCaption(kaHUD::kCaptionMenu);
}

void kaGame::UpdateLetter(float dt) {
  if (!mLetterPicture) return;
  mLetterPicture->Update(dt);
  mLetterCamera->Update(dt);
  mLetterPicture->SetPosition(GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f);
  if (mLetterFont) {
    const float alpha = std::clamp(mLetterPicture->GetAlpha(), 0.0f, 1.0f);
    const uint32_t byte = uint32_t(alpha * 255.0f + 0.5f);
    // Only the top byte, the alpha, is replaced, so the text fades with the picture and keeps its
    // colour. An alpha of 0.5 gives 128.
    mLetterFont->SetColor((mLetterFont->GetColor() & 0x00FFFFFFu) | (byte << 24));
  }
  // Released only during play and after the fade has ended; RenderLetter and this method then
  // return at once. Picture and camera go together, because both methods use the camera whenever
  // there is a picture.
  if (mState == kPlaying && mLetterPicture->IsFadeDone()) {
    mLetterPicture.reset();
    mLetterCamera.reset();
  }
}

void kaGame::LetterTextBox(float x, float y, float w, float h, float s, float out[4]) {
  // The margins are 50 left and right, 140 above and 100 below, times the scale. At scale 1, a
  // picture of 600 by 500 centred at (400, 300) gives a box at (150, 190), 500 wide and 260 high.
  out[0] = std::floor(x - w / 2.0f + 50.0f * s + 0.5f * s);
  out[1] = std::floor(y - h / 2.0f + 140.0f * s + 0.5f * s);
  out[2] = w - 100.0f * s;
  out[3] = h - 240.0f * s;
}

void kaGame::RenderLetter() {
  if (!mLetterPicture) return;
  mLetterCamera->Apply();
  mLetterPicture->Render();
  if (!mLetterFont) return;
  float box[4];
  LetterTextBox(mLetterPicture->GetX(), mLetterPicture->GetY(),
                mLetterPicture->GetDisplayWidth() * mLetterPicture->GetScaleX(),
                mLetterPicture->GetDisplayHeight() * mLetterPicture->GetScaleY(), GetScreenScale(),
                box);
  // The text is the language file's: drawn as it stands, never as a format.
  if (box[2] > 0.0f && box[3] > 0.0f) {
    mLetterFont->RenderBox(box[0], box[1], box[2], box[3], kaFont::kAlignLeft, mLetterText);
  }
}

void kaGame::ShowFinalLetter() {
  ShowLetter(GetStringTable()->GetString(L"PresidentLetter"),
             Texture(L"Media\\Textures\\Hospitals\\Letter_8.dds"), kFinalDeparture);
}

bool kaGame::ShellGeometry(float& buildingX, float& buildingTop, float& shellHeight) const {
  const kaLevel* ground = GetFloor(0);
  const kaObject* building = ground ? ground->GetBackground() : nullptr;
  if (!mShell || !building) return false;
  buildingX = building->GetX();
  // Positions are centres, so half the scaled height leads to the top edge. A building at y 300
  // with height 400 has its top at 100. A shell 500 high is then off at -150, its lower edge
  // touching the roof line, and covers the building at 350.
  buildingTop = building->GetY() - building->GetDisplayHeight() * building->GetScaleY() / 2.0f;
  shellHeight = mShell->GetDisplayHeight() * mShell->GetScaleY();
  return true;
}

void kaGame::PlaceShellOff() {
  float x = 0.0f, top = 0.0f, sh = 0.0f;
  if (!ShellGeometry(x, top, sh)) return;
  mShell->SetMovement(nullptr);
  mShell->SetPosition(x, top - sh / 2.0f);
}

void kaGame::SlideShell(bool over, float toY) {
  float x = 0.0f, top = 0.0f, sh = 0.0f;
  // A new slide may sound once more, so the flag is cleared even if the geometry is not available.
  mShellSoundStarted = false;
  if (!ShellGeometry(x, top, sh)) return;
  mShell->SetPosition(x, over ? top + sh / 2.0f : top - sh / 2.0f);
  mShell->SetMovement(std::make_unique<kaMovementFade>(
      x, toY, Tuning(L"ShellMoveSpeed") * GetScreenScale(), Tuning(L"ShellMoveFade"), 1.0f));
}

void kaGame::PlayShellSound() {
  // Once a slide: a sound that has ended (or a file that is missing) is not
  // started again every frame.
  if (mShellSoundStarted) return;
  mShellSoundStarted = true;
  if (mState == kUncovering) {
    GetSound()->PlaySound(mUncoverSound, L"Media\\Audio\\HospitalUncover.ogg", false, true);
  } else {
    GetSound()->PlaySound(mCoverSound, L"Media\\Audio\\HospitalCover.ogg", false, true);
  }
}

void kaGame::UncoverHospital() {
  mState = kUncovering;
  ResetToGroundFloor();
  if (GetHUD()->GetStars().lit > 1 && mMode != kModeEndless) {
    // Play begins at the next frame.
    PlaceShellOff();
    return;
  }
  float x = 0.0f, top = 0.0f, sh = 0.0f;
  if (ShellGeometry(x, top, sh)) SlideShell(true, top - sh / 2.0f);
}

void kaGame::CoverHospital() {
  mState = kCovering;
  ResetToGroundFloor();
  float x = 0.0f, top = 0.0f, sh = 0.0f;
  if (ShellGeometry(x, top, sh)) SlideShell(false, top + sh / 2.0f);
}

void kaGame::SetWeather(kaXmlHandle& hospital, int stage) {
  SetWeather(ReadStageEntry(hospital, stage).weatherId);
}

void kaGame::SetWeather(int weather) {
  // Any unknown number becomes clear weather, so the picture names built below use one of the
  // three known values.
  if (weather != kWeatherRain && weather != kWeatherSnow) weather = kWeatherClear;
  for (int i = 0; i < GetFloorCount(); ++i) {
    kaObject* picture = GetFloor(i)->GetBackground();
    std::wstring name;
    if (picture && FillPicturePattern(mPicturePattern, mHospitalIndex + 1, i, weather, name)) {
      // If the pattern cannot be filled the floor keeps its present picture.
      picture->SetTexture(Texture(name));
    }
  }
  mWeather = std::make_unique<kaWeather>();
  mWeather->SetType(weather);
  if (kaLevel* ground = GetFloor(0)) ground->SetRainSplashes();
}

int kaGame::GetWeather() const { return mWeather ? mWeather->GetType() : kWeatherClear; }

// The layout and the sliders live in the current profile.
namespace {

constexpr const wchar_t* kMachineInformationKey = L"machineInformation";
constexpr int kEmptySlotType = 0;
constexpr int kNoMachine = -1;

// One number of a record: optional minus, decimal digits within int range,
// then at least one blank (the blanks are taken too). False when any part
// is missing: a cut record is no record.
bool ReadRecordNumber(const std::wstring& text, size_t& pos, int& out) {
  size_t p = pos;
  bool negative = false;
  if (p < text.size() && (text[p] == L'-' || text[p] == L'+')) negative = text[p++] == L'-';
  const size_t digits = p;
  long long value = 0;
  while (p < text.size() && text[p] >= L'0' && text[p] <= L'9') {
    value = value * 10 + (text[p++] - L'0');
    // Checked after each digit, so the 64-bit value cannot overflow on a long run of digits.
    // 2147483648 is let through because with a minus it is a valid int; without one the range test
    // below refuses it.
    if (value > 2147483648LL) return false;
  }
  if (p == digits) return false;
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return false;
  if (p >= text.size() || !std::iswspace(text[p])) return false;
  while (p < text.size() && std::iswspace(text[p])) ++p;
  // Results are written only here, so a failed read leaves out and pos untouched.
  out = static_cast<int>(value);
  pos = p;
  return true;
}

// The whole text is one finite number (blanks around it allowed).
bool ReadSliderText(const wchar_t* text, float& out) {
  kaTokenReader reader(text);
  float value = 0.0f;
  if (!reader.Float(value, true) || !reader.AtEnd()) return false;
  out = value;
  return true;
}

// Ties a profile key to its getter and setter. SaveSliders and LoadSliders walk the same table, so
// one new row is enough to have a slider both saved and loaded.
struct SliderKey {
  const wchar_t* key;
  float (kaGame::*get)() const;
  void (kaGame::*set)(float);
};

constexpr SliderKey kSliderKeys[] = {
    {L"maintenanceSliderValue", &kaGame::GetMaintenanceSlider, &kaGame::SetMaintenanceSlider},
    {L"pharmacySliderValue", &kaGame::GetPharmacySlider, &kaGame::SetPharmacySlider},
    {L"salarySliderValue", &kaGame::GetSalarySlider, &kaGame::SetSalarySlider},
    {L"coffeeSliderValue", &kaGame::GetCoffeeSlider, &kaGame::SetCoffeeSlider},
};

}  // namespace

void kaGame::SaveSliders() {
  kaProfileStore* store = GetProfileStore();
  for (const SliderKey& slider : kSliderKeys) store->SetFloat(slider.key, (this->*slider.get)());
}

void kaGame::LoadSliders() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring profile = store->GetDefaultProfile();
  for (const SliderKey& slider : kSliderKeys) {
    // A key that is absent leaves the slider at its present value, whereas one that is present but
    // unreadable sets it to 0.
    if (!store->HasKey(slider.key)) continue;
    float value = 0.0f;
    if (!ReadSliderText(store->GetProfileValue(profile.c_str(), slider.key), value)) value = 0.0f;
    (this->*slider.set)(value);
  }
}

std::wstring kaGame::BuildMachineInformation() const {
  std::wstring text;
  for (int f = 0; f < GetFloorCount(); ++f) {
    for (const auto& [id, point] : GetFloor(f)->GetActionPoints()) {
      int type = 0;
      // An empty slot is written as -1. A machine of type 5 at point 12 of floor 1 gives "1 12 5 "
      // and an empty point 13 gives "1 13 -1 ". Fixed points and hidden purchasable ones are left
      // out. The closing blank is required, as ReadRecordNumber refuses a number without one.
      if (point->GetType() == kEmptySlotType) {
        type = kNoMachine;
      } else if (point->IsPurchasable() && point->IsVisible()) {
        type = point->GetType();
      } else {
        continue;
      }
      text += std::to_wstring(f) + L' ' + std::to_wstring(id) + L' ' + std::to_wstring(type) + L' ';
    }
  }
  return text;
}

void kaGame::SaveMachines() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring profile = store->GetDefaultProfile();
  // A store without that profile writes nothing.
  store->SetProfileValue(profile.c_str(), kMachineInformationKey,
                         BuildMachineInformation().c_str());
}

void kaGame::LoadMachines() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring profile = store->GetDefaultProfile();
  const wchar_t* text = store->GetProfileValue(profile.c_str(), kMachineInformationKey);
  if (text) ApplyMachineInformation(text);
}

void kaGame::LoadEndlessMachines() {
  const std::wstring key = L"EndlessModeMachineInfo" + std::to_wstring(mEndlessDifficulty);
  const wchar_t* text = GetGlobalText(L"kaGame", key.c_str());
  if (text) ApplyMachineInformation(text);
}

void kaGame::ApplyMachineInformation(const std::wstring& text) {
  // The text comes from the player's file: a record may only put what can
  // be bought into a place that takes it, and never touches a point that
  // is not there or a fixed one (the counter, the elevator, the doors).
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  size_t pos = 0;
  while (pos < text.size() && std::iswspace(text[pos])) ++pos;
  int record[3];
  // Stops at the first record that is cut short or unreadable. Records before it have been applied
  // by then and stay so.
  while (ReadRecordNumber(text, pos, record[0]) && ReadRecordNumber(text, pos, record[1]) &&
         ReadRecordNumber(text, pos, record[2])) {
    const int floorIndex = record[0], id = record[1], type = record[2];
    kaLevel* floor = GetFloor(floorIndex);
    kaActionPoint* old = floor ? floor->GetActionPoint(id) : nullptr;
    // A record naming a floor or point that does not exist ends the whole run, not just that
    // record.
    if (!old || (old->GetType() != kEmptySlotType && !old->IsPurchasable())) return;
    if (type == kNoMachine) {
      if (old->GetType() == kEmptySlotType) continue;
      // A comfort item is only hidden and remains in its place. Other machines are replaced
      // further down by a clone of the empty slot.
      if (IsComfortItemType(old->GetType())) {
        old->SetVisible(false);
        continue;
      }
    }
    const kaActionPoint* prototype =
        catalogue->GetPrototype(type == kNoMachine ? kEmptySlotType : type);
    if (!prototype || (type != kNoMachine && !prototype->IsPurchasable())) return;
    if (kaActionPoint* fresh = floor->ReplaceWithClone(id, *prototype)) {
      // A machine becomes visible, while a slot put back as empty stays hidden.
      fresh->SetVisible(type != kNoMachine);
    }
  }
}

void kaGame::ClearBoughtMachines() {
  for (auto& floor : mFloors) floor->ClearBoughtMachines();
}

// ---- sliders ----------------------------------------------------------------------------

namespace {
// 0..1; a value that is not a number (a damaged profile) is 0.
float SliderValue(float value) { return value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }
}  // namespace

void kaGame::SetMaintenanceSlider(float value) { mMaintenanceSlider = SliderValue(value); }
void kaGame::SetPharmacySlider(float value) { mPharmacySlider = SliderValue(value); }
void kaGame::SetCoffeeSlider(float value) { mCoffeeSlider = SliderValue(value); }
void kaGame::SetSalarySlider(float value) { mSalarySlider = SliderValue(value); }

void kaGame::ResetSliders() {
  SetMaintenanceSlider(Tuning(L"DefaultMaintenanceSliderValue"));
  SetPharmacySlider(Tuning(L"DefaultPharmacySliderValue"));
  SetSalarySlider(Tuning(L"DefaultSalarySliderValue"));
  SetCoffeeSlider(Tuning(L"DefaultCoffeeSliderValue"));
}

void kaGame::ReadSalarySteps() {
  // The count comes from a data file: a typo must not become a huge array.
  constexpr int kMaxSalarySteps = 256;
  const int count = std::clamp(GetGlobalInt(L"Sliders", L"SalarySliderDiv"), 0, kMaxSalarySteps);
  mSalarySteps.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    const std::wstring key = L"SalarySlider" + std::to_wstring(i);
    // The keys count from 0: a SalarySliderDiv of 4 reads SalarySlider0 to SalarySlider3.
    mSalarySteps[static_cast<size_t>(i)] = GetGlobalFloat(L"Sliders", key.c_str());
  }
}

// ---- read access ----------------------------------------------------------------------

kaLevel* kaGame::GetFloor(int index) const {
  // Callers pass indices that may be out of range, such as a top floor of -1 when there are none,
  // and rely on null here.
  if (index < 0 || index >= GetFloorCount()) return nullptr;
  return mFloors[static_cast<size_t>(index)].get();
}

float kaGame::FloorY(int index) {
  const float offset = index >= 0 && index < kMaxFloors ? kFloorOffsets[index] : 0.0f;
  // Offsets are scaled and then measured from the middle of the screen. At scale 1 and a height of
  // 600, floor 0 lies at 300 and floor 1 at 134. An index out of range is placed like the ground
  // floor.
  return offset * GetScreenScale() + GetScreenHeight() / 2.0f;
}

kaGame* GetGame() {
  // gGame is set only after the constructor has returned. Code that runs inside it must use
  // FindGame, because GetGame there would start a second session.
  if (!gGame) gGame = new kaGame();
  return gGame;
}

kaGame* FindGame() { return gGame; }

void DeleteGame() {
  // What the deletion reaches finds no session rather than half of one.
  kaGame* game = gGame;
  gGame = nullptr;
  delete game;
}

void DeleteRunningGame() {
  // The session goes first, since it and its floors work with the HUD and the tutorial.
  DeleteGame();
  DeleteHUD();
  DeleteTutorial();
}
