/*
 * Plays one stage frame by frame and tallies what happens in it. Start installs the services,
 * loads the stage and sets the game playing; Step then feeds the pointer to the engine, routes
 * what the engine reports to the game, and compares the floors with what Watch kept from the frame
 * before. Run repeats Step until the clock or the frame limit ends it, and GetCounts adds the
 * figures read off the game and the head-up display at that moment. The game and its services are
 * reached through global functions, and the sound counter through one pointer in this file, so
 * harnesses started side by side would share them and the first to finish would delete them for
 * the other.
 */
#include "StageHarness.h"

#include <map>
#include <set>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSoundDummy.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hge.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "session/kaElevatorQueue.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"

namespace {

// Plays nothing and counts the music started, by file.
class CountingSound : public kaSoundDummy {
 public:
  // A source of 0 gets the next number, counted up from 1, so the caller ends up with a handle
  // that is not 0; a source that already has a handle keeps it.
  bool PlaySound(unsigned int& source, const std::wstring&, bool, bool) override {
    if (!source) source = ++mLastHandle;
    return true;
  }
  // The key is the whole file name as passed, and starting the same file again counts again.
  bool PlayMusic(const std::wstring& fileName, bool) override {
    ++music[fileName];
    return true;
  }
  std::map<std::wstring, int> music;

 private:
  unsigned int mLastHandle = 0;
};

// Not an owner: the object belongs to the sound service, and the pointer must be cleared when that
// service is deleted.
CountingSound* gSound = nullptr;

}  // namespace

// What the harness watches from frame to frame.
struct StageHarness::Watch {
  // Step adds to frames, spawnTimes, paid, bills, repairs and hudClicks; GetCounts fills in the
  // rest on a copy.
  StageCounts counts;
  // Patients that have paid, while they are still on a floor.
  std::set<const kaPatient*> paid;
  // Each machine's state in the last frame.
  std::map<const kaActionPoint*, int> machineStates;
};

// Defined here, like the destructor, because the unique_ptr to Watch needs the complete type,
// which the header does not have.
StageHarness::StageHarness() = default;
StageHarness::~StageHarness() { Finish(); }

// Null before Start and after Finish, even if a game exists at that time.
kaGame* StageHarness::GetGame() const { return mStarted ? FindGame() : nullptr; }

bool StageHarness::Start(const StageHarnessOptions& options) {
  Finish();
  HGE* engine = GetEngine();
  if (!engine) return false;
  mOptions = options;
  mPlayer.Reset();
  mPointer = ScriptedPlayer::Pointer();
  mWatch = std::make_unique<Watch>();
  // Set before anything is loaded, so that after a Start that returns false, Finish or the
  // destructor still removes what was installed.
  mStarted = true;
  mButtonDown = mInjectedDown = false;

  if (!InstallServices(options.seed, options.frameTime, true)) return false;
  kaTutorial* tutorial = GetTutorial();
  if (options.tutorial && !tutorial->Init(L"Media\\Textures\\Tutorial\\tutorial_seta.dds")) {
    return false;
  }
  if (!options.tutorial) {
    // Without the tutor, its low-health lesson counts as seen by the player,
    // so no lesson window holds a day that an alert would start it in.
    kaProfileStore* profiles = GetProfileStore();
    if (profiles->GetDefaultProfile().empty()) profiles->CreateProfile(L"Harness");
    profiles->SetInt(L"DoneAngryPatientTutorial", 1);
  }

  kaGame* game = ::GetGame();
  if (!game->Load(kaGame::kModeCampaign, options.hospital, 0)) return false;
  // Stage 1 needs no more than Load. For stage 3 the display's lit stars become 3 first, then
  // LoadStage(3) runs.
  if (options.stage != 1) {
    GetHUD()->GetStars().lit = options.stage;
    game->LoadStage(options.stage);
  }
  // The stage controller starts the day: play, and the hospital's music.
  game->SetState(kaGame::kPlaying);
  game->PlayMusic(false);
  if (options.tutorial) {
    if (tutorial->IsActive()) tutorial->Reset();
    tutorial->StartStage();
    game->GoToFloor(0);
  }
  return true;
}

// On failure it stops there and leaves what is already installed; RemoveServices clears that away
// too.
bool StageHarness::InstallServices(int seed, float frameTime, bool packTuning) {
  HGE* engine = GetEngine();
  if (!engine) return false;
  // The pack's tuning, whatever was installed before.
  if (packTuning) SetGlobalsForTest(nullptr);
  engine->Random_Seed(seed);
  engine->Test_SetFixedDelta(frameTime);
  // A button left held by whoever ran before is let go first.
  engine->Test_InjectMouseButton(hgeKey::LButton, false);
  engine->Test_RunFrame();
  auto sound = std::make_unique<CountingSound>();
  // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
  gSound = sound.get();
  InstallSoundForTest(std::move(sound));
  GetFontCache()->Preload();
  if (!GetStringTable()->LoadDefault()) return false;
  if (!GetAnimationTable()->Load() || !GetActionPointCatalogue()->Load()) return false;
  // Start calls Init and StartStage after this when the options ask for the tutorial, so this call
  // has to come first.
  GetTutorial()->Close();
  return true;
}

