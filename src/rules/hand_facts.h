// What the tests of a chain read about one final hand, worked out once, and the runner that tries
// a machine's chain from the top row down.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rules/counts.h"

namespace brightdraw::rules {

// Which cards are wild: none, the joker (left out of card_mod_arr) or the four deuces (kept in it).
enum class WildCards { None, Joker, Deuces };

struct HandFacts {
  std::span<const int> card_arr;  // the five codes, slot order
  std::span<const int> ranks;     // card_mod_arr after the sort: r1 <= r2 <= ... (4 or 5 entries)
  int wilds = 0;                  // the joker (0 or 1) or the deuce count k
  std::array<int, 5> natural_store{};
  std::size_t natural_count = 0;
  int sequence_count = 0;         // straight_calc over ranks
  int suit_count = 0;             // the machine's suit count
  int equal_neighbours = 0;       // neighbouring equal pairs among the sorted natural ranks
  RankTally natural_tally;        // countItems over the natural ranks
  GapCounts gaps;                 // gap counts of the natural ranks, when 1 to 4 of them

  // The natural ranks in ascending order (card_mod_arr less any deuces).
  std::span<const int> naturals() const { return std::span(natural_store).first(natural_count); }
  bool naturals_of_one_suit() const { return suit_count == static_cast<int>(natural_count); }
};

// Sorts card_mod_arr in place and works out every fact for the given kind of wild cards.
HandFacts hand_facts(WildCards wild, std::span<const int> card_arr, std::span<int> card_mod_arr);

// One test of a chain: its name and whether it recognises the hand. A link's row is its position + 1.
struct ChainLink {
  std::string_view name;
  bool (*recognises)(const HandFacts&);
};

// The row of the first test that recognises the hand, 0 when none does.
int run_chain(std::span<const ChainLink> chain, const HandFacts& hand);

}  // namespace brightdraw::rules
