// Where the key-value stores keep their bytes: one file per store name, replaced whole. The game
// parses and serialises; an implementation only reads, writes atomically and sets a bad file aside.
#pragma once

#include <optional>
#include <string>

namespace brightdraw::platform {

class StoreFiles {
 public:
  virtual ~StoreFiles() = default;
  // The store's bytes, or nullopt when there is no file or it cannot be read.
  virtual std::optional<std::string> read(const std::string& store) = 0;
  // Whether the store's file is there at all, readable or not: a file that exists but cannot be read
  // must be kept, not replaced by a fresh store at the next write.
  virtual bool exists(const std::string& store) { return read(store).has_value(); }
  // Replaces the file whole: a crash leaves the old or the new contents, never a mix.
  virtual bool write(const std::string& store, const std::string& bytes) = 0;
  // Moves an unreadable file out of the way under a new name and returns where it went.
  virtual std::optional<std::string> set_aside(const std::string& store) = 0;
  // Where the store lives, for messages.
  virtual std::string describe(const std::string& store) = 0;
};

}  // namespace brightdraw::platform
