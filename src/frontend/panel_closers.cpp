// Which panels are open, from the elements that show them.
#include "frontend/panel_closers.h"

#include "frontend/element_taps.h"
#include "shell/statistics_page.h"
#include "table/table_layout.h"

namespace brightdraw::frontend {

namespace {

bool shown(const engine::Stage& stage, const char* name) {
  const engine::Element* e = stage.find(name);
  return e && e->shown();
}

}  // namespace

std::vector<std::string> panel_closers(const engine::Stage& stage) {
  std::vector<std::string> out;
  // The statistics page is modal, over everything else the lobby or a table shows.
  if (shown(stage, app::stats_element::kStatsPage)) out.emplace_back(app::stats_element::kCloseStats);
  if (shown(stage, table::element::kPayTableInfo)) out.emplace_back(table::element::kClosingPay);
  if (shown(stage, "help_page")) out.emplace_back("close_help");
  if (shown(stage, "get_freechips_page")) out.emplace_back("get_freechips_close");
  if (shown(stage, "spin_page")) out.emplace_back("remove_butn");
  if (shown(stage, "ranked_holds")) out.emplace_back("ranked_holds_close");
  // The chips pull-down, out of its resting place, closes with a touch on the felt.
  if (const engine::Element* pull_down = stage.find(table::element::kChipsButton);
      pull_down && pull_down->y != table::kPullDownClosed.y) {
    for (const char* felt : {"bg_image", "bg_image_1", "bg_image_2"}) out.emplace_back(felt);
  }
  return out;
}

bool close_top_panel(engine::Stage& stage, engine::Input& input) {
  return tap_first(stage, input, panel_closers(stage));
}

}  // namespace brightdraw::frontend
