// A campaign killed between the end of a won day and the next day's play:
// progress_kill_child plays it in a process of its own and sends itself
// SIGKILL at a chosen frame. Whatever the frame, the profiles file parses
// and holds either the day before or the day after, whole (hospital, stage,
// day, funds and score of one of them); resumed, the game is paid for the
// won day once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "data/kaProfileStore.h"

extern char** environ;

namespace {

constexpr const wchar_t* kPlayer = L"Ann";
constexpr int kKills = 12;
constexpr int kAtOnce = 4;

// The progress of the player as the file holds it.
struct Saved {
  bool parsed = false;
  std::wstring hospital, stage, day, funds, score;
  bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
  if (!s.parsed) return out << "(no player in the file)";
  const auto narrow = [](const std::wstring& w) { return std::string(w.begin(), w.end()); };
  return out << "hospital " << narrow(s.hospital) << ", stage " << narrow(s.stage) << ", day "
             << narrow(s.day) << ", funds " << narrow(s.funds) << ", score " << narrow(s.score);
}

// One child's folders: its XDG home, where its profiles file lives.
class Home {
 public:
  explicit Home(const std::string& name) : mFolder(MakeTestFolder(name)) {}

  // Runs with this home's folders in the environment.
  template <typename Work>
  auto With(Work work) const {
    KeptUserFolderVariables kept;
    setenv("HOME", mFolder.c_str(), 1);
    setenv("XDG_DATA_HOME", (mFolder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (mFolder + "/cache").c_str(), 1);
    return work();
  }

  // A profiles file whose current player is at that progress.
  void Write(int hospital, int stage, int day, float funds, float score) const {
    With([&] {
      kaProfileStore store;
      std::string path;
      ASSERT_TRUE(store.GetUserFilePath(&path));
      std::remove(path.c_str());
      ASSERT_TRUE(store.Load());
      ASSERT_TRUE(store.CreateProfile(kPlayer));
      ASSERT_TRUE(store.SetDefaultProfile(kPlayer));
      ASSERT_TRUE(store.SetProfileInt(kPlayer, L"hospitalNumber", hospital));
      ASSERT_TRUE(store.SetProfileInt(kPlayer, L"stageNumber", stage));
      ASSERT_TRUE(store.SetProfileInt(kPlayer, L"dayNumber", day));
      ASSERT_TRUE(store.SetProfileFloat(kPlayer, L"totalFunds", funds));
      ASSERT_TRUE(store.SetProfileFloat(kPlayer, L"score", score));
      ASSERT_TRUE(store.Save());
      store.DisableSaving();
    });
  }

  Saved Read() const {
    return With([&] {
      Saved s;
      kaProfileStore store;
      store.DisableSaving();
      if (!store.Load() || !store.HasProfile(kPlayer)) return s;
      const auto value = [&](const wchar_t* key) {
        const wchar_t* text = store.GetProfileValue(kPlayer, key);
        return std::wstring(text ? text : L"(none)");
      };
      s.parsed = true;
      s.hospital = value(L"hospitalNumber");
      s.stage = value(L"stageNumber");
      s.day = value(L"dayNumber");
      s.funds = value(L"totalFunds");
      s.score = value(L"score");
      return s;
    });
  }

  // The child started on this home; its output goes to a file here.
  pid_t Spawn(int killFrame) const {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool ours = false;
      for (const char* name : {"HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME="}) {
        ours = ours || entry.rfind(name, 0) == 0;
      }
      if (!ours) env.push_back(entry);
    }
    env.push_back("HOME=" + mFolder);
    env.push_back("XDG_DATA_HOME=" + mFolder + "/data");
    env.push_back("XDG_CACHE_HOME=" + mFolder + "/cache");
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = BinaryDir() + "/progress_kill_child";
    std::string frame = std::to_string(killFrame);
    char* argv[] = {program.data(), frame.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = Output();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  std::string Output() const { return mFolder + "/child.txt"; }
  // What the workshop left to spend when the day ended ("left <money>").
  float Left() const {
    std::istringstream lines(ReadTestFile(Output()));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("left ", 0) == 0) return std::stof(line.substr(5));
    }
    return -1.0f;
  }
  // The frame of each line "<word> <number> ..." of the output: the first
  // frame the controller was in each state, and "next-day".
  std::map<std::string, int> Frames() const {
    std::map<std::string, int> frames;
    std::istringstream lines(ReadTestFile(Output()));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string word, state, label;
      int frame = 0;
      words >> word;
      if (word == "next-day") {
        words >> frame;
        frames.emplace("next-day", frame);
      } else if (word == "state") {
        words >> state >> label >> frame;
        frames.emplace("state " + state, frame);
      }
    }
    return frames;
  }

