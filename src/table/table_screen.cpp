// The table's own steps of its set-up (the shell runs them in order between other features' steps),
// leaving the table, and the table's own panels: the pay-table panel, the chips pull-down and the
// background tap.
#include "table/table_screen.h"

#include <utility>

#include "app/exit_dialog_names.h"
#include "app/game_context.h"
#include "table/messages.h"
#include "table/pay_table_panel.h"
#include "table/table_layout.h"
#include "table/win_displays.h"

namespace brightdraw::table {

using app::Screen;
using engine::Element;
using engine::Point;
using engine::TweenProperty;
namespace el = element;

namespace {

// Lets one TableScreen serve the stages of all machines. build_stage fills each stage; enter then
// points machine_ and stage_ at one of them, and the set-up steps, taps and panels work through
// those two pointers, so enter has to run before them. handlers() ties the current machine's
// handler names to methods, for attaching taps and for detaching timers. The pay-table button, the
// background tap and close_chips_pull_down all end in go_back_position, which sends the chips
// pull-down home.
constexpr engine::Millis kPullDownSlide = 300;
constexpr engine::Millis kYouWinShrink = 200;

std::string name_of(std::string_view name) { return std::string(name); }

}  // namespace

// Works on each machine's own stage and leaves stage_ alone. build_table_layout has to come first,
// since the level bar and its popup must exist before level_bar_ is installed on them.
void TableScreen::build_stage(app::Stages& stages) {
  for (const MachineTraits& machine : all_machines()) {
    engine::Stage& stage = stages.of(machine.screen);
    build_table_layout(stage, machine);
    install_animation_scripts(stage);
    level_bar_.install(stage.get(el::kLevelBar), stage.get(el::kLevelUp));
    // On the felt, under the pay table and the double-up.
    DeckColourSwitch::build_stage(stage);
    build_table_panels(stage, machine);
    HintSwitch::build_stage(stage, machine);
    // The list of holds under the trainer's warning, which stands over everything until answered.
    RankedHoldsPanel::build_stage(stage);
    TrainerSwitch::build_stage(stage, machine);
  }
}

// RankedHoldsPanel keeps a reference to trainer_, and trainer_ is handed recorder_, so the class
// must declare recorder_, trainer_ and ranked_holds_ in that order: C++ builds members in
// declaration order, whatever this list says.
TableScreen::TableScreen(app::GameContext& game, trainer::MachineAdvisors& advisors)
    : Component(game),
      deal_timer_(game.timers().handle(timer::kDealTime1)),
      reset_timer_(game.timers().handle(timer::kResetTimer)),
      turn_timer_(game.timers().handle(timer::kTimRot)),
      draw_timer_(game.timers().handle(timer::kTimRot2)),
      double_up_(game, *this),
      hints_(game, *this, advisors),
      recorder_(game, advisors),
      trainer_(game, *this, recorder_),
      ranked_holds_(game, *this, trainer_, advisors),
      deck_colours_(game, *this) {
  // The lambda reads stage_ when the wallet calls it, not now, so one hook serves whichever table
  // was entered last; enter must have run before the first call.
  game.wallet().on_table_credit = [this](std::int64_t score1) {
    stage_->get(el::kScoreTxt).text = std::to_string(score1);
  };
}

void TableScreen::enter(Screen s) {
  machine_ = &machine_of(s);
  stage_ = &game_.stage(s);
  reset_winning_star(*stage_);
  stage_->get(el::kWinningStar).ignores_touches = true;
}

void TableScreen::setup_hand_area() {
  engine::Stage& stage = *stage_;
  app::KeyValueStore& profile = game_.profile();
  stage.get(el::kMaskFreechips).ignores_touches = true;
  Element& pull_down = stage.get(el::kChipsButton);
  // Placed at once, without a slide: centred at y -250 and 230 high, it spans -365 to -135, above
  // the top edge of its window at 0.
  pull_down.x = kPullDownClosed.x;
  pull_down.y = kPullDownClosed.y;
  double_up_.setup_table(stage);
  Element& blink = stage.get(el::kConsBlinkWin);
  blink.visible = false;
  blink.hold(1);
  stage.get(el::kLevelTxt).text = std::to_string(profile.number("levels_var").value_or(0));
  // count_level_win puts this counter back to 0 on the tenth win, so what it leaves here runs from
  // 0 to 9; a missing key gives 0.
  LevelBar::set_still(stage.get(el::kLevelBar), profile.number("levels_between_var").value_or(0));
  LevelBar::hide_announcement(stage.get(el::kLevelUp));
  game_.run.deal_want = 0;
}

void TableScreen::setup_balance() {
  game_.wallet().sit_down();
  stage_->get(el::kScoreTxt).text = std::to_string(game_.wallet().score());
  stage_->get(el::kPayTableInfo).visible = false;
  stage_->get(el::kYouWin).visible = false;
  stage_->get(el::kDeal).visible = false;
  show_winning_earned();
}

void TableScreen::setup_cards_and_bet() {
  for (int i = 0; i < 5; ++i) {
    Element& card = slot(i);
    card.hold(machine_->entry_face);
    card.scale_x = 1;
    card.scale_y = 1;
  }
  hide_column_marks(*stage_);
  clear_row_marks(*stage_, machine_->rows());
  stage_->get(el::kBetPlus).visible = true;
  stage_->get(el::kBetMinus).visible = true;
  set_up_bet();
}

void TableScreen::setup_hand_taps() {
  engine::Stage& stage = *stage_;
  arm_bet_buttons(true);
  clear_holds();
  hand_.count = 0;
  arm_slot_taps(false);
  const Handlers handler = handlers();
  app::attach(stage.get(el::kPayTable).on_tap, *this, handler.toggle_pay_table);
  app::attach(stage.get(el::kClosingPay).on_tap, *this, handler.close_pay_table);
  app::attach(stage.get(el::kBackButton).on_tap, *this, handler.leave_table);
}

void TableScreen::setup_chips_taps() {
  const Handlers handler = handlers();
  app::attach(stage_->get(el::kBuyFreeChips).on_tap, *this, handler.open_chips_pull_down);
  app::attach(stage_->get(name_of(machine_->background)).on_tap, *this, handler.press_background);
}

void TableScreen::setup_hints() {
  hints_.setup_table();
  trainer_.setup_table();
  ranked_holds_.setup_table();
  deck_colours_.setup_table();
}

// trainer_ is given the table but not the list of holds, which is built after it, so word of a
// switch passes through here.
void TableScreen::trainer_switched() { ranked_holds_.trainer_switched(); }

void TableScreen::create_hand_timers() {
  for (const engine::TimerDefinition& definition : timer::kHandTimers) game_.timers().create(definition);
  double_up_.create_timers();
}

void TableScreen::reset_hand_state() {
  hand_ = HandState{};
  game_.wallet().clear();
  double_up_.reset_state();
}

// The names vary with the machine, except the last two, while the methods stay the same. Attaching
// and detaching both draw on this table, so machine_ must still be the same machine when its
// handlers are detached.
TableScreen::Handlers TableScreen::handlers() const {
  const MachineTraits& m = *machine_;
  return {
      .press_deal = {m.deal_click_fun, &TableScreen::press_deal},
      .change_bet = {m.bet_click_fn, &TableScreen::change_bet},
      .toggle_hold = {m.card_function, &TableScreen::toggle_hold},
      .reveal_cards = {m.deal_time_complete_fn, &TableScreen::reveal_cards},
      .narrow_cards_for_draw = {m.rot_dis_fn2, &TableScreen::narrow_cards_for_draw},
      .turn_hand_face_down = {m.rot_dis_fn, &TableScreen::turn_hand_face_down},
      .deal_new_hand = {m.reset_game_fn, &TableScreen::deal_new_hand},
      .toggle_pay_table = {m.pay_table_display, &TableScreen::toggle_pay_table},
      .close_pay_table = {m.closing_pay_function, &TableScreen::close_pay_table},
      .leave_table = {m.back_button_function, &TableScreen::leave_table},
      .open_chips_pull_down = {"buy_free_chips_fun", &TableScreen::open_chips_pull_down},
      .press_background = {"bg_image_fun", &TableScreen::press_background},
  };
}

void TableScreen::leave_table() { game_.links.screen_flow->leave_table_for_lobby(); }

void TableScreen::stop_hand_and_double_up_timers() {
  const Handlers handler = handlers();
  const std::pair<const engine::TimerHandle*, app::NamedHandler<void (TableScreen::*)()>> timers[] = {
      {&deal_timer_, handler.reveal_cards},
      {&reset_timer_, handler.deal_new_hand},
      {&turn_timer_, handler.turn_hand_face_down},
      {&draw_timer_, handler.narrow_cards_for_draw}};
  // A timer that does not exist gives null and is passed over. Stopping keeps a pending reveal or
  // new deal from firing; detaching leaves no old handler behind should the timer run again.
  for (const auto& [handle, timer_handler] : timers) {
    if (engine::Timer* timer = handle->find()) {
      timer->stop();
      app::detach(timer->on_tick, timer_handler);
    }
  }
  double_up_.stop_timers();
}

void TableScreen::show_winning_earned() {
  stage_->get(el::kWinningEarnedTxt).text = std::to_string(game_.run.winning_earned);
}

// --- the pay-table panel

void TableScreen::toggle_pay_table() {
  game_.click();
  stage_->get(app::exit_dialog::kYouWant).visible = false;
  Element& panel = stage_->get(el::kPayTableInfo);
  panel.visible = !panel.visible;
  hints_.show_return();
  go_back_position();
}

void TableScreen::close_pay_table() {
  game_.click();
  stage_->get(el::kPayTableInfo).visible = false;
}

// --- the chips pull-down

void TableScreen::open_chips_pull_down() {
  game_.click();
  game_.sounds().effect("popupdouble_sound", game_.run.sound_var);
  game_.links.countdown_box->hide_message_box(*stage_);
  // From rest this covers 375 units, y -250 to 125, in 300 ms; once open, the panel spans 10 to
  // 240 inside a window 250 high.
  game_.tweens().to(stage_->get(el::kChipsButton), TweenProperty::Position, kPullDownOpen, kPullDownSlide);
}

void TableScreen::go_back_position() {
  // Before the first enter there is no stage to work on, and a call then does nothing.
  if (!stage_) return;
  Element& pull_down = stage_->get(el::kChipsButton);
  // Position alone is not enough: just after open_chips_pull_down starts its slide, the panel
  // still sits at (150, -250) yet has to be sent back. The tween check catches that case, and a
  // panel at rest gets no needless slide.
  const bool at_rest_closed = pull_down.x == kPullDownClosed.x && pull_down.y == kPullDownClosed.y &&
                              !game_.tweens().running_on(pull_down, TweenProperty::Position);
  if (!at_rest_closed) game_.tweens().to(pull_down, TweenProperty::Position, kPullDownClosed, kPullDownSlide);
  game_.links.countdown_box->hide_message_box(*stage_);
}

// --- the background and the you-win panel

void TableScreen::press_background() {
  Element& panel = stage_->get(el::kYouWin);
  // Once the double-up was opened its button is hidden: the win is dealt with, the panel may go.
  if (panel.visible && !stage_->get(el::kDoubleUp).visible) {
    // The panel stays visible through the 200 ms shrink and the callback hides it at the end;
    // hiding it here would cut the animation. Its scale is left at 0, so opening it again has to
    // restore the scale.
    game_.tweens().to(panel, TweenProperty::Scale, Point{0, 0}, kYouWinShrink, [this] { hide_you_win(); });
    // reset_after_hand has already held the pending bet back from score(), so 0 still covers it: 5
    // coins with a bet of 5 leave 0 and invite a deal, while 3 coins leave -2 and give the
    // insufficient-balance message.
    stage_->get(el::kComments).text = game_.wallet().score() >= 0 ? message::kBetOrDeal : message::kInsufficientBalance;
  }
  go_back_position();
}

void TableScreen::close_chips_pull_down() { go_back_position(); }

void TableScreen::blink_balance() { show_and_play(stage_->get(el::kConsBlinkWin)); }

void TableScreen::hide_you_win() { stage_->get(el::kYouWin).visible = false; }

// --- the dumps

void TableScreen::dump(nlohmann::json& fields) const {
  hand_.dump(fields);
  double_up_.dump(fields);
  hints_.dump(fields);
  trainer_.dump(fields);
  ranked_holds_.dump(fields);
  deck_colours_.dump(fields);
  for (const MachineTraits& machine : all_machines()) {
    // Written for each machine, whether entered or not, in pay-table order: a hand_.check of n
    // pays by the entry at index n - 1.
    nlohmann::json multipliers = nlohmann::json::array();
    for (const rules::PayRow& row : machine.rules.pay_table) multipliers.push_back(row.multiplier);
    fields[name_of(machine.pay_table_field)] = multipliers;
  }
  if (game_.table_showing()) {
    fields["table_operations"] = {
        {"deal_press", machine_->deal_fun},
        {"bet_set_up", machine_->enable_fun},
        {"win_settlement", machine_->taking_win_amount},
        {"end_of_hand_reset", machine_->game_reset},
        {"clear_win_displays", machine_->game_reset_again},
        {"rules_entry", machine_->rules.entry_name},
    };
  }
}

}  // namespace brightdraw::table
