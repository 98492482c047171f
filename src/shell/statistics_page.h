// The statistics page, opened from the lobby and from each table: the figures of the hand history
// for one machine or all, this run or all time, and as a second view two pictures (the balance over
// the last hands, the final hands against perfect play). Nothing is read or worked out until it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/component.h"
#include "rules/machine_rules.h"
#include "trainer/perfect_play.h"
#include "trainer/statistics.h"

namespace brightdraw::app {

namespace stats_element {
inline constexpr const char* kStatsButton = "stats_button";
inline constexpr const char* kStatsPage = "stats_page";
inline constexpr const char* kStatsMachine = "stats_machine";  // tap: the next machine, or all
inline constexpr const char* kStatsPeriod = "stats_period";    // tap: this run or all time
inline constexpr const char* kStatsView = "stats_view";        // tap: the figures or the two pictures
inline constexpr const char* kStatsFigures = "stats_figures";
inline constexpr const char* kStatsBalanceChart = "stats_balance_chart";  // text: the balance series
inline constexpr const char* kStatsHandsChart = "stats_hands_chart";      // text: the final-hand bars
inline constexpr const char* kCloseStats = "close_stats";
}  // namespace stats_element

class StatisticsPage final : public Component {
 public:
  // `perfect_play`: the run's analyses, shared and worked out ahead where the platform can.
  StatisticsPage(GameContext& game, trainer::PerfectPlay& perfect_play);

  void build_stage(Stages& stages) override;
  // Only while the page is open: the choice and the figures shown.
  void dump(nlohmann::json& fields) const override;

  // Set-up of the lobby or a table: the page closed, its buttons attached.
  void setup_screen();
  void open_page();      // `stats_fun`: the history read and its figures worked out
  void next_machine();   // `stats_machine_fun`: all machines, then each in turn
  void toggle_period();  // `stats_period_fun`: this run or all time
  void toggle_view();    // `stats_view_fun`: the figures or the pictures
  void close_page();     // `close_stats_fun`

 private:
  [[nodiscard]] const trainer::Tally& shown_tally() const;
  void show_figures();

  std::int64_t run_started_ms_;
  trainer::PerfectPlay& perfect_play_;
  std::optional<trainer::Statistics> statistics_;  // worked out when the page opens
  std::string reading_note_;                       // rows left out of it, hands recovered into it
  std::optional<rules::GameVariant> machine_;      // nullopt: all machines
  bool all_time_ = false;
  bool pictures_ = false;
};

}  // namespace brightdraw::app
