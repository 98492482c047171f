// Best hold: the exact expected payout of each of the 32 holds of a dealt hand, over every draw
// from the cards not dealt, for a given payout of each hand index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "rules/draw_tables.h"
#include "rules/machine_rules.h"

namespace brightdraw::rules {

// Chips paid for each hand index (element 0, no win, pays 0).
using Payouts = std::array<std::int64_t, kMaxIndices>;

// Largest payout accepted, so that comparing two expected payouts exactly stays within 64 bits.
inline constexpr std::int64_t kMaxPayout = 1'000'000;

// The machine's payouts at a bet of 1 to 5 coins (the top row pays 4000 at five).
Payouts payouts_for_bet(const MachineRules& machine, int bet_count);
// Each row paying its multiplier times the coins, the top row included, with no exception.
Payouts payouts_for_multipliers(std::span<const int> multipliers, int coins);

inline constexpr int kHoldCount = 32;

// Cards kept by each hold mask: a table, since std::popcount is a library call in a portable build.
inline constexpr std::array<int, kHoldCount> kHeldCounts = [] {
  std::array<int, kHoldCount> counts{};
  for (unsigned held = 1; held < kHoldCount; ++held) counts[held] = counts[held & (held - 1)] + 1;
  return counts;
}();

struct HoldValue {
  unsigned held = 0;       // bit s set when slot s (0 = slot 1) is kept
  std::int64_t total = 0;  // the payouts of every draw, summed
  std::int64_t draws = 1;  // the number of draws

  double expected() const { return static_cast<double>(total) / static_cast<double>(draws); }
  int held_count() const;
};

// The order of holds, best first: the higher expected payout, compared exactly; of equal ones, the
// one that keeps more cards; then the one that keeps the first slot where the two differ.
bool better_hold(const HoldValue& a, const HoldValue& b);

// Puts the 32 holds of a deal (one per mask, draws from `unseen` cards) in the order of better_hold.
void sort_best_first(std::array<HoldValue, kHoldCount>& holds, int unseen);

// Hold mask as shown to players: slot 1 first, 'H' held, '-' drawn.
std::array<char, 5> hold_text(unsigned held);

class Advisor {
 public:
  // Builds the machine's draw tables (a few tens of milliseconds, spread over `threads`).
  explicit Advisor(GameVariant variant, int threads = 1);

  const MachineRules& machine() const { return tables_.classifier().machine(); }
  // Cards not dealt, from which the draws come.
  int unseen() const { return tables_.deck_size() - 5; }

  // Every hold of five different codes of the deck (slot order), best first.
  std::array<HoldValue, kHoldCount> rank_holds(std::span<const int, 5> dealt, const Payouts& payouts) const;

  struct Best {
    HoldValue hold;
    std::array<std::int64_t, kMaxIndices> finals{};  // draws of the hold ending in each hand index
  };
  // The first of rank_holds, with the hand indices its draws end in.
  Best best_hold(std::span<const int, 5> dealt, const Payouts& payouts) const;

  std::size_t table_bytes() const { return tables_.table_bytes(); }

 private:
  struct Deal;
  Deal prepare(std::span<const int, 5> dealt) const;
  std::array<HoldValue, kHoldCount> hold_values(const Deal& deal, const Payouts& payouts) const;

  DrawTables tables_;
};

}  // namespace brightdraw::rules
