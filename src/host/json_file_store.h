// The key-value stores' files in a data directory: "<dir>/<store>.json", replaced atomically.
#pragma once

#include <string>

#include "host/file_ops.h"
#include "platform/store_files.h"

namespace brightdraw::host {

class DirectoryStoreFiles final : public platform::StoreFiles {
 public:
  // Makes the directory if needed and clears out the temporary files a killed run left there.
  explicit DirectoryStoreFiles(std::string directory, FileOps& ops = system_file_ops());

  std::optional<std::string> read(const std::string& store) override;
  platform::StoreFile open(const std::string& store) override;
  bool write(const std::string& store, const std::string& bytes) override;
  // "<store>.json.unreadable-N", the newest few kept.
  std::optional<std::string> set_aside(const std::string& store) override;
  // "<store>.json.replaced-N", the newest few kept.
  std::optional<std::string> keep_copy(const std::string& store, const std::string& bytes) override;
  std::string describe(const std::string& store) override { return path_of(store); }

  [[nodiscard]] std::string path_of(const std::string& store) const;

 private:
  std::string directory_;
  FileOps& ops_;
};

// Creates the directory (and its parents) if needed; throws std::runtime_error when it cannot.
void ensure_directory(const std::string& directory);

}  // namespace brightdraw::host
