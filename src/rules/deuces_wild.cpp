// Deuces Wild: the tests of its chain and its rules entry. Most tests branch on the deuce count k;
// three deuces always stop at row 6 or above and four at row 2, so later tests need no branch for them.
#include "rules/deuces_wild.h"

#include <array>

#include "rules/jacks_or_better.h"
#include "rules/wild_tests.h"

namespace brightdraw::rules {
namespace deuces_wild {

namespace {

constexpr std::array<ChainLink, 10> kChain{{
    {"royal_flush_deuces_wild", &royal_flush_deuces_wild},
    {"four_deuces_fun", &four_deuces_fun},
    {"wild_royal_flush_fun", &wild_royal_flush_fun},
    {"five_of_kind_deuces_wild", &five_of_kind_deuces_wild},
    {"straight_flush_deuces_wild", &straight_flush_deuces_wild},
    {"fr_kind_deuces_wild", &fr_kind_deuces_wild},
    {"full_house_deuces_wild", &full_house_deuces_wild},
    {"flush_deuces_wild", &flush_deuces_wild},
    {"straight_deuces_wild", &straight_deuces_wild},
    {"three_of_knd_deuces_wild", &three_of_knd_deuces_wild},
}};

bool one_to_three_deuces(const HandFacts& hand) { return hand.wilds >= 1 && hand.wilds <= 3; }

}  // namespace

// Ten to ace holds no deuce, so only k = 0 can match.
bool royal_flush_deuces_wild(const HandFacts& hand) { return jacks_or_better::royal_flush(hand); }

bool four_deuces_fun(const HandFacts& hand) { return hand.wilds == 4; }

bool wild_royal_flush_fun(const HandFacts& hand) {
  return one_to_three_deuces(hand) && wild::completes_royal_flush(hand);
}

bool five_of_kind_deuces_wild(const HandFacts& hand) {
  return one_to_three_deuces(hand) && wild::naturals_of_one_rank(hand);
}

bool straight_flush_deuces_wild(const HandFacts& hand) {
  return hand.wilds <= 3 && wild::completes_straight_flush(hand);
}

bool fr_kind_deuces_wild(const HandFacts& hand) {
  if (hand.wilds == 3) return true;
  if (hand.wilds > 3) return false;
  // k = 0: four alike; k = 1: three alike; k = 2: a pair; in each case beside one other rank.
  return hand.natural_tally.distinct() == 2 && hand.natural_tally.has_rank_occurring(4 - hand.wilds);
}

bool full_house_deuces_wild(const HandFacts& hand) { return wild::completes_full_house(hand); }

bool flush_deuces_wild(const HandFacts& hand) { return hand.wilds <= 2 && hand.naturals_of_one_suit(); }

bool straight_deuces_wild(const HandFacts& hand) { return hand.wilds <= 2 && wild::completes_straight(hand); }

bool three_of_knd_deuces_wild(const HandFacts& hand) {
  if (hand.wilds == 2) return true;
  if (hand.wilds > 2) return false;
  // k = 0: three alike; k = 1: a pair; in each case beside two other different ranks.
  return hand.natural_tally.distinct() == 3 && hand.natural_tally.has_rank_occurring(3 - hand.wilds);
}

}  // namespace deuces_wild

int royal_flush_deuces_wild(std::span<const int> card_arr, std::span<int> card_mod_arr) {
  return run_chain(deuces_wild::kChain, hand_facts(WildCards::Deuces, card_arr, card_mod_arr));
}

}  // namespace brightdraw::rules
