// The double-up game's steps and money. The hand's win W (`scr_tmp`) is in the balance when the game
// opens; a wrong call takes W off again, a collect after n right calls adds W x 2^n - W.
#include "table/double_up.h"

#include <utility>

#include "app/chip_arithmetic.h"
#include "app/game_context.h"
#include "table/deck.h"
#include "table/table_layout.h"
#include "table/table_screen.h"
#include "table/win_displays.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
using engine::TweenProperty;
namespace el = element;

namespace {

// Runs the double-up as a loop of timed steps: the shuffle, the card to call, the call, the card's
// turn, then either the next shuffle or the end. Each step starts the timer that leads to the next
// one, and Collect breaks the loop by stopping those timers. `double_win_var` carries the running
// total through the loop, while the hand's `scr_tmp` keeps the first win, against which losses and
// gains are booked. The outcome is settled in the books at the call but shown only when the card
// turns.
constexpr engine::Millis kFlip = 300;
constexpr int kDoubleUpDeck = 52;

}  // namespace

// The double-up's handlers, by their given names.
namespace handler {
using Member = void (DoubleUp::*)();
constexpr app::NamedHandler<Member> open_double_up{"double_up_fun", &DoubleUp::open_double_up};
constexpr app::NamedHandler<void (DoubleUp::*)(bool)> call_big_or_small{"big_small_fun", &DoubleUp::call_big_or_small};
constexpr app::NamedHandler<Member> press_collect{"collect_fun", &DoubleUp::press_collect};
constexpr app::NamedHandler<Member> show_card_to_call{"tim_big_nothing_fun", &DoubleUp::show_card_to_call};
constexpr app::NamedHandler<Member> turn_called_card{"tim_rot_shuffl_card_fun", &DoubleUp::turn_called_card};
constexpr app::NamedHandler<Member> next_call_or_close{"tim_big_nothing_reset_fun", &DoubleUp::next_call_or_close};
constexpr app::NamedHandler<Member> end_collect_coins{"tim_collect_function", &DoubleUp::end_collect_coins};
}  // namespace handler

DoubleUp::DoubleUp(app::GameContext& game, TableScreen& table)
    : game_(game),
      table_(table),
      collect_timer_(game.timers().handle(timer::kTimCollect)),
      nothing_timer_(game.timers().handle(timer::kTimBigNothing)),
      nothing_reset_timer_(game.timers().handle(timer::kTimBigNothingReset)),
      shuffle_timer_(game.timers().handle(timer::kTimRotShufflCard)) {}

void DoubleUp::create_timers() {
  for (const engine::TimerDefinition& definition : timer::kDoubleUpTimers) game_.timers().create(definition);
}

// `double_up_var` becomes 1 at the first call and tells collect_winnings whether any call was
// made; `select_small_fail` is 1 after a right call and decides whether the game goes on.
void DoubleUp::reset_state() {
  small_big_arr.clear();
  select_small_big = 0;
  select_small_fail = 0;
  double_up_var = 0;
  double_win_var = 0;
}

void DoubleUp::setup_table(engine::Stage& stage) {
  Element& coins = stage.get(el::kCollectCoins);
  coins.visible = false;
  coins.hold(1);
  Element& win = stage.get(el::kBigSmallWin);
  win.visible = false;
  win.hold(1);
  stage.get(el::kDealAgain).visible = false;
  Element& card = stage.get(el::kShufflingCard);
  card.hold(kDoubleUpFaceDown);
  // A flip cut short by leaving the table would otherwise leave the card narrowed.
  card.scale_x = 1;
  card.scale_y = 1;
  stage.get(el::kCardShuffleAnimation).hold(1);
  stage.get(el::kDoubleNothing).visible = false;
  // Drops call handlers that may still be attached from a game left while its card was waiting for
  // a call.
  arm_calls(false);
  Element& button = stage.get(el::kDoubleUp);
  app::attach(button.on_tap, *this, handler::open_double_up);
  button.visible = false;
}

void DoubleUp::stop_timers() {
  for (const engine::TimerHandle* handle : {&nothing_timer_, &nothing_reset_timer_, &shuffle_timer_, &collect_timer_}) {
    // find() can come back null, and then there is nothing to stop; the steps of a running game
    // use get() instead.
    if (engine::Timer* timer = handle->find()) timer->stop();
  }
}

// The handler's argument is true for Small, the reverse of `select_small_big`, where 1 means Big.
void DoubleUp::arm_calls(bool armed) {
  engine::Stage& stage = table_.stage();
  for (const char* name : {el::kBig, el::kSmall}) {
    Element& button = stage.get(name);
    const bool small = std::string_view(name) == el::kSmall;
    if (armed) {
      app::attach(button.on_tap, *this, handler::call_big_or_small, small);
    } else {
      app::detach(button.on_tap, handler::call_big_or_small);
    }
  }
}

