// The level bar: 100 pictures with marks at 1, 10, 20, ... 100. Each winning hand plays it from the
// mark of the wins counted so far to the next mark, where it stands still. The win that reaches a
// level names it in a popup over the bar ("LEVEL 3!"), which goes by itself and takes no touch, so
// the game goes on under it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/stage.h"

namespace brightdraw::table {

// The mark for k wins towards the next level (0 to 10, a stored count outside taken as the nearest):
// picture 1 for 0, else 10 x k.
[[nodiscard]] int level_mark(std::int64_t wins);
// "LEVEL 3!"
[[nodiscard]] std::string level_reached_text(std::int64_t level);

class LevelBar {
 public:
  // Frame scripts that stop a played bar on its target mark and hide the popup after its last picture.
  void install(engine::Element& bar, engine::Element& popup);
  // On entering a table: set still on the mark of the wins counted so far.
  static void set_still(engine::Element& bar, std::int64_t levels_between_var);
  // The k-th winning hand since the last level (1 to 10): played from mark k - 1 (picture 1 for the
  // first) up to mark k.
  void play_step(engine::Element& bar, std::int64_t k);
  // The popup names `level`, just reached, and plays once through.
  static void announce(engine::Element& popup, std::int64_t level);
  // On entering a table: no popup left over from the last visit.
  static void hide_announcement(engine::Element& popup);

 private:
  int stop_at_ = 0;
};

}  // namespace brightdraw::table
