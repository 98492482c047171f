// The win displays of a table: the you-win panel (its opening stops at picture 6 and shows the
// amount and the hand's name) and the winning star with its five stars; and the two one-off
// animations over the balance, which stand still on their last picture once played.
#pragma once

#include "engine/stage.h"

namespace brightdraw::table {

// Frame scripts of the you-win panel, the balance blink and the low-balance hint.
void install_animation_scripts(engine::Stage& stage);

// Hidden, it and its stars at their first pictures (entry and deal-again).
void reset_winning_star(engine::Stage& stage);
// Shown, it and its stars played from their first pictures.
void play_winning_star(engine::Stage& stage);

// Shown at scale 1 and played from its first picture (its texts appear at picture 6).
void open_you_win(engine::Stage& stage);
// Hidden with both texts emptied.
void clear_you_win(engine::Stage& stage);

// Shown and played from the first picture: the balance blink, the low-balance hint, and others.
void show_and_play(engine::Element& e);

}  // namespace brightdraw::table
