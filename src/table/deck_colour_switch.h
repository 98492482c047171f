// The four-colour deck, off unless the player turns it on: clubs green and diamonds blue beside red
// hearts and black spades, on every card face the game draws. The switch sits on the tables and is
// kept in the settings store.
#pragma once

#include <nlohmann/json.hpp>

#include "table/setting_switch.h"

namespace brightdraw::table {

class TableScreen;

inline constexpr const char* kFourColourDeckKey = "four_colour_deck";  // settings: 1 on, missing or 0 off
inline constexpr const char* kFourColourSwitch = "four_colour_switch";
inline constexpr SwitchSetting kFourColourSetting{kFourColourSwitch, "4 COLOURS", kFourColourDeckKey,
                                                  &app::GameContext::settings};

// The setting as the front-ends paint the faces by it.
[[nodiscard]] bool four_colour_deck(app::GameContext& game);

class DeckColourSwitch {
 public:
  DeckColourSwitch(app::GameContext& game, TableScreen& table) : table_(table), switch_(game, kFourColourSetting) {}

  static void build_stage(engine::Stage& stage);
  // Table entry: the switch shows the setting and takes taps.
  void setup_table();
  void toggle_colours();  // `four_colour_switch_fun`

  // Only while on, so that a game that never turns it on dumps as before.
  void dump(nlohmann::json& fields) const;

 private:
  TableScreen& table_;
  SettingSwitch switch_;
};

}  // namespace brightdraw::table
