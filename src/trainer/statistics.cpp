// One pass over the hands; the perfect-play figures are looked up once per machine and bet.
#include "trainer/statistics.h"

#include <algorithm>

#include "rules/saturating.h"

namespace brightdraw::trainer {

namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

// [machine][bet]: the perfect-play figures, fetched once each.
class PerfectPlayByBet {
 public:
  explicit PerfectPlayByBet(PerfectPlay& source) : source_(source) {}

  // The figures at the hand's bet.
  const rules::MachineReturn& at(const HandRecord& hand) {
    Entry& entry = table_[static_cast<std::size_t>(hand.machine)][static_cast<std::size_t>(hand.bet)];
    if (entry.figures == nullptr) entry.figures = &source_.at(hand.machine, hand.bet);
    return *entry.figures;
  }

 private:
  struct Entry {
    const rules::MachineReturn* figures = nullptr;
  };
  PerfectPlay& source_;
  std::array<std::array<Entry, rules::kMaxBet + 1>, kMachineCount> table_{};
};

using rules::saturating_add;

// Payout per coin compared exactly: a.payout / a.bet above b.payout / b.bet.
bool pays_more_per_coin(const HandRecord& a, const HandRecord& b) {
  return rules::saturating_multiply(a.payout, std::int64_t{b.bet}) >
         rules::saturating_multiply(b.payout, std::int64_t{a.bet});
}

// Sums stop at the limits of their numbers: a double-up collected at the largest number the table
// holds, or a great many hands, must not wrap a figure round to its opposite.
void add(Tally& tally, const HandRecord& hand) {
  ++tally.hands;
  tally.coins_bet = saturating_add(tally.coins_bet, std::int64_t{hand.bet});
  tally.coins_won = saturating_add(tally.coins_won, hand.payout);
  tally.double_up_net = saturating_add(tally.double_up_net, final_win(hand) - hand.payout);
  tally.chosen_value += hand.held_value;
  tally.best_value += hand.best_value;
  const double cost = hand.best_value - hand.held_value;
  if (cost > 0) {
    ++tally.mistakes;
    tally.mistake_cost += cost;
    if (!tally.largest_mistake || cost > tally.largest_mistake->best_value - tally.largest_mistake->held_value) {
      tally.largest_mistake = hand;
    }
  }
  if (hand.payout > 0 && (!tally.best_hand || pays_more_per_coin(hand, *tally.best_hand))) tally.best_hand = hand;
  // Every call but a losing last one was won.
  const bool lost = hand.double_up.end == DoubleUpEnd::Lost;
  tally.double_up_calls_lost += lost ? 1 : 0;
  tally.double_up_calls_won =
      saturating_add(tally.double_up_calls_won, std::int64_t{hand.double_up.calls} - (lost ? 1 : 0));
}

// The final hand seen and each one's chance under perfect play at the hand's bet.
void count_final_hand(Tally& tally, const HandRecord& hand, const rules::MachineReturn& perfect) {
  ++tally.final_hand_counts[static_cast<std::size_t>(hand.hand_index)];
  for (std::size_t i = 0; i < tally.expected_final_hands.size(); ++i) {
    tally.expected_final_hands[i] += static_cast<double>(perfect.probabilities[i]);
  }
}

void add(Tallies& tallies, const HandRecord& hand, const rules::MachineReturn& perfect) {
  add(tallies.overall, hand);
  Tally& machine = tallies.per_machine[static_cast<std::size_t>(hand.machine)];
  add(machine, hand);
  count_final_hand(machine, hand, perfect);
}

}  // namespace

std::int64_t final_win(const HandRecord& hand) {
  switch (hand.double_up.end) {
    case DoubleUpEnd::Collected:
      return hand.double_up.collected;
    case DoubleUpEnd::Lost:
      return 0;
    case DoubleUpEnd::NotPlayed:
      break;
  }
  return hand.payout;
}

Statistics compute_statistics(std::span<const HandRecord> hands, std::int64_t run_started_ms,
                              PerfectPlay& perfect_play) {
  Statistics stats;
  PerfectPlayByBet perfect(perfect_play);
  for (Tallies* tallies : {&stats.this_run, &stats.all_time}) {
    for (std::size_t m = 0; m < kMachineCount; ++m) {
      const std::size_t indices = rules::machine_rules(static_cast<rules::GameVariant>(m)).pay_table.size() + 1;
      tallies->per_machine[m].final_hand_counts.assign(indices, 0);
      tallies->per_machine[m].expected_final_hands.assign(indices, 0);
    }
  }
  for (const HandRecord& hand : hands) {
    const rules::MachineReturn& figures = perfect.at(hand);
    add(stats.all_time, hand, figures);
    if (hand.time_ms >= run_started_ms) add(stats.this_run, hand, figures);
  }
  const std::size_t window = std::min(hands.size(), kBalanceWindow);
  std::int64_t balance = 0;
  for (const HandRecord& hand : hands.last(window)) {
    balance = saturating_add(balance, final_win(hand) - hand.bet);
    stats.balance.push_back(balance);
  }
  return stats;
}

}  // namespace brightdraw::trainer