// The game goes first, before the textures, tables and sound service are deleted. The counter dies
// with DeleteSound, so gSound is cleared and CountMusic then answers 0.
void StageHarness::RemoveServices() {
  if (HGE* engine = GetEngine()) engine->Test_SetFixedDelta(0.0f);
  DeleteRunningGame();
  DeleteMouse();
  DeleteMusicPlayer();
  DeleteActionPointCatalogue();
  DeleteAnimationTable();
  DeleteFontCache();
  DeleteStringTable();
  DeleteTextureManager();
  DeleteSound();
  gSound = nullptr;
}

int StageHarness::CountMusic(const std::wstring& fileName) {
  if (!gSound) return 0;
  auto it = gSound->music.find(fileName);
  return it == gSound->music.end() ? 0 : it->second;
}

void StageHarness::Step() {
  kaGame* game = GetGame();
  if (!game) return;
  HGE* engine = GetEngine();
  // A position given to SetPointer has no effect while the scripted player is on.
  const ScriptedPlayer::Pointer pointer = mOptions.scripted ? mPlayer.Next(game) : mPointer;
  engine->Test_InjectMouseMove(pointer.x, pointer.y);
  // Only a change of the button is injected. mInjectedDown is what was last sent to the engine,
  // mButtonDown what the engine last reported; the press and the release are detected from the
  // second.
  if (pointer.down != mInjectedDown) {
    engine->Test_InjectMouseButton(hgeKey::LButton, pointer.down);
    mInjectedDown = pointer.down;
  }
  if (pointer.wheel != 0) engine->Test_InjectWheel(pointer.wheel);
  engine->Test_RunFrame();
  const float dt = engine->Timer_GetDelta();
  float x = 0.0f, y = 0.0f;
  engine->Input_GetMousePos(&x, &y);
  const bool down = engine->Input_GetKeyState(hgeKey::LButton);
  // The cursor object follows the pointer: buttons test their release there.
  GetMouse()->UpdatePosition();
  GetMouse()->Update(dt);
  GetMusicPlayer()->Update(dt);

  // As the stage controller routes it: the press, the move, the release.
  // A press on a head-up display control never reaches the floor.
  kaHUD* hud = GetHUD();
  if (down && !mButtonDown && !hud->IsMouseOverControl(x, y)) {
    game->MouseDown(x, y, kaGame::kLeftButton);
  }
  game->MouseMove(x, y);
  // Unlike the press, the release is passed on wherever the pointer is. A button reported down in
  // frames 10 to 12 gives at most one MouseDown, in frame 10, and one MouseUp, in frame 13.
  if (!down && mButtonDown) game->MouseUp(x, y, kaGame::kLeftButton);
  mButtonDown = down;
  // The tutorial first; an open window with its button holds the head-up
  // display, and the session unless it is still uncovering the hospital.
  kaTutorial* tutorial = GetTutorial();
  if (game->GetState() == kaGame::kPlaying) tutorial->Update(dt);
  // Read before the update, so the difference afterwards is this frame's arrivals: from 5 to 7
  // adds the same stage time twice.
  const int spawnedBefore = game->GetSpawnedCount();
  if (tutorial->IsWindowClosed()) {
    hud->Update(dt);
    game->Update(dt);
    TakeHudClick(game);
    if (tutorial->IsActive()) GetSound()->ResumeAll();
  } else if (game->GetState() == kaGame::kUncovering) {
    game->Update(dt);
  }

  StageCounts& counts = mWatch->counts;
  ++counts.frames;
  for (int i = spawnedBefore; i < game->GetSpawnedCount(); ++i) {
    counts.spawnTimes.push_back(game->GetElapsed());
  }
  std::set<const kaPatient*> stillPaid;
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    kaLevel* floor = game->GetFloor(f);
    for (const kaPatient* patient : floor->GetPatientList()) {
      // A patient counts in the first frame that finds it paid on a floor; its address in the set
      // keeps it from counting again in the next ones.
      if (!patient->IsPaid()) continue;
      stillPaid.insert(patient);
      if (mWatch->paid.count(patient)) continue;
      ++counts.paid;
      counts.bills += patient->GetBill();
    }
    for (const auto& [id, point] : floor->GetActionPoints()) {
      const auto* machine = dynamic_cast<const kaActionPointTreatment*>(point);
      if (!machine) continue;
      // A machine seen for the first time is stored with its present state and so counts no
      // repair; later frames find the stored state. Only a step straight from repairing to free
      // counts.
      int& last = mWatch->machineStates.try_emplace(point, machine->GetState()).first->second;
      if (last == kaActionPointTreatment::kRepairing &&
          machine->GetState() == kaActionPointTreatment::kFree) {
        ++counts.repairs;
      }
      last = machine->GetState();
    }
  }
  // A patient gone from the floors can no more be told apart from a new one
  // made where it was.
  mWatch->paid.swap(stillPaid);
}

