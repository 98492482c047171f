// Scratch directories and small file helpers for the tests.
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brightdraw::testing {

// Creates a uniquely named directory under the system's temporary path and removes the whole tree
// on destruction; the two helpers move bytes unchanged in binary mode.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brightdraw-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so the path is kept only after it succeeds.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form reports a failed removal without throwing from the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace brightdraw::testing
