// Jokers Wild: the tests of its chain and its rules entry. Each test reads five naturals as on
// Jacks or Better, or four naturals and the joker.
#include "rules/jokers_wild.h"

#include <array>

#include "rules/card.h"
#include "rules/jacks_or_better.h"
#include "rules/wild_tests.h"

namespace brightdraw::rules {
namespace jokers_wild {

namespace {

bool has_joker(const HandFacts& hand) { return hand.wilds == 1; }

constexpr std::array<ChainLink, 11> kChain{{
    {"natural_royal_flush_jokers_wild", &natural_royal_flush_jokers_wild},
    {"royal_flush_jokers_wild", &royal_flush_jokers_wild},
    {"five_of_kind", &five_of_kind},
    {"straight_flush_jokers_wild", &straight_flush_jokers_wild},
    {"fr_kind_jokers_wild", &fr_kind_jokers_wild},
    {"full_house_jokers_wild", &full_house_jokers_wild},
    {"flush_jokers_wild", &flush_jokers_wild},
    {"straight_jokers_wild", &straight_jokers_wild},
    {"three_of_knd_jokers_wild", &three_of_knd_jokers_wild},
    {"two_pair_jokers_wild", &two_pair_jokers_wild},
    {"kings_better_jokers_wild", &kings_better_jokers_wild},
}};

}  // namespace

// With the joker only three differences exist, so this never matches then.
bool natural_royal_flush_jokers_wild(const HandFacts& hand) { return jacks_or_better::royal_flush(hand); }

// Without the joker a total of five is the natural royal, which row 1 has already taken.
bool royal_flush_jokers_wild(const HandFacts& hand) { return wild::completes_royal_flush(hand); }

bool five_of_kind(const HandFacts& hand) { return has_joker(hand) && wild::naturals_of_one_rank(hand); }

bool straight_flush_jokers_wild(const HandFacts& hand) { return wild::completes_straight_flush(hand); }

bool fr_kind_jokers_wild(const HandFacts& hand) {
  if (!has_joker(hand)) return jacks_or_better::fr_kind(hand);
  const auto r = hand.ranks;
  return (r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]);
}

bool full_house_jokers_wild(const HandFacts& hand) { return wild::completes_full_house(hand); }

bool flush_jokers_wild(const HandFacts& hand) { return hand.naturals_of_one_suit(); }

bool straight_jokers_wild(const HandFacts& hand) { return wild::completes_straight(hand); }

bool three_of_knd_jokers_wild(const HandFacts& hand) {
  if (!has_joker(hand)) return jacks_or_better::three_of_knd(hand);
  // One repeated entry among the four: one pair and two other different ranks.
  return hand.equal_neighbours == 1;
}

// A pair and the joker are three of a kind, already taken.
bool two_pair_jokers_wild(const HandFacts& hand) { return !has_joker(hand) && jacks_or_better::two_pair(hand); }

bool kings_better_jokers_wild(const HandFacts& hand) {
  const int wanted = has_joker(hand) ? 1 : 2;
  return hand.natural_tally.find(kKing) == wanted || hand.natural_tally.find(kAce) == wanted;
}

}  // namespace jokers_wild

int natural_royal_flush_jokers_wild(std::span<const int> card_arr, std::span<int> card_mod_arr) {
  return run_chain(jokers_wild::kChain, hand_facts(WildCards::Joker, card_arr, card_mod_arr));
}

}  // namespace brightdraw::rules
