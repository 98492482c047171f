// The double-up after a win of 10 (two pairs at five coins from a balance of 100): the money of
// every way a game can end, the calls on sevens, aces and kings, the course of a call (decided and
// saved when made, shown when its card turns), the modal panel, the background tap before and after
// the game, and leaving in mid-game.
#include "app/chip_credit.h"
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

constexpr std::int64_t kStart = 100;
constexpr int kBet = 5;
constexpr std::int64_t kWin = 10;

enum class Do { Wait, Big, Small, Collect };
struct Step {
  Do what;
  int arg = 0;  // ms to wait, or the card code the call draws
};

class DoubleUpFixture : public TableFixture {
 protected:
  void win_ten(std::int64_t balance = kStart) {
    enter(kJacks, balance);
    set_bet(kBet);
    play_hand(hands::kTwoPairs);
  }
  void run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      switch (s.what) {
        case Do::Wait: h.wait(s.arg); break;
        case Do::Big:
        case Do::Small:
          // A fresh ascending deck of 52: position code - 1 holds the code.
          h.random().queue(platform::RandomPurpose::DoubleUp, (s.arg - 0.5) / 52);
          h.tap(s.what == Do::Big ? "big" : "small");
          break;
        case Do::Collect: h.tap("collect"); break;
      }
    }
  }
};

struct MoneyCase {
  const char* name;
  std::vector<Step> steps;
  std::int64_t balance;  // the whole balance after the game
  std::int64_t earned;
  const char* amount_shown;
  int card_face;
};
void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.name; }

