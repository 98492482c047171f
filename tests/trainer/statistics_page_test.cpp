// The statistics page over a scripted run at one coin of Jacks or Better, against figures worked
// out by hand: two pairs kept whole (a mistake: keeping the pairs is worth (4 x 9 + 43 x 2) / 47) and
// doubled once to 4, a royal flush kept, jacks kept and drawn into three of a kind.
#include "shell/statistics_page.h"

#include <array>
#include <cstdio>
#include <numeric>

#include "history/history_edits.h"
#include "host/history_files.h"
#include "shell/statistics_pictures.h"
#include "support/temp_dir.h"
#include "table/table_fixture.h"
#include "trainer/perfect_play.h"

namespace brightdraw::table_testing {
namespace {

namespace sel = app::stats_element;

class StatisticsPageTest : public TableFixture {
 protected:
  void play_scripted_run() {
    enter(kJacks, 100);
    play_hand(hands::kTwoPairs);
    h.tap("double_up");
    h.wait(1500);
    h.random().queue(platform::RandomPurpose::DoubleUp, (13 - 0.5) / 52);  // a king: big is right
    h.tap("big");
    h.wait(4500);
    h.tap("collect");
    h.wait(3000);
    play_hand(hands::kRoyalFlush);
    deal(hands::kJacksPair);
    hold({0, 1});
    draw({37, 4, 5});
  }
  json shown() { return field("statistics"); }
};

TEST_F(StatisticsPageTest, FiguresOfAScriptedRunMatchTheHandWorkedOnes) {
  play_scripted_run();
  EXPECT_FALSE(fields().contains("statistics"));  // nothing worked out while the page is closed
  h.tap(sel::kStatsButton);
  ASSERT_TRUE(el(sel::kStatsPage).visible);
  EXPECT_EQ(el(sel::kStatsMachine).text, "Jacks or Better");           // a table opens on its own machine
  EXPECT_EQ(el(sel::kStatsPeriod).text, "SHOW ALL TIME");              // what a tap shows
  EXPECT_TRUE(el(sel::kStatsFigures).text.starts_with("THIS RUN\n"));  // what is shown
  const json s = shown();
  EXPECT_EQ(s["hands"], 3);
  EXPECT_EQ(s["coins_bet"], 3);
  EXPECT_EQ(s["coins_won"], 2 + 250 + 3);
  EXPECT_EQ(s["double_up_net"], 2);
  EXPECT_EQ(s["net_won"], 257);  // the double-up's 2 counted in, as the balance counts it
  EXPECT_DOUBLE_EQ(s["actual_return"].get<double>(), 257.0 / 3);
  EXPECT_EQ(s["mistakes"], 1);
  EXPECT_NEAR(s["mistake_cost"].get<double>(), 28.0 / 47, 1e-12);
  EXPECT_EQ(s["double_up_calls_won"], 1);
  EXPECT_EQ(s["double_up_calls_lost"], 0);
  // The best holds on the same deals: the holds taken plus what the one mistake gave up, per coin.
  EXPECT_NEAR(s["best_return"].get<double>() - s["chosen_return"].get<double>(), 28.0 / 47 / 3, 1e-12);
  EXPECT_GT(s["chosen_return"].get<double>(), 250.0 / 3);  // the royal kept alone is worth 250
  EXPECT_EQ(s["balance"], (json{3, 252, 254}));            // won less bet, the double-up included
  const std::string& figures = el(sel::kStatsFigures).text;
  EXPECT_NE(figures.find("HANDS 3   BET 3   WON 257 (PAYOUTS 255, DOUBLE-UP +2)"), std::string::npos);
  EXPECT_NE(figures.find("BEST HAND ROYAL FLUSH (250)"), std::string::npos);
  // The rare hands seen against perfect play's expectation over the 3 hands at one coin.
  trainer::MachineAdvisors advisors;
  trainer::AnalysedPerfectPlay perfect(advisors);
  const auto& chances = perfect.at(rules::GameVariant{}, 1).probabilities;
  const auto expected = [&](std::size_t index) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", 3 * static_cast<double>(chances[index]));
    return std::string(text.data());
  };
  EXPECT_NE(figures.find("\nROYAL FLUSH 1 (" + expected(1) + " EXPECTED)   STRAIGHT FLUSH 0 (" + expected(2) +
                         " EXPECTED)\nFOUR OF A KIND 0 (" + expected(3) + " EXPECTED)"),
            std::string::npos)
      << figures;
  EXPECT_EQ(figures.find("FULL HOUSE"), std::string::npos);  // only the hands players count

