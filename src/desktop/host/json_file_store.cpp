// Store files on the local file system.
#include "desktop/host/json_file_store.h"

#include "desktop/host/set_aside.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brightdraw::host {

// Maps store names to .json files in one directory, which the constructor creates if need be and
// throws if it cannot use. Writes replace the whole file through write_file_atomically, while
// reads use a plain stream. read gives nullopt both for a missing file and for one it cannot read,
// so it takes exists to tell the two apart.
DirectoryStoreFiles::DirectoryStoreFiles(std::string directory, FileOps& ops) : directory_(std::move(directory)), ops_(ops) {
  ensure_directory(directory_);
}

std::string DirectoryStoreFiles::path_of(const std::string& store) const { return directory_ + "/" + store + ".json"; }

std::optional<std::string> DirectoryStoreFiles::read(const std::string& store) {
  std::ifstream in(path_of(store), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty file gets this far as well and gives an empty string, not nullopt.
  return bytes.str();
}

bool DirectoryStoreFiles::exists(const std::string& store) {
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link counts as present.
  const auto status = std::filesystem::symlink_status(path_of(store), ec);
  // Anything but a clean "not found" counts as present, so that a file we cannot even look at is kept.
  return !ec ? std::filesystem::exists(status) : ec != std::errc::no_such_file_or_directory;
}

bool DirectoryStoreFiles::write(const std::string& store, const std::string& bytes) {
  return write_file_atomically(ops_, path_of(store).c_str(), bytes.data(), bytes.size());
}

std::optional<std::string> DirectoryStoreFiles::set_aside(const std::string& store) {
  return set_file_aside(path_of(store), "unreadable");
}

void ensure_directory(const std::string& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec || !std::filesystem::is_directory(directory)) {
    throw std::runtime_error("cannot use data directory " + directory + ": " + (ec ? ec.message() : "not a directory"));
  }
}

}  // namespace brightdraw::host
