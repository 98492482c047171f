// The values of the three tables.
#include "table/machine_traits.h"

namespace brightdraw::table {

namespace {

using app::Screen;
using rules::GameVariant;

// Keeps the fixed values of the three tables in one array and finds an entry by its screen. The
// array is built at the first call and shared by later ones, so the span and references handed out
// below point into the same storage for the rest of the run. Callers read an entry's fields
// instead of branching on the machine.
const std::array<MachineTraits, 3>& machines() {
  // Initialisers must follow the member order of MachineTraits, and a text or number left out
  // would silently become empty or 0. The handler names follow no single suffix rule, so one
  // table's can't be derived from another's. Deuces Wild has its own slot names and picture set,
  // and its entry_face (58) differs from its back_face (54), while the other two tables use one
  // number for both.
  static const std::array<MachineTraits, 3> table{{
      {
          .screen = Screen::JacksOrBetter,
          .rules = rules::machine_rules(GameVariant::JacksOrBetter),
          .pay_table_field = "pat_arr",
          .slots = {"card_1", "card_2", "card_3", "card_4", "card_5"},
          .card_pictures = "cards",
          .back_face = 55,
          .entry_face = 55,
          .background = "bg_image",
          .deal_click_fun = "deal_click_fun",
          .bet_click_fn = "bet_click_fn",
          .card_function = "card_function",
          .deal_time_complete_fn = "deal_time_complete_fn1",
          .rot_dis_fn2 = "rot_dis_fn2",
          .rot_dis_fn = "rot_dis_fn",
          .reset_game_fn = "reset_game_fn",
          .pay_table_display = "pay_table_display",
          .closing_pay_function = "closing_pay_function",
          .back_button_function = "back_button_function",
          .deal_fun = "deal_fun_1",
          .enable_fun = "enable_fun_1",
          .taking_win_amount = "taking_win_amount",
          .game_reset = "game_reset_1",
          .game_reset_again = "game_reset_again_1",
      },
      {
          .screen = Screen::JokersWild,
          .rules = rules::machine_rules(GameVariant::JokersWild),
          .pay_table_field = "pat_arr_1",
          .slots = {"card_1", "card_2", "card_3", "card_4", "card_5"},
          .card_pictures = "cards",
          .back_face = 56,
          .entry_face = 56,
          .background = "bg_image_1",
          .deal_click_fun = "deal_click_fun_jokers_wild",
          .bet_click_fn = "bet_click_fn_jokers_wild",
          .card_function = "card_function_jokers_wild",
          .deal_time_complete_fn = "deal_time_complete_fn_jokers_wild1_jokers_wild",
          .rot_dis_fn2 = "rot_dis_fn_jokers_wild2",
          .rot_dis_fn = "rot_dis_fn_jokers_wild",
          .reset_game_fn = "reset_game_fn_jokers_wild",
          .pay_table_display = "pay_table_display_jokers_wild",
          .closing_pay_function = "closing_pay_function_jokers_wild",
          .back_button_function = "back_button_function_jokers_wild",
          .deal_fun = "deal_fun_2",
          .enable_fun = "enable_fun_2",
          .taking_win_amount = "taking_win_amount_jokers_wild",
          .game_reset = "game_reset_2",
          .game_reset_again = "game_reset_again_2",
      },
      {
          .screen = Screen::DeucesWild,
          .rules = rules::machine_rules(GameVariant::DeucesWild),
          .pay_table_field = "pat_arr_2",
          .slots = {"card_11", "card_12", "card_13", "card_14", "card_15"},
          .card_pictures = "cards_2",
          .back_face = 54,
          .entry_face = 58,
          .background = "bg_image_2",
          .deal_click_fun = "deal_click_fun_deuces_wild",
          .bet_click_fn = "bet_click_fn_deuces_wild",
          .card_function = "card_function_deuces_wild",
          .deal_time_complete_fn = "deal_time_complete_fn_deuces_wild1_deuces_wild",
          .rot_dis_fn2 = "rot_dis_fn_deuces_wild2",
          .rot_dis_fn = "rot_dis_fn_deuces_wild",
          .reset_game_fn = "reset_game_fn_deuces_wild",
          .pay_table_display = "pay_table_display_deuces_wild",
          .closing_pay_function = "closing_pay_function_deuces_wild",
          .back_button_function = "back_button_function_deuces_wild",
          .deal_fun = "deal_fun_3",
          .enable_fun = "enable_fun_3",
          .taking_win_amount = "taking_win_amount_deuces_wild",
          .game_reset = "game_reset_3",
          .game_reset_again = "game_reset_again_3",
      },
  }};
  return table;
}

}  // namespace

// The span is a view of the static array, not a copy, and runs in the order the entries are
// written.
std::span<const MachineTraits> all_machines() { return machines(); }

const MachineTraits& machine_of(app::Screen screen) {
  // The search compares the screen field, not a position, so reordering the entries leaves a
  // matching lookup unchanged.
  for (const MachineTraits& m : machines()) {
    if (m.screen == screen) return m;
  }
  // No match gives the Jacks or Better entry because it stands first; putting another entry there
  // would change this fallback. The caller can't tell it from a real match.
  return machines()[0];
}

}  // namespace brightdraw::table