  // The other machines have nothing; all machines give this machine's figures.
  const std::pair<const char*, int> machines[] = {{"Jokers Wild", 0}, {"Deuces Wild", 0}, {"ALL MACHINES", 3}};
  for (const auto& [name, hands] : machines) {
    h.tap(sel::kStatsMachine);
    EXPECT_EQ(el(sel::kStatsMachine).text, name);
    EXPECT_EQ(shown()["hands"], hands) << name;
  }
  // Each machine names its own hands: none counted over all of them.
  EXPECT_EQ(el(sel::kStatsFigures).text.find("EXPECTED"), std::string::npos);
  h.tap(sel::kCloseStats);
  EXPECT_FALSE(el(sel::kStatsPage).visible);
  EXPECT_FALSE(fields().contains("statistics"));
}

TEST_F(StatisticsPageTest, ANewRunStartsItsOwnFiguresWhileAllTimeKeepsTheOldHands) {
  play_scripted_run();
  h.wall_clock().move_by(60'000);
  h.restart();
  to_lobby();
  h.tap(sel::kStatsButton);
  EXPECT_EQ(el(sel::kStatsMachine).text, "ALL MACHINES");  // the lobby opens on all of them
  EXPECT_EQ(shown()["hands"], 0);
  h.tap(sel::kStatsPeriod);
  EXPECT_EQ(el(sel::kStatsPeriod).text, "SHOW THIS RUN");
  EXPECT_TRUE(el(sel::kStatsFigures).text.starts_with("ALL TIME\n"));
  EXPECT_EQ(shown()["hands"], 3);
  EXPECT_EQ(shown()["coins_won"], 255);
}

TEST_F(StatisticsPageTest, ThePicturesViewHandsTheRunsSeriesToThePictures) {
  play_scripted_run();
  h.tap(sel::kStatsButton);
  EXPECT_EQ(el(sel::kStatsView).text, "SHOW PICTURES");
  EXPECT_TRUE(el(sel::kStatsBalanceChart).text.empty());  // nothing for pictures not shown
  h.tap(sel::kStatsView);
  EXPECT_EQ(el(sel::kStatsView).text, "SHOW FIGURES");
  EXPECT_TRUE(shown()["pictures"].get<bool>());
  EXPECT_FALSE(el(sel::kStatsFigures).visible);
  ASSERT_TRUE(el(sel::kStatsBalanceChart).visible && el(sel::kStatsHandsChart).visible);
  EXPECT_EQ(app::stats_picture::read_balance(el(sel::kStatsBalanceChart).text),
            (std::vector<std::int64_t>{3, 252, 254}));

  // Jacks or Better's hands by their pay-table names, best first, each counted once in the run.
  const std::vector<app::stats_picture::HandBar> bars =
      app::stats_picture::read_hand_bars(el(sel::kStatsHandsChart).text);
  EXPECT_EQ(app::stats_picture::read_hand_bars_period(el(sel::kStatsHandsChart).text), "THIS RUN");
  const std::vector<std::pair<std::string, std::int64_t>> expected = {
      {"ROYAL FLUSH", 1}, {"STRAIGHT FLUSH", 0},  {"FOUR OF A KIND", 0}, {"FULL HOUSE", 0},      {"FLUSH", 0},
      {"STRAIGHT", 0},    {"THREE OF A KIND", 1}, {"TWO PAIRS", 1},      {"JACKS OR BETTER", 0}, {"NO WIN", 0}};
  ASSERT_EQ(bars.size(), expected.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].name, expected[i].first);
    EXPECT_EQ(bars[i].count, expected[i].second) << bars[i].name;
  }
  // Every hand was at one coin: the chances are the machine's own at one coin, and they sum to one.
  const double total = std::accumulate(bars.begin(), bars.end(), 0.0,
                                       [](double sum, const auto& bar) { return sum + bar.perfect_play_share; });
  EXPECT_NEAR(total, 1, 1e-9);
  trainer::MachineAdvisors advisors;
  trainer::AnalysedPerfectPlay perfect(advisors);
  const auto& jacks = perfect.at(rules::GameVariant{}, 1);
  EXPECT_NEAR(bars[0].perfect_play_share, static_cast<double>(jacks.probabilities[1]), 1e-12);
  EXPECT_NEAR(bars[9].perfect_play_share, static_cast<double>(jacks.probabilities[0]), 1e-12);

