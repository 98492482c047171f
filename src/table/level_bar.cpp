// Level bar pictures.
#include "table/level_bar.h"

#include <algorithm>

#include "table/table_layout.h"

namespace brightdraw::table {

int level_mark(int wins) {
  wins = std::clamp(wins, 0, 10);
  return wins == 0 ? 1 : 10 * wins;
}

void LevelBar::install(engine::Element& bar) {
  for (int mark = 10; mark <= kLevelBarPictures; mark += 10) {
    bar.set_frame_script(mark, [this, mark](engine::Element& self) {
      if (stop_at_ == mark) self.hold(mark);
    });
  }
}

void LevelBar::set_still(engine::Element& bar, int levels_between_var) { bar.hold(level_mark(levels_between_var)); }

void LevelBar::play_step(engine::Element& bar, int k) {
  k = std::clamp(k, 1, 10);
  stop_at_ = level_mark(k);
  bar.play_from(level_mark(k - 1));
}

}  // namespace brightdraw::table
