// velorin-bench stage: the busiest demo stage played headless by the scripted
// player for a fixed number of frames. Each frame is stepped (the simulation
// without drawing) and drawn (Gfx_BeginScene to Gfx_EndScene), each timed;
// then the polygons that frame handed to SDL are drawn again by SDL alone,
// once with one SDL_RenderGeometry per quad and once batched by runs that
// share texture and blend mode, on the same renderer. The faster of the two
// is the bare figure the engine's draw is measured against.
#include "BenchStage.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "StageHarness.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "session/kaGame.h"

namespace {

constexpr int kDefaultFrames = 1200;
// Where the measured frames start by default: the middle of the day, when
// the hospital is full.
constexpr float kDefaultStart = 0.5f;
constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 600;
constexpr double kStepGoalMs = 0.17;
constexpr double kDrawRatioGoal = 1.15;
constexpr double kFrameBudgetMs = 16.7;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t i = std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5));
  return values[i];
}

struct Arguments {
  int frames = kDefaultFrames;
  int hospital = 0;  // 1-based; 0: the busiest
  int stage = 0;
  float from = -1.0f;  // stage seconds played untimed first; below 0: the default
  bool ok = true;
};

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto number = [&](int low, int high) {
      if (i + 1 >= args.size()) {
        parsed.ok = false;
        return 0;
      }
      const std::string& text = args[++i];
      char* end = nullptr;
      const long n = std::strtol(text.c_str(), &end, 10);
      if (end == text.c_str() || *end != '\0' || n < low || n > high) parsed.ok = false;
      return int(n);
    };
    if (args[i] == "--frames") {
      parsed.frames = number(1, 1000000);
    } else if (args[i] == "--from") {
      parsed.from = float(number(0, 100000));
    } else if (args[i] == "--hospital") {
      parsed.hospital = number(1, 99);
    } else if (args[i] == "--stage") {
      parsed.stage = number(1, 99);
    } else {
      parsed.ok = false;
    }
  }
  if ((parsed.hospital == 0) != (parsed.stage == 0)) parsed.ok = false;
  return parsed;
}

// The stage of the pack with the most patients planned (the later one on a
// tie: later hospitals have more floors); false without a readable file.
bool FindBusiestStage(int& hospital, int& stage, int& patients) {
  std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Load(L"Media\\levels.xml");
  if (!xml || !xml->EnterChild(L"HospitalObjectives")) return false;
  patients = -1;
  for (int h = 1; h < 100; ++h) {
    std::unique_ptr<kaXmlHandle> entry = xml->CreateSubHandle();
    if (!entry || !entry->EnterChild((L"Hospital" + std::to_wstring(h)).c_str())) break;
    const wchar_t* counts = entry->GetChildText(L"PatientCount");
    if (!counts) continue;
    const std::vector<std::wstring> tokens = SplitTokens(counts);
    for (size_t s = 0; s < tokens.size(); ++s) {
      int n = 0;
      if (!ParseWholeInt(tokens[s], n, 0)) continue;
      if (n >= patients) {
        patients = n;
        hospital = h;
        stage = int(s) + 1;
      }
    }
  }
  return patients >= 0;
}

// One frame's polygons, ready for SDL: one call each, and batched by runs.
struct BareFrame {
  struct Call {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Call> single;   // one per quad (per triangle where it must)
  std::vector<Call> batched;  // one per run of the same texture and blend
  std::vector<SDL_Vertex> batchVertices;
  std::vector<int> batchIndices;
};

SDL_Vertex ToSdl(const hgeDrawnVertex& v) {
  return SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}};
}

