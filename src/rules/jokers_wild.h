// Jokers Wild: the 52-card deck and the joker (53), which is wild and left out of card_mod_arr;
// the lowest paying hand is a pair of kings or aces, the joker counting as either.
#pragma once

#include <span>

#include "rules/hand_facts.h"

namespace brightdraw::rules {

// Rules entry: card_mod_arr holds the ranks of the natural cards only (four entries when the joker
// is in the hand, else five); sorts it in place and returns the hand index 0 to 11.
int natural_royal_flush_jokers_wild(std::span<const int> card_arr, std::span<int> card_mod_arr);

namespace jokers_wild {

// The tests in chain order; hand.wilds is 1 when the joker is in the hand.
bool natural_royal_flush_jokers_wild(const HandFacts& hand);  // 1
bool royal_flush_jokers_wild(const HandFacts& hand);          // 2
bool five_of_kind(const HandFacts& hand);                     // 3
bool straight_flush_jokers_wild(const HandFacts& hand);       // 4
bool fr_kind_jokers_wild(const HandFacts& hand);              // 5
bool full_house_jokers_wild(const HandFacts& hand);           // 6
bool flush_jokers_wild(const HandFacts& hand);                // 7
bool straight_jokers_wild(const HandFacts& hand);             // 8
bool three_of_knd_jokers_wild(const HandFacts& hand);         // 9
bool two_pair_jokers_wild(const HandFacts& hand);             // 10
bool kings_better_jokers_wild(const HandFacts& hand);         // 11

}  // namespace jokers_wild
}  // namespace brightdraw::rules
