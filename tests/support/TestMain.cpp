// Test main: every test process runs headless (SDL's dummy video and audio,
// OpenAL Soft's null backend) with its own temporary XDG folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

void SetTestTempFolder(const std::string& path);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);

  std::string pattern = std::filesystem::temp_directory_path().string() + "/velorin-test-XXXXXX";
  char* made = mkdtemp(pattern.data());
  if (!made) return 2;
  std::string temp = made;
  SetTestTempFolder(temp);
  for (const char* sub : {"data", "cache", "runtime"}) {
    std::filesystem::create_directories(temp + "/" + sub);
  }
  setenv("XDG_DATA_HOME", (temp + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (temp + "/cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (temp + "/runtime").c_str(), 1);
  setenv("HOME", temp.c_str(), 1);

  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(temp, ec);
  return result;
}
