// The single-instance guard: a lock file named after the mutex in the
// per-user runtime folder ($XDG_RUNTIME_DIR, else the data folder), opened
// without following links, mode 0600, held with flock while the object lives.
#pragma once

#include <string>

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { Acquired, AlreadyRunning, Failed };
  Result Acquire(const std::string& name);
  void Release();

 private:
  int fd_ = -1;
};
