// The cards of a hand on virtual time, on each of the three tables: what shows at each moment of
// the deal and the draw, the deck after each, holds, the joker, the entry faces, the deal-again pause.
#include <algorithm>

#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

// The expected faces, deck size and slot names come from the Machine given, while the moments in
// milliseconds are fixed: all three tables must keep the same times.
class HandFlow : public TableFixture, public ::testing::WithParamInterface<Machine> {};

// Sees a flip only while the card is narrower than full width. One that has started without
// changing the width yet is caught with running_on instead.
bool flipping(const engine::Element& card) { return card.scale_x < 1; }

TEST_P(HandFlow, DealAndDrawShowTheirFacesAtTheirMoments) {
  enter(GetParam(), 100);
  const Machine& m = GetParam();
  EXPECT_EQ(faces(), std::vector<int>(5, m.entry_face));

  deal(hands::kNothing, false);  // 0 ms
  EXPECT_EQ(faces(), std::vector<int>(5, m.back_face));
  EXPECT_TRUE(h.loop().tweens().running_on(slot(0), engine::TweenProperty::Scale));
  // The press leaves the deck whole; the five cards come out of it at the reveal, 250 ms later.
  EXPECT_EQ(field("shufle_arr").size(), m.deck_size);
  EXPECT_TRUE(el("deal").visible);
  EXPECT_TRUE(el("deal").on_tap.empty());  // shown but not armed
  EXPECT_FALSE(el("bet_plus").visible);
  EXPECT_EQ(el("comments").text, "GOOD LUCK !!!");
  EXPECT_EQ(el("score_txt").text, "99");
  EXPECT_EQ(disk_score(), 99);  // the bet is taken and saved at the press

  // Stops 1 ms short of the reveal, so that the 1 ms step below pins it to 250 ms, neither earlier
  // nor later.
  h.wait(249);
  EXPECT_EQ(faces(), std::vector<int>(5, m.back_face));
  h.tap(m.slots[0]);  // not the hold phase yet
  EXPECT_FALSE(field("hold")[0].get<bool>());
  h.wait(1);  // 250 ms
  EXPECT_EQ(faces(), hands::kNothing);
  EXPECT_EQ(field("shufle_arr").size(), m.deck_size - 5);
  EXPECT_TRUE(flipping(slot(4)));
  EXPECT_FALSE(el("deal").on_tap.empty());
  h.wait(300);  // 550 ms
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(i).scale_x, 1) << i;

  hold({1, 3});
  // Queued cards fill the slots that are not held, from left to right: slots 0, 2 and 4 get 20, 21
  // and 22, while 17 and 47 stay in slots 1 and 3.
  h.random().queue_cards(std::vector<int>{20, 21, 22});
  h.tap("deal");  // draw, 0 ms
  EXPECT_EQ(faces(), (std::vector<int>{m.back_face, 17, m.back_face, 47, m.back_face}));
  EXPECT_FALSE(el("deal").visible);
  EXPECT_EQ(disk_score(), 99);
  h.wait(250);
  EXPECT_TRUE(h.loop().tweens().running_on(slot(0), engine::TweenProperty::Scale));  // narrowing starts
  EXPECT_FALSE(h.loop().tweens().running_on(slot(1), engine::TweenProperty::Scale));
  EXPECT_EQ(field("count"), 0);
  h.wait(249);
  EXPECT_TRUE(flipping(slot(4)));
  EXPECT_FALSE(flipping(slot(3)));
  EXPECT_EQ(field("check"), 0);
  EXPECT_EQ(field("deal_want"), 0);
  h.wait(1);  // 500 ms: drawn, evaluated and settled at once
  const std::vector<int> final_hand{20, 17, 21, 47, 22};
  EXPECT_EQ(faces(), final_hand);
  EXPECT_EQ(field("card_arr"), json(final_hand));
  EXPECT_EQ(field("win_array"), json(final_hand));
  EXPECT_EQ(field("shufle_arr").size(), m.deck_size - 8);
  // The fixture's deal() reads this 1 as a settled hand and then waits 851 ms instead of 550, the
  // 301 ms pause included.
  EXPECT_EQ(field("deal_want"), 1);
  EXPECT_FALSE(el(std::string(m.slots[1]) + "_hold_visible").visible);
  h.wait(300);  // 800 ms
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(i).scale_x, 1) << i;
}

TEST_P(HandFlow, DealAgainTurnsTheHandDownAfter1MsAndDealsAfter301) {
  enter(GetParam(), 100);
  const Machine& m = GetParam();
  play_hand(hands::kNothing);
  EXPECT_EQ(disk_score(), 99);
  h.random().queue_cards(hands::kJacksPair);
  h.tap("deal");
  EXPECT_TRUE(el("deal").visible);
  // Both buttons stay in view through the pause but carry no handler, so a second press can
  // neither start another hand nor change the bet.
  EXPECT_TRUE(el("deal").on_tap.empty());
  EXPECT_TRUE(el("bet_plus").visible);
  EXPECT_TRUE(el("bet_plus").on_down.empty());
  EXPECT_EQ(faces(), hands::kNothing);
  h.wait(1);
  EXPECT_EQ(faces(), std::vector<int>(5, m.back_face));
  // Turning the cards down takes no bet. The second one goes when the new hand starts at 301 ms:
  // 100 - 1 - 1 = 98.
  EXPECT_EQ(disk_score(), 99);
  h.wait(299);
  EXPECT_EQ(el("comments").text, "SORRY TRY NEXT TIME");
  h.wait(1);  // 301 ms: the new hand's deal press
  EXPECT_EQ(el("comments").text, "GOOD LUCK !!!");
  EXPECT_EQ(disk_score(), 98);
  EXPECT_EQ(field("shufle_arr").size(), m.deck_size);
  h.wait(250);
  EXPECT_EQ(faces(), hands::kJacksPair);
}

