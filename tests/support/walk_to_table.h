// From a first start to a table as a player gets there: past the splash and the sign-in greeting,
// the day's wheel closed if it came up, the machine's button in the lobby. `Driver` is the headless
// harness or the desktop driver (both wait, tap and show the game).
#pragma once

#include <string>

namespace brightdraw::testing {

template <class Driver>
void walk_to_table(Driver& d, const std::string& machine_button) {
  d.wait(2600);
  d.tap("login");
  d.wait(2100);
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap(machine_button);
  d.wait(700);
}

}  // namespace brightdraw::testing
