#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TestFolders.h"
#include "UserFolders.h"

TEST(UserFolders, XdgVariablesCountOnlyWhenAbsolute) {
  setenv("HOME", "/home/lumra/", 1);
  struct Case {
    const char* value;  // null: unset
    std::string data, cache, runtime;
  };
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
    std::string shown = c.value ? c.value : "(unset)";
    EXPECT_EQ(UserDataFolder(), c.data) << shown;
    EXPECT_EQ(UserCacheFolder(), c.cache) << shown;
    EXPECT_EQ(UserRuntimeFolder(), c.runtime) << shown;
  }
}

TEST(UserFolders, WithoutHomeThePasswordEntryIsUsed) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  std::string home = entry->pw_dir;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  EXPECT_EQ(UserDataFolder(), (home == "/" ? "" : home) + "/.local/share");
}

TEST(UserFolders, MakeFoldersMakesParentsPrivately) {
  std::string base = MakeTestFolder("folders");
  std::string deep = base + "/a/b/" + kGameFolderName;
  EXPECT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(MakeFolders(deep + "/"));  // already there
  struct stat st;
  ASSERT_EQ(stat((base + "/a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_TRUE(WriteTestFile(base + "/file", "x"));
  EXPECT_FALSE(MakeFolders(base + "/file"));
  EXPECT_FALSE(MakeFolders(base + "/file/sub"));
  EXPECT_FALSE(MakeFolders(""));
}
