// Level bar pictures.
#include "table/level_bar.h"

#include <algorithm>

#include "table/table_layout.h"

namespace brightdraw::table {

// Turns win counts into bar pictures and plays the bar from one mark to the next. install must
// come before play_step, because its frame scripts do the stopping: each compares its own mark
// with stop_at_, which play_step sets.
int level_mark(std::int64_t wins) {
  const int marks = static_cast<int>(std::clamp<std::int64_t>(wins, 0, 10));
  return marks == 0 ? 1 : 10 * marks;
}

std::string level_reached_text(std::int64_t level) { return "LEVEL " + std::to_string(level) + "!"; }

void LevelBar::install(engine::Element& bar, engine::Element& popup) {
  for (int mark = 10; mark <= kLevelBarPictures; mark += 10) {
    // The script captures this, so the LevelBar must outlive the bar's scripts.
    bar.set_frame_script(mark, [this, mark](engine::Element& self) {
      if (stop_at_ == mark) self.hold(mark);
    });
  }
  popup.set_frame_script(kLevelUpPictures, [](engine::Element& self) { hide_announcement(self); });
}

void LevelBar::set_still(engine::Element& bar, std::int64_t levels_between_var) {
  bar.hold(level_mark(levels_between_var));
}

void LevelBar::announce(engine::Element& popup, std::int64_t level) {
  popup.text = level_reached_text(level);
  popup.visible = true;
  popup.play_from(1);
}

void LevelBar::hide_announcement(engine::Element& popup) {
  popup.visible = false;
  popup.hold(1);
}

void LevelBar::play_step(engine::Element& bar, std::int64_t k) {
  // For k = 3 the bar starts at 20 and stops at 30; a k of 0 counts as 1.
  k = std::clamp<std::int64_t>(k, 1, 10);
  stop_at_ = level_mark(k);
  bar.play_from(level_mark(k - 1));
}

}  // namespace brightdraw::table
