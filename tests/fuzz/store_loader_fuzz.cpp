// libFuzzer target: the key-value store's loader on any bytes. Whatever the file holds, loading
// never crashes, every read answers, a readable file is taken whole, and what the store writes back
// loads again to the same map.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/key_value_store.h"
#include "platform/store_files.h"

namespace {

using brightdraw::app::KeyValueStore;

class MemoryStoreFiles final : public brightdraw::platform::StoreFiles {
 public:
  std::optional<std::string> read(const std::string& store) override {
    auto it = files.find(store);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& store, const std::string& bytes) override {
    files[store] = bytes;
    return true;
  }
  std::optional<std::string> set_aside(const std::string& store) override {
    aside = files[store];
    files.erase(store);
    return store + ".unreadable-1";
  }
  std::optional<std::string> keep_copy(const std::string& store, const std::string& bytes) override {
    copies.push_back(bytes);
    return store + ".replaced-" + std::to_string(copies.size());
  }
  std::string describe(const std::string& store) override { return "memory:" + store; }

  std::map<std::string, std::string> files;
  std::optional<std::string> aside;
  std::vector<std::string> copies;
};

// The deepest nesting of arrays and objects, counted on the bytes so that no recursion can run out
// of stack on a hostile input. Meaningful for text that parses as JSON.
int nesting_depth(const std::string& bytes) {
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : bytes) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

// The store says on stderr where each unreadable file went; millions of inputs would drown the
// fuzzer's own report in it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryStoreFiles files;
  files.files["brindlecove1111"] = bytes;
  KeyValueStore store(files, "brindlecove1111");
  const brightdraw::app::StoreLimits& profile_limits = brightdraw::app::store_limits("brindlecove1111");

  const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
  // The loader takes a file whole only within its limits: no NUL, not too large, not too deep.
  const bool within_limits = bytes.find('\0') == std::string::npos && bytes.size() <= profile_limits.max_bytes &&
                             nesting_depth(bytes) <= brightdraw::app::kMaxStoreDepth;
  const bool readable = within_limits && !parsed.is_discarded() && parsed.is_object();
  check(readable ? store.contents() == parsed && !files.aside : store.contents().empty() && files.aside == bytes);

  // Every key the game reads, and every key the file has, in both kinds.
  for (const char* key : {"score", "sound", "sound_check", "levels_var", "levels_between_var", "array",
                          "saving_date", "share_number", "check_daily_bonus", "Rate_app_var"}) {
    (void)store.number(key);
    (void)store.text_list(key);
  }
  // A number reads exactly when it is whole, fits 64 signed bits and lies in its key's range.
  const auto game_number = [&](const std::string& key) -> std::optional<std::int64_t> {
    const auto it = store.contents().find(key);
    if (it == store.contents().end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      return std::nullopt;
    const auto n = it->get<std::int64_t>();
    return profile_limits.in_range(key, n) ? std::optional<std::int64_t>(n) : std::nullopt;
  };
  for (const auto& [key, value] : store.contents().items()) {
    check(store.number(key) == game_number(key));
    const auto list = store.text_list(key);
    check(!list || (value.is_array() && list->size() == value.size()));
  }

  // The game's first moves on a loaded profile: a value they replace that the game could not read
  // first has the file kept as it was, once.
  const bool replaces_unread = [&] {
    for (const char* key : {"score", "sound"}) {
      if (store.contents().contains(key) && !game_number(key)) return true;
    }
    return false;
  }();
  store.set_default("score", 500);
  store.set("sound", 1);
  check(replaces_unread ? files.copies == std::vector<std::string>{bytes} : files.copies.empty());

  // The file it writes loads back the same; it writes one only within the store's limit, indented
  // or else on one line.
  const auto fits = [&](int indent) {
    return store.contents().dump(indent, ' ', false, nlohmann::json::error_handler_t::replace).size() + 1 <=
           profile_limits.max_bytes;
  };
  check(store.write() == (fits(2) || fits(-1)));
  if (!fits(2) && !fits(-1)) return 0;
  KeyValueStore again(files, "brindlecove1111");
  check(again.contents() == store.contents());
  return 0;
}
