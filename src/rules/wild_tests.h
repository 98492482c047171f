// Tests that read the same on both wild-card machines: the wild cards (the joker, or the deuces)
// stand for whatever card helps most, and hand.wilds says how many there are.
#pragma once

#include "rules/hand_facts.h"

namespace brightdraw::rules::wild {

// Every natural card of one rank.
bool naturals_of_one_rank(const HandFacts& hand);

// The wild cards and the different royal ranks among the naturals make five, all naturals of one suit.
bool completes_royal_flush(const HandFacts& hand);

// No wild card: a natural straight flush; else the wild cards complete a sequence of one suit.
bool completes_straight_flush(const HandFacts& hand);

// No wild card: a natural full house; one wild card: two pairs among the four naturals.
bool completes_full_house(const HandFacts& hand);

// No wild card: a natural straight; else the wild cards complete a sequence.
bool completes_straight(const HandFacts& hand);

}  // namespace brightdraw::rules::wild
