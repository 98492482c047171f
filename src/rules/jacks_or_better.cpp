// Jacks or Better: the tests of its chain and its rules entry.
#include "rules/jacks_or_better.h"

#include <algorithm>
#include <array>

#include "rules/card.h"

namespace brightdraw::rules {
namespace jacks_or_better {

namespace {

// King and ace sort below the other ranks, so a single "jack or higher" comparison would miss
// them; each rank is named instead.
constexpr bool is_high_pair_rank(int rank) { return rank == kJack || rank == kQueen || rank == kKing || rank == kAce; }

// The looser tests rely on this order: a full house also passes three_of_knd, and a straight flush
// also passes flush and straight.
constexpr std::array<ChainLink, 9> kChain{{
    {"royal_flush", &royal_flush},
    {"straight_flush", &straight_flush},
    {"fr_kind", &fr_kind},
    {"full_house", &full_house},
    {"flush", &flush},
    {"straight", &straight},
    {"three_of_knd", &three_of_knd},
    {"two_pair", &two_pair},
    {"jacks_better", &jacks_better},
}};

}  // namespace

bool royal_flush(const HandFacts& hand) {
  const auto r = hand.ranks;
  // Only a hand holding both a king and an ace is tested further.
  if (r.size() < 2 || r[0] != kKing || r[1] != kAce) return false;
  // Works on a copy because later tests still need hand.ranks in its original sorted order.
  std::array<int, 5> copy{};
  const auto working = std::span(copy).first(r.size());
  std::copy(r.begin(), r.end(), working.begin());
  // Moving both to the high end turns king, ace, ten, jack, queen into ten to ace, which gives
  // four unit steps once sorted again.
  working[0] = kKingHigh;
  working[1] = kAceHigh;
  sort_ranks(working);
  return count_unit_steps(working) == 4 && hand.suit_count == 5;
}

bool straight_flush(const HandFacts& hand) { return hand.sequence_count == 4 && hand.suit_count == 5; }

// Sorting leaves four alike in either the first four or the last four places. Needs five ranks,
// since r[4] is read.
bool fr_kind(const HandFacts& hand) {
  const auto r = hand.ranks;
  return (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) || (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]);
}

bool full_house(const HandFacts& hand) {
  const auto r = hand.ranks;
  // A leading triple settles the answer here: 3 3 3 9 9 passes, while 3 3 9 9 9 falls through to
  // the next line.
  if (r[0] == r[1] && r[1] == r[2]) return r[3] == r[4] && r[4] != r[0];
  return r[2] == r[3] && r[3] == r[4] && r[0] == r[1] && r[0] != r[4];
}

bool flush(const HandFacts& hand) { return hand.suit_count == 5; }

bool straight(const HandFacts& hand) { return hand.sequence_count == 4; }

bool three_of_knd(const HandFacts& hand) {
  const auto r = hand.ranks;
  return (r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]) || (r[2] == r[3] && r[3] == r[4]);
}

bool two_pair(const HandFacts& hand) {
  const auto r = hand.ranks;
  // The odd card may sort first (4 6 6 9 9), last (4 4 6 6 9) or between the pairs (4 4 6 9 9).
  return (r[0] != r[1] && r[1] == r[2] && r[2] != r[3] && r[3] == r[4]) ||
         (r[0] == r[1] && r[1] != r[2] && r[2] == r[3] && r[3] != r[4]) ||
         (r[0] == r[1] && r[1] != r[2] && r[2] != r[3] && r[3] == r[4]);
}

bool jacks_better(const HandFacts& hand) {
  // Reads the slots, not the sorted ranks: every unordered pair of slots once.
  std::array<int, 5> ranks{};
  std::transform(hand.card_arr.begin(), hand.card_arr.end(), ranks.begin(), rank_of);
  int high_pairs = 0;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    for (std::size_t j = i + 1; j < ranks.size(); ++j) {
      high_pairs += (ranks[i] == ranks[j] && is_high_pair_rank(ranks[i])) ? 1 : 0;
    }
  }
  // Three jacks would count 3 and two high pairs 2, but earlier rows take those hands.
  return high_pairs == 1;
}

}  // namespace jacks_or_better

int royal_flush(std::span<const int> card_arr, std::span<int> card_mod_arr) {
  return run_chain(jacks_or_better::kChain, hand_facts(WildCards::None, card_arr, card_mod_arr));
}

}  // namespace brightdraw::rules
