/*
 * Runs the user-folder functions against the real environment and file system, and checks both
 * what they return and what is left on disk. Folder lookups are driven through HOME and the XDG
 * variables. The file functions work in folders from MakeTestFolder, where the tests make parents,
 * replace and read whole files, and clear temporaries by the process id in their names.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "UserFolders.h"

namespace {

// The variables these tests change are put back after each.
class UserFolders : public ::testing::Test {
  KeptUserFolderVariables kept_;
};

}  // namespace

TEST_F(UserFolders, XdgVariablesCountOnlyWhenAbsolute) {
  // The slash at the end must go before a default is appended, or the expected
  // "/home/lumra/.cache" would come out with two slashes.
  setenv("HOME", "/home/lumra/", 1);
  struct Case {
    const char* value;  // null: unset
    std::string data, cache, runtime;
  };
  // An empty or relative value counts as unset. Data and cache then fall back to folders under
  // HOME, while the runtime folder has no fallback and comes back empty.
  const Case cases[] = {
      {"/x/y", "/x/y", "/x/y", "/x/y"},
      {"/x/y/", "/x/y", "/x/y", "/x/y"},
      {"", "/home/lumra/.local/share", "/home/lumra/.cache", ""},
      {"relative/dir", "/home/lumra/.local/share", "/home/lumra/.cache", ""},
      {nullptr, "/home/lumra/.local/share", "/home/lumra/.cache", ""},
  };
  for (const Case& c : cases) {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      if (c.value) {
        setenv(name, c.value, 1);
      } else {
        unsetenv(name);
      }
    }
    // A std::string cannot be built from null, so the unset case needs a text of its own.
    std::string shown = c.value ? c.value : "(unset)";
    EXPECT_EQ(UserDataFolder(), c.data) << shown;
    EXPECT_EQ(UserCacheFolder(), c.cache) << shown;
    EXPECT_EQ(UserRuntimeFolder(), c.runtime) << shown;
  }
}

TEST_F(UserFolders, WithoutHomeThePasswordEntryIsUsed) {
  // XDG_DATA_HOME has to go as well, since an absolute value there would win before any home
  // folder is looked up.
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // Copied at once, because getpwuid's result may be overwritten by a later lookup, and
  // UserDataFolder is called below.
  std::string home = entry->pw_dir;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  // A home of "/" adds nothing in front, giving "/.local/share" and not "//.local/share".
  EXPECT_EQ(UserDataFolder(), (home == "/" ? "" : home) + "/.local/share");
}

TEST_F(UserFolders, MakeFoldersMakesParentsPrivately) {
  std::string base = MakeTestFolder("folders");
  std::string deep = base + "/a/b/" + kGameFolderName;
  EXPECT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(MakeFolders(deep + "/"));  // already there
  struct stat st;
  // Looks at the topmost folder made, not the last one, so a private mode given to the leaf alone
  // would fail.
  ASSERT_EQ(stat((base + "/a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_TRUE(WriteTestFile(base + "/file", "x"));
  // Something other than a folder at the path, or on the way to it, is a failure, unlike a folder
  // that already exists.
  EXPECT_FALSE(MakeFolders(base + "/file"));
  EXPECT_FALSE(MakeFolders(base + "/file/sub"));
  EXPECT_FALSE(MakeFolders(""));
}

TEST_F(UserFolders, ReplaceFileAndReadWholeFile) {
  const std::string base = MakeTestFolder("replace");
  // Fixes the umask so the expected modes hold on any machine: 0666 less 022 is 0644, and 0600
  // loses nothing.
  const mode_t old = umask(022);
  const std::vector<uint8_t> bytes = {'a', 0, 'b'};
  for (const bool durable : {false, true}) {
    const std::string path = base + (durable ? "/private" : "/shared");
    // The old contents are far longer than the three new bytes, so an overwrite in place without
    // truncation would leave a tail of x's.
    ASSERT_TRUE(WriteTestFile(path, std::string(10000, 'x')));
    ASSERT_TRUE(ReplaceFile(path, bytes.data(), bytes.size(), durable ? 0600 : 0666, durable));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, durable ? 0600u : 0644u) << "the mode less the umask";
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadWholeFile(path, read));
    EXPECT_EQ(read, bytes);
  }
  umask(old);
  // The parent folder does not exist, and ReplaceFile is expected to fail rather than make it.
  EXPECT_FALSE(ReplaceFile(base + "/none/file", bytes.data(), bytes.size(), 0600, true));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(base)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no set order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"private", "shared"})) << "no temporary file left";

  // Failures leave out as it was, and errno tells a missing file apart.
  std::vector<uint8_t> out = {7};
  EXPECT_FALSE(ReadWholeFile(base + "/missing", out));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(ReadWholeFile(base, out)) << "a folder";
  EXPECT_NE(errno, ENOENT);
  EXPECT_EQ(out, std::vector<uint8_t>{7});
}

TEST_F(UserFolders, ReadWholeFileReadsOnlyRegularFilesAndNeverBlocks) {
  const std::string base = MakeTestFolder("special");
  const std::string fifo = base + "/profiles.xml";
  // Opening a FIFO for reading normally waits for a writer, so a plain open would hang here
  // instead of failing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<uint8_t> out = {7};
  EXPECT_FALSE(ReadWholeFile(fifo, out)) << "a FIFO nobody writes to";
  EXPECT_EQ(errno, EINVAL);
  // Reading this device gives an immediate end of file, which could pass for an empty file if the
  // file type were not checked.
  EXPECT_FALSE(ReadWholeFile("/dev/null", out)) << "a device";
  EXPECT_EQ(out, std::vector<uint8_t>{7});
}

TEST_F(UserFolders, StaleTemporariesOfEndedProcessesAreRemoved) {
  const std::string base = MakeTestFolder("stale");
  const std::string dead = std::to_string(EndedProcessId());
  const std::string alive = std::to_string(getppid());
  const std::string mine = std::to_string(getpid());
  const std::vector<std::string> gone = {"profiles.xml.tmp." + dead + ".0",
                                         "sub/x.bit.tmp." + dead + ".17"};
  // Each name misses one condition: no suffix, a live process, this process, no process id, a
  // counter that is no number, nothing before ".tmp.", and a folder below the depth searched.
  const std::vector<std::string> kept = {"profiles.xml",
                                         "profiles.xml.tmp." + alive + ".0",
                                         "profiles.xml.tmp." + mine + ".2",
                                         "notes.tmp.txt",
                                         "a.tmp." + dead + ".x",
                                         ".tmp." + dead + ".1",
                                         "sub/deeper/y.bit.tmp." + dead + ".3"};
  for (const auto& names : {gone, kept}) {
    for (const std::string& name : names) ASSERT_TRUE(WriteTestFile(base + "/" + name, "x"));
  }
  const std::string link = base + "/sub/link.tmp." + dead + ".4";
  // The link's name fits the pattern and its target is a regular file, so a check that followed
  // links would take it for a stale temporary.
  ASSERT_EQ(symlink((base + "/profiles.xml").c_str(), link.c_str()), 0);

  // Depth 1 takes in base and sub but not sub/deeper, so the count is 2.
  EXPECT_EQ(RemoveStaleTemporaries(base, 1), int(gone.size()));
  for (const std::string& name : gone) {
    EXPECT_FALSE(std::filesystem::exists(base + "/" + name)) << name;
  }
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(base + "/" + name)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "links are left alone";
  EXPECT_EQ(RemoveStaleTemporaries(base + "/missing", 3), 0);
}
