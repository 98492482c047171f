// Building the deck and taking a card.
#include "table/deck.h"

#include <cassert>
#include <cmath>
#include <numeric>

namespace brightdraw::table {

void build_deck(std::vector<int>& deck, int deck_size) {
  deck.resize(static_cast<std::size_t>(deck_size));
  std::iota(deck.begin(), deck.end(), 1);
}

int take_card(std::vector<int>& deck, platform::Random& random, platform::RandomPurpose purpose) {
  assert(!deck.empty());
  const double u = random.uniform(purpose);
  const auto length = static_cast<double>(deck.size());
  // For u just below 1, u x L rounds to L in floating point; the last card is the one meant.
  auto position = static_cast<std::size_t>(std::floor(u * length));
  if (position >= deck.size()) position = deck.size() - 1;
  const int code = deck[position];
  deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(position));
  return code;
}

}  // namespace brightdraw::table
