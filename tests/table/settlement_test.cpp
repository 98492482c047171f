// Betting and settlement: payouts by machine, bet and hand, the balance shown and saved at each
// moment, a draw saved at its press and shown at its reveal whatever comes between, balances at and
// below the bet, the level bar over ten wins, leaving in mid-hand.
#include <algorithm>

#include "app/chip_credit.h"
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

using Settlement = TableFixture;

// One run goes through all the cases: the balance is put back to 1000 before each entry, while the
// winnings and the win count build up from table to table.
TEST_F(Settlement, EachWinPaysItsRowTimesTheBetAndTheTopRow4000AtFiveCoins) {
  const struct {
    Machine machine;
    int bet;
    std::vector<int> cards;
    std::int64_t payout;
    const char* name;
  } cases[] = {
      {kJacks, 5, hands::kRoyalFlush, 4000, "ROYAL FLUSH"},
      {kJacks, 4, hands::kRoyalFlush, 1000, "ROYAL FLUSH"},
      {kJacks, 5, hands::kTwoPairs, 10, "TWO PAIRS"},
      {kJacks, 1, hands::kJacksPair, 1, "JACKS OR BETTER"},  // the stake back, nothing more
      {kJacks, 2, hands::kNothing, 0, ""},
      {kJokers, 5, hands::kRoyalFlush, 4000, "NATURAL ROYAL FLUSH"},
      {kJokers, 3, hands::kKingsWithJoker, 3, "KINGS OR BETTER"},
      {kDeuces, 2, hands::kFourDeuces, 400, "FOUR DEUCES"},
      {kDeuces, 5, hands::kRoyalFlush, 4000, "NATURAL ROYAL FLUSH"},
      {kDeuces, 1, hands::kDeuceTrips, 1, "THREE OF A KIND"},
  };
  to_lobby();
  std::int64_t earned = 0;
  int wins = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(app::screen_name(c.machine.screen)) + " " + c.name);
    h.game().profile().set("score", 1000);
    enter_from_lobby(c.machine);
    set_bet(c.bet);
    EXPECT_EQ(el("score_txt").text, "1000");  // the whole balance while the bet is chosen
    play_hand(c.cards);
    // A royal flush at five coins gives 1000 - 5 + 4000 = 4995. At four coins the same hand pays
    // 250 a coin, so 1000 - 4 + 1000 = 1996.
    const std::int64_t after = 1000 - c.bet + c.payout;
    EXPECT_EQ(disk_score(), after);
    EXPECT_EQ(el("score_txt").text, std::to_string(after));
    EXPECT_EQ(field("score1"), after);
    // score runs one bet ahead of the saved balance: where 4995 is saved at five coins, it is
    // 4990. Deal is offered or hidden by this number.
    EXPECT_EQ(score(), after - c.bet);  // the next hand's bet is pending
    EXPECT_EQ(field("scr_tmp"), c.payout);
    // Totals of the run, not of one table: after the first three cases earned is 4000, 5000 and
    // 5010, and the lost hand adds to neither count.
    earned += c.payout;
    wins += c.payout > 0;
    EXPECT_EQ(h.game().run.winning_earned, earned);
    EXPECT_EQ(el("winning_earned_txt").text, std::to_string(earned));
    EXPECT_EQ(h.game().run.win_number, wins);
    EXPECT_EQ(el("you_win").visible, c.payout > 0);
    EXPECT_EQ(el("double_up").visible, c.payout > 0);
    EXPECT_EQ(el("deal_again").visible, c.payout == 0);
    EXPECT_EQ(el("comments").text, c.payout > 0 ? "CONGRATULATIONS YOU WIN!!!" : "SORRY TRY NEXT TIME");
    if (c.payout > 0) {
      EXPECT_EQ(el("winner_kind").text, c.name);
      EXPECT_EQ(el("winning_text").text, std::to_string(c.payout));
      EXPECT_TRUE(el("win_" + std::to_string(field("check").get<int>())).visible);
    }
    leave();
  }
}

// Four aces held at five coins from 1000 pay 125: saved with the level step and the hand's row at
// the draw press, shown when the cards turn 500 ms later. A credit, a deactivation (which writes the
// profile) or leaving the table between the two neither loses the payout nor counts it twice.
enum class Between { Nothing, Credit, Deactivation, Leaving };
// What happens in the 500 ms between press and reveal, and the balance it must end in. The hand
// itself gives 1000 - 5 + 125 = 1120; only the credit moves that, to 1220.
struct BetweenCase {
  const char* name;
  Between between;
  std::int64_t balance;  // saved, and shown once the reveal (or the next entry) shows it
};
void PrintTo(const BetweenCase& c, std::ostream* out) { *out << c.name; }

