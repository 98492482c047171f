// A fresh directory per test case under the test temp dir, removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace brightdraw::reliability {

class ScratchDir {
 public:
  // Under the test temp dir (a real disk), or under `base` (e.g. a RAM disk for tests that only
  // need files, not their durability).
  explicit ScratchDir(std::string base = ::testing::TempDir()) {
    std::string pattern = base + (base.ends_with('/') ? "" : "/") + "brightdraw-reliability-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Names of the entries, sorted.
  [[nodiscard]] std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Empties the directory, keeping it.
  void clear() const {
    for (const auto& e : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(e.path());
  }

 private:
  std::string path_;
};

// A RAM disk if the machine has one: fsync costs nothing there.
inline std::string ram_disk_or_temp() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) ? std::string("/dev/shm/") : ::testing::TempDir();
}

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace brightdraw::reliability
