// The helpers the phone layout tables share, and the choice of table by arrangement.
#include "frontend/placements.h"

#include "bonus/free_chips_page_layout.h"
#include "shell/help_page_layout.h"
#include "shell/statistics_page.h"
#include "table/hint_switch.h"
#include "table/machine_traits.h"
#include "table/ranked_holds_panel.h"
#include "table/table_layout.h"
#include "table/trainer_switch.h"

namespace brightdraw::frontend {

// Builds the list of elements a phone arrangement moves, picking the table by arrangement; the
// wide one yields an empty list, so nothing moves. The helpers in `placing` compute repeated
// geometry for such tables: a row of cells, the card slots with their marks, the pay grid. Each
// appends to the caller's list and leaves earlier entries alone.
Placements placements(Arrangement arrangement, app::Screen screen) {
  switch (arrangement) {
    case Arrangement::Upright:
      return upright_placements(screen);
    case Arrangement::Sideways:
      return sideways_placements(screen);
    case Arrangement::Wide:
      break;
  }
  return {};
}

const std::vector<std::string>& panels_needing_sideways() {
  // Pages of long text, tables of figures and rows of small tiles, laid out for a wide screen.
  static const std::vector<std::string> panels{app::help::kHelpPage, app::stats_element::kStatsPage,
                                               bonus::page::kGetFreechipsPage, table::holds_element::kHoldsPanel};
  return panels;
}

namespace placing {

// Two cells of 200 between 0 and 640 leave gaps of 240 / 3 = 80 and centres at 180 and 460. Cells
// wider than the span make the gap negative and overlap; an empty list adds nothing.
void row(Placements& out, double y, double height, double left, double right, const std::vector<Cell>& cells) {
  double taken = 0;
  for (const Cell& cell : cells) taken += cell.width;
  const double gap = (right - left - taken) / static_cast<double>(cells.size() + 1);
  double x = left + gap;
  for (const Cell& cell : cells) {
    out.push_back({cell.element, {x + cell.width / 2, y}, cell.width, height});
    x += cell.width + gap;
  }
}

void card_slots(Placements& out, app::Screen screen, const CardSlots& slots) {
  const table::MachineTraits& machine = table::machine_of(screen);
  // `xs` holds five values, so a machine may have at most five slots.
  for (std::size_t i = 0; i < machine.slots.size(); ++i) {
    const std::string_view slot = machine.slots[i];
    out.push_back({std::string(slot), {slots.xs[i], slots.card.centre.y}, slots.card.width, slots.card.height});
    const auto mark = [&out](std::string name, const Spot& at) {
      out.push_back({name, at.centre, at.width, at.height});
    };
    // The marks take the same spots on every slot, so their coordinates are relative to the card,
    // not the table.
    mark(table::element::hold_marker(slot), slots.held);
    mark(table::hint_element::hint_marker(slot), slots.hint);
    mark(table::trainer_element::best_marker(slot), slots.best);
  }
}

void pay_grid(Placements& out, app::Screen screen, const PayGrid& grid) {
  for (int bet = 1; bet <= 5; ++bet) {
    out.push_back({table::element::column_mark(bet),
                   {grid.first_x + grid.step * (bet - 1), grid.top + grid.height / 2},
                   grid.width,
                   grid.height});
  }
  // Rows count from 1 and touch: 8 rows over 400 from 80 are 50 high, with centres at 105, 155 and
  // so on.
  const int rows = table::machine_of(screen).rows();
  const double row_height = grid.rows_height / rows;
  for (int row = 1; row <= rows; ++row) {
    out.push_back({table::element::row_mark(row),
                   {grid.rows_x, grid.rows_top + (row - 0.5) * row_height},
                   grid.rows_width,
                   row_height});
  }
}

}  // namespace placing

}  // namespace brightdraw::frontend
