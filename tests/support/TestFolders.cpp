/*
 * Keeps the path of the process's temporary folder and does the file, environment and process work
 * that tests share. SetTestTempFolder has to run first, since MakeTestFolder builds its paths on
 * that folder.
 */
#include "TestFolders.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string gTemp;
}

void SetTestTempFolder(const std::string& path) { gTemp = path; }

const std::string& TestTempFolder() { return gTemp; }

std::string MakeTestFolder(const std::string& name) {
  // Whatever stood under this name is removed, so a second call with the same name empties the
  // folder.
  fs::path p = fs::path(gTemp) / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

bool WriteTestFile(const std::string& path, const std::string& contents) {
  fs::path p(path);
  // A bare file name has no parent, and an empty path cannot be created.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << contents;
  return bool(out);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Bytes(const std::vector<uint8_t>& data) {
  return std::string(data.begin(), data.end());
}

KeptUserFolderVariables::KeptUserFolderVariables() {
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    // The flag tells an unset variable from an empty one, which the destructor must restore
    // differently.
    mKept.push_back({name, value != nullptr, value ? value : ""});
  }
}

KeptUserFolderVariables::~KeptUserFolderVariables() {
  for (const Kept& kept : mKept) {
    if (kept.set) {
      setenv(kept.name, kept.value.c_str(), 1);
    } else {
      unsetenv(kept.name);
    }
  }
}

int RunCommand(const std::string& command) {
  int status = std::system(command.c_str());
  // A command ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int EndedProcessId() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffered output copied from the parent.
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is waited for, the ended child would still hold its id.
  waitpid(child, &status, 0);
  return int(child);
}

std::string SourceDir() { return VELORIN_SOURCE_DIR_STR; }
std::string BinaryDir() { return VELORIN_BINARY_DIR_STR; }
