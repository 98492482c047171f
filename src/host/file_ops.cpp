// Atomic whole-file replacement on POSIX.
#include "host/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace brightdraw::host {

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
  // A write may take fewer bytes than asked: if 60 of 100 go out, the next call offers the 40 from
  // p + 60. EINTR repeats the call, while a result of 0 counts as failure so the loop cannot spin.
  // Size 0 succeeds without a call, which gives an empty file.
  while (size > 0) {
    const ssize_t n = ops.write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "data/a.json" gives "data", "/a.json" gives "/" and a bare "a.json" gives ".".
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryDigits = 12;
constexpr int kTemporaryNameTries = 8;

// A name nobody else is using is not needed, only likely: the file is made with O_EXCL, and a name
// that is taken is tried again with the next one.
std::string temporary_name(const std::string& target, int attempt) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The twelve digits show the low 48 bits, so of the process id, shifted by 40, its low eight
  // bits reach the name. The attempt number varies the name even if the clock has not moved.
  mix ^= (static_cast<std::uint64_t>(::getpid()) << 40) + static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ull;
  std::string name = target + std::string(kTemporaryMark);
  for (std::size_t k = 0; k < kTemporaryDigits; ++k, mix >>= 4) name += kHex[mix & 0xF];
  return name;
}

// The temporary file, new and ours alone; -1 when none could be made.
int open_temporary(FileOps& ops, const std::string& target, std::string& temp) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temp = temporary_name(target, attempt);
    const int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_TRUNC | O_CLOEXEC, 0600);
    // Only a taken name is worth another try; any other error returns -1 at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool write_file_atomically(FileOps& ops, const char* path, const void* bytes, size_t size) {
  const std::string target = path;
  std::string temp;
  const int fd = open_temporary(ops, target, temp);
  if (fd < 0) return false;
  // The data must be on the disk before the rename, or a crash could leave the target's name on a
  // file with incomplete contents.
  bool ok = write_all(ops, fd, bytes, size) && ops.fsync(fd) == 0;
  // The close stands first so that it runs even after a failed write, and its own failure also
  // stops the rename.
  ok = (ops.close(fd) == 0) && ok;
  if (!ok || ops.rename(temp.c_str(), target.c_str()) != 0) {
    ops.unlink(temp.c_str());
    return false;
  }
  // The rename is durable only once the directory entry is on the disk.
  const int dir = ops.open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  // The new file is already in place here, so a failure to open or sync the directory does not
  // change the result.
  if (dir >= 0) {
    ops.fsync(dir);
    ops.close(dir);
  }
  return true;
}

bool is_temporary_file_name(const std::string& name) {
  // The mark and digits make 17 characters, and something must precede them:
  // "a.json.tmp-0123456789ab" matches, ".tmp-0123456789ab" alone does not.
  const std::size_t suffix = kTemporaryMark.size() + kTemporaryDigits;
  return name.size() > suffix && name.compare(name.size() - suffix, kTemporaryMark.size(), kTemporaryMark) == 0 &&
         std::all_of(name.end() - static_cast<std::ptrdiff_t>(kTemporaryDigits), name.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c));
         });
}

void remove_stale_temporaries(const std::string& directory) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (!is_temporary_file_name(entry.path().filename().string())) continue;
    std::error_code kind;
    // symlink_status does not follow links, so a link to a directory is removed as a link, while a
    // real directory with such a name stays.
    if (!std::filesystem::is_directory(entry.symlink_status(kind))) std::filesystem::remove(entry.path(), kind);
  }
}

}  // namespace brightdraw::host
