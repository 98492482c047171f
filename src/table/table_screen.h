// A table screen, the same for the three machines: its set-up on every entry, the hand from the bet
// to the settlement, its panels, and leaving it. What differs by machine is the MachineTraits value
// of the screen showing; the handlers are attached under that value's names.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/component.h"
#include "app/feature_links.h"
#include "app/screen.h"
#include "engine/timer.h"
#include "table/double_up.h"
#include "table/hand_state.h"
#include "table/hint_switch.h"
#include "table/level_bar.h"
#include "table/machine_traits.h"

namespace brightdraw::engine {
class Stage;
class Element;
}  // namespace brightdraw::engine

namespace brightdraw::table {

class TableScreen final : public app::Component, public app::TableLink {
 public:
  explicit TableScreen(app::GameContext& game);

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // The table's steps of the table set-up, run by the shell on every entry of screen 4, 5 or 6 in
  // this order, between the steps of other features.
  void enter(app::Screen table);  // the machine and stage of `table`; the winning star reset
  void setup_hand_area();         // pull-down, double-up, balance blink, level bar, `deal_want`
  void setup_balance();           // the wallet sits down; panels hidden; winnings shown
  void setup_cards_and_bet();     // entry faces, marks cleared, bet buttons, `enable_fun`
  void setup_hand_taps();         // bet, hold, pay-table and back handlers
  void setup_chips_taps();        // the chips pull-down and the background
  void setup_hints();
  // Title set-up: the hand's and the double-up's timers made afresh; the per-hand state to its start
  // values.
  void create_hand_timers();
  void reset_hand_state();
  // `go_back_position`: closes the chips pull-down.
  void go_back_position();
  void close_chips_pull_down() override;
  void blink_balance() override;
  // Leaving: the hand's and the double-up's timers stopped, this table's handlers detached.
  void stop_hand_and_double_up_timers();

  void back_button_function();

  // --- handlers of the hand (card_flow.cpp)
  void deal_fun();               // `deal_fun_1`: the press of Deal at the card level
  void deal_time_complete_fn();  // `deal_time1`: the deal reveal or the draw reveal
  void card_function(int slot);  // the hold tap on slot 0..4
  void rot_dis_fn2();            // `tim_rot2`: the draw's narrowing
  void rot_dis_fn();             // `tim_rot`: the hand turned face down for a new one
  void reset_game_fn();          // `reset_timer`: the new hand dealt

  // --- betting and settlement (betting.cpp, settlement.cpp)
  void enable_fun();             // `enable_fun_1`: the bet set-up on entry
  void bet_click_fn(bool plus);  // touch-down on `bet_plus` or `bet_minus`
  void deal_click_fun();         // a tap on Deal
  void taking_win_amount();
  void game_reset();        // `game_reset_1`: the end-of-hand reset
  void game_reset_again();  // `game_reset_again_1`: the win displays cleared

  // --- panels (table_screen.cpp)
  void pay_table_display();
  void closing_pay_function();
  void buy_free_chips_fun();
  void bg_image_fun();
  void yowin_scale_comp_fun();

  // --- what the double-up works with
  HandState& hand() { return hand_; }
  [[nodiscard]] const HandState& hand() const { return hand_; }
  engine::Stage& stage() { return *stage_; }
  [[nodiscard]] const MachineTraits& machine() const { return *machine_; }
  DoubleUp& double_up() { return double_up_; }
  void show_winning_earned();

 private:
  engine::Element& slot(int i);
  void arm_deal(bool armed);
  void arm_bet_buttons(bool armed);
  void arm_slot_taps(bool armed);
  void clear_holds();
  void narrow(engine::Element& card);
  void widen(engine::Element& card);
  void restart_hand_timer(const engine::TimerHandle& timer, std::string_view handler, void (TableScreen::*fn)());

  void betting_steps_of_deal();
  void work_out_payouts();
  void show_bet_and_balance(std::int64_t balance);
  void deal_reveal();
  void draw_reveal();
  void settle();
  void level_step();

  const MachineTraits* machine_ = &all_machines()[0];
  engine::Stage* stage_ = nullptr;
  engine::TimerHandle deal_timer_;   // `deal_time1`
  engine::TimerHandle reset_timer_;  // `reset_timer`
  engine::TimerHandle turn_timer_;   // `tim_rot`
  engine::TimerHandle draw_timer_;   // `tim_rot2`
  HandState hand_;
  LevelBar level_bar_;
  DoubleUp double_up_;
  HintSwitch hints_;  // optional strategy hint, off by default
};

}  // namespace brightdraw::table
