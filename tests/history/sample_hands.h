// Hands whose every field is a function of one number, so a row read back can be checked whole.
#pragma once

#include <cstdint>

#include "platform/hand_history.h"

namespace brightdraw::history_tests {

inline platform::HandRecord sample_hand(std::int64_t n) {
  platform::HandRecord hand;
  hand.time_ms = 1'798'804'800'000 + n * 1000;
  hand.machine = static_cast<rules::GameVariant>(n % 3);
  hand.bet = static_cast<int>(n % 5) + 1;
  const int first = static_cast<int>(n % 40) + 1;
  // The joker (53) as the last dealt card on every Jokers Wild hand.
  hand.dealt = {first, first + 1, first + 2, first + 3, hand.machine == rules::GameVariant::JokersWild ? 53 : 52};
  hand.held = static_cast<unsigned>(n % 32);
  hand.best = static_cast<unsigned>((n * 7) % 32);
  hand.held_value = static_cast<double>(n) / 47.0;
  hand.best_value = static_cast<double>(n) / 43.0;
  hand.final_cards = {first + 4, first + 5, first + 6, first + 7, first + 8};
  hand.hand_index = static_cast<int>(n % 9);
  hand.payout = n * 3;
  return hand;
}

}  // namespace brightdraw::history_tests
