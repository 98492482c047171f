// The trainer's switch, its warning panel and the best hold's marks.
#include "table/trainer_switch.h"

#include <array>
#include <cstdio>
#include <utility>

#include "app/game_context.h"
#include "app/named_handler.h"
#include "table/card_marks.h"
#include "table/table_screen.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
namespace tel = trainer_element;

namespace {

// The characters are copied into a string of its own, so the result does not depend on the local
// `text`.
std::string hold_string(unsigned held) {
  const auto text = rules::hold_text(held);
  return {text.begin(), text.end()};
}

// "YOUR HOLD HH-H-  EV 3.25": a hold and its expected payout in coins.
std::string hold_line(const char* whose, const rules::HoldValue& hold) {
  std::array<char, 64> line{};
  // snprintf cuts the line to the buffer and always ends it with a null, so a long `whose` is
  // shortened, not overrun. The temporary string behind `c_str()` lives until the call returns.
  std::snprintf(line.data(), line.size(), "%s %s  EV %.2f", whose, hold_string(hold.held).c_str(), hold.expected());
  return line.data();
}

std::string cost_line(double cost) {
  std::array<char, 48> line{};
  std::snprintf(line.data(), line.size(), "COST %.2f COINS", cost);
  return line.data();
}

// Both holds are written as text, as on the panel, but the double-up's end goes out as the enum's
// number, so renumbering `DoubleUpEnd` changes the dump.
nlohmann::json row_json(const platform::HandRecord& row) {
  return {{"id", row.id},
          {"bet", row.bet},
          {"dealt", row.dealt},
          {"held", hold_string(row.held)},
          {"best", hold_string(row.best)},
          {"held_value", row.held_value},
          {"best_value", row.best_value},
          {"final_cards", row.final_cards},
          {"hand_index", row.hand_index},
          {"payout", row.payout},
          {"double_up_calls", row.double_up.calls},
          {"double_up_end", static_cast<int>(row.double_up.end)},
          {"double_up_collected", row.double_up.collected}};
}

}  // namespace

// The trainer's handlers, by their given names.
namespace handler {
using Handler = app::NamedHandler<void (TrainerSwitch::*)()>;
constexpr Handler toggle_trainer{"trainer_switch_fun", &TrainerSwitch::toggle_trainer};
constexpr Handler draw_anyway{"draw_anyway_fun", &TrainerSwitch::draw_anyway};
constexpr Handler change_hold{"change_hold_fun", &TrainerSwitch::change_hold};
}  // namespace handler

// Game, table and recorder are kept by reference and must outlive this object.
TrainerSwitch::TrainerSwitch(app::GameContext& game, TableScreen& table, const HandRecorder& recorder)
    : game_(game), table_(table), recorder_(recorder), switch_(game, kTrainerSwitchSetting) {}

// Must have run on a stage before `setup_table` or `show_panel` looks these elements up there by
// name. The panel is added before its texts and buttons, which name it as their parent.
void TrainerSwitch::build_stage(engine::Stage& stage, const MachineTraits& machine) {
  // In the top bar between the countdown clock and the free-chips button.
  SettingSwitch::add(stage, kTrainerSwitchSetting, Point{925, 60}, 170, 70);
  // Above the HELD mark, so that the player's hold and the best one read together.
  add_card_marks(stage, machine, tel::best_marker, Point{100, 222}, 110, "BEST");
  // Below the cards, which stay in sight with both holds marked; it takes every touch until answered.
  Element& panel = stage.add("", tel::kTrainerPanel, Point{640, 590}, 1040, 250);
  // Hidden from the start; `show_panel` and `close_panel` change only `visible`, so `modal` stays
  // set throughout.
  panel.visible = false;
  panel.modal = true;
  const std::pair<const char*, Point> texts[] = {
      {tel::kTrainerHeld, {300, 50}}, {tel::kTrainerBest, {300, 110}}, {tel::kTrainerCost, {300, 170}}};
  for (const auto& [name, at] : texts) stage.add(tel::kTrainerPanel, name, at, 560, 50).ignores_touches = true;
  stage.add(tel::kTrainerPanel, tel::kDrawAnyway, Point{800, 70}, 300, 80).text = "Draw anyway";
  stage.add(tel::kTrainerPanel, tel::kChangeHold, Point{800, 170}, 300, 80).text = "Change hold";
}

