// The countdown's ticks and end, the table entry steps, the claim and the clock's message box.
#include "bonus/free_chips_countdown.h"

#include <cmath>
#include <cstdio>

#include "app/game_context.h"
#include "app/named_handler.h"
#include "app/popup_tweens.h"
#include "bonus/free_chips_countdown_layout.h"
#include "bonus/free_chips_page.h"

namespace brightdraw::bonus {

using app::Screen;
using engine::Point;

namespace {

// Runs the free-chips countdown and its claim from state kept in game_.run, so the count carries
// on across screens. The flag tim_count_working is 1 while a countdown runs and 0 once it has
// ended; it decides whether a table entry pops up the waiting panel and whether a claim starts the
// next countdown. Each tick updates the run state, and the screen is written only while a table
// shows. A claim credits the chips and starts a second timer, whose tick puts the coins and the
// panel away. start_countdown works on the timer that create_timers makes, so the timers come
// first.
constexpr Screen kTables[] = {Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild};

}  // namespace

// The countdown's handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> tick_countdown{"timer_function",
                                                                           &FreeChipsCountdown::tick_countdown};
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> end_countdown{"tim_timer_complete_function",
                                                                          &FreeChipsCountdown::end_countdown};
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> claim_free_chips{"timer_freechips_claim_fun",
                                                                             &FreeChipsCountdown::claim_free_chips};
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> end_claim_coins{"tim_for_timer_chips_function",
                                                                            &FreeChipsCountdown::end_claim_coins};
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> show_message_box{"timer_box_fun",
                                                                             &FreeChipsCountdown::show_message_box};
constexpr app::NamedHandler<void (FreeChipsCountdown::*)()> close_message_box{"timer_msgbox_invisible_fun",
                                                                              &FreeChipsCountdown::close_message_box};
}  // namespace handler

// The leading 00 is fixed and the minutes are not wrapped at 60: 2400 gives "00 : 40 : 00" and 125
// gives "00 : 02 : 05".
std::string clock_text(int seconds_left) {
  char text[32];
  std::snprintf(text, sizeof text, "00 : %02d : %02d", seconds_left / 60, seconds_left % 60);
  return text;
}

FreeChipsCountdown::FreeChipsCountdown(app::GameContext& game)
    : Component(game),
      countdown_timer_(game.timers().handle(kCountdownTimer)),
      claim_coins_timer_(game.timers().handle(kClaimCoinsTimer)) {}

void FreeChipsCountdown::create_timers() {
  // The claim timer ticks once, after 2.2 seconds; the countdown ticks 2400 times a second apart,
  // which makes the 40 minutes.
  game_.timers().create(kClaimCoinsTimer, 2200, 1);
  game_.timers().create(kCountdownTimer, 1000, kCountdownSeconds);
}

void FreeChipsCountdown::build_stage(app::Stages& stages) {
  // Each table gets the same element names, so the handlers can look them up on whichever table is
  // showing.
  for (Screen s : kTables) {
    engine::Stage& table = stages.of(s);
    // In the top row between the leaderboard button and the chips button.
    table.add("", countdown::kTimerBox, Point{710, 48}, 240, 60);
    auto& clock = table.add(countdown::kTimerBox, countdown::kTimerTxt, Point{120, 30}, 220, 48);
    clock.ignores_touches = true;
    clock.text = kClockInitialText;
    auto& msgbox = table.add("", kTimerMsgbox, Point{710, 150}, 380, 120);
    msgbox.visible = false;
    msgbox.text = "100 FREE CHIPS EVERY 40 MINUTES\nClaim them when the clock reaches 00 : 00 : 00";
    auto& panel = table.add("", countdown::kTimerFreechips, Point{640, 360}, 520, 340);
    panel.visible = false;
    panel.text = "100 FREE CHIPS";
    table.add(countdown::kTimerFreechips, countdown::kClaim, Point{260, 280}, 220, 70).text = "CLAIM";
    // The two frames are the pictures that coins_at_rest (1) and coins_shown (2) switch between.
    auto& coins = table.add(countdown::kTimerFreechips, countdown::kSuperCoins, Point{260, 170}, 520, 340, 2);
    coins.visible = false;
    coins.ignores_touches = true;  // the shower falls over the claim button without taking its touches
  }
}

void FreeChipsCountdown::start_countdown() {
  app::RunState& run = game_.run;
  // A call during a running countdown changes nothing, so the time already counted is kept.
  if (run.tim_count_working != 0) return;
  // timer_var_1 holds the whole seconds left, while timer_var holds only the seconds part of the
  // clock, 0 for a full 40 minutes.
  run.timer_var_1 = kCountdownSeconds;
  run.timer_var = 0;
  engine::Timer& ticker = countdown_timer_.get();
  ticker.restart();
  app::attach(ticker.on_tick, *this, handler::tick_countdown);
  app::attach(ticker.on_complete, *this, handler::end_countdown);
  run.tim_count_working = 1;
}

