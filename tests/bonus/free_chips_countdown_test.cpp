// The free-chips countdown on virtual time: the clock texts on a table, its end in the lobby and at a
// table, the claim (once per panel) with its coin shower, leaving within 2.2 s of a claim, the clock
// box's message box, and a fresh 40 minutes on every launch.
#include <gtest/gtest.h>

#include "bonus/free_chips_countdown.h"
#include "cli/harness.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using app::Screen;
using nlohmann::json;

constexpr engine::Millis kSecond = 1000;
// 2400 s are 40 minutes. Taps take no virtual time, so tests can add this to a moment they know
// and land exactly on a tick.
constexpr engine::Millis kCountdownEnd = 2400 * kSecond;  // from the launch

struct Countdown : ::testing::Test {
  testing::TempDir dir;
  cli::Harness h{{.data_dir = dir.path(), .config = {}}};

  void to_lobby() {
    h.wait(2500);
    h.tap("login");
  }
  void to_table() {
    to_lobby();
    h.tap("jacks_or_better");
  }
  // Moves the clock to `t` ms after the launch.
  void wait_until(engine::Millis t) { h.wait(t - h.loop().now()); }
  // Looks on the stage now shown, so the same name means a different element after each move.
  // Tests that need a table already left ask for its stage by name.
  engine::Element& el(const std::string& name) { return h.game().current_stage().get(name); }
  std::int64_t saved_score() { return *h.game().profile().number("score"); }
  // Empties the list as it reads it. Tests call it as a bare statement to drop what came before
  // the step they check.
  json sounds() { return h.dump()["sounds"]; }
  static bool has(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }
};

TEST_F(Countdown, ClockTextIsWrittenOnEachTickAtATable) {
  to_table();
  // The third tick falls at 3000 ms, so the first text seen is that of 2400 - 3 = 2397 seconds, 39
  // minutes and 57 seconds.
  h.wait(499);  // entered at 2500: the next tick is at 3000
  EXPECT_EQ(el("timer_txt").text, bonus::kClockInitialText);
  h.wait(1);
  EXPECT_EQ(el("timer_txt").text, "00 : 39 : 57");
  // The seconds left must fall from case to case, since virtual time cannot be turned back. 605
  // and 599 lie on either side of the ten-minute mark and show the padding of each field; 605 is
  // 10 minutes and 5 seconds.
  const struct {
    int seconds_left;
    const char* text;
  } cases[] = {{2340, "00 : 39 : 00"}, {1234, "00 : 20 : 34"}, {605, "00 : 10 : 05"}, {599, "00 : 09 : 59"},
               {61, "00 : 01 : 01"},   {9, "00 : 00 : 09"},     {0, "00 : 00 : 00"}};
  for (const auto& c : cases) {
    wait_until((2400 - c.seconds_left) * kSecond);
    EXPECT_EQ(el("timer_txt").text, c.text) << c.seconds_left;
    EXPECT_EQ(h.game().run.timer_var_1, c.seconds_left);
    EXPECT_EQ(h.game().run.minut_1, c.seconds_left / 60);
    EXPECT_EQ(h.game().run.timer_var, c.seconds_left % 60);
    EXPECT_DOUBLE_EQ(h.game().run.tim_count_1, c.seconds_left / 60.0);
  }
  EXPECT_EQ(bonus::clock_text(2399), "00 : 39 : 59");  // the first tick comes before a table can show
}

TEST_F(Countdown, TheClockIsNotWrittenAwayFromATableButTheCountGoesOn) {
  to_table();
  h.wait(kSecond);
  const std::string at_leaving = el("timer_txt").text;
  h.tap("back_button");
  wait_until(600 * kSecond);
  EXPECT_EQ(h.game().run.timer_var_1, 1800);
  // The text on the table left behind stays at its last value while the count runs down to 1800,
  // so the ticks write only to a table that is showing.
  EXPECT_EQ(h.game().stage(Screen::JacksOrBetter).get("timer_txt").text, at_leaving);
  EXPECT_EQ(h.game().stage(Screen::JokersWild).get("timer_txt").text, bonus::kClockInitialText);
  // Puts the entry halfway between two ticks, which leaves half a second in which the laid-out
  // text can be seen before the tick at 601 s writes 1799 seconds.
  h.wait(500);
  h.tap("jacks_or_better");  // the box is as laid out again, not as last written, until the tick
  EXPECT_EQ(el("timer_txt").text, bonus::kClockInitialText);
  h.wait(500);
  EXPECT_EQ(el("timer_txt").text, "00 : 29 : 59");
}

