// The few system calls the stores make, behind a seam so that tests can make any of them fail.
#pragma once

#include <sys/types.h>

namespace brightdraw::host {

struct FileOps {
  virtual ~FileOps() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
};

// The real calls.
FileOps& system_file_ops();

// Writes `bytes` to `path` atomically: a temporary file beside it, written whole, fsynced, renamed
// over the old one, then the directory fsynced. On any failure the temporary file is removed, the
// old file is untouched and false is returned.
bool write_file_atomically(FileOps& ops, const char* path, const void* bytes, size_t size);

}  // namespace brightdraw::host
