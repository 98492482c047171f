// Column and row marks of the pay-table panel.
#include "table/pay_table_panel.h"

#include "table/table_layout.h"

namespace brightdraw::table {

// Finds each mark on the stage by its row or bet number, counted from 1, and keeps no state of its
// own.
void clear_row_marks(engine::Stage& stage, int rows) {
  for (int row = 1; row <= rows; ++row) {
    engine::Element& mark = stage.get(element::row_mark(row));
    mark.hold(1);
    mark.visible = false;
  }
}

void mark_row(engine::Stage& stage, int row) {
  engine::Element& mark = stage.get(element::row_mark(row));
  // Other rows are left as they are, so an earlier win's mark stays until clear_row_marks runs.
  mark.visible = true;
  mark.play_from(1);
}

void hide_column_marks(engine::Stage& stage) {
  for (int bet = 1; bet <= 5; ++bet) stage.get(element::column_mark(bet)).visible = false;
}

void mark_only_column(engine::Stage& stage, int bet) {
  // Hiding all five first leaves one column showing.
  hide_column_marks(stage);
  stage.get(element::column_mark(bet)).visible = true;
}

}  // namespace brightdraw::table
