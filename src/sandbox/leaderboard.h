// The sandbox leaderboard as the game services see it: best scores per player and board, ranked by
// score (equal scores share a rank, listed by name). A new board starts with a few house players so
// that a first look is not empty. Each front-end keeps it where its platform can.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brightdraw::sandbox {

struct LeaderboardEntry {
  int rank = 0;
  std::string player;
  std::int64_t score = 0;
};

struct HousePlayer {
  const char* name;
  std::int64_t score;
};
// The players put on every new board (made-up handles).
std::span<const HousePlayer> house_players();

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;
  // Keeps the player's best: a lower score leaves the board as it was.
  virtual void submit(const std::string& leaderboard, const std::string& player, std::int64_t score) = 0;
  [[nodiscard]] virtual std::vector<LeaderboardEntry> top(const std::string& leaderboard, int count) = 0;
  [[nodiscard]] virtual std::optional<LeaderboardEntry> entry_of(const std::string& leaderboard,
                                                                 const std::string& player) = 0;
};

}  // namespace brightdraw::sandbox
