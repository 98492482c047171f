// The pay-table panel: each machine's rows with their names and the payouts for bets 1 to 5, the
// column mark of the current bet and the blinking row mark of the last win.
#include <algorithm>
#include <cctype>
#include <string>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "rules/machine_rules.h"
#include "table/table_layout.h"

namespace brightdraw::frontend {

rules::GameVariant look::variant_of(app::Screen s) {
  switch (s) {
    case app::Screen::JokersWild:
      return rules::GameVariant::JokersWild;
    case app::Screen::DeucesWild:
      return rules::GameVariant::DeucesWild;
    default:
      return rules::GameVariant::JacksOrBetter;
  }
}

namespace {

// The row's centre in the panel's own coordinates: the row mark's place when the layout has one.
float row_y(const engine::Element& panel, const StageView& stage, int row, int rows) {
  (void)panel;
  if (const engine::Element* mark = stage.find("win_" + std::to_string(row))) return static_cast<float>(mark->y);
  return 80.f + (static_cast<float>(row) - 0.5f) * 440.f / static_cast<float>(rows);
}

float column_x(const StageView& stage, int bet) {
  if (const engine::Element* mark = stage.find("pay_" + std::to_string(bet))) return static_cast<float>(mark->x);
  return 460.f + 120.f * static_cast<float>(bet - 1);
}

// The panel's printing, in its own coordinates: the title, the heads over the bet columns, the
// names' column and the stripes behind every other row (whose centres are the row marks').
struct PayPrinting {
  float title_x, title_y, title_w;
  float heads_y;
  float names_x, names_w;
  float stripe_x, stripe_w;
  float rows_span;  // the height the rows share
};
constexpr PayPrinting kWidePrinting{240, 40, 400, 62, 220, 360, 520, 960, 440};
// Sideways the grid stands lower, clear of the finger-sized close button.
constexpr PayPrinting kSidewaysPrinting{240, 40, 400, 97, 220, 360, 520, 960, 374};
// Upright the columns are too narrow for "5 COINS": each column is headed by its coins alone, and
// the word stands once at the end of the names' column.
constexpr PayPrinting kUprightPrinting{250, 42, 440, 101, 139, 262, 352, 680, 404};

void pay_table_panel(LookContext& c) {
  const rules::MachineRules& machine = rules::machine_rules(look::variant_of(c.screen));
  const Arrangement arrangement = c.canvas.arrangement();
  const PayPrinting& p = arrangement == Arrangement::Upright    ? kUprightPrinting
                         : arrangement == Arrangement::Sideways ? kSidewaysPrinting
                                                                : kWidePrinting;
  look::panel(c, "");
  const int rows = static_cast<int>(machine.pay_table.size());
  // Panel coordinates to the screen: the panel may be scaled while it pops.
  const float sx = c.box.w / static_cast<float>(c.element.width);
  const float sy = c.box.h / static_cast<float>(c.element.height);
  auto at = [&](float x, float y, float w, float h) {
    return Box{c.box.left() + x * sx, c.box.top() + y * sy, w * sx, h * sy};
  };

  const TextStyle title = text_style::heading(30 * sy);
  std::string heading(machine.name);
  for (char& ch : heading) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  c.canvas.text(heading + " PAYS", at(p.title_x, p.title_y, p.title_w, 44), title);
  const bool upright = arrangement == Arrangement::Upright;
  TextStyle head = text_style::caption((upright ? 24.f : std::max(20.f, least_text(arrangement))) * sy, rgb(0xffd75e));
  const float column_w = c.stage.find("pay_1") ? static_cast<float>(c.stage.get("pay_1").width) - 4 : 112;
  for (int bet = 1; bet <= 5; ++bet) {
    const std::string coins = std::to_string(bet);
    c.canvas.text(upright ? coins : coins + (bet == 1 ? " COIN" : " COINS"),
                  at(column_x(c.stage, bet), p.heads_y, column_w, 26), head);
  }
  if (upright) {
    head.align = Align::Right;
    c.canvas.text("COINS", at(p.names_x, p.heads_y, p.names_w, 26), head);
  }
  const float row_h = p.rows_span / static_cast<float>(rows);
  const TextStyle name = text_style::caption(std::min(30.f, row_h * 0.62f) * sy, rgb(0xffffff), Align::Left);
  TextStyle pay = name;
  pay.align = Align::Centre;
  pay.colour = rgb(0xffe9a8);
  for (int row = 1; row <= rows; ++row) {
    const float y = row_y(c.element, c.stage, row, rows);
    if (row % 2 == 0) c.canvas.fill(at(p.stripe_x, y, p.stripe_w, row_h), rgb(0xffffff, 0.05f));
    c.canvas.text(std::string(machine.pay_table[static_cast<size_t>(row - 1)].name), at(p.names_x, y, p.names_w, row_h),
                  name);
    for (int bet = 1; bet <= 5; ++bet) {
      const int paid = rules::payout(machine.pay_table, row, bet);
      TextStyle figure = pay;
      if (row == 1 && bet == 5) figure.colour = rgb(0xff6b6b);
      c.canvas.text(std::to_string(paid), at(column_x(c.stage, bet), y, column_w, row_h), figure);
    }
  }
}

void column_mark(LookContext& c) {
  c.canvas.fill(c.box, rgb(0xffd75e, 0.16f));
  const float t = 3;
  c.canvas.fill(Box{c.box.left() + t / 2, c.box.cy, t, c.box.h}, rgb(0xffd75e, 0.9f));
  c.canvas.fill(Box{c.box.right() - t / 2, c.box.cy, t, c.box.h}, rgb(0xffd75e, 0.9f));
  c.canvas.fill(Box{c.box.cx, c.box.top() + t / 2, c.box.w, t}, rgb(0xffd75e, 0.9f));
  c.canvas.fill(Box{c.box.cx, c.box.bottom() - t / 2, c.box.w, t}, rgb(0xffd75e, 0.9f));
}

void row_mark(LookContext& c) {
  // A blink: bright on odd pictures, soft on even ones.
  const bool bright = c.element.frame() % 2 == 1;
  c.canvas.fill(c.box, rgb(0xff3b3b, bright ? 0.42f : 0.2f));
  c.canvas.fill(Box{c.box.cx, c.box.top() + 1, c.box.w, 2}, rgb(0xffe27d, bright ? 1.f : 0.5f));
  c.canvas.fill(Box{c.box.cx, c.box.bottom() - 1, c.box.w, 2}, rgb(0xffe27d, bright ? 1.f : 0.5f));
}

}  // namespace

void add_pay_table_looks(LookBook& book) {
  book.add(table::element::kPayTableInfo, pay_table_panel);
  book.add_numbered("pay_", column_mark);
  book.add_numbered("win_", row_mark);
  book.add(table::element::kClosingPay, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
}

}  // namespace brightdraw::frontend
