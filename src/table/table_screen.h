// A table screen, the same for the three machines: its set-up on every entry, the hand from the bet
// to the settlement, its panels, and leaving it. What differs by machine is the MachineTraits value
// of the screen showing; the handlers are attached under that value's names.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/component.h"
#include "app/feature_links.h"
#include "app/named_handler.h"
#include "app/screen.h"
#include "engine/timer.h"
#include "table/deck_colour_switch.h"
#include "table/double_up.h"
#include "table/hand_recorder.h"
#include "table/hand_state.h"
#include "table/hint_switch.h"
#include "table/level_bar.h"
#include "table/machine_traits.h"
#include "table/ranked_holds_panel.h"
#include "table/trainer_switch.h"
#include "trainer/machine_advisors.h"

namespace brightdraw::engine {
class Stage;
class Element;
}  // namespace brightdraw::engine

namespace brightdraw::table {

class TableScreen final : public app::Component, public app::TableLink {
 public:
  // `advisors`: the run's advisors, shared with the statistics page and built ahead where it can.
  TableScreen(app::GameContext& game, trainer::MachineAdvisors& advisors);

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

  void leave_table();  // `back_button_function`

  // --- handlers of the hand (card_flow.cpp), with the given name of each
  void deal_hand();              // `deal_fun`: the press of Deal at the card level
  void reveal_cards();           // `deal_time_complete_fn` on `deal_time1`: the deal or the draw reveal
  void toggle_hold(int slot);    // `card_function`: the hold tap on slot 0..4
  void narrow_cards_for_draw();  // `rot_dis_fn2` on `tim_rot2`: the draw's narrowing
  void turn_hand_face_down();    // `rot_dis_fn` on `tim_rot`: the hand turned face down for a new one
  void deal_new_hand();          // `reset_game_fn` on `reset_timer`: the new hand dealt
  // The holds set at once, bit s for slot s (a row of the trainer's list of holds).
  void hold_cards(unsigned held);

  // --- betting and settlement (betting.cpp, settlement.cpp)
  void set_up_bet();           // `enable_fun`: the bet set-up on entry
  void change_bet(bool plus);  // `bet_click_fn`: touch-down on `bet_plus` or `bet_minus`
  void press_deal();           // `deal_click_fun`: a tap on Deal
  void take_win();             // `taking_win_amount`
  void reset_after_hand();     // `game_reset`: the end-of-hand reset
  void clear_win_displays();   // `game_reset_again`: the win displays cleared

  // --- panels (table_screen.cpp)
  void toggle_pay_table();      // `pay_table_display`
  void close_pay_table();       // `closing_pay_function`
  void open_chips_pull_down();  // `buy_free_chips_fun`
  void press_background();      // `bg_image_fun`: the you-win panel shrunk away, the pull-down closed
  void hide_you_win();          // `yowin_scale_comp_fun`: the end of the you-win panel's shrinking

  // --- what the double-up works with
  HandState& hand() { return hand_; }
  [[nodiscard]] const HandState& hand() const { return hand_; }
  engine::Stage& stage() { return *stage_; }
  [[nodiscard]] const MachineTraits& machine() const { return *machine_; }
  DoubleUp& double_up() { return double_up_; }
  HandRecorder& recorder() { return recorder_; }
  void show_winning_earned();
  // The trainer was turned on or off.
  void trainer_switched();

 private:
  // The table's handlers: the given names of the machine showing, each with its member.
  struct Handlers {
    app::NamedHandler<void (TableScreen::*)()> press_deal;
    app::NamedHandler<void (TableScreen::*)(bool)> change_bet;
    app::NamedHandler<void (TableScreen::*)(int)> toggle_hold;
    app::NamedHandler<void (TableScreen::*)()> reveal_cards;
    app::NamedHandler<void (TableScreen::*)()> narrow_cards_for_draw;
    app::NamedHandler<void (TableScreen::*)()> turn_hand_face_down;
    app::NamedHandler<void (TableScreen::*)()> deal_new_hand;
    app::NamedHandler<void (TableScreen::*)()> toggle_pay_table;
    app::NamedHandler<void (TableScreen::*)()> close_pay_table;
    app::NamedHandler<void (TableScreen::*)()> leave_table;
    app::NamedHandler<void (TableScreen::*)()> open_chips_pull_down;
    app::NamedHandler<void (TableScreen::*)()> press_background;
  };
  [[nodiscard]] Handlers handlers() const;

  engine::Element& slot(int i);
  void arm_deal(bool armed);
  void arm_bet_buttons(bool armed);
  void arm_slot_taps(bool armed);
  void clear_holds();
  void narrow(engine::Element& card);
  void widen(engine::Element& card);
  void restart_hand_timer(const engine::TimerHandle& timer, const app::NamedHandler<void (TableScreen::*)()>& handler);

  void betting_steps_of_deal();
  void work_out_payouts();
  void show_bet_and_balance(std::int64_t balance);
  void deal_reveal();
  void decide_draw();
  void draw_reveal();
  void pay_decided_hand();
  void settle();
  void count_level_win();

  const MachineTraits* machine_ = &all_machines()[0];
  engine::Stage* stage_ = nullptr;
  engine::TimerHandle deal_timer_;   // `deal_time1`
  engine::TimerHandle reset_timer_;  // `reset_timer`
  engine::TimerHandle turn_timer_;   // `tim_rot`
  engine::TimerHandle draw_timer_;   // `tim_rot2`
  HandState hand_;
  LevelBar level_bar_;
  std::int64_t level_wins_ = 0;  // the last winning hand's count towards the next level, for its reveal
  DoubleUp double_up_;
  HintSwitch hints_;  // optional strategy hint, off by default
  HandRecorder recorder_;
  TrainerSwitch trainer_;          // optional warning before a costly draw, off by default
  RankedHoldsPanel ranked_holds_;  // the trainer's list of every hold of the deal
  DeckColourSwitch deck_colours_;
};

}  // namespace brightdraw::table
