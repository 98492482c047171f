// Tests shared by the Jokers Wild and Deuces Wild chains.
#include "rules/wild_tests.h"

#include <algorithm>
#include <array>

#include "rules/card.h"
#include "rules/jacks_or_better.h"

namespace brightdraw::rules::wild {

bool naturals_of_one_rank(const HandFacts& hand) {
  // Four naturals 9 9 9 9 have three equal neighbours, 4 - 1, and pass; 9 9 9 5 has two and fails.
  // The count check rules out a hand without naturals.
  return hand.natural_count > 0 && hand.equal_neighbours == static_cast<int>(hand.natural_count) - 1;
}

bool completes_royal_flush(const HandFacts& hand) {
  // Each royal rank counts once, however often it occurs.
  constexpr std::array<int, 5> kRoyalRanks{kAce, kTen, kJack, kQueen, kKing};
  const auto royal_ranks = std::count_if(kRoyalRanks.begin(), kRoyalRanks.end(),
                                         [&](int rank) { return hand.natural_tally.find(rank).has_value(); });
  // One wild card with 10 J Q K gives 1 + 4 = 5; with 10 J Q Q it gives 1 + 3 = 4 and fails. With
  // no wild card a natural royal passes too.
  return hand.wilds + royal_ranks == 5 && hand.naturals_of_one_suit();
}

bool completes_straight_flush(const HandFacts& hand) {
  if (hand.wilds == 0) return jacks_or_better::straight_flush(hand);
  return completes_sequence(hand.gaps, hand.wilds) && hand.naturals_of_one_suit();
}

bool completes_full_house(const HandFacts& hand) {
  if (hand.wilds == 0) return jacks_or_better::full_house(hand);
  // With two wild cards, any pair among the three naturals already makes four of a kind, so no
  // full house is looked for.
  if (hand.wilds != 1) return false;
  const auto n = hand.naturals();
  // Relies on equal ranks being adjacent: 5 5 9 9 passes, 5 5 5 9 fails at the second pair, and 5
  // 5 5 5 passes as well.
  return n[0] == n[1] && n[2] == n[3];
}

bool completes_straight(const HandFacts& hand) {
  if (hand.wilds == 0) return jacks_or_better::straight(hand);
  return completes_sequence(hand.gaps, hand.wilds);
}

}  // namespace brightdraw::rules::wild
