// Deals up to a renaming of the suits: no machine's rules tell one suit from another, so one deal of
// each class, counted as many times as the class has deals, stands for the whole deck.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace brightdraw::rules {

struct DealClass {
  std::array<int, 5> codes{};  // ascending; the joker, when there, last
  int weight = 0;              // deals in the class: 24 over the suit renamings that leave it alone
};

// One deal of each class, for a deck of 52 cards or of 52 and the joker (53). The weights add up to
// the number of five-card deals of the deck.
std::vector<DealClass> deal_classes(int deck_size);

}  // namespace brightdraw::rules
