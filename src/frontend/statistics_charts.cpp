// The balance as a gold line over a zero line with its range labelled, and each final hand as a
// gold bar of how often it came up with a white mark at its chance under perfect play.
#include "frontend/statistics_charts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "shell/statistics_page.h"
#include "shell/statistics_pictures.h"

namespace brightdraw::frontend {

namespace stats_chart {

namespace {

constexpr float kTitleHeight = 34;
constexpr float kFootHeight = 26;    // the balance's ends, the hands' scale
constexpr float kLegendHeight = 24;  // under the hands' scale: which mark is which
constexpr float kLabelWidth = 64;    // the balance's range labels, left of the line
constexpr float kNameWidth = 170;    // the hand names, left of the bars
constexpr float kLineHalfWidth = 1.75f;

const Rgba kGold = rgb(0xffd75e);
const Rgba kChartGround = rgb(0x05070c, 0.7f);
const Rgba kZeroLine = rgb(0x9aa7b8, 0.8f);
const Rgba kGrid = rgb(0x9aa7b8, 0.25f);
const Rgba kPerfectMark = rgb(0xffffff);
const Rgba kLabelColour = rgb(0xd8dee8);

Box chart_area(const Box& chart, float left_column, float foot) {
  const float top = chart.top() + kTitleHeight;
  const float bottom = chart.bottom() - foot;
  const float left = chart.left() + left_column;
  return Box{(left + chart.right()) / 2, (top + bottom) / 2, chart.right() - left, bottom - top};
}

}  // namespace

float BalanceScale::x_of(std::size_t i) const {
  if (points < 2) return plot.right();
  return plot.left() + plot.w * static_cast<float>(i) / static_cast<float>(points - 1);
}

float BalanceScale::y_of(double chips) const {
  // Apart as doubles: the whole numbers' difference may not fit in one.
  const double span = static_cast<double>(high) - static_cast<double>(low);
  return plot.bottom() - plot.h * static_cast<float>((chips - static_cast<double>(low)) / span);
}

BalanceScale balance_scale(const Box& chart, std::span<const std::int64_t> balance) {
  BalanceScale scale{chart_area(chart, kLabelWidth, kFootHeight).inset(4)};
  scale.points = balance.size();
  for (const std::int64_t chips : balance) {
    scale.low = std::min(scale.low, chips);
    scale.high = std::max(scale.high, chips);
  }
  if (scale.low == scale.high) scale.high = scale.low + 1;  // a flat line still needs a height
  return scale;
}

Box HandRows::row(std::size_t i) const {
  const float h = plot.h / static_cast<float>(std::max<std::size_t>(rows, 1));
  return Box{plot.cx, plot.top() + h * (static_cast<float>(i) + 0.5f), plot.w, h};
}

float HandRows::x_of(double share) const {
  const double decades = -std::log10(kLeastShare);
  const double at = (std::log10(std::max(share, kLeastShare)) + decades) / decades;
  return plot.left() + plot.w * static_cast<float>(std::clamp(at, 0.0, 1.0));
}

HandRows hand_rows(const Box& chart, std::size_t rows) {
  return HandRows{chart_area(chart, kNameWidth, kFootHeight + kLegendHeight), rows};
}

}  // namespace stats_chart

namespace {

using stats_chart::kFootHeight;
using stats_chart::kGold;
using stats_chart::kTitleHeight;

void title(LookContext& c, const std::string& text) {
  c.canvas.text(text, Box{c.box.cx, c.box.top() + kTitleHeight / 2, c.box.w, kTitleHeight},
                text_style::heading(kTitleHeight * 0.62f));
}

void note(LookContext& c, const std::string& text) {
  c.canvas.text(text, c.box, text_style::caption(22, stats_chart::kLabelColour));
}

std::string signed_chips(std::int64_t chips) { return (chips > 0 ? "+" : "") + std::to_string(chips); }

// A small label in a box of width `w` starting at `left`.
void label(LookContext& c, const std::string& text, float left, float y, float w, Align align) {
  c.canvas.text(text, Box{left + w / 2, y, w, 20}, text_style::caption(16, stats_chart::kLabelColour, align));
}

// The line from point to point as thin columns, one a design pixel, each spanning the line's rise in it.
void draw_line(Canvas& canvas, const stats_chart::BalanceScale& scale, std::span<const std::int64_t> balance) {
  const auto y_at = [&](float x) {
    if (balance.size() == 1) return scale.y_of(static_cast<double>(balance[0]));
    const float at = (x - scale.plot.left()) / scale.plot.w * static_cast<float>(balance.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(std::max(at, 0.f)), balance.size() - 2);
    const float t = at - static_cast<float>(i);
    return scale.y_of(static_cast<double>(balance[i]) * (1 - t) + static_cast<double>(balance[i + 1]) * t);
  };
  // Many points to a pixel: the column spans every point in it, so no peak is lost.
  const double per_pixel = static_cast<double>(balance.size()) / std::max(scale.plot.w, 1.f);
  for (float x = scale.plot.left(); x < scale.plot.right(); x += 1) {
    float top = std::min(y_at(x), y_at(x + 1));
    float bottom = std::max(y_at(x), y_at(x + 1));
    if (per_pixel > 1 && balance.size() > 1) {
      const float at = (x - scale.plot.left()) / scale.plot.w * static_cast<float>(balance.size() - 1);
      const auto first = static_cast<std::size_t>(std::max(at, 0.f));
      const auto last = std::min(balance.size() - 1, first + static_cast<std::size_t>(std::ceil(per_pixel)));
      for (std::size_t i = first; i <= last; ++i) {
        top = std::min(top, scale.y_of(static_cast<double>(balance[i])));
        bottom = std::max(bottom, scale.y_of(static_cast<double>(balance[i])));
      }
    }
    // Wider than the column, so a steep stretch is as thick as a flat one.
    canvas.fill(Box{x + 0.5f, (top + bottom) / 2, 2 * stats_chart::kLineHalfWidth,
                    bottom - top + 2 * stats_chart::kLineHalfWidth},
                kGold);
  }
}

void balance_chart(LookContext& c) {
  const std::vector<std::int64_t> balance = app::stats_picture::read_balance(c.element.text);
  const std::string hands = balance.size() == 1 ? "1 HAND" : std::to_string(balance.size()) + " HANDS";
  title(c, "BALANCE, LAST " + hands);
  if (balance.empty()) return note(c, "NO HANDS YET");
  const stats_chart::BalanceScale scale = stats_chart::balance_scale(c.box, balance);
  const Box ground = scale.plot.inset(-4);
  c.canvas.fill(ground, stats_chart::kChartGround);
  const float zero = scale.y_of(0);
  c.canvas.fill(Box{scale.plot.cx, zero, scale.plot.w, 2}, stats_chart::kZeroLine);
  draw_line(c.canvas, scale, balance);
  // The range at the left: the highest, zero and the lowest, each where the line would reach it
  // (an end too near zero to be read apart from it is left to the zero).
  const auto range_label = [&](std::int64_t chips) {
    const float y = scale.y_of(static_cast<double>(chips));
    if (chips == 0 || std::abs(y - zero) >= 18) label(c, signed_chips(chips), c.box.left(), y, 60, Align::Right);
  };
  range_label(0);
  range_label(scale.high);
  if (scale.low < 0) range_label(scale.low);
  const float foot = c.box.bottom() - kFootHeight / 2;
  label(c, hands + " AGO", ground.left(), foot, ground.w / 2, Align::Left);
  label(c, "NOW " + signed_chips(balance.back()), ground.left() + ground.w / 2, foot, ground.w / 2, Align::Right);
}

void hands_chart(LookContext& c) {
  const std::vector<app::stats_picture::HandBar> bars = app::stats_picture::read_hand_bars(c.element.text);
  const std::string period = app::stats_picture::read_hand_bars_period(c.element.text);
  title(c, period.empty() ? std::string("FINAL HANDS") : "FINAL HANDS, " + period);
  if (bars.empty()) return note(c, "CHOOSE ONE MACHINE");
  std::int64_t hands = 0;
  for (const auto& bar : bars) hands += bar.count;
  if (hands == 0) return note(c, "NO HANDS ON THIS MACHINE YET");
  const stats_chart::HandRows rows = stats_chart::hand_rows(c.box, bars.size());
  c.canvas.fill(rows.plot, stats_chart::kChartGround);
  // A faint line a decade, labelled at the ends and half-way.
  const char* const kDecadeNames[] = {"1 IN 1M", "", "", "1 IN 1000", "", "", "100%"};
  for (int decade = 0; decade <= 6; ++decade) {
    const float x = rows.x_of(std::pow(10.0, decade - 6));
    c.canvas.fill(Box{x, rows.plot.cy, 1, rows.plot.h}, stats_chart::kGrid);
    if (*kDecadeNames[decade] == '\0') continue;
    // The ends' labels stand inside the scale, from its edge; the others centred on their line.
    const float y = rows.plot.bottom() + kFootHeight / 2;
    if (decade == 0) {
      label(c, kDecadeNames[decade], x, y, 90, Align::Left);
    } else if (decade == 6) {
      label(c, kDecadeNames[decade], x - 90, y, 90, Align::Right);
    } else {
      label(c, kDecadeNames[decade], x - 45, y, 90, Align::Centre);
    }
  }
  const TextStyle name_style = text_style::caption(std::min(18.f, rows.row(0).h * 0.62f), rgb(0xf2f2f2), Align::Right);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Box row = rows.row(i);
    if (i % 2 == 1) c.canvas.fill(row, rgb(0xffffff, 0.04f));
    const float name_right = rows.plot.left() - 8;
    c.canvas.text(bars[i].name, Box{(c.box.left() + name_right) / 2, row.cy, name_right - c.box.left(), row.h},
                  name_style);
    if (bars[i].count > 0) {
      const double share = static_cast<double>(bars[i].count) / static_cast<double>(hands);
      const float right = std::max(rows.x_of(share), rows.plot.left() + 2);
      c.canvas.fill(Box{(rows.plot.left() + right) / 2, row.cy, right - rows.plot.left(), row.h * 0.5f}, kGold);
    }
    if (bars[i].perfect_play_share > 0) {
      c.canvas.fill(Box{rows.x_of(bars[i].perfect_play_share), row.cy, 3, row.h * 0.8f}, stats_chart::kPerfectMark);
    }
  }
  // Which mark is which, each beside a sample of itself.
  const float legend = c.box.bottom() - stats_chart::kLegendHeight / 2;
  const float sample_x = rows.plot.left();
  c.canvas.fill(Box{sample_x + 12, legend, 24, 10}, kGold);
  label(c, "YOUR HANDS", sample_x + 30, legend, 130, Align::Left);
  c.canvas.fill(Box{sample_x + 172, legend, 3, 18}, stats_chart::kPerfectMark);
  label(c, "PERFECT PLAY", sample_x + 180, legend, 110, Align::Left);
}

}  // namespace

void add_statistics_chart_looks(LookBook& book) {
  book.add(app::stats_element::kStatsBalanceChart, balance_chart);
  book.add(app::stats_element::kStatsHandsChart, hands_chart);
}

}  // namespace brightdraw::frontend
