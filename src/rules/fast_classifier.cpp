// Builds the fast classifier's table: the chain is asked once for every (rank pattern, one suit)
// that some hand of the deck makes.
#include "rules/fast_classifier.h"

#include <algorithm>
#include <functional>

#include "rules/census.h"

namespace brightdraw::rules {

namespace {

// Rank keys, smallest first, such that no two multisets of five ranks (at most four of a rank, at
// most one of a rank whose maximum is 1) have the same sum. Found by a greedy search: each key is the
// smallest that keeps every sum so far different. The smaller the keys, the smaller the table.
struct RankKeys {
  std::array<HandKey, 14> keys;
  std::array<int, 14> most_of_each;
};

// Thirteen ranks (code mod 13, king first).
constexpr RankKeys kThirteenRanks{{0, 1, 5, 22, 94, 312, 992, 2422, 5624, 12522, 19998, 43258, 79415, 0},
                                  {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}};
// The joker first (at most one), then the thirteen ranks.
constexpr RankKeys kThirteenRanksAndJoker{{0, 1, 3, 11, 45, 189, 494, 1574, 3974, 9084, 20298, 42821, 69638, 143767},
                                          {1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}};

constexpr HandKey kOneCardPerSuit = 0x1111;
constexpr std::uint8_t kUnset = 0xFF;

// The largest rank-key sum five cards can make.
HandKey largest_rank_sum(const RankKeys& ranks) {
  std::vector<std::pair<HandKey, int>> by_size;
  for (std::size_t i = 0; i < ranks.keys.size(); ++i) by_size.emplace_back(ranks.keys[i], ranks.most_of_each[i]);
  std::sort(by_size.begin(), by_size.end(), std::greater<>());
  HandKey sum = 0;
  int cards = 5;
  for (const auto& [key, most] : by_size) {
    const int taken = std::min(cards, most);
    sum += key * static_cast<HandKey>(taken);
    cards -= taken;
  }
  return sum;
}

}  // namespace

FastClassifier::FastClassifier(const MachineRules& machine) : machine_(&machine) {
  const bool joker = machine.wild == WildCards::Joker;
  const RankKeys& ranks = joker ? kThirteenRanksAndJoker : kThirteenRanks;
  const std::size_t first_rank = joker ? 1 : 0;
  for (int code = 1; code <= machine.deck_size; ++code) {
    const bool wild = (joker && is_joker(code)) || (machine.wild == WildCards::Deuces && rank_of(code) == kDeuce);
    const HandKey rank_key =
        joker && is_joker(code) ? ranks.keys[0] : ranks.keys[first_rank + static_cast<std::size_t>(rank_of(code))];
    const HandKey suit = wild ? kOneCardPerSuit : HandKey{1} << (4 * (block_of(code) - 1));
    card_keys_[static_cast<std::size_t>(code)] = (rank_key << kRankShift) + suit;
  }

  table_.assign((static_cast<std::size_t>(largest_rank_sum(ranks)) + 1) * 2, kUnset);
  for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) {
    const HandKey key =
        card_key(hand[0]) + card_key(hand[1]) + card_key(hand[2]) + card_key(hand[3]) + card_key(hand[4]);
    const HandKey one_suit = ((key + kSuitProbe) & kSuitTopBits) != 0 ? 1 : 0;
    std::uint8_t& entry = table_[((key >> kRankShift) << 1) | one_suit];
    if (entry == kUnset) entry = static_cast<std::uint8_t>(rules::classify(machine, hand));
  });
}

namespace {

template <GameVariant kVariant>
const FastClassifier& built_once() {
  static const FastClassifier classifier(machine_rules(kVariant));
  return classifier;
}

}  // namespace

const FastClassifier& fast_classifier(GameVariant variant) {
  switch (variant) {
    case GameVariant::JacksOrBetter:
      return built_once<GameVariant::JacksOrBetter>();
    case GameVariant::JokersWild:
      return built_once<GameVariant::JokersWild>();
    case GameVariant::DeucesWild:
      return built_once<GameVariant::DeucesWild>();
  }
  return built_once<GameVariant::JacksOrBetter>();
}

}  // namespace brightdraw::rules