class DrawPressToReveal : public TableFixture, public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(DrawPressToReveal, TheDrawIsSavedAtItsPressAndShownAtItsReveal) {
  const BetweenCase& c = GetParam();
  enter(kJacks, 1000);
  set_bet(5);
  deal(hands::kFourAces);
  hold({0, 1, 2, 3});
  // The 5 replaces the 9, so the four aces stand. Without settling, the checks below see the
  // moment of the press, before any time has passed.
  draw({5}, false);
  EXPECT_EQ(disk_score(), 1120);
  EXPECT_EQ(saved("levels_between_var"), 1);
  ASSERT_EQ(h.hand_history().load_all().hands.size(), 1U);
  EXPECT_EQ(h.hand_history().load_all().hands[0].payout, 125);
  EXPECT_EQ(el("score_txt").text, "995");
  EXPECT_EQ(el("comments").text, "GOOD LUCK !!!");
  EXPECT_FALSE(el("you_win").visible);
  EXPECT_FALSE(el("level_bar").playing());
  h.wait(200);
  switch (c.between) {
    case Between::Nothing:
      break;
    case Between::Credit:
      // The credit goes on top of both balances: 995 + 100 on the screen, 1120 + 100 on the disk.
      app::credit_chips(h.game().context(), 100);
      EXPECT_EQ(el("score_txt").text, "1095");  // the win is not shown before its cards
      break;
    // The profile is written here while the screen still shows 995; what reaches the disk must be
    // 1120.
    case Between::Deactivation:
      h.deactivate();
      h.activate();
      break;
    // The table entered now does not play the reveal of the old hand, so it has to show the payout
    // from the saved balance. That is why the panel checks below skip this case.
    case Between::Leaving:
      leave();
      enter_from_lobby(kJacks);
      break;
  }
  EXPECT_EQ(disk_score(), c.balance);
  // After leaving, this wait also passes the moment at which the old reveal was due; nothing may
  // be added then.
  h.wait(300);  // 500 ms
  EXPECT_EQ(disk_score(), c.balance);
  EXPECT_EQ(el("score_txt").text, std::to_string(c.balance));
  EXPECT_EQ(field("score1"), c.balance);
  EXPECT_EQ(h.game().run.winning_earned, 125);
  if (c.between != Between::Leaving) {
    EXPECT_TRUE(el("you_win").visible);
    EXPECT_EQ(el("winning_text").text, "125");
    EXPECT_EQ(el("winning_earned_txt").text, "125");
    EXPECT_TRUE(el("level_bar").playing());
  }
  // Still one step and one row: the reveal shows what the press has booked and must not book it
  // again.
  EXPECT_EQ(saved("levels_between_var"), 1);
  EXPECT_EQ(h.hand_history().load_all().hands.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Between, DrawPressToReveal,
                         ::testing::Values(BetweenCase{"Nothing", Between::Nothing, 1120},
                                           BetweenCase{"ACredit", Between::Credit, 1220},
                                           BetweenCase{"ADeactivation", Between::Deactivation, 1120},
                                           BetweenCase{"LeavingTheTable", Between::Leaving, 1120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settlement, PayoutsFollowTheBetPresses) {
  enter(kJacks, 100);
  // Row 1 at one coin. At five coins it pays 4000, where plain multiplication would give 1250.
  EXPECT_EQ(field("value_1"), 250);
  set_bet(5);
  const std::int64_t at_five[] = {4000, 250, 125, 45, 30, 20, 15, 10, 5};
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(field(("value_" + std::to_string(row)).c_str()), at_five[row - 1]);
  EXPECT_TRUE(el("pay_5").visible);
  EXPECT_FALSE(el("pay_4").visible);
  h.down("bet_plus");  // at 5 the bet stays, the press still acts
  EXPECT_EQ(field("bet_count"), 5);
  EXPECT_EQ(el("comments").text, "");
  set_bet(1);
  // A press at the lower limit must not take the pending bet a second time: score stays at 100 - 1
  // = 99.
  h.down("bet_minus");
  EXPECT_EQ(field("bet_count"), 1);
  EXPECT_EQ(score(), 99);
}

TEST_F(Settlement, ABalanceEqualToTheBetDealsDownToZero) {
  enter(kJacks, 3);
  set_bet(3);
  // 3 - 3 leaves a pending balance of 0, which still covers the bet; below zero Deal is hidden.
  EXPECT_TRUE(el("deal").visible);
  deal(hands::kNothing);
  EXPECT_EQ(el("score_txt").text, "0");
  EXPECT_EQ(disk_score(), 0);
  hold({0, 1, 2, 3, 4});
  draw();
  EXPECT_FALSE(el("deal").visible);  // nothing left for the pending bet
  EXPECT_TRUE(el("deal").on_tap.empty());
  EXPECT_TRUE(el("coin_plus").playing());
}

TEST_F(Settlement, ABetAboveTheBalanceHidesDealUntilItIsCovered) {
  enter(kJacks, 2);
  set_bet(3);
  EXPECT_FALSE(el("deal").visible);
  EXPECT_TRUE(el("deal").on_tap.empty());
  EXPECT_EQ(el("comments").text, "");
  // 2 - 3: the pending balance goes negative instead of stopping at 0. Lowering the bet to 2
  // brings it back to 0, and Deal returns with its handler.
  EXPECT_EQ(score(), -1);
  h.down("bet_minus");
  EXPECT_TRUE(el("deal").visible);
  EXPECT_FALSE(el("deal").on_tap.empty());
}

TEST_F(Settlement, ChipsCreditedAtTheTableGoToBothBalancesAndDealWaitsForABetPress) {
  enter(kJacks, 2);
  set_bet(3);
  app::credit_chips(h.game().context(), 10);
  EXPECT_EQ(el("score_txt").text, "12");
  EXPECT_EQ(field("score1"), 12);
  // -1 + 10 = 9, so the pending bet of 3 stays taken off. Deal is still hidden although the bet is
  // now covered; the next bet press brings it back, with the bet at 4 and 12 - 4 = 8 left.
  EXPECT_EQ(score(), 9);
  EXPECT_EQ(disk_score(), 12);
  EXPECT_FALSE(el("deal").visible);
  h.down("bet_plus");
  EXPECT_TRUE(el("deal").visible);
  deal(hands::kNothing);
  EXPECT_EQ(disk_score(), 8);
}

TEST_F(Settlement, AnEmptyBalanceShowsNoDealAndNoColumnUntilABetPress) {
  enter(kJokers, 0);
  EXPECT_EQ(el("comments").text, "INSUFFICIENT BALANCE");
  EXPECT_FALSE(el("deal").visible);
  for (int bet = 1; bet <= 5; ++bet) EXPECT_FALSE(el("pay_" + std::to_string(bet)).visible);
  // With nothing to bet, the entry takes no pending bet, so this is 0 and not -1.
  EXPECT_EQ(score(), 0);
  h.down("bet_plus");
  EXPECT_FALSE(el("deal").visible);
  EXPECT_TRUE(el("pay_2").visible);
}

TEST_F(Settlement, TheLowBalanceHintPlaysWhenFiveOrLessIsLeftAfterThePendingBet) {
  const struct {
    std::int64_t balance;
    bool hint;
  } cases[] = {{8, false}, {7, true}};  // a lost hand at bet 1 leaves 7 - 1 or 6 - 1
  to_lobby();
  for (const auto& c : cases) {
    h.game().profile().set("score", c.balance);
    enter_from_lobby(kJacks);
    play_hand(hands::kNothing);
    // In the second case score_txt shows 6 and the hint plays all the same: the limit is compared
    // with the 5 that remain after the next bet.
    EXPECT_EQ(el("coin_plus").playing(), c.hint) << c.balance;
    h.wait(1000);  // the hint plays once
    EXPECT_FALSE(el("coin_plus").playing());
    leave();
  }
}

TEST_F(Settlement, TenWinsMakeALevelAndTheBarStepsFromMarkToMark) {
  enter(kJacks, 100);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    if (k == 4) {
      play_hand(hands::kNothing);  // a hand without a win leaves the bar alone
      EXPECT_EQ(saved("levels_between_var"), 3);
    }
    play_hand(hands::kJacksPair);
    EXPECT_TRUE(el("level_bar").playing());
    h.wait(1000);
    EXPECT_FALSE(el("level_bar").playing());
    // The tenth win still plays up to frame 100, although the saved count has already gone back to
    // 0 and the level up to 1.
    EXPECT_EQ(el("level_bar").frame(), 10 * k);
    EXPECT_EQ(saved("levels_between_var"), k % 10);
    EXPECT_EQ(saved("levels_var"), k / 10);
  }
  EXPECT_EQ(el("level_txt").text, "1");
  leave();
  enter_from_lobby(kDeuces);
  // An entry sets the bar from the saved count without playing it: no wins stand at frame 1, four
  // wins at frame 40.
  EXPECT_EQ(el("level_bar").frame(), 1);
  EXPECT_EQ(el("level_txt").text, "1");
  h.game().profile().set("levels_between_var", 4);
  leave();
  enter_from_lobby(kJacks);
  EXPECT_EQ(el("level_bar").frame(), 40);
  EXPECT_FALSE(el("level_bar").playing());
}

// The royal flush is dealt and held, but a payout is booked at the draw press. Leaving before it
// costs the 4 coins: 100 - 4 = 96.
TEST_F(Settlement, LeavingInMidHandForfeitsTheBet) {
  enter(kJacks, 100);
  set_bet(4);
  deal(hands::kRoyalFlush);
  hold({0, 1, 2, 3, 4});
  leave();
  EXPECT_EQ(disk_score(), 96);
  enter_from_lobby(kJacks);
  EXPECT_EQ(el("score_txt").text, "96");
  EXPECT_EQ(field("bet_count"), 1);
  EXPECT_EQ(h.game().run.win_number, 0);
}

TEST_F(Settlement, AChangedWinTotalBlinksTheBalanceAtTheNextDealAgainOnly) {
  enter(kJacks, 100);
  play_hand(hands::kNothing);
  deal(hands::kJacksPair);
  EXPECT_FALSE(el("cons_blink_win").visible);  // nothing won, nothing posted
  hold({0, 1, 2, 3, 4});
  draw();
  // Holds the total as it stood at the last deal-again press: 0 here, against 1 earned. The next
  // press finds the difference, shows the blink and brings this up to 1, so the same total does
  // not count as changed again.
  EXPECT_EQ(h.game().run.winning_earned_temp, 0);
  deal(hands::kNothing, false);
  EXPECT_TRUE(el("cons_blink_win").visible);
  EXPECT_FALSE(el("you_win").visible);
  EXPECT_FALSE(el("winning_star").visible);
  EXPECT_EQ(el("winning_text").text, "");
  EXPECT_EQ(h.game().run.winning_earned_temp, 1);
}

}  // namespace
}  // namespace brightdraw::table_testing

