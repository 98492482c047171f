// Following the chips through hands, double-ups, claims and the wheel.
#include "soak/ledger.h"

#include <algorithm>
#include <array>
#include <vector>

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

  // A double-up call is decided when it is made and its card turned 250 ms later, unless the table
  // was left first: the card shown must be the one the call drew.
  if (pending_ && !same_table) pending_.reset();
  if (double_open_ && !same_table) double_open_ = false;
  if (drawn_ && !same_table) drawn_.reset();
  if (pending_ && after.now >= pending_->at) {
    if (after.face("shuffling_card") != pending_->code) {
      fault("the double-up card shows face " + std::to_string(after.face("shuffling_card")) + ", its call drew " +
            std::to_string(pending_->code));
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
    // The press that draws (it hides Deal until the reveal) decides the final hand: named by the rules
    // from the cards the table drew, paid by the pay table.
    if (before.field("count") == 1 && before.field("deal_want") == 0 && before.visible("deal") &&
        !after.visible("deal")) {
      const nlohmann::json drawn = after.fields.value("card_arr", nlohmann::json::array());
      std::array<int, 5> cards{};
      bool faces = drawn.is_array() && drawn.size() == cards.size();
      for (size_t i = 0; faces && i < cards.size(); ++i) {
        cards[i] = drawn[i].get<int>();
        faces = rules::in_deck(machine.rules, cards[i]);
      }
      if (!faces) {
        fault("a draw was decided without five cards of the deck: " + drawn.dump());
      } else {
        const int index = rules::classify(machine.rules, cards);
        const std::int64_t bet = after.field("bet_count");
        std::int64_t payout = 0;
        if (index > 0)
          payout = (index == 1 && bet == 5) ? 4000
                                            : machine.rules.pay_table[static_cast<size_t>(index - 1)].multiplier * bet;
        if (after.field("check") != index) {
          fault("the table named the hand " + std::to_string(after.field("check")) + ", the rules say " +
                std::to_string(index));
        }
        expected_ += payout;
        figures_.payouts += payout;
        figures_.wins += index > 0 ? 1 : 0;
        ++figures_.settled;
        drawn_ = Draw{cards, payout};
      }
    }
    // The reveal shows the hand that was decided.
    if (before.field("deal_want") == 0 && after.field("deal_want") == 1) {
      if (!drawn_) {
        fault("a hand was revealed that no draw decided");
      } else {
        for (size_t i = 0; i < 5; ++i) {
          if (after.face(after.slots[i]) != drawn_->cards[i]) {
            fault("slot " + std::to_string(i + 1) + " shows face " + std::to_string(after.face(after.slots[i])) +
                  ", the draw decided " + std::to_string(drawn_->cards[i]));
          }
        }
        last_payout_ = drawn_->payout;
      }
      drawn_.reset();
    }
    if (tapped && event.target == "double_up" && !before.shown("double_nothing") && after.shown("double_nothing")) {
      double_open_ = true;
      stake_ = at_stake_ = last_payout_;
      called_ = false;
      ++figures_.double_ups;
      if (after.field("scr_tmp") != stake_) fault("the double-up stakes " + std::to_string(after.field("scr_tmp")) + ", the hand won " + std::to_string(stake_));
    }
    // The call draws its card from a fresh deck of 52 at once: the one code the deck is missing.
    if (tapped && double_open_ && (event.target == "big" || event.target == "small") && before.shown(event.target) &&
        !after.shown(event.target)) {
      const auto deck = after.fields.value("small_big_arr", std::vector<int>{});
      int code = 0;
      for (int c = 1; c <= 52 && deck.size() == 51; ++c) {
        if (std::find(deck.begin(), deck.end(), c) == deck.end()) code = c;
      }
      if (code == 0) {
        fault("a double-up call left a deck of " + std::to_string(deck.size()) + " cards");
      } else {
        const int value = code % 13 == 0 ? 13 : code % 13;
        const bool right = value == 7 || (event.target == "small" ? value <= 6 : value >= 8);
        if (right) {
          at_stake_ *= 2;
          ++figures_.calls_right;
        } else {
          expected_ -= stake_;
          figures_.payouts -= stake_;
          double_open_ = false;
          ++figures_.calls_wrong;
        }
        pending_ = Call{after.now + 250, code};
      }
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