TEST_F(Countdown, EndAtATablePopsThePanelUpWithItsSoundAndArmsClaim) {
  to_table();
  wait_until(kCountdownEnd - 1);
  sounds();
  EXPECT_FALSE(el("timer_freechips").visible);
  h.wait(1);
  EXPECT_EQ(h.game().run.tim_count_working, 0);
  EXPECT_EQ(el("timer_txt").text, "00 : 00 : 00");
  EXPECT_EQ(sounds(), json({"popup_sound"}));
  EXPECT_TRUE(el("timer_freechips").visible);
  EXPECT_DOUBLE_EQ(el("timer_freechips").scale_x, 0);
  h.wait(250);
  // Half the size after half of the 500 ms: the pop-up grows evenly.
  EXPECT_NEAR(el("timer_freechips").scale_y, 0.5, 1e-9);
  h.wait(250);
  EXPECT_DOUBLE_EQ(el("timer_freechips").scale_x, 1);
  EXPECT_TRUE(el("claim").on_tap.contains("timer_freechips_claim_fun"));
  // The countdown does not start again by itself.
  h.wait(10 * kSecond);
  EXPECT_EQ(h.game().run.tim_count_working, 0);
  EXPECT_EQ(el("timer_txt").text, "00 : 00 : 00");
}

TEST_F(Countdown, EndInTheLobbyWaitsForEveryTableEntryUntilClaimed) {
  to_lobby();
  sounds();
  // The end finds no table to show the panel on. The flag stays at 0, and that is what a later
  // table entry goes by.
  wait_until(kCountdownEnd);
  EXPECT_EQ(h.game().run.tim_count_working, 0);
  EXPECT_FALSE(has(sounds(), "popup_sound"));
  // Leaving without a claim does not use the reward up: the second machine offers the panel again,
  // with its sound and its pop-up.
  for (const char* machine : {"deuces_wild", "jokers_wild"}) {
    h.tap(machine);
    EXPECT_TRUE(has(sounds(), "popup_sound")) << machine;
    EXPECT_TRUE(el("timer_freechips").visible) << machine;
    h.wait(500);
    EXPECT_DOUBLE_EQ(el("timer_freechips").scale_x, 1) << machine;
    h.tap("back_button");
  }
  h.tap("jacks_or_better");
  // The claim needs no wait for the pop-up to finish. Afterwards a new countdown runs, so the next
  // entry finds nothing to offer.
  h.tap("claim");
  h.tap("back_button");
  h.tap("jacks_or_better");
  EXPECT_FALSE(el("timer_freechips").visible);
}

TEST_F(Countdown, ClaimPays100OnceStartsANewCountdownAndShowersCoinsFor2200Ms) {
  to_table();
  wait_until(kCountdownEnd);
  h.wait(500);
  const std::int64_t before = saved_score();
  sounds();
  h.tap("claim");
  EXPECT_EQ(sounds(), json({"click_effect", "claim_sound"}));
  EXPECT_EQ(saved_score(), before + 100);
  // The reward is on the disk at once, without waiting for a later write.
  EXPECT_EQ(h.dump()["disk"]["score"], before + 100);
  EXPECT_EQ(h.game().run.coins_blink_win_var, 1);
  EXPECT_EQ(h.game().run.tim_count_working, 1);
  EXPECT_EQ(h.game().run.timer_var_1, 2400);
  EXPECT_TRUE(el("super_coins").visible);
  EXPECT_EQ(el("super_coins").frame(), 2);

  // The panel stays in view for the 2200 ms of the shower, so a second tap can reach the button;
  // it must neither pay nor sound.
  h.tap("claim");  // the panel gives one claim
  EXPECT_EQ(saved_score(), before + 100);
  EXPECT_TRUE(sounds().empty());

  h.wait(2199);
  EXPECT_TRUE(el("timer_freechips").visible);
  h.wait(1);
  EXPECT_FALSE(el("timer_freechips").visible);
  EXPECT_FALSE(el("super_coins").visible);
  EXPECT_EQ(el("super_coins").frame(), 1);
  h.wait(kSecond);
  // 2199 + 1 + 1000 = 3200 ms after the claim, so three ticks have passed and 2397 seconds are
  // left.
  EXPECT_EQ(el("timer_txt").text, "00 : 39 : 57");  // three ticks of the new countdown
}

TEST_F(Countdown, LeavingWithin2200MsOfAClaimKeepsTheNewCountdownAndResetsThePanel) {
  to_table();
  wait_until(kCountdownEnd);
  h.tap("claim");
  const engine::Millis claimed_at = h.loop().now();
  h.wait(1000);
  h.tap("back_button");
  // The shower's end, 2200 ms after the claim, falls within this wait, while the lobby is showing.
  // It has to tidy the table of the claim and not the current stage.
  h.wait(3000);
  h.tap("deuces_wild");
  EXPECT_FALSE(el("timer_freechips").visible);
  EXPECT_FALSE(el("super_coins").visible);
  EXPECT_EQ(el("super_coins").frame(), 1);
  EXPECT_EQ(h.game().run.tim_count_working, 1);
  // 1000 + 3000 ms have passed since the claim, so 2400 - 4 = 2396 seconds are left: moving
  // between screens neither stops nor restarts the count.
  EXPECT_EQ(h.game().run.timer_var_1, 2400 - (h.loop().now() - claimed_at) / kSecond);
  // The table of the claim was tidied by the coin shower's end as well.
  const engine::Stage& claimed = h.game().stage(Screen::JacksOrBetter);
  EXPECT_FALSE(claimed.get("timer_freechips").visible);
  EXPECT_FALSE(claimed.get("super_coins").visible);
}

