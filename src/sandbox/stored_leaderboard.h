// The sandbox leaderboard kept as one store of the front-end's store files (a JSON document of the
// boards' best scores), for a platform without SQLite: the browser keeps it with the profile.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/store_limits.h"
#include "platform/store_files.h"
#include "sandbox/leaderboard.h"

namespace brightdraw::sandbox {

inline constexpr const char* kLeaderboardStore = app::kSandboxLeaderboardStore;

class StoredLeaderboard final : public Leaderboard {
 public:
  // Loads the boards; a store that cannot be read as boards (or is larger than its limit) is set
  // aside and the boards start afresh.
  explicit StoredLeaderboard(platform::StoreFiles& files);

  // A score that cannot be written still stands for the run.
  void submit(const std::string& leaderboard, const std::string& player, std::int64_t score) override;
  [[nodiscard]] std::vector<LeaderboardEntry> top(const std::string& leaderboard, int count) override;
  [[nodiscard]] std::optional<LeaderboardEntry> entry_of(const std::string& leaderboard,
                                                         const std::string& player) override;

 private:
  using Board = std::map<std::string, std::int64_t>;  // player -> best score
  // The board, with the house players on it when it is new.
  Board& seeded(const std::string& leaderboard);

  platform::StoreFiles& files_;
  std::map<std::string, Board> boards_;
};

}  // namespace brightdraw::sandbox
