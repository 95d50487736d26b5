// velorin-bench start: how soon the game shows its first frame (the first
// logo) after it is launched, against the time it takes to unzip the whole
// pack, and the longest frame of the start-up logos and of the main menu's
// fly-in, while the menu is built behind the last logo.
//
// Each run launches the game afresh as a child process (this program in its
// child role runs the game's own entry) under an Xvfb server of the bench's
// own, windowed, with OpenAL's null device; the child notes the moment each
// frame has been shown and quits once the menu has flown in. A warm-up start
// before the runs is shown but not counted.
//
//   velorin-bench start [--runs N] [--fullscreen]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BenchRegistry.h"
#include "ResourcePack.h"
#include "UserFolders.h"
#include "Utf8.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "kaEngine.h"
#include "kaPackPassword.h"
#include "menus/kaMenuMain.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameGoalSeconds = 0.3;
constexpr double kUnzipRatioGoal = 2.0;
constexpr double kLongestFrameGoalSeconds = 1.0 / 30.0;
constexpr int kDefaultRuns = 5;
// A child that has not seen the menu land after this many frames (a minute
// and a half at 60 a second) gives up; the parent waits two minutes at most.
constexpr size_t kMaxChildFrames = 5400;
constexpr int kChildResultFd = 3;
constexpr const char* kScreen = "1024x768x24";

int64_t Now() { return int64_t(Clock::now().time_since_epoch().count()); }

double Seconds(int64_t ticks) {
  return std::chrono::duration<double>(Clock::duration(ticks)).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::string ExecutablePath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

// --- The child: the game itself, noting when each frame was shown.

struct ShownFrame {
  int64_t at;
  int screenState;
  int menuState;  // -1 while there is no main menu
};

struct FrameRecorder {
  std::vector<ShownFrame> frames;
  bool landed = false;
  bool quitSent = false;
};

void OnFrameShown(void* context) {
  auto* recorder = static_cast<FrameRecorder*>(context);
  const int menuState = gMainMenu ? gMainMenu->GetState() : -1;
  recorder->frames.push_back({Now(), gScreenState, menuState});
  if (gScreenState == kScreenMainMenu && menuState == kaMenuMain::kActive) recorder->landed = true;
  if ((recorder->landed || recorder->frames.size() >= kMaxChildFrames) && !recorder->quitSent) {
    recorder->quitSent = true;
    GetEngine()->Test_InjectQuit();  // the window's close request
  }
}

// The first moment of a few start-up steps: the engine configured (after
// the desktop questions and the profiles), the window open (the game's
// initialisation starts) and the game initialised.
struct StepTimes {
  int64_t configured = 0;
  int64_t windowOpen = 0;
  int64_t initialised = 0;
};
StepTimes* gStepTimes = nullptr;

void OnStartupStep(const std::string& step) {
  if (!gStepTimes) return;
  int64_t* slot = step == "state 80"        ? &gStepTimes->configured
                  : step == "instance lock" ? &gStepTimes->windowOpen
                  : step == "focus overlay" ? &gStepTimes->initialised
                                            : nullptr;
  if (slot && *slot == 0) *slot = Now();
}

void WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t wrote = write(fd, data, left);
    if (wrote <= 0) break;
    data += wrote;
    left -= size_t(wrote);
  }
}

int RunChild() {
  FrameRecorder recorder;
  StepTimes steps;
  gStepTimes = &steps;
  SetStartupTraceForTest(OnStartupStep);
  recorder.frames.reserve(4096);
  HGE* hge = GetEngine();
  if (!hge) return 2;
  hge->Test_SetShownListener(OnFrameShown, &recorder);
  const int status = VelorinMain();
  std::string out;
  for (const ShownFrame& frame : recorder.frames) {
    out += std::to_string(frame.at) + " " + std::to_string(frame.screenState) + " " +
           std::to_string(frame.menuState) + "\n";
  }
  out += "steps " + std::to_string(steps.configured) + " " + std::to_string(steps.windowOpen) +
         " " + std::to_string(steps.initialised) + "\n";
  out += recorder.landed ? "landed\n" : "not landed\n";
  WriteAll(kChildResultFd, out);
  close(kChildResultFd);
  return status;
}

