// Chip credits from the free chips, the wheel, shares, invites, videos and the rating.
#include "app/chip_credit.h"

#include "app/game_context.h"

namespace brightdraw::app {

void credit_chips(GameContext& game, std::int64_t chips) { game.wallet().credit(chips, game.table_showing()); }

}  // namespace brightdraw::app
