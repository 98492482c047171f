// The tables' strategy hint, off unless the player turns it on: after each deal the best hold is
// marked on the cards, and the pay-table panel shows the machine's return at the current bet. The
// switch is kept in the profile under a key of its own, "hint_switch".
#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/advisor.h"
#include "table/machine_traits.h"
#include "table/setting_switch.h"
#include "trainer/machine_advisors.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::table {

class TableScreen;

namespace hint_element {
inline constexpr const char* kHintSwitch = "hint_switch";       // the switch button
inline constexpr const char* kPayReturnTxt = "pay_return_txt";  // in the pay-table panel
// The best-hold mark of a card slot: `<slot>_hint_visible`.
inline std::string hint_marker(std::string_view slot) { return std::string(slot) + "_hint_visible"; }
}  // namespace hint_element

inline constexpr const char* kHintSwitchKey = "hint_switch";  // profile: 1 on, missing or 0 off
inline constexpr int kHintSwitchOff = kSwitchOff;             // pictures of the switch
inline constexpr int kHintSwitchOn = kSwitchOn;
inline constexpr SwitchSetting kHintSwitchSetting{hint_element::kHintSwitch, "HINT", kHintSwitchKey,
                                                  &app::GameContext::profile};

class HintSwitch {
 public:
  HintSwitch(app::GameContext& game, TableScreen& table, trainer::MachineAdvisors& advisors);
  ~HintSwitch();
  HintSwitch(const HintSwitch&) = delete;
  HintSwitch& operator=(const HintSwitch&) = delete;

  // Adds the switch, the cards' marks and the return text to one table's stage.
  static void build_stage(engine::Stage& stage, const MachineTraits& machine);

  // Table entry: the switch shows the profile's setting and takes taps; no card is marked.
  void setup_table();
  // Any press of Deal that deals or draws: the marks go.
  void deal_pressed();
  // The dealt cards are face up: when on, the best hold at the current bet is marked.
  void deal_revealed();
  // The payouts changed or the panel opened or closed: when on, the panel shows the return.
  void show_return();
  // `hint_switch_fun`: a tap on the switch.
  void toggle_hints();

  void dump(nlohmann::json& fields) const;

 private:
  [[nodiscard]] bool on() const { return switch_.on(); }
  void mark(std::optional<unsigned> held);
  const rules::Advisor& advisor();
  long double machine_return(const rules::Payouts& payouts, int bet);

  TableScreen& table_;
  SettingSwitch switch_;
  bool dealt_showing_ = false;      // the dealt cards face up, the draw not yet pressed
  std::optional<unsigned> marked_;  // the hold marked, bit s for slot s
  trainer::MachineAdvisors& advisors_;
  // The returns already worked out.
  std::map<std::pair<rules::GameVariant, rules::Payouts>, long double> returns_;
};

}  // namespace brightdraw::table
