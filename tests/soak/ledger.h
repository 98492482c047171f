// The soak's own account of the chips: 500 at first start, less every bet taken, plus every payout
// (worked out here, with the rules and the pay table, from the cards each draw decided, which its
// reveal must then show), every double-up outcome (from the card each call drew and the call made)
// and every credit whose claim went through. The saved balance must equal it after every event: a
// result is saved when it is decided, before it shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "soak/game_view.h"

namespace brightdraw::soak {

// What the soak just did, as far as the ledger needs to know.
struct Event {
  enum class Kind { Tap, Pointer, Key, Lifecycle, Answer, Clock, Wait, Restart };
  Kind kind = Kind::Wait;
  std::string target;     // the element tapped, or the answer's words
  bool answered = false;  // an answer that some waiting call took
};

struct LedgerFigures {
  std::int64_t hands = 0, settled = 0, bets = 0, payouts = 0, wins = 0;
  std::int64_t double_ups = 0, calls_right = 0, calls_wrong = 0, collected = 0;
  std::int64_t credits = 0, claims = 0, wheel_spins = 0;
  std::int64_t share_grants = 0, share_claims = 0, video_grants = 0, video_claims = 0;
};

class Ledger {
 public:
  // Takes in what the event did; returns what it found wrong (empty when nothing).
  std::string observe(const GameView& before, const GameView& after, const Event& event);

  [[nodiscard]] std::int64_t expected() const { return expected_; }
  // When a double-up call's card will be turned, if one is pending: the soak lets time run to that moment.
  [[nodiscard]] std::optional<engine::Millis> next_resolution() const;
  [[nodiscard]] const LedgerFigures& figures() const { return figures_; }

 private:
  void credit(std::int64_t chips);

  std::int64_t expected_ = 500;
  std::int64_t last_payout_ = 0;
  LedgerFigures figures_;
  // The hand a draw decided, until its reveal.
  struct Draw {
    std::array<int, 5> cards;
    std::int64_t payout;
  };
  std::optional<Draw> drawn_;
  // The double-up game: open, its stake W, the amount at stake, whether a call was made, and the
  // card drawn by the call that is still turning.
  bool double_open_ = false;
  std::int64_t stake_ = 0, at_stake_ = 0;
  bool called_ = false;
  struct Call {
    engine::Millis at;
    int code;
  };
  std::optional<Call> pending_;
  // A wheel spin under way and its prize.
  bool wheel_turning_ = false;
  std::int64_t wheel_prize_ = 0;
};

}  // namespace brightdraw::soak
