// Reading the friends file, and the example list a first run starts with.
#include "sandbox/sandbox_friends.h"

#include <iostream>

#include <nlohmann/json.hpp>

namespace brightdraw::sandbox {

namespace {

// Two ids differ only in their last digit, as real ones can, beyond what a double tells apart.
const std::vector<SandboxFriend> kExampleFriends = {
    {"10000000000000001", "Robin Example", false},
    {"10000000000000002", "Sam Example", false},
    {"10000000000000017", "Alex Example", true},
    {"9876543210", "Kim Example", false},
};

nlohmann::json to_json(const std::vector<SandboxFriend>& friends) {
  nlohmann::json list = nlohmann::json::array();
  for (const SandboxFriend& f : friends) list.push_back({{"id", f.id}, {"name", f.name}, {"uses_game", f.uses_game}});
  return {{"friends", list}};
}

}  // namespace

std::vector<SandboxFriend> read_friends(platform::StoreFiles& files) {
  const platform::StoreFile stored = files.open(kFriendsStore);
  if (stored.state == platform::StoreFile::State::Missing) {
    files.write(kFriendsStore, to_json(kExampleFriends).dump(2) + "\n");
    return kExampleFriends;
  }
  // A list the user made but the game cannot read now is left for them, not replaced by the examples.
  if (stored.state != platform::StoreFile::State::Bytes) {
    std::cerr << "brightdraw: sandbox friends file " << files.describe(kFriendsStore) << " cannot be read ("
              << stored.reason << "); no friends today\n";
    return {};
  }
  const nlohmann::json file = nlohmann::json::parse(stored.bytes, nullptr, false);
  std::vector<SandboxFriend> friends;
  const nlohmann::json* list = file.is_object() && file.contains("friends") ? &file["friends"] : nullptr;
  if (!list || !list->is_array()) {
    std::cerr << "brightdraw: sandbox friends file " << files.describe(kFriendsStore)
              << " is not {\"friends\": [...]}; no friends today\n";
    return friends;
  }
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
      std::cerr << "brightdraw: sandbox friends file " << files.describe(kFriendsStore)
                << ": an entry without a text \"id\" is skipped\n";
      continue;
    }
    SandboxFriend f;
    f.id = entry["id"].get<std::string>();
    f.name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : f.id;
    f.uses_game = entry.contains("uses_game") && entry["uses_game"].is_boolean() && entry["uses_game"].get<bool>();
    friends.push_back(std::move(f));
  }
  return friends;
}

}  // namespace brightdraw::sandbox
