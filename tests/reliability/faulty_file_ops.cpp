// Fault injection for the store's file layer.
#include "reliability/faulty_file_ops.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

namespace brightdraw::reliability {

// An override asks fault_for for an errno; if it gets one it sets errno and returns -1, and
// otherwise it makes the real FileOps call. close alone makes the real call either way. Planned
// faults are matched against the running counts in calls_, so nth is turned into an absolute
// number here: after 3 writes, nth 2 is stored under 5. Meanwhile open, write and rename carry the
// bytes from descriptor to path to final name for landed to report.
void FaultyFileOps::fail_nth(Call call, int nth, int error) { nth_[call][calls_[call] + nth] = error; }

void FaultyFileOps::fail_always(Call call, int error) { always_[call] = error; }

void FaultyFileOps::fail_at_random(double p, std::uint64_t seed) {
  random_p_ = p;
  rng_.seed(seed);
}

// The counts in calls_, the injected total and the landed bytes survive, so a later fail_nth still
// counts from the right place.
void FaultyFileOps::heal() {
  nth_.clear();
  always_.clear();
  write_limit_ = 0;
  interrupt_ = false;
  random_p_ = 0;
}

int FaultyFileOps::calls(Call call) const {
  auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

int FaultyFileOps::fault_for(Call call) {
  // Counted before a fault is chosen, so a call that fails uses up a number too.
  const int number = ++calls_[call];
  int error = 0;
  if (auto it = always_.find(call); it != always_.end()) error = it->second;
  // Looked up after always_, so a fault planned for this very number replaces the standing one.
  if (auto it = nth_.find(call); it != nth_.end()) {
    if (auto hit = it->second.find(number); hit != it->second.end()) error = hit->second;
  }
  // Cleaning up is left alone at random: a temporary file that cannot be removed is beyond repair.
  if (error == 0 && random_p_ > 0 && call != Call::Unlink && std::uniform_real_distribution<double>(0, 1)(rng_) < random_p_) {
    static const std::map<Call, std::vector<int>> kErrors = {
        {Call::OpenFile, {ENOSPC, EACCES, EMFILE, EIO, EROFS}},
        {Call::OpenDirectory, {EMFILE, EACCES}},
        {Call::Write, {ENOSPC, EIO, EDQUOT}},
        {Call::Fsync, {EIO, ENOSPC}},
        {Call::Close, {EIO}},
        {Call::Rename, {EACCES, ENOSPC, EIO, EROFS}},
    };
    const auto& choices = kErrors.at(call);
    error = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(rng_)];
  }
  if (error != 0) ++injected_;
  return error;
}

std::optional<std::string> FaultyFileOps::landed(const std::string& path) const {
  auto it = landed_.find(path);
  if (it == landed_.end()) return std::nullopt;
  return it->second;
}

int FaultyFileOps::open(const char* path, int flags, mode_t mode) {
  if (const int error = fault_for((flags & O_DIRECTORY) ? Call::OpenDirectory : Call::OpenFile)) {
    errno = error;
    return -1;
  }
  const int fd = FileOps::open(path, flags, mode);
  if (fd >= 0) {
    open_paths_[fd] = path;
    if (flags & O_TRUNC) written_[path].clear();
  }
  return fd;
}

ssize_t FaultyFileOps::write(int fd, const void* data, size_t size) {
  // The flag flips on each write while this is on, so interruptions alternate with writes that go
  // on. An interrupted write returns before fault_for and uses up no Write number.
  if (interrupt_ && (interrupted_last_ = !interrupted_last_)) {
    ++injected_;
    errno = EINTR;
    return -1;
  }
  if (const int error = fault_for(Call::Write)) {
    errno = error;
    return -1;
  }
  const ssize_t n = FileOps::write(fd, data, write_limit_ ? std::min(size, write_limit_) : size);
  // Records the n bytes really written, not size: with a limit of 4, a 10-byte write adds at most
  // 4.
  if (n > 0 && open_paths_.count(fd)) written_[open_paths_[fd]].append(static_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

int FaultyFileOps::fsync(int fd) {
  if (const int error = fault_for(Call::Fsync)) {
    errno = error;
    return -1;
  }
  return FileOps::fsync(fd);
}

int FaultyFileOps::close(int fd) {
  // A failing close still releases the descriptor, as on Linux.
  const int error = fault_for(Call::Close);
  const int result = FileOps::close(fd);
  open_paths_.erase(fd);
  if (error) {
    errno = error;
    return -1;
  }
  return result;
}

int FaultyFileOps::rename(const char* from, const char* to) {
  if (const int error = fault_for(Call::Rename)) {
    errno = error;
    return -1;
  }
  const int result = FileOps::rename(from, to);
  if (result == 0) landed_[to] = written_[from];
  return result;
}

int FaultyFileOps::unlink(const char* path) {
  if (const int error = fault_for(Call::Unlink)) {
    errno = error;
    return -1;
  }
  return FileOps::unlink(path);
}

}  // namespace brightdraw::reliability
