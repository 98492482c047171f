// Rows of the hand history built from the table's hand state.
#include "table/hand_recorder.h"

#include <algorithm>

#include "app/game_context.h"

namespace brightdraw::table {

// Fills one history row in two stages: draw_pressed prices the hold into drawing_, then
// hand_decided adds the outcome, writes the row and copies it to last_. The double-up methods
// amend last_ and send it on under the id from that write, so they must follow hand_decided.
HandRecorder::HandRecorder(app::GameContext& game, trainer::MachineAdvisors& advisors)
    : game_(game), advisors_(advisors) {}

const trainer::HoldCheck& HandRecorder::draw_pressed(const MachineTraits& machine, const HandState& hand) {
  // A blank record keeps the previous hand's id and double-up out of this one.
  drawing_ = platform::HandRecord{};
  drawing_.machine = machine.rules.variant;
  drawing_.bet = hand.bet_count;
  drawing_.dealt = hand.dealt_codes();
  drawing_.held = hand.held_mask();
  check_ = trainer::check_hold(advisors_.of(drawing_.machine), drawing_.dealt, drawing_.held, drawing_.bet);
  drawing_.best = check_.best.held;
  drawing_.held_value = check_.chosen.expected();
  drawing_.best_value = check_.best.expected();
  return check_;
}

void HandRecorder::hand_decided(const HandState& hand) {
  drawing_.time_ms = game_.ports().wall_clock->epoch_ms();
  // card_arr must already hold at least as many codes as final_cards has places.
  std::copy_n(hand.card_arr.begin(), drawing_.final_cards.size(), drawing_.final_cards.begin());
  drawing_.hand_index = hand.check;
  drawing_.payout = hand.scr_tmp;
  platform::HandHistory* history = game_.ports().hand_history;
  // Without a history the id is 0, yet last_ is still set below.
  drawing_.id = history ? history->record_hand(drawing_) : 0;
  last_ = drawing_;
  calls_ = 0;
}

void HandRecorder::double_up_called(bool right) {
  ++calls_;
  // A right call leaves the game open, so its end stays NotPlayed until a wrong call or a collect
  // replaces it.
  record_double_up(right ? platform::DoubleUpEnd::NotPlayed : platform::DoubleUpEnd::Lost, 0);
}

void HandRecorder::double_up_collected(std::int64_t collected) {
  record_double_up(platform::DoubleUpEnd::Collected, collected);
}

void HandRecorder::record_double_up(platform::DoubleUpEnd end, std::int64_t collected) {
  if (!last_) return;
  last_->double_up = {.calls = calls_, .end = end, .collected = collected};
  if (platform::HandHistory* history = game_.ports().hand_history)
    history->record_double_up(last_->id, last_->double_up);
}

}  // namespace brightdraw::table
