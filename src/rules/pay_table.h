// The three machines' pay tables: per row the name the you-win panel shows and the multiplier per
// coin, row 1 (element 0) first, and the payout of a row for a bet.
#pragma once

#include <array>
#include <cassert>
#include <span>
#include <string_view>

namespace brightdraw::rules {

struct PayRow {
  std::string_view name;
  int multiplier;
};

inline constexpr std::array<PayRow, 9> pat_arr{{
    {"ROYAL FLUSH", 250},
    {"STRAIGHT FLUSH", 50},
    {"FOUR OF A KIND", 25},
    {"FULL HOUSE", 9},
    {"FLUSH", 6},
    {"STRAIGHT", 4},
    {"THREE OF A KIND", 3},
    {"TWO PAIRS", 2},
    {"JACKS OR BETTER", 1},
}};

inline constexpr std::array<PayRow, 11> pat_arr_1{{
    {"NATURAL ROYAL FLUSH", 250},
    {"JOKER ROYAL FLUSH", 150},
    {"FIVE OF A KIND", 100},
    {"STRAIGHT FLUSH", 40},
    {"FOUR OF A KIND", 20},
    {"FULL HOUSE", 6},
    {"FLUSH", 4},
    {"STRAIGHT", 3},
    {"THREE OF A KIND", 2},
    {"TWO PAIR", 1},
    {"KINGS OR BETTER", 1},
}};

inline constexpr std::array<PayRow, 10> pat_arr_2{{
    {"NATURAL ROYAL FLUSH", 250},
    {"FOUR DEUCES", 200},
    {"WILD ROYAL FLUSH", 25},
    {"FIVE OF A KIND", 15},
    {"STRAIGHT FLUSH", 9},
    {"FOUR OF A KIND", 4},
    {"FULL HOUSE", 3},
    {"FLUSH", 2},
    {"STRAIGHT", 2},
    {"THREE OF A KIND", 1},
}};

inline constexpr int kMinBet = 1;
inline constexpr int kMaxBet = 5;
// The top row at the full bet pays this instead of 5 x 250.
inline constexpr int kTopRowMaxBetPayout = 4000;

// Chips paid for hand index `index` (0 no win, else 1 to the number of rows) at `bet_count` coins
// (1 to 5): the row's multiplier times the bet, except the top row at five coins. A payout
// includes the stake.
constexpr int payout(std::span<const PayRow> pay_table, int index, int bet_count) {
  assert(index >= 0 && index <= static_cast<int>(pay_table.size()));
  assert(bet_count >= kMinBet && bet_count <= kMaxBet);
  if (index == 0) return 0;
  if (index == 1 && bet_count == kMaxBet) return kTopRowMaxBetPayout;
  return pay_table[static_cast<std::size_t>(index - 1)].multiplier * bet_count;
}

}  // namespace brightdraw::rules
