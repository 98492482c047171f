// Builds the fast classifier's table: the chain is asked once for every (rank pattern, one suit)
// that some hand of the deck makes, through one hand of each rather than every hand of the deck.
#include "rules/fast_classifier.h"

#include <algorithm>
#include <cassert>
#include <functional>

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

constexpr int kRanks = 13;
constexpr int kSuits = 4;

// The code of the card of `rank` (code mod 13) in suit block `block` (1 to 4).
constexpr int code_of(int rank, int block) { return rank == kKing ? kRanks * block : kRanks * (block - 1) + rank; }

// Calls visit(hand) with one hand for each (multiset of ranks, natural cards all of one suit) that
// the deck can make: the natural cards spread over the suits (the t-th in block t mod 4, so cards of
// a rank never share a suit and two natural cards never all do), and, where no two natural cards
// share a rank, all of them in block 1 as well. Wild cards are keyed alike in every suit.
class RankPatterns {
 public:
  explicit RankPatterns(const MachineRules& machine) : machine_(machine) {}

  template <class Visit>
  void for_each(Visit&& visit) {
    const int most_jokers = machine_.wild == WildCards::Joker ? 1 : 0;
    for (int jokers = 0; jokers <= most_jokers; ++jokers) choose(0, 5 - jokers, jokers, visit);
  }

 private:
  template <class Visit>
  void choose(int rank, int left, int jokers, Visit& visit) {
    if (rank == kRanks) {
      if (left == 0) emit(jokers, visit);
      return;
    }
    for (int copies = 0; copies <= std::min(kSuits, left); ++copies) {
      copies_[static_cast<std::size_t>(rank)] = copies;
      choose(rank + 1, left - copies, jokers, visit);
    }
  }

  template <class Visit>
  void emit(int jokers, Visit& visit) {
    std::array<int, 5> spread{};
    std::array<int, 5> suited{};
    std::size_t next = 0;
    int naturals = 0;
    bool ranks_differ = true;
    for (int rank = 0; rank < kRanks; ++rank) {
      const int copies = copies_[static_cast<std::size_t>(rank)];
      const bool wild = machine_.wild == WildCards::Deuces && rank == kDeuce;
      if (!wild) ranks_differ = ranks_differ && copies <= 1;
      for (int copy = 0; copy < copies; ++copy, ++next) {
        spread[next] = code_of(rank, (wild ? copy : naturals++) % kSuits + 1);
        suited[next] = wild ? spread[next] : code_of(rank, 1);
      }
    }
    if (jokers == 1) spread[next] = suited[next] = kJoker;
    visit(spread);
    if (ranks_differ && naturals >= 2) visit(suited);
  }

  const MachineRules& machine_;
  std::array<int, kRanks> copies_{};
};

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
  RankPatterns(machine).for_each([&](const std::array<int, 5>& hand) {
    const HandKey key =
        card_key(hand[0]) + card_key(hand[1]) + card_key(hand[2]) + card_key(hand[3]) + card_key(hand[4]);
    const HandKey one_suit = ((key + kSuitProbe) & kSuitTopBits) != 0 ? 1 : 0;
    std::uint8_t& entry = table_[((key >> kRankShift) << 1) | one_suit];
    assert(entry == kUnset);
    entry = static_cast<std::uint8_t>(rules::classify(machine, hand));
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