// The unzip as a launched program does it: this program's start, then the
// pack opened and every entry read whole; the moment it is done goes back.
int RunUnzipChild(const std::string& packPath) {
  ResourcePack pack;
  if (!pack.Open(packPath, WideToUtf8(VELORIN_PACK_PASSWORD))) return 1;
  ResourceBuffer data;
  for (const std::string& name : pack.EntryNames()) {
    if (!pack.Read(name, data)) return 1;
  }
  WriteAll(kChildResultFd, std::to_string(Now()) + "\n");
  close(kChildResultFd);
  return 0;
}

// --- The parent.

// The pack opened and every entry read whole, as an unzip does; seconds.
double UnzipSeconds(const std::string& packPath) {
  ResourcePack pack;
  const int64_t start = Now();
  if (!pack.Open(packPath, WideToUtf8(VELORIN_PACK_PASSWORD))) return -1.0;
  ResourceBuffer data;
  for (const std::string& name : pack.EntryNames()) {
    if (!pack.Read(name, data)) return -1.0;
  }
  return Seconds(Now() - start);
}

// Reads what a descriptor gives until it closes (or, with a line wanted,
// until the first line ends); false when it waited timeoutMs for a piece in
// vain.
bool ReadFrom(int fd, bool oneLine, int timeoutMs, std::string& text) {
  text.clear();
  char buffer[65536];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return got == 0;
    text.append(buffer, size_t(got));
    if (oneLine && text.find('\n') != std::string::npos) return true;
  }
}

// The child's result, read until it closes its end; a child that gives
// none in time is ended.
std::string ResultOf(pid_t pid, int fd, int timeoutMs) {
  std::string text;
  if (pid > 0 && !ReadFrom(fd, false, timeoutMs, text)) kill(pid, SIGKILL);
  return text;
}

// A process started with descriptor `fd` as its descriptor 3, and its output
// sent to `log`. -1 on failure.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int fd,
            const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, kChildResultFd);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The environment with these variables set (or replaced).
std::vector<std::string> Environment(const std::map<std::string, std::string>& set) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (!set.count(name)) env.push_back(entry);
  }
  for (const auto& [name, value] : set) env.push_back(name + "=" + value);
  return env;
}

// An Xvfb server of our own on a display it picks, ended with the bench.
class XServer {
 public:
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      WaitFor(pid_);
    }
  }
  bool Start(const std::string& log) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(kChildResultFd), "-screen", "0", kScreen,
                  "-nolisten", "tcp", "-noreset"},
                 Environment({}), fds[1], log);
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string line;
    if (pid_ > 0) ReadFrom(fds[0], true, 10000, line);
    close(fds[0]);
    const size_t end = line.find('\n');
    if (end == std::string::npos || end == 0) return false;
    display_ = ":" + line.substr(0, end);
    return true;
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A user's folders for the runs: a profiles file that opens a window.
class BenchHome {
 public:
  ~BenchHome() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  bool Make(bool fullscreen) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/velorin-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    root_ = pattern;
    std::error_code ec;
    const std::string profiles = root_ + "/data/" + kGameFolderName + "/Media";
    std::filesystem::create_directories(profiles, ec);
    std::filesystem::create_directories(root_ + "/cache", ec);
    std::filesystem::create_directories(root_ + "/run", ec);
    std::filesystem::permissions(root_ + "/run", std::filesystem::perms::owner_all, ec);
    std::ofstream file(profiles + "/profiles.xml");
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles>\n"
            "    <ProfileNames>\n        <Name>Ada</Name>\n    </ProfileNames>\n"
            "    <ProfileData>\n        <Empty></Empty>\n        <Profile>\n"
            "            <Name>Ada</Name>\n        </Profile>\n    </ProfileData>\n"
            "    <DefaultProfile>Ada</DefaultProfile>\n"
            "    <Common>\n        <Fullscreen>"
         << (fullscreen ? 1 : 0) << "</Fullscreen>\n    </Common>\n</Profiles>\n";
    return bool(file);
  }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

struct RunResult {
  bool ok = false;
  double firstFrame = 0.0;
  double longestFrame = 0.0;
  int longestState = 0;
  double menuBuildFrame = 0.0;
  double configured = 0.0;
  double windowOpen = 0.0;
  double initialised = 0.0;
  size_t frames = 0;
  std::string problem;
};