 private:
  std::string mFolder;
};

// The child's end: its exit status, or -signal when a signal ended it.
int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1000;
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

float Number(const std::wstring& text) { return std::wcstof(text.c_str(), nullptr); }

// The player is at the first hospital's second stage on its third day.
constexpr int kStage = 2;
constexpr int kDay = 3;
constexpr float kFunds = 700.0f;
constexpr float kScore = 100.0f;

TEST(ProgressKillTest, AKillBetweenAWonDayAndTheNextDaysPlayLeavesOneWholeDay) {
  // The whole run: the day won, Done, the next day's caption and objectives.
  const Home reference("kill-reference");
  reference.Write(0, kStage, kDay, kFunds, kScore);
  const Saved before = reference.Read();
  ASSERT_TRUE(before.parsed);
  ASSERT_EQ(Wait(reference.Spawn(-1)), 0) << ReadTestFile(reference.Output());
  const Saved after = reference.Read();
  const std::map<std::string, int> frames = reference.Frames();
  ASSERT_EQ(frames.count("state 11"), 1u) << "no end screen";
  ASSERT_EQ(frames.count("next-day"), 1u) << "no next day";
  const int endScreen = frames.at("state 11");
  const int nextDay = frames.at("next-day");
  // The day was won and paid into the next one.
  ASSERT_TRUE(after.parsed);
  EXPECT_EQ(after.hospital, L"0");
  EXPECT_EQ(after.stage, std::to_wstring(kStage + 1));
  EXPECT_EQ(after.day, std::to_wstring(kDay + 1));
  // The workshop's lesson buys something with the funds first.
  ASSERT_GE(reference.Left(), 0.0f) << "no end screen's money";
  EXPECT_LE(reference.Left(), kFunds);
  const float won = Number(after.funds) - reference.Left();
  EXPECT_GT(won, 0.0f);
  EXPECT_FLOAT_EQ(Number(after.score), kScore + won);

  // Twelve runs killed at frames between the two, a few at a time.
  std::mt19937 random(20261219);
  std::uniform_int_distribution<int> pick(endScreen, nextDay);
  std::vector<int> killFrames;
  for (int i = 0; i < kKills; ++i) killFrames.push_back(pick(random));
  std::vector<Home> homes;
  for (int i = 0; i < kKills; ++i) homes.emplace_back("kill-" + std::to_string(i));
  for (const Home& home : homes) home.Write(0, kStage, kDay, kFunds, kScore);
  const Home* resumeBefore = nullptr;
  const Home* resumeAfter = nullptr;
  for (int first = 0; first < kKills; first += kAtOnce) {
    std::vector<pid_t> running;
    for (int i = first; i < std::min(first + kAtOnce, kKills); ++i) {
      running.push_back(homes[size_t(i)].Spawn(killFrames[size_t(i)]));
    }
    for (size_t k = 0; k < running.size(); ++k) {
      const size_t i = size_t(first) + k;
      SCOPED_TRACE(testing::Message() << "killed at frame " << killFrames[i] << " of " << endScreen
                                      << ".." << nextDay);
      ASSERT_EQ(Wait(running[k]), -SIGKILL) << ReadTestFile(homes[i].Output());
      const Saved saved = homes[i].Read();
      EXPECT_TRUE(saved == before || saved == after) << saved;
      if (saved == before && !resumeBefore) resumeBefore = &homes[i];
      if (saved == after && !resumeAfter) resumeAfter = &homes[i];
    }
  }
  // The frames fell on both sides of Done.
  ASSERT_NE(resumeBefore, nullptr);
  ASSERT_NE(resumeAfter, nullptr);

  // Resumed before Done, the day is played again and paid once: the same
  // run as the whole one.
  ASSERT_EQ(Wait(resumeBefore->Spawn(-1)), 0) << ReadTestFile(resumeBefore->Output());
  EXPECT_EQ(resumeBefore->Read(), after);
  // Resumed after it, the next stage is played: its own score comes on top,
  // once, and the won day is not paid again.
  ASSERT_EQ(Wait(resumeAfter->Spawn(-1)), 0) << ReadTestFile(resumeAfter->Output());
  const Saved later = resumeAfter->Read();
  ASSERT_TRUE(later.parsed);
  EXPECT_EQ(later.stage, std::to_wstring(kStage + 2));
  EXPECT_EQ(later.day, std::to_wstring(kDay + 2));
  const float wonLater = Number(later.funds) - resumeAfter->Left();
  EXPECT_GT(wonLater, 0.0f);
  EXPECT_FLOAT_EQ(Number(later.score), Number(after.score) + wonLater);
}

}  // namespace