// Needs the table's stage already chosen, since `stage()` dereferences a pointer that starts null.
// Closing first drops a warning left open at an earlier visit, so the table never opens behind an
// old question.
void TrainerSwitch::setup_table() {
  close_panel();
  switch_.show(table_.stage());
  engine::Stage& stage = table_.stage();
  app::attach(stage.get(tel::kTrainerSwitch).on_tap, *this, handler::toggle_trainer);
  app::attach(stage.get(tel::kDrawAnyway).on_tap, *this, handler::draw_anyway);
  app::attach(stage.get(tel::kChangeHold).on_tap, *this, handler::change_hold);
}

// False tells the caller to hold the draw back. Equal worth passes: 94 over 47 draws against 2162
// over 1081 gives 101614 on both sides of the comparison in `mistake`, so no panel opens.
bool TrainerSwitch::lets_draw(const trainer::HoldCheck& check) {
  if (!on() || !check.mistake()) return true;
  show_panel(check);
  return false;
}

void TrainerSwitch::show_panel(const trainer::HoldCheck& check) {
  // A copy is kept because `dump` reads it later, when the caller's check may be gone.
  warned_ = check;
  engine::Stage& stage = table_.stage();
  stage.get(tel::kTrainerHeld).text = hold_line("YOUR HOLD", check.chosen);
  stage.get(tel::kTrainerBest).text = hold_line("BEST HOLD", check.best);
  // The difference of the two expected payouts above: 3.25 for the best and 2.75 for the chosen
  // hold give "COST 0.50 COINS".
  stage.get(tel::kTrainerCost).text = cost_line(check.cost());
  show_card_marks(stage, table_.machine(), tel::best_marker, check.best.held);
  stage.get(tel::kTrainerPanel).visible = true;
}

// Also run when no panel is open, on table entry, where it changes nothing that matters.
void TrainerSwitch::close_panel() {
  warned_.reset();
  engine::Stage& stage = table_.stage();
  stage.get(tel::kTrainerPanel).visible = false;
  // `nullopt` means no hold to mark, whereas 0 would be a real hold, the one that keeps no card.
  show_card_marks(stage, table_.machine(), tel::best_marker, std::nullopt);
}

void TrainerSwitch::toggle_trainer() {
  // Flipped before the table is told, so that `on()` already gives the new state when the table
  // reacts.
  switch_.flip(table_.stage());
  table_.trainer_switched();
}

// The panel closes before `deal_hand` runs, so the warning and the BEST marks are gone when the
// draw starts.
void TrainerSwitch::draw_anyway() {
  game_.click();
  close_panel();
  table_.deal_hand();
}

// Starts no draw and leaves the held cards as they are for the player to change.
void TrainerSwitch::change_hold() {
  game_.click();
  close_panel();
}

void TrainerSwitch::dump(nlohmann::json& fields) const {
  // With the trainer off the "trainer" key is absent altogether, rather than present with "on" at
  // 0.
  if (!on()) return;
  nlohmann::json state = {{"on", 1}, {"warning", warned_.has_value()}};
  if (warned_) {
    state["held"] = hold_string(warned_->chosen.held);
    state["best"] = hold_string(warned_->best.held);
    state["cost"] = warned_->cost();
  }
  // Tested first because there may be no last hand to dereference.
  if (recorder_.last()) state["last_hand"] = row_json(*recorder_.last());
  fields["trainer"] = state;
}

}  // namespace brightdraw::table
