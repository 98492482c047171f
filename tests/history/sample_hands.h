// Hands whose every field is a function of one number, so a row read back can be checked whole. Each
// is one the game can write: a pair of aces and a deuce kept, which wins on every machine, the other
// cards dealt and drawn apart, and the hand index and payout the rules give.
#pragma once

#include <cstdint>

#include "platform/hand_history.h"
#include "rules/card.h"

namespace brightdraw::history_tests {

inline platform::HandRecord sample_hand(std::int64_t n) {
  platform::HandRecord hand;
  hand.time_ms = 1'798'804'800'000 + n * 1000;
  hand.machine = static_cast<rules::GameVariant>(n % 3);
  hand.bet = static_cast<int>(n % 5) + 1;
  const int fourth = 28 + static_cast<int>(n % 10);
  // The joker as the last dealt card on every Jokers Wild hand.
  const int fifth = hand.machine == rules::GameVariant::JokersWild ? rules::kJoker : 41 + static_cast<int>(n % 10);
  hand.dealt = {1, 14, 2, fourth, fifth};
  hand.held = 0b00111U | static_cast<unsigned>(n % 4) << 3;
  const std::array<int, 5> drawn{0, 0, 0, 15 + static_cast<int>(n % 5), 20 + static_cast<int>(n % 5)};
  for (std::size_t slot = 0; slot < 5; ++slot)
    hand.final_cards[slot] = (hand.held >> slot & 1U) ? hand.dealt[slot] : drawn[slot];
  const rules::MachineRules& machine = rules::machine_rules(hand.machine);
  hand.hand_index = rules::classify(machine, hand.final_cards);
  hand.payout = rules::payout(machine.pay_table, hand.hand_index, hand.bet);
  hand.best = static_cast<unsigned>((n * 7) % 32);
  hand.best_value = 1 + static_cast<double>(n % 100) / 8;
  hand.held_value = hand.held == hand.best ? hand.best_value : hand.best_value * static_cast<double>(n % 5) / 5;
  return hand;
}

// A double-up the sample hand could have played: collected after n mod 4 right calls when n is even,
// lost on the call after them when it is odd.
inline platform::DoubleUpOutcome sample_double_up(std::int64_t n) {
  const int calls = static_cast<int>(n % 4);
  if (n % 2 == 1) return {calls + 1, platform::DoubleUpEnd::Lost, 0};
  return {calls, platform::DoubleUpEnd::Collected, sample_hand(n).payout << calls};
}

}  // namespace brightdraw::history_tests
