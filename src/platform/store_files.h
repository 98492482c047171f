// Where the key-value stores keep their bytes: one file per store name, replaced whole. The game
// parses and serialises; an implementation only reads, writes atomically and keeps bad files aside.
#pragma once

#include <optional>
#include <string>

namespace brightdraw::platform {

// What a store's place held when it was opened.
struct StoreFile {
  enum class State {
    Missing,     // nothing there: a first start
    Bytes,       // a regular file, read whole
    Unusable,    // something that is not a store file (a FIFO, a device, a directory, too big): set it aside
    CannotOpen,  // there but out of reach (permissions, a dangling link, a read error): leave it alone
  };
  State state = State::Missing;
  std::string bytes;   // with Bytes
  std::string reason;  // with Unusable and CannotOpen, for the message
};

class StoreFiles {
 public:
  virtual ~StoreFiles() = default;
  // The store's bytes, or nullopt when there is no file or it cannot be read.
  virtual std::optional<std::string> read(const std::string& store) = 0;
  // The store's place told apart finely enough to choose between starting afresh, setting the file
  // aside and leaving it alone: a file that is there but out of reach must never be replaced by a
  // fresh store. This default knows only what read() says.
  virtual StoreFile open(const std::string& store);
  // Replaces the file whole: a crash leaves the old or the new contents, never a mix.
  virtual bool write(const std::string& store, const std::string& bytes) = 0;
  // Moves an unreadable file out of the way under a new name and returns where it went.
  virtual std::optional<std::string> set_aside(const std::string& store) = 0;
  // Keeps `bytes` (the file as it was loaded) under a new name beside the store before a value read
  // from it is replaced; returns where it went. Files that cannot keep copies say nullopt.
  virtual std::optional<std::string> keep_copy(const std::string& store, const std::string& bytes) {
    (void)store;
    (void)bytes;
    return std::nullopt;
  }
  // Where the store lives, for messages.
  virtual std::string describe(const std::string& store) = 0;
};

}  // namespace brightdraw::platform
