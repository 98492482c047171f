// The ranked holds: the panel's elements, its rows filled from the deal's check, the list dragged in
// steps between its two ends, and a row's tap.
#include "table/ranked_holds_panel.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "app/game_context.h"
#include "app/named_handler.h"
#include "table/table_screen.h"
#include "table/trainer_switch.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
using engine::PointerEvent;
namespace hel = holds_element;

namespace {

constexpr double kWindowTop = 55;  // in the panel, under its title
constexpr double kWindowHeight = kHoldRowHeight * kHoldRowsShown;
constexpr double kListHeight = kHoldRowHeight * rules::kHoldCount;
constexpr double kListWidth = 920;
// The list's y at its first row and at its last (the last row then shows at the window's foot).
constexpr double kListTop = 0;
constexpr double kListEnd = kListTop - (kListHeight - kWindowHeight);
// A press and release further apart than this are a drag, not a tap on a row.
constexpr double kTapSlack = 8;

std::string row_text(const rules::HoldValue& hold) {
  const auto held = rules::hold_text(hold.held);
  std::array<char, 48> line{};
  std::snprintf(line.data(), line.size(), "%s  EV %.2f", std::string(held.begin(), held.end()).c_str(),
                hold.expected());
  return line.data();
}

}  // namespace

namespace handler {
using Tap = app::NamedHandler<void (RankedHoldsPanel::*)()>;
using Pointer = app::NamedHandler<void (RankedHoldsPanel::*)(const PointerEvent&)>;
constexpr Tap open_holds{"ranked_holds_fun", &RankedHoldsPanel::open_holds};
constexpr Tap close_holds{"close_ranked_holds_fun", &RankedHoldsPanel::close_holds};
constexpr Pointer press_list{"ranked_holds_press_fun", &RankedHoldsPanel::press_list};
constexpr Pointer drag_list{"ranked_holds_drag_fun", &RankedHoldsPanel::drag_list};
constexpr Pointer release_list{"ranked_holds_release_fun", &RankedHoldsPanel::release_list};
constexpr Pointer pick_row{"ranked_holds_pick_fun", &RankedHoldsPanel::pick_row};
}  // namespace handler

RankedHoldsPanel::RankedHoldsPanel(app::GameContext& game, TableScreen& table, const TrainerSwitch& trainer,
                                   trainer::MachineAdvisors& advisors)
    : game_(game), table_(table), trainer_(trainer), advisors_(advisors) {}

RankedHoldsPanel::~RankedHoldsPanel() = default;

void RankedHoldsPanel::build_stage(engine::Stage& stage) {
  // In the rail between the bet and the double-up button.
  Element& button = stage.add("", hel::kHoldsButton, Point{700, 640}, 110, 60);
  button.text = "HOLDS";
  button.visible = false;
  // Below the cards, which stay in sight with their HELD marks; it takes every touch until closed.
  Element& panel = stage.add("", hel::kHoldsPanel, Point{640, 598}, 1040, 244);
  panel.visible = false;
  panel.modal = true;
  stage.add(hel::kHoldsPanel, hel::kHoldsMask, Point{500, kWindowTop + kWindowHeight / 2}, kListWidth, kWindowHeight)
      .ignores_touches = true;
  // A point-sized anchor, so that the list's y reads as how far its top stands above the window's.
  stage.add(hel::kHoldsPanel, hel::kHoldsAnchor, Point{500, kWindowTop - kListTop + kListHeight / 2}, 0, 0)
      .ignores_touches = true;
  Element& list = stage.add(hel::kHoldsAnchor, hel::kHoldsList, Point{0, kListTop}, kListWidth, kListHeight);
  list.masked_by = hel::kHoldsMask;
  for (int n = 1; n <= rules::kHoldCount; ++n) {
    Element& row = stage.add(hel::kHoldsList, hel::row(n), Point{kListWidth / 2, kHoldRowHeight * (n - 0.5)},
                             kListWidth, kHoldRowHeight, 2);
    row.ignores_touches = true;  // the list takes the touch and finds the row
    row.hold(kHoldRowPlain);
  }
  // Left of the corner where the table's statistics button stands over the panel.
  stage.add(hel::kHoldsPanel, hel::kHoldsClose, Point{930, 40}, 60, 60).text = "X";
}

void RankedHoldsPanel::setup_table() {
  dealt_showing_ = false;
  close();
  engine::Stage& stage = table_.stage();
  app::attach(stage.get(hel::kHoldsButton).on_tap, *this, handler::open_holds);
  app::attach(stage.get(hel::kHoldsClose).on_tap, *this, handler::close_holds);
  Element& list = stage.get(hel::kHoldsList);
  app::attach(list.on_down, *this, handler::press_list);
  app::attach(list.on_tap, *this, handler::pick_row);
}

