// The few system calls the stores make, behind a seam so that tests can make any of them fail.
#pragma once

#include <sys/types.h>

#include <string>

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
// old file is untouched and false is returned. The temporary file ("<path>.tmp-" and twelve hex
// digits) is made new and exclusively, so nothing planted at its name (a link above all) is written.
bool write_file_atomically(FileOps& ops, const char* path, const void* bytes, size_t size);

// Whether `name` is one of write_file_atomically's temporary files.
[[nodiscard]] bool is_temporary_file_name(const std::string& name);

// Removes the temporary files a killed writer left in `directory` (links themselves, never what
// they point to); run at start, before this run writes anything.
void remove_stale_temporaries(const std::string& directory);

}  // namespace brightdraw::host
