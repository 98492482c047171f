// The one owner of the player's chips: the saved balance ("score" in the profile), the table's base
// balance `score1` and the balance less the pending bet `score`. Every change of the balance is one
// of the operations below; the profile is written exactly where an operation says so.
//
// A result is the player's once it is decided, before the table has shown it: it is saved with the
// next write, while `score` and `score1` (what the table shows) take it only at its reveal. So
// between the two the saved balance is `score` plus the result not yet shown.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/key_value_store.h"

namespace brightdraw::app {

class Wallet {
 public:
  // The profile the saved balance lives in, opened afresh by every splash.
  void use_profile(KeyValueStore& profile) { profile_ = &profile; }

  [[nodiscard]] std::int64_t score() const { return score_; }
  [[nodiscard]] std::int64_t score1() const { return score1_; }

  // Both table balances to zero (the title screen's reset of the hand).
  void clear();
  // A table is entered: both balances from the saved one (which holds any result its last visit
  // decided and never showed).
  void sit_down();
  // The bet held back from the base balance: `score` = `score1` - bet.
  void stake(int bet);
  // The next hand's bet held back from the pending balance: `score` -= bet.
  void hold_back(int bet);
  // A payout added to the pending balance, or taken back when negative (a lost double-up). Sums stop
  // at the limits of the type, as every chip sum does.
  void add_to_pending(std::int64_t chips);
  // The pending balance forgotten: `score` = `score1` (the double-up starts from the base balance).
  void restore_pending();
  // A result decided but not yet shown (a drawn hand's payout, a lost double-up call's take-back): in
  // the saved balance from the next write on, in the table's balances from reveal_decided().
  void decide(std::int64_t chips);
  // The decided result reaches the pending balance (as add_to_pending does).
  void reveal_decided();
  // "score" = `score` and any result not yet shown, written at once.
  void save_now();
  // Saved at once, then the pending balance becomes the base balance.
  void settle();
  // A reward: "score" grows by `chips` and is written at once; at a table both of its balances grow
  // too and `on_table_credit` shows the new base balance.
  void credit(std::int64_t chips, bool at_table);
  std::function<void(std::int64_t score1)> on_table_credit;

  void dump(nlohmann::json& fields) const;

 private:
  KeyValueStore& profile() const;

  KeyValueStore* profile_ = nullptr;
  std::int64_t score_ = 0;
  std::int64_t score1_ = 0;
  std::int64_t unrevealed_ = 0;  // decided, saved, not yet in `score`
};

}  // namespace brightdraw::app