void RankedHoldsPanel::deal_revealed() {
  dealt_showing_ = true;
  show_button();
}

void RankedHoldsPanel::deal_pressed() {
  dealt_showing_ = false;
  close();
}

void RankedHoldsPanel::trainer_switched() {
  if (!trainer_.on()) close();
  show_button();
}

void RankedHoldsPanel::show_button() {
  table_.stage().get(hel::kHoldsButton).visible = trainer_.on() && dealt_showing_ && shown_ == std::nullopt;
}

void RankedHoldsPanel::open_holds() {
  game_.click();
  const HandState& hand = table_.hand();
  shown_ = trainer::check_hold(advisors_.of(table_.machine().rules.variant), hand.dealt_codes(), hand.held_mask(),
                               hand.bet_count);
  fill_rows();
  engine::Stage& stage = table_.stage();
  stage.get(hel::kHoldsList).y = kListTop;  // each opening starts at the best hold
  stage.get(hel::kHoldsPanel).visible = true;
  show_button();
}

void RankedHoldsPanel::fill_rows() {
  engine::Stage& stage = table_.stage();
  for (int n = 1; n <= rules::kHoldCount; ++n) {
    const rules::HoldValue& hold = shown_->ranked[static_cast<std::size_t>(n - 1)];
    Element& row = stage.get(hel::row(n));
    row.text = row_text(hold);
    row.hold(hold.held == shown_->chosen.held ? kHoldRowChosen : kHoldRowPlain);
  }
}

void RankedHoldsPanel::close_holds() {
  game_.click();
  close();
  show_button();
}

void RankedHoldsPanel::close() {
  shown_.reset();
  engine::Stage& stage = table_.stage();
  stage.get(hel::kHoldsPanel).visible = false;
  stage.get(hel::kHoldsButton).visible = false;
  app::detach(stage.on_move, handler::drag_list);
  app::detach(stage.on_release, handler::release_list);
}

void RankedHoldsPanel::press_list(const PointerEvent& event) {
  engine::Stage& stage = table_.stage();
  pressed_at_.reset();
  if (!stage.get(hel::kHoldsMask).contains(event.at)) return;  // where the list is masked away
  pressed_at_ = event.at;
  list_y_at_press_ = stage.get(hel::kHoldsList).y;
  app::attach(stage.on_move, *this, handler::drag_list);
  app::attach(stage.on_release, *this, handler::release_list);
}

void RankedHoldsPanel::drag_list(const PointerEvent& event) {
  // One step per move, towards the side of the press point the pointer is on: a finger dragging up
  // reads on down the list. The end is tested before the step, as for the help text.
  Element& list = table_.stage().get(hel::kHoldsList);
  if (event.at.y >= pressed_at_->y && list.y < kListTop) {
    list.y += kHoldsDragStep;
  } else if (event.at.y < pressed_at_->y && list.y > kListEnd) {
    list.y -= kHoldsDragStep;
  }
}

void RankedHoldsPanel::release_list(const PointerEvent&) {
  engine::Stage& stage = table_.stage();
  app::detach(stage.on_move, handler::drag_list);
  app::detach(stage.on_release, handler::release_list);
}

void RankedHoldsPanel::pick_row(const PointerEvent& event) {
  engine::Stage& stage = table_.stage();
  const Element& list = stage.get(hel::kHoldsList);
  if (!shown_ || !pressed_at_ || !stage.get(hel::kHoldsMask).contains(event.at)) return;
  const bool still = list.y == list_y_at_press_ && std::abs(event.at.y - pressed_at_->y) <= kTapSlack &&
                     std::abs(event.at.x - pressed_at_->x) <= kTapSlack;
  if (!still) return;
  const double from_top = event.at.y - (list.absolute_centre().y - kListHeight / 2);
  const auto n = static_cast<std::size_t>(std::floor(from_top / kHoldRowHeight));
  if (n >= shown_->ranked.size()) return;
  const unsigned held = shown_->ranked[n].held;
  close_holds();
  table_.hold_cards(held);
}

void RankedHoldsPanel::dump(nlohmann::json& fields) const {
  if (!shown_) return;
  nlohmann::json holds = nlohmann::json::array();
  for (const rules::HoldValue& hold : shown_->ranked) {
    const auto text = rules::hold_text(hold.held);
    holds.push_back(std::string(text.begin(), text.end()));
  }
  const auto chosen = rules::hold_text(shown_->chosen.held);
  fields["ranked_holds"] = {{"holds", holds}, {"chosen", std::string(chosen.begin(), chosen.end())}};
}

}  // namespace brightdraw::table
