// Where the key-value stores keep their bytes: one file per store name, replaced whole. The game
// parses and serialises; an implementation only reads, writes atomically and sets a bad file aside.
#pragma once

#include <optional>
#include <string>

namespace brightdraw::platform {

class StoreFiles {
 public:
  virtual ~StoreFiles() = default;
  // The store's bytes, or nullopt when there is no file.
  virtual std::optional<std::string> read(const std::string& store) = 0;
  // Replaces the file whole: a crash leaves the old or the new contents, never a mix.
  virtual bool write(const std::string& store, const std::string& bytes) = 0;
  // Moves an unreadable file out of the way under a new name and returns where it went.
  virtual std::optional<std::string> set_aside(const std::string& store) = 0;
  // Where the store lives, for messages.
  virtual std::string describe(const std::string& store) = 0;
};

}  // namespace brightdraw::platform
