// The hint switch: its elements, the marks of the best hold and the return text. The figures come
// from the rules' advisor and machine analysis; both are worked out only while the switch is on.
#include "table/hint_switch.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "app/game_context.h"
#include "app/named_handler.h"
#include "rules/machine_analysis.h"
#include "table/card_marks.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace brightdraw::table {

using engine::Element;
using engine::Point;
namespace el = element;
namespace hel = hint_element;

namespace {

// Payouts with their common factor taken out, and that factor: bets of one to four coins pay in
// proportion, so they share the best holds and the return, which is worked out once for them.
std::pair<rules::Payouts, std::int64_t> reduced(rules::Payouts payouts) {
  std::int64_t factor = 0;
  for (const auto chips : payouts) factor = std::gcd(factor, chips);
  if (factor > 1) {
    for (auto& chips : payouts) chips /= factor;
  }
  return {payouts, std::max<std::int64_t>(factor, 1)};
}

}  // namespace

// The switch's handler, by its given name.
namespace handler {
constexpr app::NamedHandler<void (HintSwitch::*)()> toggle_hints{"hint_switch_fun", &HintSwitch::toggle_hints};
}  // namespace handler

HintSwitch::HintSwitch(app::GameContext& game, TableScreen& table, trainer::MachineAdvisors& advisors)
    : table_(table), switch_(game, kHintSwitchSetting), advisors_(advisors) {}

HintSwitch::~HintSwitch() = default;

void HintSwitch::build_stage(engine::Stage& stage, const MachineTraits& machine) {
  // In the top bar between the leaderboard button and the countdown clock.
  SettingSwitch::add(stage, kHintSwitchSetting, Point{500, 60}, 150, 70);
  // In the card's top right corner, clear of its index and of the HELD mark at its foot.
  add_card_marks(stage, machine, hel::hint_marker, Point{150, 30}, 90, "BEST");
  // In the panel's top strip, right of its title, left of the close button and above the rows.
  Element& text = stage.add(el::kPayTableInfo, hel::kPayReturnTxt, Point{760, 30}, 360, 40);
  text.ignores_touches = true;
  text.visible = false;
}

void HintSwitch::setup_table() {
  dealt_showing_ = false;
  mark(std::nullopt);
  switch_.show(table_.stage());
  show_return();
  app::attach(table_.stage().get(hel::kHintSwitch).on_tap, *this, handler::toggle_hints);
}

void HintSwitch::mark(std::optional<unsigned> held) {
  marked_ = held;
  show_card_marks(table_.stage(), table_.machine(), hel::hint_marker, held);
}

void HintSwitch::deal_pressed() {
  dealt_showing_ = false;
  mark(std::nullopt);
}

void HintSwitch::deal_revealed() {
  dealt_showing_ = true;
  const int bet = table_.hand().bet_count;
  if (!on() || bet < rules::kMinBet) return;
  const rules::Advisor& best = advisor();
  mark(best.best_hold(table_.hand().dealt_codes(), rules::payouts_for_bet(best.machine(), bet)).hold.held);
}

void HintSwitch::show_return() {
  Element& text = table_.stage().get(hel::kPayReturnTxt);
  const int bet = table_.hand().bet_count;
  text.visible = on();
  if (!on() || !table_.stage().get(el::kPayTableInfo).visible || bet < rules::kMinBet) {
    text.text.clear();  // worked out when the panel shows
    return;
  }
  const long double rate = machine_return(rules::payouts_for_bet(table_.machine().rules, bet), bet);
  std::array<char, 32> line{};
  std::snprintf(line.data(), line.size(), "RETURN %.2Lf%%", rate * 100);
  text.text = line.data();
}

void HintSwitch::toggle_hints() {
  switch_.flip(table_.stage());
  if (on() && dealt_showing_) {
    deal_revealed();
  } else if (!on()) {
    mark(std::nullopt);
  }
  show_return();
}

const rules::Advisor& HintSwitch::advisor() { return advisors_.of(table_.machine().rules.variant); }

long double HintSwitch::machine_return(const rules::Payouts& payouts, int bet) {
  const rules::GameVariant variant = table_.machine().rules.variant;
  const auto [unit_payouts, factor] = reduced(payouts);
  const auto key = std::make_pair(variant, unit_payouts);
  auto known = returns_.find(key);
  if (known == returns_.end()) {
    // The expected payout in units of the common factor (a "bet" of 1).
    const auto result = rules::analyse_machine(advisor(), unit_payouts, 1, trainer::advisor_threads());
    known = returns_.emplace(key, result.return_rate).first;
  }
  return known->second * static_cast<long double>(factor) / static_cast<long double>(bet);
}

void HintSwitch::dump(nlohmann::json& fields) const {
  fields["hint_switch"] = on() ? 1 : 0;
  // The hold marked, as "HH-H-" ("-----" when drawing five is best), or "" when none is.
  std::string hold;
  if (marked_) {
    const auto text = rules::hold_text(*marked_);
    hold.assign(text.begin(), text.end());
  }
  fields["hint_hold"] = hold;
}

}  // namespace brightdraw::table
