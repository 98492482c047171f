// Hands for the benchmarks as the game writes them (the history reads back only those): a pair dealt
// and kept, three cards drawn, the hand index and payout the rules give; every fourth a mistake.
#pragma once

#include <cstdint>

#include "platform/hand_history.h"
#include "rules/machine_rules.h"

namespace brightdraw::bench {

inline platform::HandRecord played_hand(std::int64_t n, int bet) {
  platform::HandRecord hand;
  hand.time_ms = n;
  hand.machine = static_cast<rules::GameVariant>(n % 3);
  hand.bet = bet;
  const int rank = static_cast<int>(n % 13) + 1;
  hand.dealt = {rank, rank + 13, 41, 45, 49};
  hand.held = 0b00011;
  hand.final_cards = {rank, rank + 13, 42, 46, 50};
  const bool mistake = n % 4 == 0;
  hand.best = mistake ? 0b00001 : hand.held;
  hand.held_value = 1.5;
  hand.best_value = mistake ? 2.0 : 1.5;
  const rules::MachineRules& machine = rules::machine_rules(hand.machine);
  hand.hand_index = rules::classify(machine, hand.final_cards);
  hand.payout = rules::payout(machine.pay_table, hand.hand_index, bet);
  return hand;
}

}  // namespace brightdraw::bench
