// What the statistics page shows, worked out from the hand history: per machine and over all
// machines, for this run and for all time, plus the balance picture's series.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/hand_history.h"
#include "rules/saturating.h"
#include "trainer/perfect_play.h"

namespace brightdraw::trainer {

inline constexpr int kMachineCount = 3;
inline constexpr std::size_t kBalanceWindow = 1000;

struct Tally {
  std::int64_t hands = 0;
  std::int64_t coins_bet = 0;
  std::int64_t coins_won = 0;      // the hands' payouts, before any double-up
  std::int64_t double_up_net = 0;  // chips the double-ups added (negative when they lost more)
  double chosen_value = 0;         // expected payouts of the holds taken, summed
  double best_value = 0;           // expected payouts of the best holds on the same deals, summed
  std::int64_t mistakes = 0;       // holds worth less than the best
  double mistake_cost = 0;         // chips of expected payout given up, summed
  std::optional<platform::HandRecord> largest_mistake;
  std::optional<platform::HandRecord> best_hand;  // the highest payout per coin bet, the first of equals
  std::int64_t double_up_calls_won = 0;
  std::int64_t double_up_calls_lost = 0;
  // Per machine only (each machine names its hands): the final hands seen by pay-table index (0 no
  // win), and how many perfect play would be expected to give over the same hands at their bets.
  std::vector<std::int64_t> final_hand_counts;
  std::vector<double> expected_final_hands;

  // What the hands finally paid: the payouts with what the double-ups added or lost.
  std::int64_t net_won() const { return rules::saturating_add(coins_won, double_up_net); }
  double actual_return() const { return per_coin(static_cast<double>(net_won())); }
  double chosen_return() const { return per_coin(chosen_value); }
  double best_return() const { return per_coin(best_value); }

 private:
  double per_coin(double chips) const { return coins_bet == 0 ? 0 : chips / static_cast<double>(coins_bet); }
};

struct Tallies {
  Tally overall;
  std::array<Tally, kMachineCount> per_machine;  // by GameVariant
};

struct Statistics {
  Tallies this_run;
  Tallies all_time;
  // Chips won minus chips bet, summed hand by hand over the last kBalanceWindow hands (from 0).
  std::vector<std::int64_t> balance;
};

// Chips a hand finally paid: its payout, or what its double-up collected or lost.
std::int64_t final_win(const platform::HandRecord& hand);

// `hands` oldest first, each one the game can write (as the history gives them); this run is the hands
// settled at or after `run_started_ms`. Every sum stops at the limits of its type.
Statistics compute_statistics(std::span<const platform::HandRecord> hands, std::int64_t run_started_ms,
                              PerfectPlay& perfect_play);

}  // namespace brightdraw::trainer
