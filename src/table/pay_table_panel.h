// The marks of the pay-table panel: the column of the current bet and the row of the last win,
// set whether the panel is open or not.
#pragma once

#include "engine/stage.h"

namespace brightdraw::table {

// Every row mark back to its first picture and hidden.
void clear_row_marks(engine::Stage& stage, int rows);
// The winning row's mark shown and playing.
void mark_row(engine::Stage& stage, int row);
void hide_column_marks(engine::Stage& stage);
// All column marks hidden, then the one of `bet` shown.
void mark_only_column(engine::Stage& stage, int bet);

}  // namespace brightdraw::table
