// Jacks or Better: the 52-card deck, no wild card; the lowest paying hand is a pair of jacks or better.
// The chain of tests runs from the top row down and the first test that recognises the hand decides.
#pragma once

#include <span>

#include "rules/hand_facts.h"

namespace brightdraw::rules {

// Rules entry: sorts card_mod_arr (the five ranks) in place and returns the hand index 0 to 9.
int royal_flush(std::span<const int> card_arr, std::span<int> card_mod_arr);

namespace jacks_or_better {

// The tests in chain order; each reads five natural cards, r1 <= ... <= r5 being hand.ranks.
bool royal_flush(const HandFacts& hand);     // 1
bool straight_flush(const HandFacts& hand);  // 2
bool fr_kind(const HandFacts& hand);         // 3
bool full_house(const HandFacts& hand);      // 4
bool flush(const HandFacts& hand);           // 5
bool straight(const HandFacts& hand);        // 6
bool three_of_knd(const HandFacts& hand);    // 7
bool two_pair(const HandFacts& hand);        // 8
bool jacks_better(const HandFacts& hand);    // 9

}  // namespace jacks_or_better
}  // namespace brightdraw::rules
