// The child of the kill test: a campaign played headless through the stage
// controller from the current profile's progress (the profiles file of the
// XDG folders it is given), seeded, on fixed frames, by the scripted player,
// until the day after the first one played has begun. It prints each state
// the controller enters ("state <state> frame <frame>") and, at the end,
// "next-day <frame>". With a kill frame it sends itself SIGKILL once that
// many frames have run: nothing of the program is left to tidy up or save.
// It never ends through the shutdown sequence (which would save the store).
//
// Usage: progress_kill_child <kill frame, or -1>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "ControllerHarness.h"
#include "StageHarness.h"
#include "hge.h"
#include "kaEngine.h"
#include "stage/kaStageController.h"
#include "workshop/kaWorkshop.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kSeed = 7;
constexpr int kMaxFrames = 40000;

[[noreturn]] void End(int status) {
  std::fflush(stdout);
  _exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) End(2);
  const int killFrame = std::atoi(argv[1]);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);

  HGE* engine = GetEngine();
  if (!engine) End(3);
  engine->System_SetStateBool(hgeState::Windowed, true);
  if (!engine->System_Initiate()) End(3);
  if (!StageHarness::InstallServices(kSeed, kDt, true)) End(3);

  ControllerHarness harness;
  if (!harness.Start(kaStageController::kModeCampaign, 0)) End(4);
  int state = -1;
  int plays = 0;
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (frame == killFrame) {
      std::fflush(stdout);
      raise(SIGKILL);
    }
    const int now = harness.Get()->GetState();
    if (now != state) {
      state = now;
      std::printf("state %d frame %d\n", state, frame);
      // What the workshop left to spend, which the won day's score joins.
      if (state == kaStageController::kEndScreen) {
        std::printf("left %.3f\n", double(harness.Get()->GetWorkshop()->GetMoneyTarget()));
      }
      if (state == kaStageController::kPlaying && ++plays == 2) {
        std::printf("next-day %d\n", frame);
        End(0);
      }
    }
    if (harness.Step() != kaStageController::kGoOn) End(5);
  }
  End(6);
}
