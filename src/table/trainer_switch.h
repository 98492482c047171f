// The tables' trainer, off unless the player turns it on: a draw whose hold is worth less than the
// best one waits behind a panel that shows both holds on the cards, their expected payouts and the
// cost, until the player draws anyway or changes the hold. Off, the draw goes straight through.
// The switch is kept in the game's own settings store, apart from the profile.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "table/hand_recorder.h"
#include "table/machine_traits.h"
#include "table/setting_switch.h"
#include "trainer/hold_check.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::table {

class TableScreen;

using app::kSettingsStore;
inline constexpr const char* kTrainerKey = "trainer";  // settings: 1 on, missing or 0 off

namespace trainer_element {
inline constexpr const char* kTrainerSwitch = "trainer_switch";
inline constexpr const char* kTrainerPanel = "trainer_panel";
inline constexpr const char* kTrainerHeld = "trainer_held_txt";  // the player's hold and its value
inline constexpr const char* kTrainerBest = "trainer_best_txt";  // the best hold and its value
inline constexpr const char* kTrainerCost = "trainer_cost_txt";
inline constexpr const char* kDrawAnyway = "trainer_draw_anyway";
inline constexpr const char* kChangeHold = "trainer_change_hold";
// The best hold's mark on a card slot: `<slot>_trainer_best`.
inline std::string best_marker(std::string_view slot) { return std::string(slot) + "_trainer_best"; }
}  // namespace trainer_element

inline constexpr SwitchSetting kTrainerSwitchSetting{trainer_element::kTrainerSwitch, "TRAINER", kTrainerKey,
                                                     &app::GameContext::settings};

class TrainerSwitch {
 public:
  TrainerSwitch(app::GameContext& game, TableScreen& table, const HandRecorder& recorder);

  // Adds the switch, the panel and the cards' marks to one table's stage.
  static void build_stage(engine::Stage& stage, const MachineTraits& machine);

  // Table entry: the switch shows the setting and takes taps; the panel is closed.
  void setup_table();
  // The draw is pressed with `check` priced: true when it may go ahead, false when the panel opened.
  bool lets_draw(const trainer::HoldCheck& check);
  void toggle_trainer();  // `trainer_switch_fun`
  void draw_anyway();     // `draw_anyway_fun`: the panel closes and the draw goes on
  void change_hold();     // `change_hold_fun`: the panel closes; the next Deal is priced afresh

  [[nodiscard]] bool on() const { return switch_.on(); }
  // Only while the trainer is on: its state, the check shown and the last row of the history.
  void dump(nlohmann::json& fields) const;

 private:
  void close_panel();
  void show_panel(const trainer::HoldCheck& check);

  app::GameContext& game_;
  TableScreen& table_;
  const HandRecorder& recorder_;
  SettingSwitch switch_;
  std::optional<trainer::HoldCheck> warned_;  // the check the open panel shows
};

}  // namespace brightdraw::table
