// The hand state under its field names.
#include "table/hand_state.h"

#include <string>

namespace brightdraw::table {

// Converts the hand's fields into the forms other code takes: codes by slot, a hold mask and a
// JSON dump.
std::array<int, 5> HandState::dealt_codes() const {
  std::array<int, 5> codes{};
  // Needs five cards dealt, one for each code.
  for (std::size_t s = 0; s < codes.size(); ++s) codes[s] = cards[s].code();
  return codes;
}

unsigned HandState::held_mask() const {
  unsigned held = 0;
  // Slots 1 and 3 kept give 1 | 4 = 5.
  for (std::size_t s = 0; s < hold.size(); ++s) held |= hold[s] ? 1U << s : 0U;
  return held;
}

void HandState::dump(nlohmann::json& fields) const {
  fields["shufle_arr"] = shufle_arr;
  fields["card_arr"] = card_arr;
  fields["win_array"] = win_array;
  fields["card_mod_arr"] = card_mod_arr;
  fields["count"] = count;
  fields["check"] = check;
  fields["scr_tmp"] = scr_tmp;
  fields["bet_count"] = bet_count;
  // Index 0 becomes value_1; entries beyond the machine's own rows are written too.
  for (std::size_t i = 0; i < value.size(); ++i) fields["value_" + std::to_string(i + 1)] = value[i];
  fields["hold"] = hold;
}

}  // namespace brightdraw::table
