// open, fstat and read with the checks that keep a hostile file from hanging or flooding the game.
#include "host/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brightdraw::host {

namespace {

using State = platform::StoreFile::State;

platform::StoreFile problem(State state, std::string reason) { return {state, "", std::move(reason)}; }

// Reads at most `max_bytes` + 1 bytes, so that a file that grew past its stat is still caught.
platform::StoreFile read_open_file(int fd, std::size_t max_bytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return problem(State::CannotOpen, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return problem(State::Unusable, "it is not a regular file");
  if (static_cast<std::size_t>(st.st_size) > max_bytes) {
    return problem(State::Unusable, "it is larger than " + std::to_string(max_bytes) + " bytes");
  }
  std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return problem(State::CannotOpen, std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > max_bytes) return problem(State::Unusable, "it is larger than " + std::to_string(max_bytes) + " bytes");
    if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
  }
  bytes.resize(got);
  return {State::Bytes, std::move(bytes), ""};
}

}  // namespace

platform::StoreFile read_regular_file(const std::string& path, std::size_t max_bytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused after fstat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat st {};
    if (error == ENOENT && ::lstat(path.c_str(), &st) == 0) {
      return problem(State::CannotOpen, "it is a link to a file that does not exist");
    }
    if (error == ENOENT) return {};
    if (error == ENXIO) return problem(State::Unusable, "it is not a regular file");  // a socket
    return problem(State::CannotOpen, std::strerror(error));
  }
  platform::StoreFile file = read_open_file(fd, max_bytes);
  ::close(fd);
  return file;
}

}  // namespace brightdraw::host