  // All machines name their hands differently: no bars; the figures view again shows no series.
  h.tap(sel::kStatsMachine);
  h.tap(sel::kStatsMachine);
  h.tap(sel::kStatsMachine);
  ASSERT_EQ(el(sel::kStatsMachine).text, "ALL MACHINES");
  EXPECT_TRUE(el(sel::kStatsHandsChart).text.empty());
  EXPECT_FALSE(el(sel::kStatsBalanceChart).text.empty());
  h.tap(sel::kStatsView);
  EXPECT_TRUE(el(sel::kStatsFigures).visible);
  EXPECT_FALSE(el(sel::kStatsBalanceChart).visible);
  EXPECT_TRUE(el(sel::kStatsBalanceChart).text.empty());
}

// The page reads the data directory's history file, as the desktop's does: a row no game writes is
// left out of the figures, a damaged file's hands are recovered, and each is said under them.
TEST(StatisticsPageHistory, WhatTheReadingCouldNotTakeAsItFoundItIsSaidUnderTheFigures) {
  struct Case {
    const char* name;
    void (*meddle)(const std::string& file);
    int hands;
    const char* note;
  };
  const Case kCases[] = {
      {"a payout no pay table gives",
       [](const std::string& file) {
         history_tests::edit_history(file, "UPDATE hands SET payout = 9223372036854775807 WHERE id = 2");
       },
       2, "1 ROW LEFT OUT"},
      {"a damaged page of another table",
       [](const std::string& file) {
         history_tests::edit_history(file, "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
         history_tests::overwrite_page(file, history_tests::pages_of(file) - 1);
       },
       3, "3 HANDS RECOVERED FROM A DAMAGED FILE"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    history_tests::record_samples(dir.path(), 1, 3);
    c.meddle(dir.file(host::kHandHistoryFile));
    ::testing::internal::CaptureStderr();
    cli::Harness h({.data_dir = dir.path()});
    ::testing::internal::GetCapturedStderr();
    h.wait(2500);
    h.tap("login");
    h.tap(sel::kStatsButton);
    EXPECT_EQ(h.game().dump_fields()["statistics"]["hands"], c.hands);
    const std::string figures = h.game().current_stage().get(sel::kStatsFigures).text;
    EXPECT_TRUE(figures.ends_with(std::string("\n") + c.note)) << figures;
  }
}

TEST(StatisticsPictures, MalformedLinesOfASeriesAreSkipped) {
  EXPECT_EQ(app::stats_picture::read_balance("-5 12 x 7 "), (std::vector<std::int64_t>{-5, 12, 7}));
  EXPECT_EQ(app::stats_picture::read_hand_bars("FLUSH\t3\t0.25\nBROKEN\t2\nSTRAIGHT\tx\t0.5\nNO WIN\t0\t0.75\n"),
            (std::vector<app::stats_picture::HandBar>{{"FLUSH", 3, 0.25}, {"NO WIN", 0, 0.75}}));
}

}  // namespace
}  // namespace brightdraw::table_testing
