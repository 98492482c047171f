// Deuces Wild: the 52-card deck with the four twos wild (kept in card_mod_arr as rank 2);
// the lowest paying hand is three of a kind.
#pragma once

#include <span>

#include "rules/hand_facts.h"

namespace brightdraw::rules {

// Rules entry: sorts card_mod_arr (the five ranks, deuces included) in place and returns the hand
// index 0 to 10.
int royal_flush_deuces_wild(std::span<const int> card_arr, std::span<int> card_mod_arr);

namespace deuces_wild {

// The tests in chain order; hand.wilds is the deuce count k.
bool royal_flush_deuces_wild(const HandFacts& hand);     // 1
bool four_deuces_fun(const HandFacts& hand);             // 2
bool wild_royal_flush_fun(const HandFacts& hand);        // 3
bool five_of_kind_deuces_wild(const HandFacts& hand);    // 4
bool straight_flush_deuces_wild(const HandFacts& hand);  // 5
bool fr_kind_deuces_wild(const HandFacts& hand);         // 6
bool full_house_deuces_wild(const HandFacts& hand);      // 7
bool flush_deuces_wild(const HandFacts& hand);           // 8
bool straight_deuces_wild(const HandFacts& hand);        // 9
bool three_of_knd_deuces_wild(const HandFacts& hand);    // 10

}  // namespace deuces_wild
}  // namespace brightdraw::rules