RunResult RunOnce(const std::string& exe, const std::vector<std::string>& env,
                  const std::string& log) {
  RunResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    result.problem = "no pipe";
    return result;
  }
  const int64_t launched = Now();
  const pid_t pid = Spawn({exe, "start", "--child"}, env, fds[1], log);
  close(fds[1]);
  const std::string text = ResultOf(pid, fds[0], 120000);
  close(fds[0]);
  const int status = pid > 0 ? WaitFor(pid) : -1;
  if (status != 0) {
    result.problem = "the game ended with status " + std::to_string(status);
    return result;
  }
  std::istringstream lines(text);
  std::vector<ShownFrame> frames;
  std::string line;
  bool landed = false;
  while (std::getline(lines, line)) {
    if (line == "landed") landed = true;
    long long configured = 0, windowOpen = 0, initialised = 0;
    if (std::sscanf(line.c_str(), "steps %lld %lld %lld", &configured, &windowOpen, &initialised) ==
        3) {
      result.configured = configured ? Seconds(configured - launched) : 0.0;
      result.windowOpen = windowOpen ? Seconds(windowOpen - launched) : 0.0;
      result.initialised = initialised ? Seconds(initialised - launched) : 0.0;
      continue;
    }
    ShownFrame frame{};
    if (std::sscanf(line.c_str(), "%lld %d %d", reinterpret_cast<long long*>(&frame.at),
                    &frame.screenState, &frame.menuState) == 3) {
      frames.push_back(frame);
    }
  }
  if (frames.empty() || !landed) {
    result.problem = frames.empty() ? "no frame was shown" : "the menu did not land";
    return result;
  }
  result.ok = true;
  result.frames = frames.size();
  result.firstFrame = Seconds(frames[0].at - launched);
  for (size_t i = 1; i < frames.size(); ++i) {
    const double frame = Seconds(frames[i].at - frames[i - 1].at);
    if (frame > result.longestFrame) {
      result.longestFrame = frame;
      result.longestState = frames[i].screenState;
    }
    // The frame that moved to the menu under the last logo built the menu.
    if (frames[i].screenState == kScreenLogoFadeOverMenu &&
        frames[i - 1].screenState == kScreenLogos) {
      result.menuBuildFrame = frame;
    }
  }
  return result;
}

void PrintLogTail(const std::string& log) {
  std::ifstream file(log);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  const size_t from = lines.size() > 20 ? lines.size() - 20 : 0;
  for (size_t i = from; i < lines.size(); ++i) std::printf("  | %s\n", lines[i].c_str());
}

// The launched unzip's seconds, from the launch to every entry read; -1
// when it fails.
double LaunchedUnzipSeconds(const std::string& exe, const std::string& log) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1.0;
  const int64_t launched = Now();
  const pid_t pid = Spawn({exe, "start", "--unzip-child"}, Environment({}), fds[1], log);
  close(fds[1]);
  const std::string text = ResultOf(pid, fds[0], 60000);
  close(fds[0]);
  if (pid <= 0 || WaitFor(pid) != 0) return -1.0;
  long long done = 0;
  if (std::sscanf(text.c_str(), "%lld", &done) != 1) return -1.0;
  return Seconds(done - launched);
}

