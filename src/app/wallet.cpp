// The balance operations and their writes of the profile.
#include "app/wallet.h"

#include <cassert>

#include "app/chip_arithmetic.h"

namespace brightdraw::app {

namespace {
// Bets and payouts move only the balances in memory until a save writes them to the profile. A
// credit instead adds straight to the saved number, so it works away from a table too. Loading,
// saving and crediting need use_profile() first.
constexpr const char* kSavedBalance = "score";
}

KeyValueStore& Wallet::profile() const {
  assert(profile_ && "the splash opens the profile before any balance moves");
  return *profile_;
}

void Wallet::clear() {
  score_ = 0;
  score1_ = 0;
  unrevealed_ = 0;
}

void Wallet::sit_down() {
  score_ = profile().number(kSavedBalance).value_or(0);
  score1_ = score_;
  // The saved balance already includes it; if kept, the next save would add it twice.
  unrevealed_ = 0;
}

// Worked from the base, so staking again replaces the bet: with `score1_` 100, bets of 5 and then
// 10 leave 90, not 85.
void Wallet::stake(int bet) { score_ = score1_ - bet; }

void Wallet::hold_back(int bet) { score_ -= bet; }

void Wallet::add_to_pending(std::int64_t chips) { score_ = saturating_add(score_, chips); }

void Wallet::restore_pending() { score_ = score1_; }

void Wallet::decide(std::int64_t chips) { unrevealed_ = saturating_add(unrevealed_, chips); }

void Wallet::reveal_decided() {
  add_to_pending(unrevealed_);
  unrevealed_ = 0;
}

void Wallet::save_now() {
  // With 95 pending and 20 not yet shown, 115 is saved.
  profile().set(kSavedBalance, saturating_add(score_, unrevealed_));
  profile().write();
}

void Wallet::settle() {
  save_now();
  score1_ = score_;
}

void Wallet::credit(std::int64_t chips, bool at_table) {
  KeyValueStore& saved = profile();
  saved.set(kSavedBalance, saturating_add(saved.number(kSavedBalance).value_or(0), chips));
  saved.write();
  if (!at_table) return;
  score1_ = saturating_add(score1_, chips);
  score_ = saturating_add(score_, chips);
  if (on_table_credit) on_table_credit(score1_);
}

void Wallet::dump(nlohmann::json& fields) const {
  fields["score"] = score_;
  fields["score1"] = score1_;
}

}  // namespace brightdraw::app
