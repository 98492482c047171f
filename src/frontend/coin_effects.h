// Coins of the reward looks: the shower over a claimed panel, the burst of the bonus wheel's stop
// and the heap on a claimed reward panel, each drawn into its element's box.
#pragma once

#include "frontend/looks.h"

namespace brightdraw::frontend::look {

// Coins falling through the box and spinning as they fall; `seconds` moves them.
void coin_shower(LookContext& c, float seconds);
// Coins flying out from the box's centre; `phase` 0..1 is how far they have flown.
void coin_burst(LookContext& c, float phase);
// A heap of coins standing on the box's lower edge, with glints that come and go over `seconds`.
void coin_heap(LookContext& c, float seconds);
// One gold coin at `box`, `spin` turning it (0 face on, 1 edge on).
void coin(LookContext& c, const Box& box, float spin, float alpha = 1);
// A gold sparkle (four-pointed glint) at `box`.
void sparkle(LookContext& c, const Box& box, float alpha);

}  // namespace brightdraw::frontend::look
