// A persistent key-value store opened by name ("brindlecove1111", "Invite_Friends"): a map kept in
// memory, put on the disk whole by write(). Values are whole numbers or lists of texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store_files.h"

namespace brightdraw::app {

class KeyValueStore {
 public:
  // Reads the store's file. A file that cannot be parsed as a JSON object is set aside (never
  // overwritten or deleted), the store starts empty and one line on stderr says where the old file went.
  KeyValueStore(platform::StoreFiles& files, std::string name);

  // Missing, an empty value and a value of another kind all read as nullopt.
  [[nodiscard]] std::optional<std::int64_t> number(const std::string& key) const;
  [[nodiscard]] std::optional<std::vector<std::string>> text_list(const std::string& key) const;
  [[nodiscard]] bool has(const std::string& key) const { return number(key).has_value() || text_list(key).has_value(); }

  // Changes the map in memory only; the disk sees them at the next write.
  void set(const std::string& key, std::int64_t value);
  void set(const std::string& key, const std::vector<std::string>& values);
  void erase(const std::string& key);
  // "If missing, store the default and write at once."
  void set_default(const std::string& key, std::int64_t value);

  // Puts the whole map on the disk. The outcome is not acted on: values stay in memory either way.
  bool write();

  [[nodiscard]] const nlohmann::json& contents() const { return map_; }
  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  platform::StoreFiles& files_;
  std::string name_;
  nlohmann::json map_ = nlohmann::json::object();
};

}  // namespace brightdraw::app
