// Loading, reading and writing a JSON-backed key-value store.
#include "app/key_value_store.h"

#include <cstdint>
#include <iostream>

namespace brightdraw::app {

KeyValueStore::KeyValueStore(platform::StoreFiles& files, std::string name) : files_(files), name_(std::move(name)) {
  const std::optional<std::string> bytes = files_.read(name_);
  if (!bytes && !files_.exists(name_)) return;  // a first start
  if (bytes) {
    nlohmann::json parsed = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      map_ = std::move(parsed);
      return;
    }
  }
  const std::string where = files_.describe(name_);
  const std::optional<std::string> aside = files_.set_aside(name_);
  std::cerr << "brightdraw: store \"" << name_ << "\" at " << where << " could not be read"
            << (aside ? "; kept aside as " + *aside : "; it could not be moved aside")
            << "; starting with an empty store\n";
}

std::optional<std::int64_t> KeyValueStore::number(const std::string& key) const {
  auto it = map_.find(key);
  if (it == map_.end() || !it->is_number_integer()) return std::nullopt;
  // A whole number beyond the signed 64-bit range is not a balance this game wrote.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<std::vector<std::string>> KeyValueStore::text_list(const std::string& key) const {
  auto it = map_.find(key);
  if (it == map_.end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& item : *it) {
    if (!item.is_string()) return std::nullopt;
    out.push_back(item.get<std::string>());
  }
  return out;
}

void KeyValueStore::set(const std::string& key, std::int64_t value) { map_[key] = value; }

void KeyValueStore::set(const std::string& key, const std::vector<std::string>& values) { map_[key] = values; }

void KeyValueStore::erase(const std::string& key) { map_.erase(key); }

void KeyValueStore::set_default(const std::string& key, std::int64_t value) {
  if (number(key)) return;
  set(key, value);
  write();
}

bool KeyValueStore::write() {
  // A text that is not UTF-8 is written with replacement characters rather than making the write fail.
  return files_.write(name_, map_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace brightdraw::app
