// The one rule every reward uses to add chips: X is added to "score" and the profile written at once;
// if a table is showing, X is also added to its `score1` and `score` alike. Balances stop at kMaxChips.
#pragma once

#include <cstdint>

namespace brightdraw::app {

class GameContext;

void credit_chips(GameContext& game, std::int64_t chips);

}  // namespace brightdraw::app