TEST_P(HandFlow, NoneHeldReplacesAllFiveAndAllHeldKeepsTheDealtHand) {
  const struct {
    std::initializer_list<int> held;
    std::vector<int> drawn;
    std::vector<int> final_hand;
  } cases[] = {
      {{}, {40, 41, 42, 43, 44}, {40, 41, 42, 43, 44}},
      {{0, 1, 2, 3, 4}, {}, hands::kNothing},
  };
  enter(GetParam(), 100);
  for (const auto& c : cases) {
    deal(hands::kNothing);
    hold(c.held);
    draw(c.drawn);
    EXPECT_EQ(field("card_arr"), json(c.final_hand));
    // From 52 cards, none held leaves 52 - 5 - 5 = 42 and all held leaves 47; the 53 cards of the
    // Jokers table leave one more each time.
    EXPECT_EQ(field("shufle_arr").size(), GetParam().deck_size - 5 - c.drawn.size());
    EXPECT_EQ(field("hold"), json(std::vector<bool>(5, false)));  // the end-of-hand reset clears them
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, HandFlow, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(app::screen_name(info.param.screen)); });

using Cards = TableFixture;

// Rank is the code mod 13, and the joker's 53 would give 1, an ace. It therefore has to stay out
// of card_mod_arr, which keeps four ranks for five cards; the king (13, rank 0) and the joker then
// make row 11.
TEST_F(Cards, TheJokerCanBeInTheHandAndIsLeftOutOfTheRanks) {
  enter(kJokers, 100);
  play_hand(hands::kKingsWithJoker);
  EXPECT_EQ(field("card_arr"), json(hands::kKingsWithJoker));
  EXPECT_EQ(field("card_mod_arr").size(), 4u);
  EXPECT_EQ(field("check"), 11);
}

TEST_F(Cards, DecksWithoutAJokerNeverHoldOneAfterAJokersWildHand) {
  enter(kJokers, 100);
  deal({53, 1, 2, 3, 4});
  leave();  // in the middle of the hand
  for (const Machine& m : {kJacks, kDeuces}) {
    enter_from_lobby(m);
    h.tap("deal");
    const auto deck = field("shufle_arr").get<std::vector<int>>();
    EXPECT_EQ(deck.size(), 52u);
    // A sorted deck that ends in 52 has no higher code in it, so the joker's 53 cannot be there.
    EXPECT_TRUE(std::is_sorted(deck.begin(), deck.end()));
    EXPECT_EQ(deck.back(), 52);
    leave();
  }
}

TEST_F(Cards, ATapTwiceUnholdsAndNoHoldOutlivesItsHand) {
  enter(kJacks, 100);
  deal(hands::kNothing);
  hold({2, 2, 4});
  EXPECT_EQ(field("hold"), json({false, false, false, false, true}));
  EXPECT_FALSE(el("card_3_hold_visible").visible);
  EXPECT_TRUE(el("card_5_hold_visible").visible);
  draw({40, 41, 42, 43});
  deal(hands::kJacksPair);
  EXPECT_EQ(field("hold"), json(std::vector<bool>(5, false)));
  // Five cards are queued and nothing is held. Had the hold on slot 4 lived on, its 31 would still
  // be there instead of 44.
  draw({40, 41, 42, 43, 44});
  EXPECT_EQ(field("card_arr"), json({40, 41, 42, 43, 44}));
}

// Only this table has two different faces, 58 on entry and 54 as the back, so only here would a
// mix-up show.
TEST_F(Cards, DeucesWildShowsTheEntryFaceUntilTheFirstDeal) {
  enter(kDeuces, 100);
  EXPECT_EQ(faces(), std::vector<int>(5, 58));
  h.tap("deal");
  EXPECT_EQ(faces(), std::vector<int>(5, 54));
}

TEST_F(Cards, LeavingWhileTheCardsFlipShowsFullWidthEntryFacesOnAnyTable) {
  enter(kJacks, 100);
  deal(hands::kNothing, false);
  h.wait(100);
  leave();
  for (const Machine& m : kMachines) {
    enter_from_lobby(m);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(slot(i).scale_x, 1);
      EXPECT_EQ(slot(i).frame(), m.entry_face);
      EXPECT_TRUE(slot(i).on_tap.empty());
    }
    EXPECT_EQ(field("count"), 0);
    // A timer still running, or a tick handler kept from the hand that was left, could turn cards
    // on the table entered next.
    for (const char* timer : {"deal_time1", "tim_rot2", "tim_rot", "reset_timer"}) {
      EXPECT_FALSE(h.game().timers().get(timer).running()) << timer;
      EXPECT_TRUE(h.game().timers().get(timer).on_tick.empty()) << timer;
    }
    leave();
  }
}

}  // namespace
}  // namespace brightdraw::table_testing
