// The record of every hand played: one row per hand, written when its draw is decided and brought up
// to date as each call of its double-up is decided and when that game ends. Kept apart from the
// profile, which it never touches.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/machine_rules.h"

namespace brightdraw::platform {

// NotPlayed: no double-up, or one left before it ended (its right calls counted, nothing collected).
enum class DoubleUpEnd { NotPlayed, Collected, Lost };

struct DoubleUpOutcome {
  int calls = 0;  // guesses made
  DoubleUpEnd end = DoubleUpEnd::NotPlayed;
  std::int64_t collected = 0;  // chips taken when it ended Collected

  bool operator==(const DoubleUpOutcome&) const = default;
};

struct HandRecord {
  std::int64_t id = 0;       // given by the store, counting up from 1
  std::int64_t time_ms = 0;  // wall clock when the hand's draw was decided
  rules::GameVariant machine = rules::GameVariant::JacksOrBetter;
  int bet = 0;
  std::array<int, 5> dealt{};  // card codes, slot 1 first
  unsigned held = 0;           // bit s set when slot s (0 = slot 1) was kept
  unsigned best = 0;           // the best hold at this bet
  double held_value = 0;       // expected payout of the hold taken, in chips
  double best_value = 0;       // expected payout of the best hold
  std::array<int, 5> final_cards{};
  int hand_index = 0;       // 0 no win, else the pay-table row
  std::int64_t payout = 0;  // chips the hand paid, before any double-up
  DoubleUpOutcome double_up;

  bool operator==(const HandRecord&) const = default;
};

// What a reading of the history gives.
struct LoadedHands {
  std::vector<HandRecord> hands;  // oldest first
  std::int64_t left_out = 0;      // rows holding what the game never writes, not among `hands`
  std::int64_t carried_over = 0;  // hands this run read from a damaged file into a new one
};

class HandHistory {
 public:
  virtual ~HandHistory() = default;

  // Adds a decided hand (its id is ignored) and returns the id it was given, 0 when it could not be
  // kept. Quick enough to call between two frames.
  virtual std::int64_t record_hand(const HandRecord& hand) = 0;
  // Brings the row of hand `id` up to date with its double-up.
  virtual void record_double_up(std::int64_t id, const DoubleUpOutcome& outcome) = 0;
  // Every hand kept, oldest first; a row the game cannot have written (platform::game_could_write) is
  // counted in `left_out` instead.
  virtual LoadedHands load_all() = 0;
};

}  // namespace brightdraw::platform
