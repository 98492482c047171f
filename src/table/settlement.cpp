// The settlement of a final hand: in the books at the draw press (the payout, the level counters,
// the run's winnings), on the screen at the reveal (the messages and win displays, the level bar, the
// balance), and the end-of-hand reset that readies the next hand.
#include "app/chip_arithmetic.h"
#include "app/game_context.h"
#include "table/messages.h"
#include "table/pay_table_panel.h"
#include "table/table_layout.h"
#include "table/table_screen.h"
#include "table/win_displays.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
using engine::TweenProperty;
namespace el = element;

namespace {

constexpr engine::Millis kDealAgainGrow = 200;
// The run's winning hands at which the leaderboard hint's probe and the rating prompt are tried.
constexpr int kLeaderboardHintWin = 3;
constexpr int kRatePromptWin = 5;
// At or below this balance (after the pending bet) the low-balance hint plays.
constexpr std::int64_t kLowBalance = 5;

}  // namespace

// At the draw press: the payout and the level step of the decided hand go into the books (the
// profile's level counters, the run's winnings, the wallet's saved balance); the screen shows them
// at the reveal.
void TableScreen::pay_decided_hand() {
  hand_.scr_tmp = hand_.check == 0 ? 0 : hand_.value[static_cast<std::size_t>(hand_.check - 1)];
  if (hand_.check != 0) count_level_win();
  game_.run.winning_earned = app::saturating_add(game_.run.winning_earned, hand_.scr_tmp);
  game_.wallet().decide(hand_.scr_tmp);
}

// At the draw reveal: the decided hand shown, its payout reaching the table's balances.
void TableScreen::settle() {
  if (hand_.check == 0) {
    stage_->get(el::kComments).text = message::kSorry;
    Element& prompt = stage_->get(el::kDealAgain);
    prompt.visible = true;
    prompt.scale_x = 1;
    prompt.scale_y = 0;
    game_.tweens().to(prompt, TweenProperty::Scale, Point{1, 1}, kDealAgainGrow);
  } else {
    mark_row(*stage_, hand_.check);
    ++game_.run.win_number;
    take_win();
  }
  stage_->get(el::kDeal).visible = true;
  game_.run.deal_want = 1;
  show_winning_earned();
  game_.wallet().reveal_decided();
  game_.wallet().settle();
  reset_after_hand();
}

void TableScreen::take_win() {
  app::KeyValueStore& profile = game_.profile();
  game_.sounds().effect("win", game_.run.sound_var);
  play_winning_star(*stage_);
  open_you_win(*stage_);
  stage_->get(el::kWinningText).text = std::to_string(hand_.scr_tmp);
  stage_->get(el::kComments).text = message::kYouWin;
  stage_->get(el::kWinnerKind).text =
      std::string(machine_->rules.pay_table[static_cast<std::size_t>(hand_.check - 1)].name);
  stage_->get(el::kDoubleUp).visible = true;
  double_up_.clear_guess();
  if (game_.run.win_number == kLeaderboardHintWin && !profile.has("leader_board_popup_var")) {
    game_.links.leaderboard->probe_network();
  }
  if (game_.run.win_number == kRatePromptWin && profile.number("Rate_app_var") != 1) {
    game_.links.rate_prompt->offer_rating_after_win();
  }
  level_bar_.play_step(stage_->get(el::kLevelBar), level_wins_);
  const std::int64_t level = profile.number("levels_var").value_or(0);
  if (level_wins_ >= 10) LevelBar::announce(stage_->get(el::kLevelUp), level);
  stage_->get(el::kLevelTxt).text = std::to_string(level);
}

void TableScreen::count_level_win() {
  app::KeyValueStore& profile = game_.profile();
  level_wins_ = app::saturating_add(profile.number("levels_between_var").value_or(0), std::int64_t{1});
  profile.set("levels_between_var", level_wins_);
  if (level_wins_ >= 10) {
    profile.set("levels_var", app::saturating_add(profile.number("levels_var").value_or(0), std::int64_t{1}));
    profile.set("levels_between_var", 0);
  }
}

void TableScreen::reset_after_hand() {
  app::Wallet& wallet = game_.wallet();
  wallet.settle();
  show_bet_and_balance(wallet.score());
  wallet.hold_back(hand_.bet_count);
  clear_holds();
  hand_.count = 0;
  arm_bet_buttons(true);
  stage_->get(el::kBetPlus).visible = true;
  stage_->get(el::kBetMinus).visible = true;
  const bool covered = wallet.score() >= 0;
  stage_->get(el::kDeal).visible = covered;
  arm_deal(covered);
  if (wallet.score() <= kLowBalance) stage_->get(el::kCoinPlus).play_from(1);
}

void TableScreen::clear_win_displays() {
  clear_you_win(*stage_);
  reset_winning_star(*stage_);
}

}  // namespace brightdraw::table