void BuildBareFrame(const std::vector<hgeDrawnPolygon>& polygons, BareFrame& frame) {
  frame = BareFrame();
  for (const hgeDrawnPolygon& polygon : polygons) {
    auto* texture = static_cast<SDL_Texture*>(polygon.nativeTexture);
    const SDL_BlendMode blend =
        polygon.blend == BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // One call: the polygon's corners and its fan of triangles, or each
    // triangle alone where the software renderer needs it so.
    const int base = int(frame.vertices.size());
    for (int i = 0; i < polygon.count; ++i) frame.vertices.push_back(ToSdl(polygon.v[i]));
    const int firstIndex = int(frame.indices.size());
    for (int i = 0; i + 2 < polygon.count; ++i) {
      frame.indices.insert(frame.indices.end(), {0, i + 1, i + 2});
      if (polygon.separateTriangles) {
        frame.single.push_back({texture, blend, base, polygon.count, int(frame.indices.size()) - 3, 3});
      }
    }
    if (!polygon.separateTriangles) {
      frame.single.push_back({texture, blend, base, polygon.count, firstIndex,
                              int(frame.indices.size()) - firstIndex});
    }
    // Batched: a new run when texture or blend changes; triangles that must
    // stay apart get corners of their own, so no two of them share an edge.
    if (frame.batched.empty() || frame.batched.back().texture != texture ||
        frame.batched.back().blend != blend) {
      frame.batched.push_back({texture, blend, int(frame.batchVertices.size()), 0,
                               int(frame.batchIndices.size()), 0});
    }
    BareFrame::Call& run = frame.batched.back();
    for (int i = 0; i + 2 < polygon.count; ++i) {
      const int corners[3] = {0, i + 1, i + 2};
      if (polygon.separateTriangles) {
        for (int c : corners) {
          frame.batchIndices.push_back(int(frame.batchVertices.size()) - run.firstVertex);
          frame.batchVertices.push_back(ToSdl(polygon.v[c]));
        }
      } else {
        const int at = int(frame.batchVertices.size()) - run.firstVertex;
        for (int c : corners) frame.batchIndices.push_back(at + c);
      }
    }
    if (!polygon.separateTriangles) {
      for (int i = 0; i < polygon.count; ++i) frame.batchVertices.push_back(ToSdl(polygon.v[i]));
    }
    run.vertexCount = int(frame.batchVertices.size()) - run.firstVertex;
    run.indexCount = int(frame.batchIndices.size()) - run.firstIndex;
  }
}

// Clears, draws the calls and presents, as a frame of the engine does.
double DrawBare(SDL_Renderer* renderer, const std::vector<BareFrame::Call>& calls,
                const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  const Clock::time_point start = Clock::now();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const BareFrame::Call& call : calls) {
    SDL_SetTextureBlendMode(call.texture, call.blend);
    SDL_RenderGeometry(renderer, call.texture, vertices.data() + call.firstVertex,
                       call.vertexCount, indices.data() + call.firstIndex, call.indexCount);
  }
  SDL_RenderPresent(renderer);
  return MillisecondsSince(start);
}

// A figure, and its goal when it has one (above 0).
void PrintFigure(const std::string& name, double value, double goal = 0.0) {
  if (goal > 0.0) {
    std::printf("%-34s %10.4f goal %g\n", name.c_str(), value, goal);
  } else {
    std::printf("%-34s %10.4f\n", name.c_str(), value);
  }
}

}  // namespace

