// A card's text: its rank and the symbol of its suit block.
#include "rules/card.h"

namespace brightdraw::rules {

std::string Card::text() const {
  if (joker()) return "Joker";
  static constexpr std::array<const char*, 13> kRanks{"K", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
  static constexpr std::array<const char*, 4> kSuits{"\u2660", "\u2665", "\u2663", "\u2666"};
  return std::string(kRanks[static_cast<std::size_t>(rank())]) + kSuits[static_cast<std::size_t>(suit() - 1)];
}

}  // namespace brightdraw::rules
