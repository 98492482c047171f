// The sandbox Facebook's friends: a list in the data directory ("sandbox_facebook_friends.json")
// that the player edits to try the invite rewards, marking a friend as using the game.
#pragma once

#include <string>
#include <vector>

#include "app/store_limits.h"
#include "platform/store_files.h"

namespace brightdraw::sandbox {

inline constexpr const char* kFriendsStore = app::kSandboxFriendsStore;

struct SandboxFriend {
  std::string id;  // kept as text, like the real ids
  std::string name;
  bool uses_game = false;
};

// Reads the list afresh (so edits take effect while the game runs). A missing file is written with a
// few example friends first; a file that cannot be read gives an empty list and one line on stderr.
// The file: {"friends": [{"id": "10000000000000001", "name": "...", "uses_game": false}, ...]}
[[nodiscard]] std::vector<SandboxFriend> read_friends(platform::StoreFiles& files);

}  // namespace brightdraw::sandbox
