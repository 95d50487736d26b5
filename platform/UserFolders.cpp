/*
 * Finds the per-user folders from the environment, creates folder chains, and reads and replaces
 * whole files. A replacement is written to a temporary beside its target and renamed over it, so a
 * reader finds the old content or the new, not a half-written file. The temporary's name carries
 * the id of the process that made it; the stale-file sweep parses that id back out and deletes the
 * file only when that process has gone. The name format is therefore shared between creation and
 * sweep, and must change in both together.
 */
#include "UserFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Between a replaced file's name and the process id in its temporary's name.
constexpr const char* kTemporaryMark = ".tmp.";

// The size test keeps the root folder: "/" stays "/", while "/home/u//" becomes "/home/u".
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
  // With no home known the result is empty rather than a path at the root. A home of "/" is
  // dropped before joining, giving "/.cache" and not "//.cache".
  if (home.empty()) return {};
  return (home == "/" ? std::string() : home) + underHome;
}

// Eighteen digits are the limit because any such number fits in a long long, so the atoll on the
// process id cannot overflow.
bool AllDigits(const std::string& text) {
  if (text.empty() || text.size() > 18) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process id in a temporary file's name, or 0 when it is none.
pid_t TemporaryOwner(const std::string& name) {
  // The last mark counts, as the target's own name may contain one. "save.dat.tmp.4242.7" gives
  // 4242; a name that starts with the mark, or lacks the counter, gives 0.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string rest = name.substr(mark + std::strlen(kTemporaryMark));
  const size_t dot = rest.find('.');
  if (dot == std::string::npos) return 0;
  const std::string pid = rest.substr(0, dot);
  if (!AllDigits(pid) || !AllDigits(rest.substr(dot + 1))) return 0;
  const long long value = std::atoll(pid.c_str());
  return value > 0 && value <= INT32_MAX ? pid_t(value) : 0;
}

// Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
// belongs to someone else. The id must be positive, since kill treats 0 and negative values as
// process groups.
bool ProcessRuns(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates a file of a name no one else uses beside path; its name in temp:
// path + ".tmp." + the process id + "." + a counter.
int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& temp) {
  // Shared by all threads, so two replacing the same file at once get different names. O_EXCL
  // covers what the counter cannot, such as a leftover from an earlier process with the same id;
  // only that clash is retried.
  static std::atomic<unsigned> counter{0};
  const std::string stem = path + kTemporaryMark + std::to_string(getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = stem + std::to_string(counter++);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Makes a rename in the folder of path durable.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

}  // namespace

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", "/.cache"); }

std::string UserRuntimeFolder() { return XdgVariable("XDG_RUNTIME_DIR"); }

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  size_t next = 0;
  while (next != std::string::npos) {
    // Each round creates one longer prefix: "/a/b" makes "/a", then "/a/b", as substr with npos
    // takes the whole path. Prefixes ending in a slash, as from "a//b", are skipped.
    next = path.find('/', next + 1);
    std::string prefix = path.substr(0, next);
    if (prefix.empty() || prefix.back() == '/') continue;
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also what mkdir reports for a plain file of that name, so the full path is checked
  // to be a folder.
  return IsFolder(path);
}

bool ReplaceFile(const std::string& path, const void* data, size_t size, mode_t mode,
                 bool durable) {
  std::string temp;
  const int fd = CreateTemporaryBeside(path, mode, temp);
  if (fd < 0) return false;
  // When durable, the data is synced before the rename, so a crash cannot leave the new name
  // pointing at content that never reached the disk.
  bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && (!durable || fsync(fd) == 0);
  // A delayed write error may surface only at close, so this too stops the rename and leaves the
  // old file as it was.
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // The new file is in place either way; this makes the rename itself last.
  if (durable) SyncFolderOf(path);
  return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  // Without blocking: a FIFO or a device under the name must not hold the
  // program in open; only a regular file is read.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return false;
  }
  // Collected separately, so that out keeps its former content when a read fails midway.
  std::vector<uint8_t> data;
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, and the caller should see the read's error.
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    if (got == 0) break;
    data.insert(data.end(), chunk, chunk + got);
  }
  close(fd);
  out = std::move(data);
  return true;
}

int RemoveStaleTemporaries(const std::string& folder, int depth) {
  if (folder.empty() || depth < 0) return 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  std::vector<std::string> subfolders;
  int removed = 0;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;  // links are never followed
    if (S_ISDIR(st.st_mode)) {
      // Visited only after closedir, so the recursion holds one folder open at a time. Depth 0
      // sweeps this folder alone.
      subfolders.push_back(path);
      continue;
    }
    const pid_t owner = S_ISREG(st.st_mode) ? TemporaryOwner(name) : 0;
    // This process's own temporaries may still be in use by another thread. If a dead owner's id
    // has been reused, the file merely stays until a later sweep.
    if (owner && owner != getpid() && !ProcessRuns(owner) && unlink(path.c_str()) == 0) {
      ++removed;
    }
  }
  closedir(dir);
  for (const std::string& sub : subfolders) removed += RemoveStaleTemporaries(sub, depth - 1);
  return removed;
}
