// The trainer's list of every hold of the deal showing, with its exact expected payout in coins at
// the bet, best first: five rows in a window, the rest by dragging the list (or the wheel and keys
// of the desktop). The player's hold is highlighted; a tap on a row holds its cards and closes the
// list. Its button shows only while the trainer is on and dealt cards wait for the draw.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/stage.h"
#include "trainer/hold_check.h"
#include "trainer/machine_advisors.h"

namespace brightdraw::app {
class GameContext;
}

namespace brightdraw::table {

class TableScreen;
class TrainerSwitch;

namespace holds_element {
inline constexpr const char* kHoldsButton = "ranked_holds_button";
inline constexpr const char* kHoldsPanel = "ranked_holds";
inline constexpr const char* kHoldsClose = "ranked_holds_close";
inline constexpr const char* kHoldsMask = "ranked_holds_mask";  // the window the rows are seen through
inline constexpr const char* kHoldsAnchor = "ranked_holds_anchor";
inline constexpr const char* kHoldsList = "ranked_holds_list";  // the rows, dragged up and down
// Row n (1 = the best), its text "HH---  EV 1.54"; picture 2 marks the player's hold.
inline std::string row(int n) { return "ranked_holds_row_" + std::to_string(n); }
}  // namespace holds_element

inline constexpr int kHoldRowPlain = 1;
inline constexpr int kHoldRowChosen = 2;
inline constexpr double kHoldRowHeight = 36;
inline constexpr int kHoldRowsShown = 5;
inline constexpr double kHoldsDragStep = 20;  // one step of the list per move of a drag, as the help text

class RankedHoldsPanel {
 public:
  RankedHoldsPanel(app::GameContext& game, TableScreen& table, const TrainerSwitch& trainer,
                   trainer::MachineAdvisors& advisors);
  ~RankedHoldsPanel();
  RankedHoldsPanel(const RankedHoldsPanel&) = delete;
  RankedHoldsPanel& operator=(const RankedHoldsPanel&) = delete;

  static void build_stage(engine::Stage& stage);

  // Table entry: closed, its button hidden, its handlers attached.
  void setup_table();
  // The dealt cards are face up and wait for holds, or no longer do.
  void deal_revealed();
  void deal_pressed();
  // The trainer was turned on or off.
  void trainer_switched();

  void open_holds();                                     // `ranked_holds_fun`
  void close_holds();                                    // `close_ranked_holds_fun`
  void press_list(const engine::PointerEvent& event);    // `ranked_holds_press_fun`
  void drag_list(const engine::PointerEvent& event);     // `ranked_holds_drag_fun`
  void release_list(const engine::PointerEvent& event);  // `ranked_holds_release_fun`
  void pick_row(const engine::PointerEvent& event);      // `ranked_holds_pick_fun`

  // While the list shows: the holds in their order and the one highlighted.
  void dump(nlohmann::json& fields) const;

 private:
  void show_button();
  void fill_rows();
  void close();

  app::GameContext& game_;
  TableScreen& table_;
  const TrainerSwitch& trainer_;
  trainer::MachineAdvisors& advisors_;
  bool dealt_showing_ = false;
  std::optional<trainer::HoldCheck> shown_;  // the deal's holds while the list shows
  std::optional<engine::Point> pressed_at_;  // a press on the list inside its window
  double list_y_at_press_ = 0;
};

}  // namespace brightdraw::table
