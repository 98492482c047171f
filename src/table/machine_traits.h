// The one table of values by which the three tables differ: deck and rules, card slots and faces,
// background, and the names under which each table's handlers are attached and its operations known.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/screen.h"
#include "rules/machine_rules.h"

namespace brightdraw::table {

struct MachineTraits {
  app::Screen screen;
  const rules::MachineRules& rules;  // deck size, pay table with hand names, rules entry
  std::string_view pay_table_field;  // `pat_arr`, `pat_arr_1`, `pat_arr_2`
  std::array<std::string_view, 5> slots;
  std::string_view card_pictures;  // the picture set the slots show
  int back_face;
  int entry_face;
  std::string_view background;

  // Handlers, attached under these names.
  std::string_view deal_click_fun;
  std::string_view bet_click_fn;
  std::string_view card_function;
  std::string_view deal_time_complete_fn;  // `deal_time1`
  std::string_view rot_dis_fn2;            // `tim_rot2`
  std::string_view rot_dis_fn;             // `tim_rot`
  std::string_view reset_game_fn;          // `reset_timer`
  std::string_view pay_table_display;
  std::string_view closing_pay_function;
  std::string_view back_button_function;

  // Operations called from other steps, never attached; named for the dumps.
  std::string_view deal_fun;
  std::string_view enable_fun;
  std::string_view taking_win_amount;
  std::string_view game_reset;
  std::string_view game_reset_again;

  [[nodiscard]] int rows() const { return static_cast<int>(rules.pay_table.size()); }
  [[nodiscard]] int deck_size() const { return rules.deck_size; }
};

// The three tables, in screen order.
[[nodiscard]] std::span<const MachineTraits> all_machines();
// The table of screen 4, 5 or 6 (the first table for any other screen).
[[nodiscard]] const MachineTraits& machine_of(app::Screen screen);

// The largest number of pay-table rows of any machine (the count of `value_` fields kept).
inline constexpr int kMaxRows = 11;

}  // namespace brightdraw::table
