// The boards as {"<leaderboard>": {"<player>": score, ...}, ...}, written whole on every new best.
#include "sandbox/stored_leaderboard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brightdraw::sandbox {

namespace {

// Best first; equal scores share a rank and are listed by name.
std::vector<LeaderboardEntry> ranked(const std::map<std::string, std::int64_t>& board) {
  std::vector<LeaderboardEntry> out;
  for (const auto& [player, score] : board) out.push_back({0, player, score});
  // The map yields names in order and a stable sort keeps that order among equal scores, which is
  // what lists ties by name.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  for (size_t i = 0; i < out.size(); ++i) {
    // Scores 500, 500 and 300 get ranks 1, 1 and 3: a tie copies the rank above, anything else
    // takes its position.
    out[i].rank = i > 0 && out[i].score == out[i - 1].score ? out[i - 1].rank : static_cast<int>(i) + 1;
  }
  return out;
}

}  // namespace

StoredLeaderboard::StoredLeaderboard(platform::StoreFiles& files) : files_(files) {
  const platform::StoreFile file = files_.open(kLeaderboardStore);
  // Larger than its limit, or not a file: set aside like one that does not parse.
  if (file.state == platform::StoreFile::State::Unusable) files_.set_aside(kLeaderboardStore);
  if (file.state != platform::StoreFile::State::Bytes) return;
  try {
    // Bad JSON and values of the wrong type, such as a score given as text, both throw a json
    // exception and end in the catch.
    boards_ = nlohmann::json::parse(file.bytes).get<std::map<std::string, Board>>();
  } catch (const nlohmann::json::exception&) {
    boards_.clear();
    files_.set_aside(kLeaderboardStore);
  }
}

StoredLeaderboard::Board& StoredLeaderboard::seeded(const std::string& leaderboard) {
  // Creates the board when it is missing. Map entries do not move, so the reference stays good
  // when other boards are added.
  Board& board = boards_[leaderboard];
  if (board.empty()) {
    for (const HousePlayer& house : house_players()) board.emplace(house.name, house.score);
  }
  return board;
}

void StoredLeaderboard::submit(const std::string& leaderboard, const std::string& player, std::int64_t score) {
  Board& board = seeded(leaderboard);
  const auto [at, added] = board.emplace(player, score);
  // With a best of 300, a score of 200 or 300 ends here without a write, while 450 is stored. A
  // player's first score is always written, even 0.
  if (!added && at->second >= score) return;
  at->second = score;
  files_.write(kLeaderboardStore, nlohmann::json(boards_).dump());
}

std::vector<LeaderboardEntry> StoredLeaderboard::top(const std::string& leaderboard, int count) {
  std::vector<LeaderboardEntry> out = ranked(seeded(leaderboard));
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  if (static_cast<int>(out.size()) > count) out.resize(static_cast<size_t>(std::max(0, count)));
  return out;
}

std::optional<LeaderboardEntry> StoredLeaderboard::entry_of(const std::string& leaderboard, const std::string& player) {
  // Uses find and not seeded, so asking about an unknown board does not create it.
  const auto board = boards_.find(leaderboard);
  if (board == boards_.end()) return std::nullopt;
  // The whole board is ranked because a rank depends on the other scores.
  for (const LeaderboardEntry& e : ranked(board->second)) {
    if (e.player == player) return e;
  }
  return std::nullopt;
}

}  // namespace brightdraw::sandbox
