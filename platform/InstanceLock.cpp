#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "UserFolders.h"

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Result InstanceLock::Acquire(const std::string& name) {
  Release();
  if (name.empty() || name.find('/') != std::string::npos ||
      name.find("..") != std::string::npos) {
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
  int fd = open(path.c_str(), O_CREAT | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Result::Failed;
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
