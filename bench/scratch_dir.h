// A scratch directory for one benchmark, removed with its contents.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace brightdraw::bench {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/brightdraw-bench-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace brightdraw::bench
