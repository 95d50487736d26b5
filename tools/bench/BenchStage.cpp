/*
 * Measures what a frame of a played stage costs, split into updating and drawing. The arguments
 * set a frame limit and a hospital, the engine starts without a visible window, and a harness then
 * steps and draws the stage until the limit or its end. Each frame adds one sample to three lists,
 * which are reduced to figures only after the engine has shut down.
 */
#include "BenchStage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BenchRegistry.h"
#include "StageHarness.h"
#include "hge.h"
#include "kaEngine.h"
#include "session/kaGame.h"

namespace {

constexpr int kDefaultFrames = 3600;  // a minute of play at 60 frames a second
// Counted from 0, so 2 is the hospital that the command line and the printed lines call 3.
constexpr int kDefaultHospital = 2;   // two floors, the elevator and the floor arrows

// "--frames N" and "--hospital H" in any order; false when they are wrong.
bool ParseArgs(const std::vector<std::string>& args, int& frames, int& hospital) {
  frames = kDefaultFrames;
  hospital = kDefaultHospital;
  // Options come in pairs, so an even count guarantees that args[i + 1] exists in the loop.
  if (args.size() % 2 != 0) return false;
  for (size_t i = 0; i < args.size(); i += 2) {
    char* end = nullptr;
    const long n = std::strtol(args[i + 1].c_str(), &end, 10);
    if (end == args[i + 1].c_str() || *end != '\0') return false;
    if (args[i] == "--frames" && n >= 1 && n <= 1000000) {
      frames = int(n);
    } else if (args[i] == "--hospital" && n >= 1 && n <= 7) {
      // Typed from 1 but kept from 0: "--hospital 1" stores 0. A repeated option overwrites the
      // earlier value.
      hospital = int(n) - 1;
    } else {
      return false;
    }
  }
  return true;
}

double Millis(std::chrono::steady_clock::time_point from,
              std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int RunBenchStage(const std::vector<std::string>& args) {
  int frames = 0, hospital = 0;
  if (!ParseArgs(args, frames, hospital)) {
    std::fprintf(stderr, "usage: velorin-bench stage [--frames N] [--hospital 1-7]\n");
    return 1;
  }
  HGE* hge = GetEngine();
  // Nothing is shown: drawn headless, as the tests draw.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!hge) return 1;
  hge->System_SetStateBool(hgeState::Windowed, true);
  if (!hge->System_Initiate()) {
    std::printf("# the engine did not start\n");
    return 1;
  }
  int played = 0;
  std::vector<double> updates, draws, whole;
  {
    StageHarness harness;
    StageHarnessOptions options;
    options.hospital = hospital;
    options.seed = 3;
    if (!harness.Start(options)) {
      std::printf("# hospital %d did not start\n", hospital + 1);
      hge->System_Shutdown();
      return 1;
    }
    std::printf("# hospital %d, stage 1, %d frames at most, scripted player, drawn\n", hospital + 1,
                frames);
    // A stage that ends early leaves fewer samples than asked for, so played, not frames, is what
    // gets reported.
    for (; played < frames && !harness.IsOver(); ++played) {
      const auto start = std::chrono::steady_clock::now();
      harness.Step();
      const auto stepped = std::chrono::steady_clock::now();
      harness.Draw();
      const auto drawn = std::chrono::steady_clock::now();
      // The samples are stored after the last clock reading, so growing the vectors is not timed.
      // Both halves share the reading between them, so they add up to the whole frame.
      updates.push_back(Millis(start, stepped));
      draws.push_back(Millis(stepped, drawn));
      whole.push_back(Millis(start, drawn));
    }
    const StageCounts counts = harness.GetCounts();
    std::printf("# %d frames: %d patients came, %d treated, %d floor arrows clicked\n", played,
                counts.spawned, counts.treated, counts.hudClicks[3] + counts.hudClicks[4]);
  }
  hge->System_Shutdown();
  const BenchFigures update = MedianAndP99(updates);
  const BenchFigures draw = MedianAndP99(draws);
  const BenchFigures frame = MedianAndP99(whole);
  PrintFigure("stage_update_ms_median", update.median, 2);
  PrintFigure("stage_update_ms_p99", update.p99, 8);
  PrintFigure("stage_draw_ms_median", draw.median, 8);
  PrintFigure("stage_draw_ms_p99", draw.p99, 12);
  // Taken from whole frames because percentiles don't add up: the slowest update and the slowest
  // draw may fall in different frames. At 60 frames a second a frame has about 16.7 ms.
  PrintFigure("stage_frame_ms_p99", frame.p99, 16.7);
  // A missed goal doesn't fail the run; only a stage without a single played frame does.
  return played > 0 ? 0 : 1;
}