class DoubleUpMoney : public DoubleUpFixture, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(DoubleUpMoney, EndsWithTheBalanceAndWinningsOfItsCalls) {
  const MoneyCase& c = GetParam();
  win_ten();
  ASSERT_EQ(disk_score(), kStart - kBet + kWin);
  h.tap("double_up");
  EXPECT_EQ(score(), kStart - kBet + kWin);  // no bet pending while the game is open
  run(c.steps);
  EXPECT_EQ(el("shuffling_card").frame(), c.card_face);
  h.wait(5000);  // every timer of the game has run out
  EXPECT_FALSE(el("double_nothing").visible);
  EXPECT_EQ(disk_score(), c.balance);
  EXPECT_EQ(field("score1"), c.balance);
  EXPECT_EQ(score(), c.balance - kBet);
  EXPECT_EQ(el("score_txt").text, std::to_string(c.balance));
  EXPECT_EQ(h.game().run.winning_earned, c.earned);
  EXPECT_EQ(el("winning_earned_txt").text, std::to_string(c.earned));
  EXPECT_EQ(el("winning_text").text, c.amount_shown);
  EXPECT_EQ(el("winner_kind").text, "TWO PAIRS");
  EXPECT_TRUE(el("deal").visible);
  EXPECT_FALSE(el("deal").on_tap.empty());
  EXPECT_FALSE(el("double_up").visible);
  EXPECT_EQ(h.game().run.deal_want, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Games, DoubleUpMoney,
    ::testing::Values(
        MoneyCase{"RightTwiceThenCollect",
                  {{Do::Wait, 1200}, {Do::Big, 10}, {Do::Wait, 4450}, {Do::Small, 3}, {Do::Wait, 300}, {Do::Collect}},
                  kStart - kBet + 40, 40, "40", 3},
        MoneyCase{"RightThenWrong",
                  {{Do::Wait, 1200}, {Do::Big, 10}, {Do::Wait, 4450}, {Do::Big, 3}, {Do::Wait, 300}},
                  kStart - kBet, 0, "0", 3},
        MoneyCase{"CollectBeforeAnyCall", {{Do::Wait, 500}, {Do::Collect}}, kStart - kBet + kWin, kWin, "10", 54},
        // The call is decided when it is made: Collect waits for its card, and a lost win stays lost.
        MoneyCase{"CollectWhileARightCallTurnsWaitsForTheCard",
                  {{Do::Wait, 1200}, {Do::Big, 10}, {Do::Wait, 4450}, {Do::Small, 3}, {Do::Wait, 249}, {Do::Collect},
                   {Do::Wait, 1}, {Do::Collect}},
                  kStart - kBet + 40, 40, "40", 3},
        MoneyCase{"CollectWhileAWrongCallTurnsTakesNothingBack",
                  {{Do::Wait, 1200}, {Do::Big, 10}, {Do::Wait, 4450}, {Do::Big, 3}, {Do::Wait, 249}, {Do::Collect},
                   {Do::Wait, 1}},
                  kStart - kBet, 0, "0", 3}),
    [](const auto& info) { return std::string(info.param.name); });

using DoubleUp = DoubleUpFixture;

TEST_F(DoubleUp, ASevenIsRightForBothCallsAnAceIsSmallAKingBig) {
  const struct {
    int code;
    Do call;
    bool right;
  } cases[] = {
      {7, Do::Big, true},    {7, Do::Small, true},  {46, Do::Big, true},  {1, Do::Small, true},
      {1, Do::Big, false},   {13, Do::Big, true},   {13, Do::Small, false}, {8, Do::Small, false},
      {34, Do::Big, true},   {6, Do::Big, false},   {19, Do::Small, true},
  };
  win_ten(1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    h.tap("double_up");
    run({{Do::Wait, 1200}, {c.call, c.code}, {Do::Wait, 250}});
    EXPECT_EQ(el("shuffling_card").frame(), c.code);
    EXPECT_EQ(field("select_small_fail"), c.right ? 1 : 0);
    EXPECT_EQ(field("select_small_big"), c.call == Do::Big ? 1 : 0);
    EXPECT_EQ(el("collect_txt").text, c.right ? "20" : "0");
    EXPECT_EQ(el("collect").visible, c.right);
    if (c.right) h.tap("collect");
    h.wait(3000);
    ASSERT_FALSE(el("double_nothing").visible);
    deal(hands::kTwoPairs);
    hold({0, 1, 2, 3, 4});
    draw();
  }
}

TEST_F(DoubleUp, ACallShowsItsStepsAtTheirMoments) {
  win_ten();
  h.tap("double_up");  // 0 ms
  EXPECT_TRUE(el("double_nothing").visible);
  EXPECT_EQ(el("collect_txt").text, "10");
  EXPECT_TRUE(el("collect").visible);
  EXPECT_TRUE(el("card_shuffle_animation").playing());
  EXPECT_FALSE(el("shuffling_card").visible);
  EXPECT_FALSE(el("big").visible);
  h.wait(1199);
  EXPECT_FALSE(el("big").visible);
  h.wait(1);  // 1200 ms
  EXPECT_TRUE(el("shuffling_card").visible);
  EXPECT_EQ(el("shuffling_card").frame(), 54);
  EXPECT_TRUE(el("big").visible && el("small").visible);
  run({{Do::Big, 12}});  // call, 0 ms
  EXPECT_FALSE(el("big").visible || el("small").visible);
  EXPECT_TRUE(el("big").on_tap.empty());
  h.wait(249);
  EXPECT_EQ(el("shuffling_card").frame(), 54);
  h.wait(1);  // 250 ms: a queen, big is right
  EXPECT_EQ(el("shuffling_card").frame(), 12);
  EXPECT_TRUE(el("big_small_win").visible);
  EXPECT_EQ(el("winning_text").text, "20");
  h.wait(3000);  // 3.25 s
  EXPECT_FALSE(el("big_small_win").visible);
  EXPECT_FALSE(el("shuffling_card").visible);
  EXPECT_TRUE(el("collect").visible);
  h.wait(1200);  // 4.45 s
  EXPECT_TRUE(el("big").visible);
  run({{Do::Small, 12}});  // wrong: saved at once, the table's reset when the card shows, the panel 3 s later
  EXPECT_EQ(disk_score(), kStart - kBet);
  EXPECT_EQ(el("collect_txt").text, "20");
  EXPECT_TRUE(el("collect").visible);
  EXPECT_TRUE(el("collect").on_tap.empty());  // decided: nothing to collect before its card shows
  EXPECT_EQ(el("score_txt").text, std::to_string(kStart - kBet + kWin));
  h.wait(250);
  EXPECT_EQ(el("collect_txt").text, "0");
  EXPECT_FALSE(el("collect").visible);
  EXPECT_TRUE(el("collect").on_tap.empty());
  EXPECT_EQ(disk_score(), kStart - kBet);
  EXPECT_TRUE(el("double_nothing").visible);
  h.wait(2999);
  EXPECT_TRUE(el("double_nothing").visible);
  h.wait(1);
  EXPECT_FALSE(el("double_nothing").visible);
  for (const char* timer : {"tim_big_nothing", "tim_big_nothing_reset", "tim_rot_shuffl_card"}) {
    EXPECT_TRUE(h.game().timers().get(timer).on_tick.empty()) << timer;
  }
}

TEST_F(DoubleUp, ACreditWhileALostCallTurnsIsKeptAndTheLossShowsWithTheCard) {
  win_ten();
  h.tap("double_up");
  run({{Do::Wait, 1200}, {Do::Big, 3}, {Do::Wait, 100}});
  app::credit_chips(h.game().context(), 100);
  EXPECT_EQ(disk_score(), kStart - kBet + 100);
  EXPECT_EQ(el("score_txt").text, std::to_string(kStart - kBet + kWin + 100));
  h.wait(150);  // the card shows
  EXPECT_EQ(disk_score(), kStart - kBet + 100);
  EXPECT_EQ(el("score_txt").text, std::to_string(kStart - kBet + 100));
  EXPECT_EQ(field("score1"), kStart - kBet + 100);
  EXPECT_EQ(score(), kStart - 2 * kBet + 100);
}

TEST_F(DoubleUp, WhileThePanelShowsTheTableUnderItTakesNoTouch) {
  win_ten();
  h.tap("double_up");
  h.wait(1200);
  const json before = fields();
  for (const char* name : {"deal", "bet_plus", "bet_minus", "back_button", "pay_table"}) {
    h.down(name);
    h.tap(name);
  }
  tap_background();
  EXPECT_EQ(fields(), before);
  EXPECT_EQ(h.game().screen(), Screen::JacksOrBetter);
  EXPECT_FALSE(el("pay_table_info").visible);
  EXPECT_TRUE(el("you_win").visible);
}

TEST_F(DoubleUp, TheBackgroundDismissesTheWinOnlyOnceTheGameWasOpened) {
  const struct {
    std::int64_t balance;
    bool lose;
    const char* message;
  } cases[] = {
      {kStart, false, "YOU CAN EITHER MAKE 'BET' OR 'DEAL'"},
      {kBet, true, "INSUFFICIENT BALANCE"},  // the lost win leaves nothing for the next bet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    win_ten(c.balance);
    h.tap("buy_free_chips");
    h.wait(300);
    tap_background();  // right after the win: only the pull-down closes
    EXPECT_TRUE(el("you_win").visible);
    EXPECT_EQ(el("comments").text, "CONGRATULATIONS YOU WIN!!!");
    h.wait(300);
    EXPECT_EQ(el("chips_button").y, -250);

    h.tap("double_up");
    if (c.lose) {
      run({{Do::Wait, 1200}, {Do::Big, 2}, {Do::Wait, 3250}});
    } else {
      run({{Do::Wait, 100}, {Do::Collect}, {Do::Wait, 1500}});
    }
    ASSERT_FALSE(el("double_nothing").visible);
    tap_background();
    EXPECT_EQ(el("comments").text, c.message);
    h.wait(100);
    EXPECT_TRUE(el("you_win").visible);
    EXPECT_NEAR(el("you_win").scale_x, 0.5, 1e-9);
    h.wait(100);
    EXPECT_FALSE(el("you_win").visible);
    leave();
    h.restart();
  }
}

TEST_F(DoubleUp, LeavingInMidGameKeepsTheWinAndCreditsNoDoubling) {
  win_ten();
  h.tap("double_up");
  run({{Do::Wait, 1200}, {Do::Big, 10}, {Do::Wait, 4450}, {Do::Big, 11}, {Do::Wait, 100}});  // 20 at stake, a flip
  ASSERT_EQ(el("collect_txt").text, "20");
  // The panel keeps the back button from touches; the leaving itself is what is tried here.
  h.game().table().leave_table();
  h.wait(10000);
  EXPECT_EQ(disk_score(), kStart - kBet + kWin);
  EXPECT_EQ(h.game().run.winning_earned, kWin);
  enter_from_lobby(kJacks);
  EXPECT_EQ(el("score_txt").text, std::to_string(kStart - kBet + kWin));
  EXPECT_FALSE(el("double_nothing").visible);
  EXPECT_FALSE(el("double_up").visible);
  EXPECT_EQ(el("shuffling_card").scale_x, 1);
  EXPECT_EQ(el("shuffling_card").frame(), 54);
}

}  // namespace
}  // namespace brightdraw::table_testing
