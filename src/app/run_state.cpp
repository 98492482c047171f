// The run state's fields under their names, for the dumps.
#include "app/run_state.h"

namespace brightdraw::app {

// Writes the twelve fields into the caller's object under their member names, leaving its other
// keys in place; a field added to the struct reaches the dumps only with a line here.
void RunState::dump(nlohmann::json& fields) const {
  fields["win_number"] = win_number;
  fields["rate_us_var"] = rate_us_var;
  fields["tim_count_working"] = tim_count_working;
  fields["timer_var"] = timer_var;
  fields["timer_var_1"] = timer_var_1;
  fields["tim_count_1"] = tim_count_1;
  fields["minut_1"] = minut_1;
  fields["winning_earned"] = winning_earned;
  fields["winning_earned_temp"] = winning_earned_temp;
  fields["deal_want"] = deal_want;
  fields["sound_var"] = sound_var;
  fields["coins_blink_win_var"] = coins_blink_win_var;
}

}  // namespace brightdraw::app
