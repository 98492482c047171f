// A persistent key-value store opened by name ("brindlecove1111", "Invite_Friends"): a map kept in
// memory, put on the disk whole by write(). Values are whole numbers or lists of texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/store_limits.h"
#include "platform/store_files.h"

namespace brightdraw::app {

// What the loader takes: a more deeply nested file (or one larger than its store's limit) is damaged,
// not a store this game wrote (it writes an object of numbers and lists of texts, two levels deep),
// and writing a deep one back would recurse and indent without bound.
inline constexpr int kMaxStoreDepth = 16;  // arrays and objects within one another, the top object counting 1

class KeyValueStore {
 public:
  // What to do with a store file that is there but cannot be opened.
  enum class IfCannotOpen {
    Refuse,        // throw std::runtime_error naming the file: nothing starts over it
    KeepInMemory,  // start empty and never write, so the file stays as it is
  };

  // Reads the store's file. A file that is not a store (not an object, with bytes after it, larger
  // than the store's limit (store_limits), too deep, not a regular file) is set aside, the store
  // starts empty and one line on stderr says where the old file went; if it cannot be moved, the
  // store never writes over it.
  KeyValueStore(platform::StoreFiles& files, std::string name,
                IfCannotOpen if_cannot_open = IfCannotOpen::KeepInMemory);

  // Missing, an empty value, a value of another kind and a number outside the key's range (one the
  // game never writes) all read as nullopt.
  [[nodiscard]] std::optional<std::int64_t> number(const std::string& key) const;
  [[nodiscard]] std::optional<std::vector<std::string>> text_list(const std::string& key) const;
  [[nodiscard]] bool has(const std::string& key) const { return number(key).has_value() || text_list(key).has_value(); }

  // Changes the map in memory only; the disk sees them at the next write. Replacing a value read from
  // the file that was not of the kind set first keeps a copy of that file; if no copy can be kept, the
  // store stops writing, so the value is never lost.
  void set(const std::string& key, std::int64_t value);
  void set(const std::string& key, const std::vector<std::string>& values);
  void erase(const std::string& key);
  // "If missing, store the default and write at once."
  void set_default(const std::string& key, std::int64_t value);

  // Puts the whole map on the disk, indented (on one line if only that keeps within the store's
  // limit; nothing when neither does). The outcome is not acted on: values stay in memory either way.
  bool write();

  [[nodiscard]] const nlohmann::json& contents() const { return map_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  // False once the store has stopped writing to keep a file it could not set aside or copy.
  [[nodiscard]] bool writes_to_disk() const { return writes_to_disk_; }

 private:
  // A whole number of the signed 64-bit range that the game can write for `key`.
  [[nodiscard]] bool reads_as_number_of(const std::string& key, const nlohmann::json& value) const;
  void set_file_aside(const std::string& why);
  // Before `key` gets a value of another kind than it holds.
  void keep_loaded_copy_before_replacing(const std::string& key, bool with_number);
  void stop_writing(const std::string& why);

  platform::StoreFiles& files_;
  std::string name_;
  const StoreLimits& limits_;
  nlohmann::json map_ = nlohmann::json::object();
  std::optional<std::string> loaded_bytes_;  // the file as loaded, until a copy of it is kept
  bool writes_to_disk_ = true;
};

// The store a file holds, or nullopt when it is damaged: not a JSON object, with any byte after it
// (a NUL included), larger than `max_bytes` or nested deeper than kMaxStoreDepth.
[[nodiscard]] std::optional<nlohmann::json> parse_store(const std::string& bytes, std::size_t max_bytes);

}  // namespace brightdraw::app
