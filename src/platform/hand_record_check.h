// Whether a hand history row is one the game can write. A history file is the player's to change, so
// a row read back is checked against the rules before anything adds it up or prints it.
#pragma once

#include "platform/hand_history.h"

namespace brightdraw::platform {

// A machine the game has, a bet of 1 to 5, ten card codes of its deck (the dealt five all different,
// the final five too, each kept slot the dealt card and each drawn card not among the dealt ones),
// holds of five slots, the hand index the rules give the final cards and the pay table's payout for
// it, expected values between 0 and the top payout at the bet (the chosen hold's no more than the
// best's), a double-up that could have ended that way and a time in the calendar's range.
[[nodiscard]] bool game_could_write(const HandRecord& hand);

}  // namespace brightdraw::platform