// The handler is attached at each start because stop_and_disarm_game_timers may have taken it off.
void DoubleUp::restart_timer(const engine::TimerHandle& timer, const app::NamedHandler<void (DoubleUp::*)()>& handler) {
  engine::Timer& t = timer.get();
  app::attach(t.on_tick, *this, handler);
  t.restart();
}

// The three timers of a call; Collect and a lost game stop them all.
void DoubleUp::stop_and_disarm_game_timers() {
  // The collect timer is left out: it runs after the game has been stopped and ends the coins.
  const std::pair<const engine::TimerHandle*, app::NamedHandler<void (DoubleUp::*)()>> timers[] = {
      {&nothing_timer_, handler::show_card_to_call},
      {&nothing_reset_timer_, handler::next_call_or_close},
      {&shuffle_timer_, handler::turn_called_card}};
  for (const auto& [handle, handler] : timers) {
    engine::Timer& timer = handle->get();
    timer.stop();
    app::detach(timer.on_tick, handler);
  }
}

void DoubleUp::open_double_up() {
  game_.click();
  collect_or_big_small();
}

void DoubleUp::collect_or_big_small() {
  HandState& hand = table_.hand();
  engine::Stage& stage = table_.stage();
  game_.wallet().restore_pending();
  game_.sounds().effect("card_shuffl_sound", game_.run.sound_var);
  stage.get(el::kBigSmallWin).visible = false;
  // The total starts at the hand's own win, so a collect before any call shows that win unchanged.
  double_win_var = hand.scr_tmp;
  stage.get(el::kCollectTxt).text = std::to_string(double_win_var);
  stage.get(el::kDoubleUp).visible = false;
  stage.get(el::kDoubleNothing).visible = true;
  Element& collect = stage.get(el::kCollect);
  collect.visible = true;
  app::attach(collect.on_tap, *this, handler::press_collect);
  prepare_card();
  restart_timer(nothing_timer_, handler::show_card_to_call);
}

// Hides the card and both call buttons behind the shuffle animation. It starts no timer itself;
// both callers start `nothing_timer_` afterwards, without which the card would never come up for a
// call.
void DoubleUp::prepare_card() {
  engine::Stage& stage = table_.stage();
  show_and_play(stage.get(el::kCardShuffleAnimation));
  stage.get(el::hold_marker(el::kShufflingCard)).visible = false;
  Element& card = stage.get(el::kShufflingCard);
  card.visible = false;
  card.hold(kDoubleUpFaceDown);
  stage.get(el::kBig).visible = false;
  stage.get(el::kSmall).visible = false;
}

void DoubleUp::show_card_to_call() {
  engine::Stage& stage = table_.stage();
  Element& card = stage.get(el::kShufflingCard);
  card.visible = true;
  card.hold(kDoubleUpFaceDown);
  stage.get(el::kBig).visible = true;
  stage.get(el::kSmall).visible = true;
  // The calls are armed only now that the card is up, so no call can be made during the shuffle.
  arm_calls(true);
}

void DoubleUp::call_big_or_small(bool small) {
  engine::Stage& stage = table_.stage();
  game_.click();
  stage.get(el::kBig).visible = false;
  stage.get(el::kSmall).visible = false;
  // Disarmed before anything is decided, so one card takes only one call.
  arm_calls(false);
  double_up_var = 1;
  select_small_big = small ? 0 : 1;
  decide_call();
  // The flip narrows the card and its callback widens it again; the new face comes from
  // `shuffle_timer_` through turn_called_card, not from the tween.
  game_.tweens().to(stage.get(el::kShufflingCard), TweenProperty::Scale, Point{0.3, 1}, kFlip,
                    [this] { widen_called_card(); });
  restart_timer(shuffle_timer_, handler::turn_called_card);
}

// The card is drawn at the call and its outcome recorded at once, so that a crash while the card
// turns takes nothing away: a wrong call's loss is saved and written in the hand's row. Collect
// waits for the card to show, since the call it would cut short is already decided.
void DoubleUp::decide_call() {
  HandState& hand = table_.hand();
  // The deck is built anew for each call, so a card seen in an earlier call can come up again.
  build_deck(small_big_arr, kDoubleUpDeck);
  called_card_ = take_card(small_big_arr, *game_.ports().random, platform::RandomPurpose::DoubleUp);
  call_right_ = call_is_right(double_up_value(called_card_), select_small_big == 1);
  app::detach(table_.stage().get(el::kCollect).on_tap, handler::press_collect);
  if (!call_right_) {
    // Only the hand's first win was ever counted in. With W = 10 doubled twice to 40, a wrong call
    // still takes off 10, not 40. The new figure is not shown until turn_called_card, so the
    // display does not give the outcome away before the card.
    game_.run.winning_earned -= hand.scr_tmp;
    game_.wallet().decide(-hand.scr_tmp);
    game_.wallet().save_now();
  }
  table_.recorder().double_up_called(call_right_);
}

