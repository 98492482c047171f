// Chip credits from the free chips, the wheel, shares, invites, videos and the rating.
#include "app/chip_credit.h"

#include "app/screen_controller.h"

namespace brightdraw::app {

void credit_chips(ScreenController& game, std::int64_t chips) { game.wallet().credit(chips, game.table_showing()); }

}  // namespace brightdraw::app
