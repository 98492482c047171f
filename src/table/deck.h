// The deck of a hand: rebuilt in ascending order for every hand, and a card taken from it at a
// uniformly random position, so a hand never holds the same card twice.
#pragma once

#include <vector>

#include "platform/random.h"

namespace brightdraw::table {

// The deck becomes exactly the codes 1 to `deck_size`, whatever it held before.
void build_deck(std::vector<int>& deck, int deck_size);

// Takes the code at floor(u x L) from a non-empty deck, u from `random` for `purpose`.
int take_card(std::vector<int>& deck, platform::Random& random, platform::RandomPurpose purpose);

}  // namespace brightdraw::table
