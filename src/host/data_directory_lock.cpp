// The lock file is opened as the stores are: never through a link, never waiting on a FIFO, a
// regular file only, and closed across exec so that a program the game starts does not inherit it.
#include "host/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "host/json_file_store.h"

namespace brightdraw::host {

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

[[noreturn]] void unusable(const std::string& path, const std::string& why) {
  throw std::runtime_error("the lock file " + path + " " + why + ": move it away and start again");
}

// The lock file, made if needed; -1 (errno saying why) when the directory cannot be written.
int open_lock_file(const std::string& data_dir, const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // An existing file locks as well when it can only be read.
    fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0 && (errno == ENOENT || errno == EACCES) && ::access(data_dir.c_str(), W_OK) != 0) return -1;
  }
  if (fd >= 0) return fd;
  const int error = errno;
  if (error == ELOOP || error == EISDIR || error == ENXIO) unusable(path, "is not a regular file");
  unusable(path, std::string("cannot be opened (") + std::strerror(error) + ")");
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::string& data_dir) {
  ensure_directory(data_dir);
  const std::string path = data_dir + "/" + kDataDirectoryLockFile;
  const int fd = open_lock_file(data_dir, path);
  if (fd < 0) {
    std::cerr << "brightdraw: the data directory " << data_dir << " cannot be written (" << std::strerror(errno)
              << "); this run writes nothing there and holds no lock on it\n";
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    unusable(path, "is not a regular file");
  }
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    fd_ = fd;
    return;
  }
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    throw DataDirectoryInUse("the game is already running with the data directory " + data_dir +
                             " (another run holds " + path + "): close that game first");
  }
  std::cerr << "brightdraw: " << path << " cannot be locked (" << std::strerror(error)
            << "); this run holds no lock on " << data_dir << "\n";
}

DataDirectoryLock::~DataDirectoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace brightdraw::host
