#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "UserFolders.h"

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Result InstanceLock::Acquire(const std::string& name) {
  Release();
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    return Result::Failed;
  }
  std::string folder = UserRuntimeFolder();
  if (folder.empty()) {
    std::string data = UserDataFolder();
    if (data.empty()) return Result::Failed;
    folder = data + "/" + kGameFolderName;
  }
  if (!MakeFolders(folder)) return Result::Failed;

  std::string path = folder + "/" + name;
  // Without blocking, and only a regular file: a FIFO under the name must
  // not hold the start.
  int fd = open(path.c_str(), O_CREAT | O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return Result::Failed;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool held = (errno == EWOULDBLOCK);
    close(fd);
    return held ? Result::AlreadyRunning : Result::Failed;
  }
  fd_ = fd;
  return Result::Acquired;
}

// The file stays: removing it would let a second starter lock a new file
// while a third still holds the old one.
void InstanceLock::Release() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}
