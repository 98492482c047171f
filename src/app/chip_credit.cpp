// Chip credits from the free chips, the wheel, shares, invites, videos and the rating.
#include "app/chip_credit.h"

#include "app/chip_arithmetic.h"
#include "app/screen_controller.h"
#include "table/table_screen.h"

namespace brightdraw::app {

void credit_chips(ScreenController& game, std::int64_t chips) {
  KeyValueStore& profile = game.mySO();
  profile.set("score", saturating_add(profile.number("score").value_or(0), chips));
  profile.write();
  if (game.table_showing()) game.table().credit_table_balance(chips);
}

}  // namespace brightdraw::app