int RunBenchStage(const std::vector<std::string>& args) {
  const Arguments arguments = ParseArguments(args);
  if (!arguments.ok) {
    std::fprintf(stderr, "usage: velorin-bench stage [--frames N] [--from SECONDS] [--hospital H --stage S]\n");
    return 1;
  }
  // Headless unless a display driver was chosen (OpenGL under Xvfb).
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  HGE* engine = GetEngine();
  if (!engine) {
    std::fprintf(stderr, "velorin-bench stage: no engine\n");
    return 1;
  }
  engine->System_SetStateBool(hgeState::Windowed, true);
  engine->System_SetStateBool(hgeState::TextureFilter, false);
  engine->System_SetStateInt(hgeState::ScreenWidth, kScreenWidth);
  engine->System_SetStateInt(hgeState::ScreenHeight, kScreenHeight);
  // No waiting for the display: every frame is timed, none is paced.
  engine->System_SetStateInt(hgeState::FrameCap, 100000);
  if (!engine->System_Initiate()) {
    std::fprintf(stderr, "velorin-bench stage: the engine did not start\n");
    ReleaseEngine();
    return 1;
  }
  auto* renderer = static_cast<SDL_Renderer*>(engine->Test_GetNativeRenderer());
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) info.name = "unknown";
  const std::string rendererName = info.name ? info.name : "unknown";

  int hospital = arguments.hospital, stage = arguments.stage, patients = 0;
  if (hospital == 0 && !FindBusiestStage(hospital, stage, patients)) {
    std::fprintf(stderr, "velorin-bench stage: the pack has no readable Media\\levels.xml\n");
    ReleaseEngine();
    return 1;
  }
  int result = 0;
  {
    StageHarness harness;
    StageHarnessOptions options;
    options.hospital = hospital - 1;
    options.stage = stage;
    options.seed = 1;
    options.scripted = true;
    if (!harness.Start(options)) {
      std::fprintf(stderr, "velorin-bench stage: hospital %d, day %d did not load\n", hospital,
                   stage);
      result = 1;
    } else {
      if (patients > 0) {
        std::printf("# hospital %d, day %d: the busiest stage, %d patients planned\n", hospital,
                    stage, patients);
      } else {
        std::printf("# hospital %d, day %d\n", hospital, stage);
      }
      // Played untimed and undrawn to the start of the measured frames.
      kaGame* game = harness.GetGame();
      const float from =
          arguments.from >= 0.0f ? arguments.from : game->GetStageTime() * kDefaultStart;
      while (!harness.IsOver() && game->GetElapsed() < from) harness.Step();
      std::printf("# the scripted player from %.1f s of %.1f s, at most %d frames of %.4f s\n",
                  double(game->GetElapsed()), double(game->GetStageTime()), arguments.frames,
                  double(options.frameTime));
      std::printf("# at the start: %d patients in the hospital\n", game->CountPatients());
      std::printf("# %d x %d, the SDL renderer \"%s\"\n", kScreenWidth, kScreenHeight,
                  rendererName.c_str());
      std::vector<double> steps, draws, single, batched, frames, polygons, calls, runs;
      BareFrame bare;
      for (int frame = 0; frame < arguments.frames && !harness.IsOver(); ++frame) {
        Clock::time_point start = Clock::now();
        harness.Step();
        const double step = MillisecondsSince(start);
        // The frame's polygons, drawn once untimed to record them.
        engine->Test_RecordPolygons(true);
        harness.Draw();
        engine->Test_RecordPolygons(false);
        BuildBareFrame(engine->Test_GetPolygons(), bare);
        start = Clock::now();
        harness.Draw();
        const double draw = MillisecondsSince(start);
        steps.push_back(step);
        draws.push_back(draw);
        frames.push_back(step + draw);
        single.push_back(DrawBare(renderer, bare.single, bare.vertices, bare.indices));
        batched.push_back(DrawBare(renderer, bare.batched, bare.batchVertices, bare.batchIndices));
        polygons.push_back(double(engine->Test_GetPolygons().size()));
        calls.push_back(double(bare.single.size()));
        runs.push_back(double(bare.batched.size()));
      }
      const StageCounts counts = harness.GetCounts();
      std::printf("# %zu frames measured, %d in all: %d patients came, %d treated, %d inside\n",
                  steps.size(), counts.frames, counts.spawned, counts.treated, counts.inside);
      std::printf("# per frame (median): %.0f polygons, %.0f SDL calls one per quad, %.0f runs\n",
                  Quantile(polygons, 0.5), Quantile(calls, 0.5), Quantile(runs, 0.5));
      const double step = Quantile(steps, 0.5);
      const double draw = Quantile(draws, 0.5);
      const double bareSingle = Quantile(single, 0.5);
      const double bareBatched = Quantile(batched, 0.5);
      const double bareBest = std::min(bareSingle, bareBatched);
      const double ratio = bareBest > 0.0 ? draw / bareBest : 0.0;
      PrintFigure("step_ms_p99", Quantile(steps, 0.99));
      PrintFigure("draw_ms_median", draw);
      PrintFigure("draw_ms_p99", Quantile(draws, 0.99));
      PrintFigure("bare_ms_median_one_call_per_quad", bareSingle);
      PrintFigure("bare_ms_median_batched", bareBatched);
      PrintFigure("bare_ms_median", bareBest);
      const std::string frameName = "frame_ms_p99_" + rendererName + "_" +
                                    std::to_string(kScreenWidth) + "x" +
                                    std::to_string(kScreenHeight);
      PrintFigure(frameName, Quantile(frames, 0.99), kFrameBudgetMs);
      // The two goals, last: the lines scripts read.
      std::printf("step_ms_median %.4f goal %g\n", step, kStepGoalMs);
      std::printf("draw_ratio %.3f goal %g\n", ratio, kDrawRatioGoal);
      if (counts.frames == 0) result = 1;
    }
  }
  ReleaseEngine();
  return result;
}
