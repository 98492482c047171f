// Store files on the local file system.
#include "host/json_file_store.h"

#include <filesystem>
#include <stdexcept>

#include "app/store_limits.h"
#include "host/regular_file.h"
#include "host/set_aside.h"

namespace brightdraw::host {

// Maps each store name to one JSON file in a single directory and hands the reading, atomic
// writing and setting aside to helpers. The directory must exist before stale temporaries are
// cleared from it, hence the order here. Nothing is cached: each call builds its path again
// through path_of. `ops` is kept by reference, so it must outlive this object.
DirectoryStoreFiles::DirectoryStoreFiles(std::string directory, FileOps& ops) : directory_(std::move(directory)), ops_(ops) {
  ensure_directory(directory_);
  remove_stale_temporaries(directory_);
}

std::string DirectoryStoreFiles::path_of(const std::string& store) const { return directory_ + "/" + store + ".json"; }

std::optional<std::string> DirectoryStoreFiles::read(const std::string& store) {
  platform::StoreFile file = open(store);
  // The state is dropped here; a caller that must know why there are no bytes uses open.
  if (file.state != platform::StoreFile::State::Bytes) return std::nullopt;
  return std::move(file.bytes);
}

platform::StoreFile DirectoryStoreFiles::open(const std::string& store) {
  return read_regular_file(path_of(store), app::store_limits(store).max_bytes);
}

bool DirectoryStoreFiles::write(const std::string& store, const std::string& bytes) {
  return write_file_atomically(ops_, path_of(store).c_str(), bytes.data(), bytes.size());
}

std::optional<std::string> DirectoryStoreFiles::set_aside(const std::string& store) {
  return set_file_aside(path_of(store), "unreadable");
}

std::optional<std::string> DirectoryStoreFiles::keep_copy(const std::string& store, const std::string& bytes) {
  return keep_file_copy(ops_, path_of(store), "replaced", bytes);
}

void ensure_directory(const std::string& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // An existing directory is no error. The second check covers a path that is there but is
  // something else, when `ec` may be empty.
  if (ec || !std::filesystem::is_directory(directory)) {
    throw std::runtime_error("cannot use data directory " + directory + ": " + (ec ? ec.message() : "not a directory"));
  }
}

}  // namespace brightdraw::host
