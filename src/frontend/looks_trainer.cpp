// Looks of the trainer's warning panel and of the statistics page: titled panels, and the page's
// figures one line under another.
#include <algorithm>
#include <sstream>
#include <string>

#include "frontend/looks.h"
#include "frontend/statistics_charts.h"
#include "frontend/text_styles.h"
#include "shell/statistics_page.h"
#include "table/trainer_switch.h"

namespace brightdraw::frontend {

namespace {

// The lines the page's figures are spaced for; more (a machine's rare hands, a note on the reading)
// close them up to fit the box.
constexpr int kFigureLines = 7;

void figures(LookContext& c) {
  const auto lines_given = static_cast<int>(std::count(c.element.text.begin(), c.element.text.end(), '\n')) + 1;
  const float line_h = c.box.h / static_cast<float>(std::max(kFigureLines, lines_given));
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
