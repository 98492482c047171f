// The state of the hand in play, shared by the three tables under the names the dumps use: the deck,
// the cards on the table (the slots' pictures are written from them), the final hand, the bet, the
// payouts of the current bet and the slots' hold flags. The balance is the wallet's.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "rules/card.h"
#include "table/machine_traits.h"

namespace brightdraw::table {

struct HandState {
  std::vector<int> shufle_arr;     // the codes not yet taken in this hand
  std::vector<rules::Card> cards;  // the cards dealt face up, slot 1 first (not a dump field)
  std::vector<int> card_arr;       // the final hand, slot 1 first
  std::vector<int> win_array;      // the same, from which card_mod_arr is built
  std::vector<int> card_mod_arr;   // the final ranks, as the rules leave them
  int count = 0;                   // 0: the next Deal starts a hand; 1: it draws

  int check = 0;             // hand index of the final hand
  std::int64_t scr_tmp = 0;  // payout of the last hand decided
  int bet_count = 0;
  std::array<std::int64_t, kMaxRows> value{};  // `value_1`...: the payout of each row at the bet

  std::array<bool, 5> hold{};  // per slot: kept at the draw

  // The dealt cards' codes and the hold flags as a mask (bit s: slot s + 1 kept), as the advisor
  // and the hand history take them.
  [[nodiscard]] std::array<int, 5> dealt_codes() const;
  [[nodiscard]] unsigned held_mask() const;

  void dump(nlohmann::json& fields) const;
};

}  // namespace brightdraw::table