TEST_F(Countdown, AClaimWhileABetIsChosenCreditsTheSavedAndTheTableBalancesAlike) {
  to_table();
  h.down("bet_plus");
  h.down("bet_plus");
  wait_until(kCountdownEnd);
  const json before = h.dump()["fields"];
  // Without a bet held back both balances would be equal, and a claim that copied one over the
  // other would pass unseen.
  ASSERT_NE(before["score"], before["score1"]);  // the bet is held back from `score`
  const std::int64_t saved_before = saved_score();
  h.tap("claim");
  const json after = h.dump()["fields"];
  EXPECT_EQ(saved_score(), saved_before + 100);
  EXPECT_EQ(after["score1"], before["score1"].get<std::int64_t>() + 100);
  EXPECT_EQ(after["score"], before["score"].get<std::int64_t>() + 100);
  // The display shows score1, the balance before the chosen bet is taken off.
  EXPECT_EQ(el("score_txt").text, std::to_string(after["score1"].get<std::int64_t>()));
}

TEST_F(Countdown, TheBalanceBlinksAtTheEndOfTheEndPopUpOnlyAfterARewardAtATable) {
  to_table();
  // Lands on the end of the 500 ms pop-up, the moment at which the blink would start. Only a claim
  // sets the flag to 1, so the first panel has none.
  wait_until(kCountdownEnd + 500);  // flag 0: the first pop-up ends without a blink
  EXPECT_FALSE(el("cons_blink_win").visible);
  h.tap("claim");
  EXPECT_FALSE(el("cons_blink_win").visible);  // not at the claim itself
  wait_until(h.loop().now() + kCountdownEnd);  // the second countdown started at the claim
  ASSERT_EQ(h.game().run.tim_count_working, 0);
  // 499 and 1 again pin the blink to the last millisecond of the second panel's pop-up.
  h.wait(499);
  EXPECT_FALSE(el("cons_blink_win").visible);
  h.wait(1);
  EXPECT_TRUE(el("cons_blink_win").visible);
  EXPECT_TRUE(el("cons_blink_win").playing());
}

TEST_F(Countdown, TheWaitingPanelsPopUpOnEntryNeverBlinks) {
  to_table();
  wait_until(kCountdownEnd);
  h.tap("claim");
  ASSERT_EQ(h.game().run.coins_blink_win_var, 1);
  h.tap("back_button");
  // The claim came at kCountdownEnd, so the second countdown ends at twice that; the 5 seconds
  // more make sure it ended in the lobby. The blink flag is still 1, and yet the pop-up on entry
  // must not use it.
  wait_until(2 * kCountdownEnd + 5000);
  h.tap("jokers_wild");
  h.wait(1000);
  EXPECT_TRUE(el("timer_freechips").visible);
  EXPECT_FALSE(el("cons_blink_win").visible);
}

TEST_F(Countdown, ClockBoxOpensItsMessageBoxAndATapOnTheBoxHidesIt) {
  to_table();
  sounds();
  h.tap("timer_box");
  EXPECT_EQ(sounds(), json({"click_effect", "popupdouble_sound"}));
  EXPECT_TRUE(el("timer_msgbox").visible);
  h.wait(500);
  EXPECT_DOUBLE_EQ(el("timer_msgbox").scale_x, 1);
  h.tap("timer_msgbox");
  EXPECT_EQ(sounds(), json({"click_effect"}));
  EXPECT_FALSE(el("timer_msgbox").visible);
  // Opened again and left open on purpose, so that the entry has something to hide.
  h.tap("timer_box");
  h.tap("back_button");
  h.tap("jacks_or_better");
  EXPECT_FALSE(el("timer_msgbox").visible);  // hidden again on entry
}

TEST_F(Countdown, EveryLaunchStartsAFull40Minutes) {
  to_lobby();
  // The old run ends with its countdown spent and unclaimed, so the 2400 after the restart can be
  // neither a remainder nor a state carried over.
  wait_until(kCountdownEnd + 5 * kSecond);
  EXPECT_EQ(h.game().run.tim_count_working, 0);
  h.restart();
  EXPECT_EQ(h.game().run.tim_count_working, 1);
  EXPECT_EQ(h.game().run.timer_var_1, 2400);
  h.wait(kSecond);
  EXPECT_EQ(h.game().run.timer_var_1, 2399);
}

}  // namespace
}  // namespace brightdraw
