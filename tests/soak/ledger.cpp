// Following the chips through hands, double-ups, claims and the wheel.
#include "soak/ledger.h"

#include <array>

#include "rules/machine_rules.h"
#include "table/machine_traits.h"

namespace brightdraw::soak {

namespace {

// A tap ran `handler` of `element`, which disarms itself: armed before, not after, on one screen.
// Whatever element the tap was aimed at: the one on top at that point is the one that takes it.
bool went(const GameView& before, const GameView& after, const std::string& element, const std::string& handler) {
  return before.screen == after.screen && before.armed(element, handler) && !after.armed(element, handler);
}

}  // namespace

std::optional<engine::Millis> Ledger::next_resolution() const {
  if (!pending_) return std::nullopt;
  return pending_->at;
}

void Ledger::credit(std::int64_t chips) {
  expected_ += chips;
  figures_.credits += chips;
  ++figures_.claims;
}

std::string Ledger::observe(const GameView& before, const GameView& after, const Event& event) {
  std::string faults;
  auto fault = [&faults](const std::string& text) { faults += (faults.empty() ? "" : "; ") + text; };
  const bool restart = event.kind == Event::Kind::Restart;
  const bool same_table = !restart && before.table() && before.screen == after.screen;
  const bool tapped = event.kind == Event::Kind::Tap;

  // The wheel pays when it stops; closed or left before that, it pays nothing.
  if (wheel_turning_) {
    if (!restart && after.screen == app::Screen::Lobby && after.number("rotation_no") <= 3) {
      credit(wheel_prize_);
      wheel_turning_ = false;
    } else if (restart || after.screen != app::Screen::Lobby || !after.shown("spin_page")) {
      wheel_turning_ = false;
    }
  }

  // A double-up call is resolved 250 ms after it, unless the table was left first.
  if (pending_ && !same_table) pending_.reset();
  if (double_open_ && !same_table) double_open_ = false;
  if (pending_ && after.now >= pending_->at) {
    const int code = after.face("shuffling_card");
    if (code < 1 || code > 52) {
      fault("the double-up card shows face " + std::to_string(code) + " when its call is resolved");
    } else {
      const int value = code % 13 == 0 ? 13 : code % 13;
      const bool right = value == 7 || (pending_->small ? value <= 6 : value >= 8);
      if (right) {
        at_stake_ *= 2;
        ++figures_.calls_right;
      } else {
        expected_ -= stake_;
        figures_.payouts -= stake_;
        double_open_ = false;
        ++figures_.calls_wrong;
      }
    }
    pending_.reset();
  }

  if (same_table) {
    const table::MachineTraits& machine = table::machine_of(after.screen);
    // The deal press that deals takes the bet.
    if (before.field("count") == 0 && after.field("count") == 1) {
      const std::int64_t bet = after.field("bet_count");
      expected_ -= bet;
      figures_.bets += bet;
      ++figures_.hands;
    }
    // A settlement: the final hand named by the rules from the faces shown, paid by the pay table.
    if (before.field("deal_want") == 0 && after.field("deal_want") == 1) {
      std::array<int, 5> cards{};
      bool faces = true;
      for (size_t i = 0; i < 5; ++i) {
        cards[i] = after.face(after.slots[i]);
        faces = faces && rules::in_deck(machine.rules, cards[i]);
      }
      if (!faces) {
        fault("a hand settled with a slot not showing a card");
      } else {
        const int index = rules::classify(machine.rules, cards);
        const std::int64_t bet = after.field("bet_count");
        std::int64_t payout = 0;
        if (index > 0) payout = (index == 1 && bet == 5) ? 4000 : machine.rules.pay_table[static_cast<size_t>(index - 1)].multiplier * bet;
        if (after.field("check") != index) {
          fault("the table named the hand " + std::to_string(after.field("check")) + ", the rules say " + std::to_string(index));
        }
        expected_ += payout;
        figures_.payouts += payout;
        figures_.wins += index > 0 ? 1 : 0;
        ++figures_.settled;
        last_payout_ = payout;
      }
    }
    if (tapped && event.target == "double_up" && !before.shown("double_nothing") && after.shown("double_nothing")) {
      double_open_ = true;
      stake_ = at_stake_ = last_payout_;
      called_ = false;
      ++figures_.double_ups;
      if (after.field("scr_tmp") != stake_) fault("the double-up stakes " + std::to_string(after.field("scr_tmp")) + ", the hand won " + std::to_string(stake_));
    }
    if (tapped && double_open_ && (event.target == "big" || event.target == "small") && before.shown(event.target) &&
        !after.shown(event.target)) {
      pending_ = Call{after.now + 250, event.target == "small"};
      called_ = true;
    }
    if (tapped && double_open_ && event.target == "collect" && before.shown("collect") && !after.shown("collect")) {
      if (called_) {
        expected_ += at_stake_ - stake_;
        figures_.payouts += at_stake_ - stake_;
      }
      ++figures_.collected;
      double_open_ = false;
      pending_.reset();
    }
  }

  if (tapped) {
    if (went(before, after, "claim_1", "faceboookshare_freechips_claim_fun")) {
      credit(30);
      ++figures_.share_claims;
    }
    if (went(before, after, "claim_2", "faceboookinvite_freechips_claim_fun")) {
      credit(1000 * before.invite_rewards);
      if (after.invite_rewards != 0) fault("the invite claim left " + std::to_string(after.invite_rewards) + " rewards");
    }
    if (went(before, after, "claim_6", "video_freechips_claim_fun")) {
      credit(75);
      ++figures_.video_claims;
    }
    if (went(before, after, "claim", "timer_freechips_claim_fun")) {
      credit(100);
    }
    // Confirmed, not cancelled: the rating is kept.
    if (before.screen == after.screen && before.shown("apprate") && !after.shown("apprate") && !before.rated && after.rated) {
      if (before.field("rate_count") == 5) credit(100);
    }
    // The play button hides itself as the wheel starts (closing the page hides it with the page).
    if (before.screen == after.screen && before.shown("play_button") && after.shown("spin_page") &&
        !after.visible("play_button")) {
      wheel_turning_ = true;
      wheel_prize_ = after.field("numb_add");
      ++figures_.wheel_spins;
      if (wheel_prize_ != 10 && wheel_prize_ != 50 && wheel_prize_ != 100 && wheel_prize_ != 250) {
        fault("the wheel drew a prize of " + std::to_string(wheel_prize_));
      }
    }
  }

  if (event.kind == Event::Kind::Answer && event.answered) {
    if (event.target == "facebook share made") ++figures_.share_grants;
    if (event.target == "video finished ok") ++figures_.video_grants;
  }
  if (figures_.share_claims > figures_.share_grants) fault("more share claims than shares made");
  if (figures_.video_claims > figures_.video_grants) fault("more video claims than videos finished");
  if (restart) {
    last_payout_ = 0;
    double_open_ = false;
  }
  return faults;
}

}  // namespace brightdraw::soak
