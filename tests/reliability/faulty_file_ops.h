// The store's system calls with faults on demand: a chosen call fails with a chosen errno, writes
// come back short or interrupted, or every call fails at random (seeded). Counts what it injected.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <random>
#include <vector>

#include "host/file_ops.h"

namespace brightdraw::reliability {

// The temporary file's open and the directory's open are told apart: only the first can lose data.
enum class Call { OpenFile, OpenDirectory, Write, Fsync, Close, Rename, Unlink };

class FaultyFileOps final : public host::FileOps {
 public:
  // The nth call of `call` from now on (1 = the next one) fails with `error`.
  void fail_nth(Call call, int nth, int error);
  // Every call of `call` fails with `error` until heal().
  void fail_always(Call call, int error);
  // Each write puts at most `bytes` on the disk (0 = no limit); a short write is not an error.
  void limit_writes(size_t bytes) { write_limit_ = bytes; }
  // Every other write fails with EINTR first.
  void interrupt_writes(bool on) { interrupt_ = on; }
  // Each call fails with probability p, with an errno its kind can really give.
  void fail_at_random(double p, std::uint64_t seed);
  // Back to the real calls.
  void heal();

  [[nodiscard]] int calls(Call call) const;
  // The bytes of the last file that was renamed into place at `path`, if any was.
  [[nodiscard]] std::optional<std::string> landed(const std::string& path) const;
  [[nodiscard]] std::int64_t injected() const { return injected_; }

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;

 private:
  // The errno to fail this call with, or 0 to make it for real.
  int fault_for(Call call);

  std::map<Call, int> calls_;
  std::map<Call, std::map<int, int>> nth_;  // call -> (occurrence number -> errno)
  std::map<Call, int> always_;
  size_t write_limit_ = 0;
  bool interrupt_ = false;
  bool interrupted_last_ = false;
  double random_p_ = 0;
  std::mt19937_64 rng_;
  std::int64_t injected_ = 0;
  std::map<int, std::string> open_paths_;       // descriptor -> path
  std::map<std::string, std::string> written_;  // path -> bytes written to it since it was opened
  std::map<std::string, std::string> landed_;
};

}  // namespace brightdraw::reliability
