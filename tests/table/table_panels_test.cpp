// The table's own panels: the pay-table panel and its marks, the you-win panel's texts at its sixth
// picture, the winning star, the chips pull-down, and what a table entry sets up.
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

using Panels = TableFixture;

TEST_F(Panels, ThePayTableToggles_AndItsMarksFollowTheBetAndTheWin) {
  enter(kJokers, 100);
  EXPECT_FALSE(el("pay_table_info").visible);
  EXPECT_TRUE(el("pay_1").visible);
  h.tap("pay_table");
  EXPECT_TRUE(el("pay_table_info").visible);
  h.tap("pay_table");
  EXPECT_FALSE(el("pay_table_info").visible);

  deal(hands::kKingsWithJoker);
  hold({0, 1, 2, 3, 4});
  h.tap("pay_table");  // open during the hand: the hand goes on under it, Deal still reachable
  EXPECT_EQ(field("hold"), json(std::vector<bool>(5, true)));
  draw();
  EXPECT_TRUE(el("pay_table_info").visible);
  EXPECT_TRUE(el("win_11").visible);
  EXPECT_TRUE(el("win_11").playing());
  h.tap("closing_pay");
  h.tap("pay_table");  // opened again after the win, the mark is still there
  EXPECT_TRUE(el("pay_table_info").visible);
  EXPECT_TRUE(el("win_11").visible);
  h.tap("closing_pay");
  EXPECT_FALSE(el("pay_table_info").visible);
  // The row mark belongs to the hand just won, so a bet press drops it and rewinds it, while the
  // column moves on to the new bet.
  h.down("bet_plus");
  EXPECT_FALSE(el("win_11").visible);
  EXPECT_EQ(el("win_11").frame(), 1);
  EXPECT_TRUE(el("pay_2").visible);
  EXPECT_FALSE(el("pay_1").visible);
  // The column stays through the hands; a deal press clears the row marks.
  for (int i = 0; i < 2; ++i) {
    deal(hands::kKingsWithJoker);
    EXPECT_FALSE(el("win_11").visible);
    hold({0, 1, 2, 3, 4});
    draw();
    EXPECT_TRUE(el("win_11").visible);
    EXPECT_TRUE(el("pay_2").visible);
  }
}

TEST_F(Panels, TheYouWinTextsShowFromItsSixthPictureAndTheStarGoesAtDealAgain) {
  enter(kDeuces, 100);
  deal(hands::kFourDeuces);
  hold({0, 1, 2, 3, 4});
  // Tapped directly, because draw() would wait until 800 ms and miss the state at the reveal, 500
  // ms after the press.
  h.tap("deal");
  h.wait(500);  // settled
  EXPECT_TRUE(el("you_win").visible);
  EXPECT_FALSE(el("winning_text").visible);
  EXPECT_TRUE(el("winning_star").visible);
  EXPECT_TRUE(el("starmove_3").playing());
  // Five frame periods lead from picture 1 to picture 6, where the panel stops and its texts come
  // up. Until then they are hidden although the panel is in view.
  h.wait(5 * engine::kFramePeriod);
  EXPECT_EQ(el("you_win").frame(), 6);
  EXPECT_FALSE(el("you_win").playing());
  EXPECT_TRUE(el("winning_text").visible && el("winner_kind").visible);
  EXPECT_EQ(el("winning_text").text, "200");
  EXPECT_TRUE(el("winning_star").ignores_touches);
  h.down("bet_plus");  // a bet press leaves the win on show
  EXPECT_TRUE(el("you_win").visible && el("double_up").visible);
  h.tap("deal");
  EXPECT_FALSE(el("you_win").visible || el("winning_star").visible || el("double_up").visible);
  EXPECT_EQ(el("winning_star").frame(), 1);
  EXPECT_EQ(el("winner_kind").text, "");
}

TEST_F(Panels, TheChipsPullDownOpensOnceAndClosesAtAnyOtherMove) {
  enter(kJacks, 100);
  const double closed = el("chips_button").y;
  // Taps twice on purpose: the second tap, while the panel is opening, must neither close it nor
  // send it further.
  const auto open = [&] {
    h.tap("buy_free_chips");
    h.tap("buy_free_chips");
    h.wait(300);
    return el("chips_button").y;
  };
  const double opened = open();
  EXPECT_GT(opened, closed);
  h.wait(300);
  EXPECT_EQ(el("chips_button").y, opened);
  // The order matters. The second move starts a hand and the third taps a card of it: 300 ms for
  // closing, 300 for opening again and 250 here make 850 ms after the deal press, past the 550 at
  // which the cards are fully open.
  const std::vector<std::function<void()>> closers = {
      [&] { h.tap("pay_table"); h.tap("closing_pay"); },
      [&] { deal(hands::kNothing, false); },
      [&] { h.wait(250); h.tap("card_2"); },
      [&] { tap_background(); },
  };
  for (std::size_t i = 0; i < closers.size(); ++i) {
    // The first round closes the panel that was opened above.
    if (i > 0) open();
    closers[i]();
    h.wait(300);
    EXPECT_EQ(el("chips_button").y, closed) << i;
  }
}

TEST_F(Panels, EveryEntryStartsFromTheSameFirstState) {
  enter(kJacks, 100);
  set_bet(4);
  play_hand(hands::kRoyalFlush);
  // The table is left after a win, with the pay table open and the chips panel on its way down, so
  // that the next entry has something to reset in each of them.
  h.tap("pay_table");
  h.tap("buy_free_chips");
  leave();
  enter_from_lobby(kJokers);
  EXPECT_EQ(field("bet_count"), 1);
  // The royal flush at four coins leaves 100 - 4 + 1000 = 1096, and the first pending bet on the
  // new table makes it 1095.
  EXPECT_EQ(score(), 100 - 4 + 1000 - 1);
  EXPECT_EQ(h.game().run.deal_want, 0);
  EXPECT_EQ(el("comments").text, "PLACE YOUR BET");
  // The winnings belong to the run and outlive the change of table, unlike deal_want, which the
  // settled hand had left at 1.
  EXPECT_EQ(el("winning_earned_txt").text, "1000");
  for (const char* hidden : {"pay_table_info", "you_win", "winning_star", "double_up", "double_nothing", "deal_again",
                             "cons_blink_win", "collect_coins"}) {
    EXPECT_FALSE(el(hidden).visible) << hidden;
  }
  EXPECT_EQ(el("chips_button").y, -250);
  EXPECT_TRUE(el("mask_freechips").ignores_touches);
  EXPECT_FALSE(el("deal").on_tap.empty());
  // The handler names carry the table, so a Deal button still bound only to the handler of the
  // table just left would fail here.
  EXPECT_TRUE(el("deal").on_tap.contains("deal_click_fun_jokers_wild"));
  EXPECT_TRUE(el("bet_plus").on_down.contains("bet_click_fn_jokers_wild"));
  EXPECT_TRUE(el("bg_image_1").on_tap.contains("bg_image_fun"));
  EXPECT_TRUE(el("back_button").on_tap.contains("back_button_function_jokers_wild"));
}

}  // namespace
}  // namespace brightdraw::table_testing