// The first tick takes 2400 to 2399: tim_count_1 becomes about 39.98, minut_1 39 and timer_var 59,
// and the clock reads "00 : 39 : 59".
void FreeChipsCountdown::tick_countdown() {
  app::RunState& run = game_.run;
  run.timer_var_1 -= 1;
  // Dividing by 60.0 keeps the fraction, which the floor on the next line then drops to get whole
  // minutes.
  run.tim_count_1 = run.timer_var_1 / 60.0;
  run.minut_1 = static_cast<int>(std::floor(run.tim_count_1));
  run.timer_var = run.timer_var_1 % 60;
  // Only the tables carry the clock text, so on other screens the count moves on without touching
  // a stage.
  if (game_.table_showing()) game_.current_stage().get(countdown::kTimerTxt).text = clock_text(run.timer_var_1);
}

// On a table the panel pops up at once. Anywhere else only the flag is cleared, and
// setup_table_panel shows the panel at the next table entry.
void FreeChipsCountdown::end_countdown() {
  if (game_.table_showing()) {
    engine::Stage& table = game_.current_stage();
    table.get(countdown::kTimerTxt).text = clock_text(0);
    game_.sounds().effect("popup_sound", game_.run.sound_var);
    app::pop_up(game_.tweens(), table.get(countdown::kTimerFreechips), [this] { blink_after_panel_pop_up(); });
    arm_claim(table);
  }
  // Cleared outside the table check, because a countdown that ends on another screen must also
  // count as ended.
  game_.run.tim_count_working = 0;
}

void FreeChipsCountdown::blink_after_panel_pop_up() {
  // The screen is checked again since the player may have left the table while the panel was
  // popping up. The blink flag is the one credit_reward sets for a claim on a table.
  if (game_.table_showing() && game_.run.coins_blink_win_var == 1) game_.links.table->blink_balance();
}

void FreeChipsCountdown::hide_message_box(engine::Stage& table) {
  // Uses find and a null check, so a stage without the box is left as it is.
  if (engine::Element* box = table.find(kTimerMsgbox)) box->visible = false;
}

// Shared by the countdown's end and the table entry. It is needed for each new panel because a
// claim detaches its own handler.
void FreeChipsCountdown::arm_claim(engine::Stage& table) {
  app::attach(table.get(countdown::kClaim).on_tap, *this, handler::claim_free_chips);
}

void FreeChipsCountdown::setup_table_panel() {
  engine::Stage& table = game_.current_stage();
  app::attach(claim_coins_timer_->on_tick, *this, handler::end_claim_coins);
  // Clears away a shower that was still showing when this table was last left.
  coins_at_rest(table.get(countdown::kSuperCoins));
  // The box comes back as laid out; only ticks write the time.
  table.get(countdown::kTimerTxt).text = kClockInitialText;
  engine::Element& panel = table.get(countdown::kTimerFreechips);
  if (game_.run.tim_count_working == 0) {
    // A countdown ended unclaimed: the panel waits for this entry. No end step, so no blink.
    game_.sounds().effect("popup_sound", game_.run.sound_var);
    app::pop_up(game_.tweens(), panel);
  } else {
    // Hides a panel left open on this table when the next countdown was started elsewhere or by a
    // claim here.
    panel.visible = false;
  }
  arm_claim(table);
  engine::Element& msgbox = table.get(kTimerMsgbox);
  msgbox.visible = false;
  app::attach(table.get(countdown::kTimerBox).on_tap, *this, handler::show_message_box);
  app::attach(msgbox.on_tap, *this, handler::close_message_box);
}

// Credits first, then starts the next countdown, so the new 40 minutes run from the claim and not
// from the end of the previous count.
void FreeChipsCountdown::claim_free_chips() {
  engine::Stage& table = game_.current_stage();
  game_.click();
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  credit_reward(game_, kFreeChipsReward);
  if (game_.run.tim_count_working == 0) start_countdown();
  coins_shown(table.get(countdown::kSuperCoins));
  // Remembered because the player may be at another table when the coin timer ticks; the current
  // stage would then be the wrong one to tidy.
  claim_stage_ = &table;
  claim_coins_timer_->restart();
  app::detach(table.get(countdown::kClaim).on_tap, handler::claim_free_chips);  // one panel, one claim
}

void FreeChipsCountdown::end_claim_coins() {
  // Null until the first claim. The pointer is kept after the tick and does not own the stage.
  if (!claim_stage_) return;
  coins_at_rest(claim_stage_->get(countdown::kSuperCoins));
  claim_stage_->get(countdown::kTimerFreechips).visible = false;
}

void FreeChipsCountdown::show_message_box() {
  game_.click();
  game_.sounds().effect("popupdouble_sound", game_.run.sound_var);
  // The pull-down's close also hides the message box, so it goes first and the box pops up after.
  game_.close_chips_pull_down();
  app::pop_up(game_.tweens(), game_.current_stage().get(kTimerMsgbox));
}

void FreeChipsCountdown::close_message_box() {
  game_.click();
  game_.close_chips_pull_down();
  // The box disappears at once here, whereas opening it goes through a pop-up tween.
  game_.current_stage().get(kTimerMsgbox).visible = false;
}

}  // namespace brightdraw::bonus
