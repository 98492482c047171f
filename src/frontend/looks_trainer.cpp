// Looks of the trainer's warning panel and of the statistics page: titled panels, and the page's
// figures one line under another.
#include <sstream>
#include <string>

#include "frontend/looks.h"
#include "frontend/statistics_charts.h"
#include "frontend/text_styles.h"
#include "shell/statistics_page.h"
#include "table/trainer_switch.h"

namespace brightdraw::frontend {

namespace {

constexpr int kFigureLines = 6;  // the most lines the page's figures take

void figures(LookContext& c) {
  const float line_h = c.box.h / kFigureLines;
  const TextStyle style = text_style::caption(line_h * 0.5f, rgb(0xf2f2f2), Align::Left);
  std::istringstream lines(c.element.text);
  std::string line;
  float y = c.box.top() + line_h / 2;
  while (std::getline(lines, line)) {
    c.canvas.text(line, Box{c.box.cx, y, c.box.w, line_h}, style);
    y += line_h;
  }
}

}  // namespace

void add_trainer_looks(LookBook& book) {
  book.add(table::trainer_element::kTrainerPanel, [](LookContext& c) { look::panel(c, "TRAINER"); });
  book.add(app::stats_element::kStatsPage, [](LookContext& c) { look::panel(c, "STATISTICS"); });
  book.add(app::stats_element::kStatsFigures, figures);
  add_statistics_chart_looks(book);
}

}  // namespace brightdraw::frontend
