// Betting: the bet set-up on entry, the bet buttons, the payouts for the bet, the Deal button with
// its deal-again path, and the taking of the bet at the deal press.
#include "app/exit_dialog_names.h"
#include "app/game_context.h"
#include "table/messages.h"
#include "table/pay_table_panel.h"
#include "table/table_layout.h"
#include "table/table_screen.h"
#include "table/win_displays.h"

namespace brightdraw::table {

using engine::Element;
namespace el = element;

// Carries a bet from table entry to the deal press: set_up_bet stakes one chip, change_bet moves
// the stake within its limits, and deal_hand calls betting_steps_of_deal to settle it. The Deal
// button has a single handler for clearing away a finished hand, dealing and drawing; press_deal
// picks between them by the run's `deal_want` and the hand's `count`. Whoever shows or hides Deal
// must also think of arm_deal, since visibility and the tap handler are set separately.
void TableScreen::arm_deal(bool armed) {
  Element& deal = stage_->get(el::kDeal);
  if (armed) {
    app::attach(deal.on_tap, *this, handlers().press_deal);
  } else {
    app::detach(deal.on_tap, handlers().press_deal);
  }
}

void TableScreen::arm_bet_buttons(bool armed) {
  const auto handler = handlers().change_bet;
  for (const char* name : {el::kBetPlus, el::kBetMinus}) {
    Element& button = stage_->get(name);
    // Compared as text, because two `const char*` would be compared by address.
    const bool plus = std::string_view(name) == el::kBetPlus;
    if (armed) {
      app::attach(button.on_down, *this, handler, plus);
    } else {
      app::detach(button.on_down, handler);
    }
  }
}

// The rules count rows from 1 and `value` from 0. Entries past the machine's last row stay 0 from
// the fill, so nothing is left over from an earlier pay table.
void TableScreen::work_out_payouts() {
  hand_.value.fill(0);
  for (int row = 1; row <= machine_->rows(); ++row) {
    hand_.value[static_cast<std::size_t>(row - 1)] = rules::payout(machine_->rules.pay_table, row, hand_.bet_count);
  }
  hints_.show_return();
}

void TableScreen::show_bet_and_balance(std::int64_t balance) {
  stage_->get(el::kBetTxt).text = std::to_string(hand_.bet_count);
  stage_->get(el::kScoreTxt).text = std::to_string(balance);
}

void TableScreen::set_up_bet() {
  hand_.bet_count = 1;
  stage_->get(el::kBetTxt).text = "1";
  // With a score of 0 or less nothing is staked and Deal is neither shown nor armed here; only the
  // message tells why.
  if (game_.wallet().score() > 0) {
    stage_->get(el::kDeal).visible = true;
    arm_deal(true);
    stage_->get(el::kComments).text = message::kPlaceYourBet;
    game_.wallet().stake(1);
    stage_->get(el::column_mark(1)).visible = true;
    work_out_payouts();
  } else {
    stage_->get(el::kComments).text = message::kInsufficientBalance;
  }
}

void TableScreen::change_bet(bool plus) {
  game_.click();
  stage_->get(app::exit_dialog::kYouWant).visible = false;
  stage_->get(el::kComments).text.clear();
  clear_row_marks(*stage_, machine_->rows());
  // At either limit the bet stays as it is, and the steps below simply repeat with the same
  // number.
  if (plus && hand_.bet_count < rules::kMaxBet) ++hand_.bet_count;
  if (!plus && hand_.bet_count > rules::kMinBet) --hand_.bet_count;
  game_.wallet().stake(hand_.bet_count);
  stage_->get(el::kBetTxt).text = std::to_string(hand_.bet_count);
  work_out_payouts();
  mark_only_column(*stage_, hand_.bet_count);
  // The score is asked after the stake is set, so 0 still covers the bet; set_up_bet asks before
  // staking and therefore needs more than 0.
  const bool covered = game_.wallet().score() >= 0;
  // An uncovered bet takes away Deal but leaves the bet buttons alone, so the player can lower the
  // bet again.
  stage_->get(el::kDeal).visible = covered;
  arm_deal(covered);
}

void TableScreen::press_deal() {
  game_.click();
  stage_->get(el::kDoubleUp).visible = false;
  stage_->get(el::kDealAgain).visible = false;
  app::RunState& run = game_.run;
  // This press only clears the finished hand. The new one is dealt without another press:
  // turn_hand_face_down starts the timer that leads to deal_new_hand.
  if (run.deal_want == 1) {
    clear_win_displays();
    // The score is submitted only if it has changed since the last press that came this way.
    if (run.winning_earned != run.winning_earned_temp) {
      show_and_play(stage_->get(el::kConsBlinkWin));
      game_.links.leaderboard->submit_score(run.winning_earned);
    }
    run.winning_earned_temp = run.winning_earned;
    // Deal and the bet buttons are disarmed for the pause, so a second tap cannot restart the
    // timer or change the bet under the coming deal.
    arm_deal(false);
    arm_bet_buttons(false);
    restart_hand_timer(turn_timer_, handlers().turn_hand_face_down);
  } else if (hand_.count == 0 || trainer_.lets_draw(recorder_.draw_pressed(*machine_, hand_))) {
    deal_hand();
  }
  run.deal_want = 0;
}

// deal_hand runs this for the draw as well as for the deal, each time hiding Deal; after a first
// deal deal_hand shows the button again itself.
void TableScreen::betting_steps_of_deal() {
  stage_->get(app::exit_dialog::kYouWant).visible = false;
  stage_->get(el::kDeal).visible = false;
  stage_->get(el::kBetPlus).visible = false;
  stage_->get(el::kBetMinus).visible = false;
  stage_->get(el::kComments).text = message::kGoodLuck;
  clear_row_marks(*stage_, machine_->rows());
  show_bet_and_balance(game_.wallet().score());
  game_.wallet().settle();  // the bet is taken
}

}  // namespace brightdraw::table