int RunStart(const std::vector<std::string>& args) {
  const std::string exe = ExecutablePath();
  const std::string pack =
      std::filesystem::path(exe).parent_path().string() + "/" + WideToUtf8(kPackFileName);
  if (!args.empty() && args[0] == "--child") return RunChild();
  if (!args.empty() && args[0] == "--unzip-child") return RunUnzipChild(pack);
  int runs = kDefaultRuns;
  bool fullscreen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--runs" && i + 1 < args.size()) {
      runs = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--fullscreen") {
      fullscreen = true;
    } else {
      std::fprintf(stderr, "usage: velorin-bench start [--runs N] [--fullscreen]\n");
      return 2;
    }
  }

  BenchHome home;
  if (!home.Make(fullscreen)) {
    std::printf("velorin-bench start: no temporary folder\n");
    return 1;
  }
  const std::string log = home.Root() + "/game.log";

  XServer server;
  if (!server.Start(home.Root() + "/xvfb.log")) {
    std::printf("velorin-bench start: Xvfb did not start (is it installed?)\n");
    PrintLogTail(home.Root() + "/xvfb.log");
    return 1;
  }
  const std::vector<std::string> env = Environment({{"DISPLAY", server.Display()},
                                                    {"SDL_VIDEODRIVER", "x11"},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"ALSOFT_DRIVERS", "null"},
                                                    {"HOME", home.Root()},
                                                    {"XDG_DATA_HOME", home.Root() + "/data"},
                                                    {"XDG_CACHE_HOME", home.Root() + "/cache"},
                                                    {"XDG_RUNTIME_DIR", home.Root() + "/run"}});

  std::printf("velorin-bench start: %d run%s under Xvfb %s, %s, OpenAL's null device\n", runs,
              runs == 1 ? "" : "s", kScreen, fullscreen ? "full screen" : "windowed");
  // A first start fills the caches that a user's earlier starts leave
  // (Mesa's compiled shaders, the picture masks); it is shown, not counted.
  {
    const RunResult warm = RunOnce(exe, env, log);
    if (!warm.ok) {
      std::printf("the warm-up start failed: %s\n", warm.problem.c_str());
      PrintLogTail(log);
      return 1;
    }
    std::printf(
        "warm-up start, its caches cold (not counted): first frame %.3f s; longest frame %.4f s "
        "(screen state %d)\n",
        warm.firstFrame, warm.longestFrame, warm.longestState);
  }
  // Each run unzips the pack right before it starts the game, so that both
  // figures of a run meet the same load of the machine.
  std::vector<double> unzips, inProcess, firstFrames, ratios, longestFrames, buildFrames;
  for (int run = 1; run <= runs; ++run) {
    const double unzip = LaunchedUnzipSeconds(exe, log);
    const double unzipInProcess = UnzipSeconds(pack);
    if (unzip <= 0.0 || unzipInProcess <= 0.0) {
      std::printf("velorin-bench start: the pack %s does not read\n", pack.c_str());
      PrintLogTail(log);
      return 1;
    }
    const RunResult r = RunOnce(exe, env, log);
    if (!r.ok) {
      std::printf("run %d failed: %s\n", run, r.problem.c_str());
      PrintLogTail(log);
      return 1;
    }
    std::printf(
        "run %d: unzip %.3f s; engine configured %.3f s, window open %.3f s, game initialised "
        "%.3f s, first frame %.3f s (%.2f times the unzip); longest frame %.4f s (screen state "
        "%d), the frame that built the menu %.4f s; %zu frames\n",
        run, unzip, r.configured, r.windowOpen, r.initialised, r.firstFrame, r.firstFrame / unzip,
        r.longestFrame, r.longestState, r.menuBuildFrame, r.frames);
    unzips.push_back(unzip);
    inProcess.push_back(unzipInProcess);
    firstFrames.push_back(r.firstFrame);
    ratios.push_back(r.firstFrame / unzip);
    longestFrames.push_back(r.longestFrame);
    buildFrames.push_back(r.menuBuildFrame);
  }
  std::printf(
      "unzip_pack %.3f s (launch of this program to every entry of media.zip read, median; in "
      "process %.3f s)\n",
      Median(unzips), Median(inProcess));
  std::printf("first_frame %.3f s goal %.3f (launch to the first logo shown, median)\n",
              Median(firstFrames), kFirstFrameGoalSeconds);
  std::printf("longest_frame %.4f s goal %.4f (logos and the menu's fly-in, median; worst %.4f)\n",
              Median(longestFrames), kLongestFrameGoalSeconds,
              *std::max_element(longestFrames.begin(), longestFrames.end()));
  std::printf("menu_build_frame %.4f s goal %.4f (median)\n", Median(buildFrames),
              kLongestFrameGoalSeconds);
  // The first frame against the unzip of the same run, median of the runs.
  std::printf("start_ratio %.2f goal %g\n", Median(ratios), kUnzipRatioGoal);
  return 0;
}

}  // namespace

int RunStartBench(const std::vector<std::string>& args) { return RunStart(args); }
