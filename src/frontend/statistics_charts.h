// The statistics page's two pictures: where their marks go (shared by the looks that draw them and
// the tests that check them) and the looks themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/canvas.h"

namespace brightdraw::frontend {

class LookBook;

namespace stats_chart {

// The balance line: hand i of the series at x, chips at y, the range always taking in zero.
struct BalanceScale {
  Box plot;
  std::int64_t low = 0;
  std::int64_t high = 0;
  std::size_t points = 0;
  [[nodiscard]] float x_of(std::size_t i) const;
  [[nodiscard]] float y_of(double chips) const;
};
BalanceScale balance_scale(const Box& chart, std::span<const std::int64_t> balance);

// The final hands: one row a hand, shares on a log scale from one in a million to all hands.
struct HandRows {
  Box plot;  // the bars' area, rows top to bottom
  std::size_t rows = 0;
  [[nodiscard]] Box row(std::size_t i) const;
  // Left of the plot for shares under the scale's least (they still get a sliver of bar).
  [[nodiscard]] float x_of(double share) const;
};
inline constexpr double kLeastShare = 1e-6;
HandRows hand_rows(const Box& chart, std::size_t rows);

}  // namespace stats_chart

void add_statistics_chart_looks(LookBook& book);

}  // namespace brightdraw::frontend
