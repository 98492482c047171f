// One game per data directory. A run that writes the directory (the desktop game, a headless script)
// holds an exclusive lock on a file in it from before its first store opens until it ends, so a
// second run on the same directory is refused instead of writing the stores beside the first (each
// would keep only its own balance). The lock is the kernel's (flock): it goes with the process however
// that ends, so a killed game never leaves the directory locked. The file itself stays: removing it
// would let a third run lock a new file while the first still holds the old one.
#pragma once

#include <stdexcept>
#include <string>

namespace brightdraw::host {

inline constexpr const char* kDataDirectoryLockFile = "brightdraw.lock";

// Another run holds the directory; what() says so in words a player can act on.
struct DataDirectoryInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataDirectoryLock {
 public:
  // Makes the directory if needed and takes its lock without waiting. Throws DataDirectoryInUse when
  // another run holds it, and std::runtime_error when the lock file cannot be used (a link, a FIFO, a
  // directory, out of reach). A directory this run cannot write (read-only, another user's) is locked
  // through a lock file that is there, and otherwise not at all, with one line on stderr: no store of
  // this run can be written there either. Neither is one on a file system without locks.
  explicit DataDirectoryLock(const std::string& data_dir);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  [[nodiscard]] bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace brightdraw::host
