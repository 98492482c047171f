// The scripted random source.
#include "cli/fakes.h"

#include <algorithm>

namespace brightdraw::cli {

double ScriptedRandom::uniform(platform::RandomPurpose purpose) {
  if (purpose == platform::RandomPurpose::Deck && !cards_.empty() && deck_) {
    const int code = cards_.front();
    cards_.pop_front();
    const std::vector<int> deck = deck_();
    const auto at = std::find(deck.begin(), deck.end(), code);
    if (at == deck.end()) throw CardNotInDeck("card " + std::to_string(code) + " is not in the deck at its draw");
    // The middle of the code's interval, so floor(u * L) lands on it.
    return (static_cast<double>(at - deck.begin()) + 0.5) / static_cast<double>(deck.size());
  }
  auto& queue = queued_[purpose];
  if (!queue.empty()) {
    const double u = queue.front();
    queue.pop_front();
    return u;
  }
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace brightdraw::cli
