// A stage of the demo pack played headless from kaGame::Load to its end, the
// way the stage controller will play it, for tests and velorin-bench.
//
// Start() needs an engine already initiated (the dummy video driver does);
// it then takes over the game's services: the pack's tuning, a seeded random
// generator, the fixed frame time, a silent sound service that counts what is
// played, the inactive tutorial, the textures, fonts, strings, animations and
// action points, and the hospital and stage asked for; with the tutorial,
// its arrow and the day's chain. Each frame, Step()
// moves the pointer as the player wants it (injected into the engine in
// screen coordinates), routes the engine's pointer to kaGame (a press over a
// head-up display control stays away from the floors), steps the tutorial,
// then runs kaHUD::Update and kaGame::Update unless the tutor's window holds
// them, and takes the control the HUD reports clicked; Draw() renders the
// floors, the HUD and the tutorial over them between Gfx_BeginScene and
// Gfx_EndScene. The stage is over once its clock has run
// out (kaGame's elapsed time reaches the stage time); Run() steps to there,
// stops the sounds and returns the counts. Finish() (or the destructor)
// deletes the game and the services it installed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedPlayer.h"

class kaGame;

struct StageHarnessOptions {
  int hospital = 0;  // 0-based
  int stage = 1;     // 1-based
  int seed = 1;
  float frameTime = 1.0f / 60.0f;
  // The scripted player, or nobody touching the mouse.
  bool scripted = true;
  // Render every frame (Run only).
  bool draw = false;
  // Run stops here even if the clock has not run out.
  int maxFrames = 200000;
  // The day's tutorial runs as the stage controller runs it (its window
  // holds the game while it is open with its button).
  bool tutorial = false;
};

struct StageCounts {
  int frames = 0;
  // Patients kaGame made on the ground floor, and when (stage seconds).
  int spawned = 0;
  std::vector<float> spawnTimes;
  // The head-up display's counts at the end.
  int treated = 0;
  int left = 0;
  // Still in the hospital at the end: walking in or in it, not on the way out.
  int inside = 0;
  int breakdowns = 0;
  // Machines that came back to work after a repair.
  int repairs = 0;
  // Patients who paid their bill, what they paid, and the money on the
  // head-up display at the end.
  int paid = 0;
  double bills = 0.0;
  float money = 0.0f;
  // Times the stage's stress music and its normal music were started.
  int stressMusic = 0;
  int music = 0;
  // The player's gestures: drags and nurse orders (clicks), and the tutor
  // window's OK buttons pressed.
  int drags = 0;
  int orders = 0;
  int okPresses = 0;
  bool objectiveReached = false;
  bool expertReached = false;
  // Head-up display controls clicked, by id (1 menu, 2 skip tutorial, 3 and
  // 4 floor up and down).
  std::array<int, 5> hudClicks{};

  bool operator==(const StageCounts&) const = default;
};

class StageHarness {
 public:
  StageHarness();
  ~StageHarness();
  StageHarness(const StageHarness&) = delete;
  StageHarness& operator=(const StageHarness&) = delete;

  // False when a service or the stage cannot be loaded.
  bool Start(const StageHarnessOptions& options);
  // One frame without drawing.
  void Step();
  // Without the scripted player: where the pointer is and whether it is
  // pressed from the next Step on.
  void SetPointer(const ScriptedPlayer::Pointer& pointer) { mPointer = pointer; }
  // The frame as the player sees it.
  void Draw();
  // The stage clock has run out.
  bool IsOver() const;
  // Steps (and draws, when the options say so) until the stage is over or
  // maxFrames have run, then stops the stage's sounds.
  StageCounts Run();
  // The counts so far (inside is counted when asked).
  StageCounts GetCounts() const;
  void Finish();

  kaGame* GetGame() const;

  // What a stage needs, as Start installs it: the pack's tuning (unless
  // packTuning is false: the values installed stay), the seed, the fixed
  // frame time, the counting silent sound, fonts, strings, animations, the
  // action points and the inactive tutorial. False when one cannot be loaded.
  static bool InstallServices(int seed, float frameTime, bool packTuning);
  // The game and those services go.
  static void RemoveServices();
  // Times the music of that file was started since the services came.
  static int CountMusic(const std::wstring& fileName);
  const ScriptedPlayer& GetPlayer() const { return mPlayer; }

 private:
  // The control the head-up display reports clicked, taken and cleared: the
  // menu button closes a letter, the floor buttons change floor.
  void TakeHudClick(kaGame* game);
  struct Watch;

  StageHarnessOptions mOptions;
  ScriptedPlayer mPlayer;
  std::unique_ptr<Watch> mWatch;
  ScriptedPlayer::Pointer mPointer;
  bool mStarted = false;
  bool mButtonDown = false;
  bool mInjectedDown = false;
};
