// The hand state under its field names.
#include "table/hand_state.h"

#include <string>

namespace brightdraw::table {

void HandState::dump(nlohmann::json& fields) const {
  fields["shufle_arr"] = shufle_arr;
  fields["card_arr"] = card_arr;
  fields["win_array"] = win_array;
  fields["card_mod_arr"] = card_mod_arr;
  fields["count"] = count;
  fields["check"] = check;
  fields["scr_tmp"] = scr_tmp;
  fields["bet_count"] = bet_count;
  for (std::size_t i = 0; i < value.size(); ++i) fields["value_" + std::to_string(i + 1)] = value[i];
  fields["hold"] = hold;
}

}  // namespace brightdraw::table
