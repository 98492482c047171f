// Loading, reading and writing a JSON-backed key-value store.
#include "app/key_value_store.h"

#include <cstdint>
#include <iostream>
#include <stdexcept>

namespace brightdraw::app {

namespace {

bool reads_as_number(const nlohmann::json& value) {
  // A whole number beyond the signed 64-bit range is not a balance this game wrote.
  return value.is_number_integer() &&
         !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX));
}

bool reads_as_text_list(const nlohmann::json& value) {
  if (!value.is_array()) return false;
  for (const auto& item : value) {
    if (!item.is_string()) return false;
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> parse_store(const std::string& bytes, std::size_t max_bytes) {
  // The parser stops at a NUL as at the end of the text, so whatever follows one would go unseen.
  if (bytes.size() > max_bytes || bytes.find('\0') != std::string::npos) return std::nullopt;
  bool too_deep = false;
  // `depth` counts the containers around the one starting; a container too deep is dropped unbuilt.
  const auto limit_depth = [&too_deep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool starts =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (starts && depth >= kMaxStoreDepth) too_deep = true;
    return !too_deep;
  };
  nlohmann::json parsed = nlohmann::json::parse(bytes, limit_depth, /*allow_exceptions=*/false);
  if (too_deep || !parsed.is_object()) return std::nullopt;
  return parsed;
}

KeyValueStore::KeyValueStore(platform::StoreFiles& files, std::string name, IfCannotOpen if_cannot_open)
    : files_(files), name_(std::move(name)), limits_(store_limits(name_)) {
  using State = platform::StoreFile::State;
  platform::StoreFile file = files_.open(name_);
  switch (file.state) {
    case State::Missing:  // a first start
      return;
    case State::CannotOpen: {
      const std::string message =
          "store \"" + name_ + "\" at " + files_.describe(name_) + " cannot be opened (" + file.reason + ")";
      if (if_cannot_open == IfCannotOpen::Refuse) {
        throw std::runtime_error(message + "; the game does not start a new one over it: put it right and start again");
      }
      std::cerr << "brightdraw: " << message << "; this run keeps the store in memory and never writes over it\n";
      writes_to_disk_ = false;
      return;
    }
    case State::Unusable:
      set_file_aside(file.reason);
      return;
    case State::Bytes:
      if (std::optional<nlohmann::json> parsed = parse_store(file.bytes, limits_.max_bytes)) {
        map_ = std::move(*parsed);
        loaded_bytes_ = std::move(file.bytes);
        return;
      }
      set_file_aside("it is not a store of this game");
      return;
  }
}

void KeyValueStore::set_file_aside(const std::string& why) {
  const std::string where = files_.describe(name_);
  const std::optional<std::string> aside = files_.set_aside(name_);
  if (!aside) {
    stop_writing("store \"" + name_ + "\" at " + where + " could not be read (" + why + ") nor moved aside");
    return;
  }
  std::cerr << "brightdraw: store \"" << name_ << "\" at " << where << " could not be read (" << why
            << "); kept aside as " << *aside << "; starting with an empty store\n";
}

void KeyValueStore::stop_writing(const std::string& why) {
  writes_to_disk_ = false;
  std::cerr << "brightdraw: " << why << "; this run keeps the store in memory and never writes over the file\n";
}

void KeyValueStore::keep_loaded_copy_before_replacing(const std::string& key, bool with_number) {
  if (!loaded_bytes_) return;
  auto it = map_.find(key);
  if (it == map_.end() || (with_number ? reads_as_number_of(key, *it) : reads_as_text_list(*it))) return;
  // One copy holds every value the file had: later replacements in this run need none.
  const std::optional<std::string> copy = files_.keep_copy(name_, *loaded_bytes_);
  loaded_bytes_.reset();
  const std::string what = reads_as_number(*it) ? it->dump() + ", out of the range the game writes" : it->type_name();
  const std::string held =
      "store \"" + name_ + "\" held for \"" + key + "\" a value the game cannot read (" + what + ")";
  if (!copy) {
    stop_writing(held + ", and no copy of " + files_.describe(name_) + " could be kept");
    return;
  }
  std::cerr << "brightdraw: " << held << "; the file as it was is kept as " << *copy << "\n";
}

bool KeyValueStore::reads_as_number_of(const std::string& key, const nlohmann::json& value) const {
  return reads_as_number(value) && limits_.in_range(key, value.get<std::int64_t>());
}

std::optional<std::int64_t> KeyValueStore::number(const std::string& key) const {
  auto it = map_.find(key);
  if (it == map_.end() || !reads_as_number_of(key, *it)) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<std::vector<std::string>> KeyValueStore::text_list(const std::string& key) const {
  auto it = map_.find(key);
  if (it == map_.end() || !reads_as_text_list(*it)) return std::nullopt;
  return it->get<std::vector<std::string>>();
}

void KeyValueStore::set(const std::string& key, std::int64_t value) {
  keep_loaded_copy_before_replacing(key, true);
  map_[key] = value;
}

void KeyValueStore::set(const std::string& key, const std::vector<std::string>& values) {
  keep_loaded_copy_before_replacing(key, false);
  map_[key] = values;
}

void KeyValueStore::erase(const std::string& key) { map_.erase(key); }

void KeyValueStore::set_default(const std::string& key, std::int64_t value) {
  if (number(key)) return;
  set(key, value);
  write();
}

bool KeyValueStore::write() {
  if (!writes_to_disk_) return false;
  // A text that is not UTF-8 is written with replacement characters rather than making the write fail.
  const auto dump = [this](int indent) {
    return map_.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  };
  std::string bytes = dump(2);
  // A file edited by hand may keep many keys on a line: indented, it can pass the limit it kept to.
  if (bytes.size() > limits_.max_bytes) bytes = dump(-1);
  if (bytes.size() > limits_.max_bytes) {
    std::cerr << "brightdraw: store \"" << name_ << "\" would take " << bytes.size()
              << " bytes, more than the game reads back; it is not written\n";
    return false;
  }
  return files_.write(name_, bytes);
}

}  // namespace brightdraw::app
