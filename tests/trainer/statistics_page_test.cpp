// The statistics page over a scripted run at one coin of Jacks or Better, against figures worked
// out by hand: two pairs kept whole (a mistake: keeping the pairs is worth (4 x 9 + 43 x 2) / 47) and
// doubled once to 4, a royal flush kept, jacks kept and drawn into three of a kind.
#include "shell/statistics_page.h"

#include "table/table_fixture.h"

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
  EXPECT_EQ(el(sel::kStatsMachine).text, "Jacks or Better");  // a table opens on its own machine
  EXPECT_EQ(el(sel::kStatsPeriod).text, "THIS RUN");
  const json s = shown();
  EXPECT_EQ(s["hands"], 3);
  EXPECT_EQ(s["coins_bet"], 3);
  EXPECT_EQ(s["coins_won"], 2 + 250 + 3);
  EXPECT_DOUBLE_EQ(s["actual_return"].get<double>(), 255.0 / 3);
  EXPECT_EQ(s["double_up_net"], 2);
  EXPECT_EQ(s["mistakes"], 1);
  EXPECT_NEAR(s["mistake_cost"].get<double>(), 28.0 / 47, 1e-12);
  EXPECT_EQ(s["double_up_calls_won"], 1);
  EXPECT_EQ(s["double_up_calls_lost"], 0);
  EXPECT_NEAR(s["perfect_return"].get<double>(), 0.9837345695, 1e-9);  // the machine's return at 1 coin
  EXPECT_EQ(s["balance"], (json{3, 252, 254}));                        // won less bet, the double-up included
  EXPECT_NE(el(sel::kStatsFigures).text.find("HANDS 3   BET 3   WON 255"), std::string::npos);
  EXPECT_NE(el(sel::kStatsFigures).text.find("BEST HAND ROYAL FLUSH (250)"), std::string::npos);

  // The other machines have nothing; all machines give this machine's figures.
  const std::pair<const char*, int> machines[] = {{"Jokers Wild", 0}, {"Deuces Wild", 0}, {"ALL MACHINES", 3}};
  for (const auto& [name, hands] : machines) {
    h.tap(sel::kStatsMachine);
    EXPECT_EQ(el(sel::kStatsMachine).text, name);
    EXPECT_EQ(shown()["hands"], hands) << name;
  }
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
  EXPECT_EQ(el(sel::kStatsPeriod).text, "ALL TIME");
  EXPECT_EQ(shown()["hands"], 3);
  EXPECT_EQ(shown()["coins_won"], 255);
}

}  // namespace
}  // namespace brightdraw::table_testing
