#include "UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An XDG variable counts only when it is set to an absolute path.
std::string XdgVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  return WithoutTrailingSlash(value);
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0]) return WithoutTrailingSlash(home);
  if (const passwd* entry = getpwuid(getuid())) {
    if (entry->pw_dir && entry->pw_dir[0]) return WithoutTrailingSlash(entry->pw_dir);
  }
  return {};
}

std::string XdgFolder(const char* variable, const char* underHome) {
  std::string folder = XdgVariable(variable);
  if (!folder.empty()) return folder;
  std::string home = HomeFolder();
  if (home.empty()) return {};
  return (home == "/" ? std::string() : home) + underHome;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", "/.cache"); }

std::string UserRuntimeFolder() { return XdgVariable("XDG_RUNTIME_DIR"); }

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  size_t next = 0;
  while (next != std::string::npos) {
    next = path.find('/', next + 1);
    std::string prefix = path.substr(0, next);
    if (prefix.empty() || prefix.back() == '/') continue;
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return IsFolder(path);
}
