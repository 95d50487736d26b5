/*
 * Exercises InstanceLock, a named lock kept as a file in the user's runtime folder: who gets it,
 * who is refused, and what at its path makes it fail. The fixture points XDG_RUNTIME_DIR and
 * XDG_DATA_HOME at its own folders before each test body runs. Two lock objects in one process
 * stand for two running programs, so the lock has to conflict between objects and not just between
 * processes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "InstanceLock.h"
#include "TestFolders.h"

namespace {
const char* kName = "Lumras_Velorin_MUTEX";

// Each test locks in fresh runtime and data folders of its own, so no lock
// file or link of an earlier test is in the way; the variables are put back
// after.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = MakeTestFolder("lock_runtime");
    ASSERT_EQ(chmod(runtime_.c_str(), 0700), 0);
    data_ = MakeTestFolder("lock_data");
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("XDG_DATA_HOME", data_.c_str(), 1);
  }
  std::string RuntimeFolder() const { return runtime_; }

  // Built with the fixture, before SetUp changes the variables, so it can see the old values.
  KeptUserFolderVariables kept_;
  std::string runtime_, data_;
};
}  // namespace

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilRelease) {
  InstanceLock first;
  InstanceLock second;
  ASSERT_EQ(first.Acquire(kName), InstanceLock::Result::Acquired);
  EXPECT_EQ(second.Acquire(kName), InstanceLock::Result::AlreadyRunning);

  std::string path = RuntimeFolder() + "/" + kName;
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  first.Release();
  EXPECT_EQ(lstat(path.c_str(), &st), 0);  // the file stays for the next starter
  EXPECT_EQ(second.Acquire(kName), InstanceLock::Result::Acquired);
  EXPECT_EQ(first.Acquire(kName), InstanceLock::Result::AlreadyRunning);
  {
    InstanceLock scoped;
    // A different name is a separate lock, free although `second` still holds kName.
    EXPECT_EQ(scoped.Acquire("other"), InstanceLock::Result::Acquired);
  }
  // The destructor released it.
  EXPECT_EQ(first.Acquire("other"), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, SymlinkAtTheLockPathIsNotFollowed) {
  std::string target = MakeTestFolder("elsewhere") + "/victim";
  std::string path = RuntimeFolder() + "/" + kName;
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  InstanceLock lock;
  EXPECT_EQ(lock.Acquire(kName), InstanceLock::Result::Failed);
  struct stat st;
  EXPECT_NE(lstat(target.c_str(), &st), 0);  // not created through the link

  // Now the link leads to an existing file, whose content must survive the refused attempt.
  ASSERT_TRUE(WriteTestFile(target, "keep"));
  EXPECT_EQ(lock.Acquire(kName), InstanceLock::Result::Failed);
  EXPECT_EQ(ReadTestFile(target), "keep");
}

// Opening a FIFO for writing alone waits for a reader, and none comes here, so a blocking open
// would hang the test.
TEST_F(InstanceLockTest, AFifoAtTheLockPathFailsWithoutBlocking) {
  const std::string name = "fifo-lock";
  ASSERT_EQ(mkfifo((RuntimeFolder() + "/" + name).c_str(), 0600), 0);
  InstanceLock lock;
  EXPECT_EQ(lock.Acquire(name), InstanceLock::Result::Failed);
}

TEST_F(InstanceLockTest, NamesThatLeaveTheFolderAreRefused) {
  InstanceLock lock;
  // x..y would stay inside the folder, yet it is refused: two dots in a row are enough.
  for (const char* name : {"", "a/b", "../escape", "..", "x..y", "/tmp/abs"}) {
    EXPECT_EQ(lock.Acquire(name), InstanceLock::Result::Failed) << name;
  }
}

TEST_F(InstanceLockTest, WithoutRuntimeFolderUsesTheDataFolder) {
  const std::string data = data_;
  setenv("XDG_RUNTIME_DIR", "", 1);
  InstanceLock lock;
  ASSERT_EQ(lock.Acquire(kName), InstanceLock::Result::Acquired);
  struct stat st;
  EXPECT_EQ(lstat((data + "/Lumra's Velorin/" + kName).c_str(), &st), 0);
  InstanceLock second;
  EXPECT_EQ(second.Acquire(kName), InstanceLock::Result::AlreadyRunning);
}