namespace brightdraw::table_testing {
namespace {

using RunCalls = TableFixture;

// rfind from position 0 can match only at the start, so this tells whether some call begins with
// the prefix, whatever follows it. An empty list gives false.
bool called(const json& calls, const std::string& prefix) {
  return std::any_of(calls.begin(), calls.end(), [&](const json& c) { return c.get<std::string>().rfind(prefix, 0) == 0; });
}

TEST_F(RunCalls, TheThirdWinProbesTheFifthAsksForARatingAndDealAgainPostsChangedWinnings) {
  h.wait(2500);
  // Not to_lobby(): that would set Rate_app_var to 1, and the fifth win would not ask for a
  // rating.
  h.tap("login");
  enter_from_lobby(kJacks);
  h.dump();  // forget the calls so far
  play_hand(hands::kNothing);
  deal(hands::kJacksPair);
  EXPECT_FALSE(called(h.dump()["calls"], "gameservices.submit_score"));  // nothing won yet
  for (int win = 1; win <= 6; ++win) {
    SCOPED_TRACE(win);
    if (win > 1) deal(hands::kJacksPair);
    const json posted = h.dump()["calls"];
    EXPECT_EQ(called(posted, "gameservices.submit_score"), win > 1);
    if (win > 1) {
      // At bet 1 a pair of jacks pays 1, so each deal posts the wins before it: the deal of the
      // fourth winning hand posts 3.
      const std::string post = "gameservices.submit_score " + h.game().config().leaderboard_id + " ";
      EXPECT_TRUE(called(posted, post + std::to_string(win - 1)));
    }
    hold({0, 1, 2, 3, 4});
    draw();
    // Each dump() empties the list, so this one holds just the calls made since the deal, by the
    // holds and the draw.
    EXPECT_EQ(called(h.dump()["calls"], "http.get"), win == 3);
    EXPECT_EQ(el("apprate").visible, win == 5);
    el("apprate").visible = false;  // answered; the next hands go on
  }
}

TEST_F(RunCalls, NoProbeOnceTheLeaderboardHintWasGivenAndNoRatingOnceRated) {
  to_lobby();
  h.game().profile().set("leader_board_popup_var", 1);
  h.game().profile().set("Rate_app_var", 1);
  enter_from_lobby(kDeuces);
  h.dump();
  for (int win = 1; win <= 5; ++win) {
    deal(hands::kDeuceTrips);
    hold({0, 1, 2, 3, 4});
    draw();
  }
  // No dump was made in the loop, so this one holds the calls of all five hands. The win count of
  // 5 below shows that the third and the fifth win were really reached.
  EXPECT_FALSE(called(h.dump()["calls"], "http.get"));
  EXPECT_FALSE(el("apprate").visible);
  EXPECT_EQ(h.game().run.win_number, 5);
}

}  // namespace
}  // namespace brightdraw::table_testing