void DoubleUp::widen_called_card() {
  game_.tweens().to(table_.stage().get(el::kShufflingCard), TweenProperty::Scale, Point{1, 1}, kFlip);
}

void DoubleUp::turn_called_card() {
  engine::Stage& stage = table_.stage();
  stage.get(el::kShufflingCard).hold(called_card_);
  Element& collect = stage.get(el::kCollect);
  if (call_right_) {
    // A win of 10 goes to 20, 40, 80 and so on; a long run stops at the type's limit instead of
    // overflowing.
    double_win_var = app::saturating_multiply(double_win_var, std::int64_t{2});
    show_and_play(stage.get(el::kBigSmallWin));
    game_.sounds().effect("small_big_win_sound", game_.run.sound_var);
    select_small_fail = 1;
    stage.get(el::kCollectTxt).text = std::to_string(double_win_var);
    stage.get(el::kWinningText).text = std::to_string(double_win_var);
    // Gives Collect back the handler that decide_call took off; after a wrong call it stays off.
    app::attach(collect.on_tap, *this, handler::press_collect);
  } else {
    stage.get(el::kCollectTxt).text = "0";
    stage.get(el::kWinningText).text = "0";
    select_small_fail = 0;
    // The loss was already booked in decide_call, so this branch only brings it into view and
    // closes the hand; subtracting here would take it twice.
    game_.wallet().reveal_decided();
    table_.show_winning_earned();
    game_.wallet().settle();
    table_.reset_after_hand();
    collect.visible = false;
  }
  // Both outcomes stay on show for the same wait. After a right call the player may collect during
  // it, which stops this timer.
  restart_timer(nothing_reset_timer_, handler::next_call_or_close);
}

// A right call goes back to the shuffle with the total kept; a wrong one closes the panel and
// takes the handlers off the game's timers.
void DoubleUp::next_call_or_close() {
  if (select_small_fail == 1) {
    game_.sounds().effect("card_shuffl_sound", game_.run.sound_var);
    table_.stage().get(el::kBigSmallWin).visible = false;
    prepare_card();
    restart_timer(nothing_timer_, handler::show_card_to_call);
  } else {
    table_.stage().get(el::kDoubleNothing).visible = false;
    stop_and_disarm_game_timers();
  }
}

void DoubleUp::press_collect() { collect_winnings(); }

void DoubleUp::collect_winnings() {
  HandState& hand = table_.hand();
  engine::Stage& stage = table_.stage();
  game_.click();
  game_.sounds().effect("small_big_win_sound", game_.run.sound_var);
  stage.get(el::kCollect).visible = false;
  stage.get(el::kBig).visible = false;
  stage.get(el::kSmall).visible = false;
  arm_calls(false);
  // Without this a timer still running would bring up the next card after the win has been
  // collected.
  stop_and_disarm_game_timers();
  // The recorder is given the full total, so it has to be told before the first win is subtracted
  // below.
  table_.recorder().double_up_collected(double_win_var);
  if (double_up_var == 1) {
    // The first win is already counted, so only the gain is added: W = 10 after three right calls
    // makes 80, of which 70 is new. From here on the variable holds the gain and no longer the
    // total.
    double_win_var -= hand.scr_tmp;
    game_.run.winning_earned = app::saturating_add(game_.run.winning_earned, double_win_var);
    game_.wallet().add_to_pending(double_win_var);
    table_.show_winning_earned();
    game_.wallet().settle();
    table_.reset_after_hand();
  } else {
    // No call was made, so nothing was won or lost beyond the hand's own win and `winning_earned`
    // stays as it is.
    game_.wallet().hold_back(hand.bet_count);
  }
  show_and_play(stage.get(el::kCollectCoins));
  restart_timer(collect_timer_, handler::end_collect_coins);
}

void DoubleUp::end_collect_coins() {
  engine::Stage& stage = table_.stage();
  Element& coins = stage.get(el::kCollectCoins);
  coins.visible = false;
  coins.hold(1);
  // A collected game closes its panel here, once the coins have played; a lost one closes it in
  // next_call_or_close.
  stage.get(el::kDoubleNothing).visible = false;
  show_and_play(stage.get(el::kConsBlinkWin));
}

// `called_card_` and `call_right_` are not among these fields. While a card is turning,
// `select_small_big` already shows the new call, but `select_small_fail` and `double_win_var`
// still stand as they were before it.
void DoubleUp::dump(nlohmann::json& fields) const {
  fields["small_big_arr"] = small_big_arr;
  fields["select_small_big"] = select_small_big;
  fields["select_small_fail"] = select_small_fail;
  fields["double_up_var"] = double_up_var;
  fields["double_win_var"] = double_win_var;
}

}  // namespace brightdraw::table
