// The counting routines the three chains share.
#include "rules/counts.h"

#include <algorithm>
#include <cassert>

#include "rules/card.h"

namespace brightdraw::rules {

namespace {

constexpr std::size_t kHandSize = 5;

// Reference card = first card that counts; result = how many counted cards share its block.
template <class Counts>
int suit_count(std::span<const int> card_arr, Counts counts) {
  // With no counted card, as in an empty list or one holding only excluded cards, the result is 0
  // and no reference is read.
  const auto reference = std::find_if(card_arr.begin(), card_arr.end(), counts);
  if (reference == card_arr.end()) return 0;
  const int block = block_of(*reference);
  // The filter is tested again beside the block, because an excluded deuce lies in the same block
  // as natural cards of its suit.
  return static_cast<int>(
      std::count_if(card_arr.begin(), card_arr.end(), [&](int code) { return counts(code) && block_of(code) == block; }));
}

// A difference of 0 (a pair) or above 4 goes uncounted, so the four counts then add up to less
// than the number of neighbours. completes_sequence relies on this to turn pairs down.
GapCounts gaps_of(std::span<const int> sorted) {
  GapCounts gaps;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    switch (sorted[i] - sorted[i - 1]) {
      case 1: ++gaps.count_one; break;
      case 2: ++gaps.count_two; break;
      case 3: ++gaps.count_three; break;
      case 4: ++gaps.count_four; break;
      default: break;
    }
  }
  return gaps;
}

}  // namespace

void sort_ranks(std::span<int> ranks) {
  // Compare-exchange without branches: the ranks of random hands defeat branch prediction.
  const auto exchange = [&](std::size_t a, std::size_t b) {
    // The smaller value is saved first, because the next line may overwrite ranks[b] before
    // ranks[a] is written.
    const int low = std::min(ranks[a], ranks[b]);
    ranks[b] = std::max(ranks[a], ranks[b]);
    ranks[a] = low;
  };
  switch (ranks.size()) {
    case 5:  // optimal network of nine exchanges
      exchange(0, 1), exchange(3, 4), exchange(2, 4), exchange(2, 3), exchange(1, 4);
      exchange(0, 3), exchange(0, 2), exchange(1, 3), exchange(1, 2);
      return;
    case 4:
      exchange(0, 1), exchange(2, 3), exchange(0, 2), exchange(1, 3), exchange(1, 2);
      return;
    default:
      // Insertion sort for the short lists left over; sizes 0 and 1 skip the loop.
      for (std::size_t i = 1; i < ranks.size(); ++i) {
        for (std::size_t j = i; j > 0 && ranks[j - 1] > ranks[j]; --j) exchange(j - 1, j);
      }
  }
}

int count_unit_steps(std::span<const int> sorted) {
  int steps = 0;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i] - sorted[i - 1] == 1) ++steps;
  }
  return steps;
}

// The caller's ranks end up sorted with the king still 0; only the copy is renumbered. Ranks 10,
// 11, 12, 0, 1 sort to 0, 1, 10, 11, 12, become 10 to 14 in the copy and give 4. Ranks 0 to 4
// become 2, 3, 4, 13, 14 and give 3, so a sequence cannot wrap past the ace.
int straight_calc(std::span<int> card_mod_arr) {
  assert(card_mod_arr.size() <= kHandSize);
  sort_ranks(card_mod_arr);
  std::array<int, kHandSize> copy{};
  const auto working = std::span(copy).first(card_mod_arr.size());
  std::copy(card_mod_arr.begin(), card_mod_arr.end(), working.begin());
  if (working.size() >= 2 && working[0] == kKing && working[1] == kAce) {
    working[0] = kKingHigh;
    working[1] = kAceHigh;
    sort_ranks(working);
  } else if (!working.empty() && working[0] == kKing) {
    // Only the first king moves up; a second king means a pair, never a straight.
    working[0] = kKingHigh;
    sort_ranks(working);
  }
  return count_unit_steps(working);
}

int flush_calc(std::span<const int> card_arr) {
  return suit_count(card_arr, [](int) { return true; });
}

int flush_jokers_wild_calc(std::span<const int> card_arr) {
  return suit_count(card_arr, [](int code) { return !is_joker(code); });
}

// Codes 15, 16, 17 and 18 share a block, but 15 is a deuce, so the reference is 16 and the count
// is 3.
int flush_deuces_wild_calc(std::span<const int> card_arr) {
  return suit_count(card_arr, [](int code) { return rank_of(code) != kDeuce; });
}

int RankTally::distinct() const {
  return static_cast<int>(std::count_if(occurrences_.begin(), occurrences_.end(), [](int times) { return times > 0; }));
}

// Asking for 0 matches a rank that is absent, since its entry stays 0.
bool RankTally::has_rank_occurring(int times) const {
  return std::find(occurrences_.begin(), occurrences_.end(), times) != occurrences_.end();
}

// Ranks must be 0 to 12, as they index the tally directly; the renumbered 13 and 14 would fall
// outside it.
RankTally countItems(std::span<const int> ranks) {
  RankTally tally;
  for (const int rank : ranks) tally.add(rank);
  return tally;
}

// The accepted cases are those where no rank repeats and the naturals span at most 4. Ranks 5, 6,
// 8, 9 differ by 1, 2, 1, and one wild card fills the 7.
bool completes_sequence(const GapCounts& gaps, int wilds) {
  switch (wilds) {
    case 1:  // four naturals, three differences
      return (gaps.count_one == 3 && gaps.count_two == 0) || (gaps.count_one == 2 && gaps.count_two == 1);
    case 2:  // three naturals, two differences
      return gaps.count_one == 2 || (gaps.count_one == 1 && gaps.count_two == 1) ||
             (gaps.count_one == 1 && gaps.count_three == 1) || gaps.count_two == 2;
    case 3:  // two naturals, one difference of 1 to 4
      return gaps.count_one + gaps.count_two + gaps.count_three + gaps.count_four == 1;
    default:
      return false;
  }
}

// Ranks 1, 11, 0 read 1, 11, 13, whose differences 10 and 2 fail with two wild cards; with the ace
// at 14 they read 11, 13, 14, and differences 2 and 1 succeed.
GapCounts straight_calc_jkr_deuces_wild(std::span<const int> natural_ranks) {
  assert(!natural_ranks.empty() && natural_ranks.size() < kHandSize);
  const int wilds = static_cast<int>(kHandSize - natural_ranks.size());
  std::array<int, kHandSize> copy{};
  const auto working = std::span(copy).first(natural_ranks.size());
  std::transform(natural_ranks.begin(), natural_ranks.end(), working.begin(),
                 [](int rank) { return rank == kKing ? kKingHigh : rank; });
  sort_ranks(working);
  GapCounts gaps = gaps_of(working);
  // The ace sorts first when low; try it high only when low completes nothing.
  if (!completes_sequence(gaps, wilds) && working[0] == kAce) {
    // Every ace moves, so a pair of aces remains a pair and still completes nothing.
    std::replace(working.begin(), working.end(), kAce, kAceHigh);
    sort_ranks(working);
    gaps = gaps_of(working);
  }
  return gaps;
}

GapCounts straight_calc_jkr(std::span<const int> four_ranks) {
  // Exactly four ranks make the shared routine work with one wild card.
  assert(four_ranks.size() == 4);
  return straight_calc_jkr_deuces_wild(four_ranks);
}

}  // namespace brightdraw::rules