void StageHarness::TakeHudClick(kaGame* game) {
  kaHUD* hud = GetHUD();
  const int clicked = hud->clickedId;
  // Cleared as soon as it is read, so one click acts once.
  hud->clickedId = kaHUD::kNone;
  switch (clicked) {
    case kaHUD::kMenuButton:
      // No pause menu here: the button only closes a letter.
      if (game->GetState() == kaGame::kLetter) game->CloseLetter();
      break;
    case kaHUD::kSkipTutorialButton:
      GetTutorial()->Close();
      break;
    case kaHUD::kFloorUp:
      game->FloorUp();
      break;
    case kaHUD::kFloorDown:
      game->FloorDown();
      break;
    default:
      break;
  }
  // The control's id is the index, so a control with a higher id needs a longer hudClicks array.
  if (clicked != kaHUD::kNone) ++mWatch->counts.hudClicks[clicked];
}

void StageHarness::Draw() {
  kaGame* game = GetGame();
  HGE* engine = GetEngine();
  if (!game || !engine->Gfx_BeginScene()) return;
  engine->Gfx_Clear(0xFF000000u);
  game->Render();
  GetHUD()->Render();
  GetTutorial()->Render();
  engine->Gfx_EndScene();
}

// Without a game the stage counts as over.
bool StageHarness::IsOver() const {
  const kaGame* game = GetGame();
  return !game || game->GetElapsed() >= game->GetStageTime();
}

StageCounts StageHarness::Run() {
  // A game implies that Start has made mWatch, so it can be read here. The limit includes frames
  // already stepped by hand since Start.
  while (GetGame() && !IsOver() && mWatch->counts.frames < mOptions.maxFrames) {
    Step();
    if (mOptions.draw) Draw();
  }
  if (kaGame* game = GetGame()) game->StopSounds();
  return GetCounts();
}

StageCounts StageHarness::GetCounts() const {
  // The watch outlives Finish until the next Start, so the figures Step gathered can still be read
  // then; those taken from the game and the display stay at their defaults.
  if (!mWatch) return StageCounts();
  StageCounts counts = mWatch->counts;
  const kaGame* game = GetGame();
  if (!game) return counts;
  const kaHUD* hud = GetHUD();
  counts.spawned = game->GetSpawnedCount();
  counts.treated = hud->treatedCount;
  counts.left = hud->leftCount;
  counts.money = hud->GetMoneyTarget();
  counts.breakdowns = game->GetBreakdownCount();
  counts.drags = mPlayer.GetDrags();
  counts.orders = mPlayer.GetOrders();
  counts.okPresses = mPlayer.GetOkPresses();
  counts.objectiveReached = counts.treated >= game->GetObjectives();
  counts.expertReached = counts.treated >= game->GetExpertObjectives();
  counts.inside = 0;
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    for (const kaPatient* patient : game->GetFloor(f)->GetPatientList()) {
      const int life = patient->GetLifecycle();
      if (life == kaPatient::kLifeInHospital || life == kaPatient::kLifeWalkingIn) ++counts.inside;
    }
  }
  // Patients being carried are looked up in the vehicles, apart from the floors' lists.
  if (const kaAmbulance* ambulance = FindAmbulance(); ambulance && ambulance->GetPatient()) {
    ++counts.inside;
  }
  if (const kaStretcher* stretcher = FindStretcher(); stretcher && stretcher->GetPatient()) {
    ++counts.inside;
  }
  if (gSound) {
    // The index counts from 0 and the files from 1: hospital 0 looks up hospital1.ogg and
    // stressHospital1.ogg.
    const std::wstring number = std::to_wstring(game->GetHospitalIndex() + 1);
    const auto music = [&](const std::wstring& name) {
      auto it = gSound->music.find(L"Media\\Audio\\" + name + number + L".ogg");
      return it == gSound->music.end() ? 0 : it->second;
    };
    counts.stressMusic = music(L"stressHospital");
    counts.music = music(L"hospital");
  }
  return counts;
}

// A second call does nothing. A button still held is released, so it does not stay down in the
// engine for whoever uses it next.
void StageHarness::Finish() {
  if (!mStarted) return;
  mStarted = false;
  if (HGE* engine = GetEngine()) {
    if (mInjectedDown) engine->Test_InjectMouseButton(hgeKey::LButton, false);
  }
  mInjectedDown = mButtonDown = false;
  RemoveServices();
}
