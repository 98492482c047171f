// Atomic whole-file replacement on POSIX.
#include "desktop/host/file_ops.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <cstdio>

namespace brightdraw::host {

// System calls go through the FileOps passed in, whose base methods forward straight to the
// system. write_file_atomically chains them: write_all loops until the bytes are out, directory_of
// finds the directory to sync, and the target is touched only by the rename, after the data has
// been synced and the descriptor closed.
int FileOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileOps::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileOps::unlink(const char* path) { return ::unlink(path); }

FileOps& system_file_ops() {
  static FileOps ops;  // stateless
  return ops;
}

namespace {

bool write_all(FileOps& ops, int fd, const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  while (size > 0) {
    const ssize_t n = ops.write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, since retrying a write that makes no progress could loop for
    // ever.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "a/b.json" gives "a", "/b.json" gives "/" and a bare "b.json" gives ".".
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace

bool write_file_atomically(FileOps& ops, const char* path, const void* bytes, size_t size) {
  const std::string target = path;
  const std::string temp = target + ".tmp";
  const int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write_all(ops, fd, bytes, size) && ops.fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even when writing or
  // syncing failed.
  ok = (ops.close(fd) == 0) && ok;
  if (!ok || ops.rename(temp.c_str(), target.c_str()) != 0) {
    ops.unlink(temp.c_str());
    return false;
  }
  // The rename is durable only once the directory entry is on the disk.
  const int dir = ops.open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir >= 0) {
    ops.fsync(dir);
    ops.close(dir);
  }
  return true;
}

}  // namespace brightdraw::host
