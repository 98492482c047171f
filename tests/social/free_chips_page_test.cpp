// The free-chips page itself: its pop-open and pop-close, what opening resets, log-out, the page on
// the tables, and the balance blink after a claim made at a table.
#include "social/social_fixture.h"

namespace brightdraw::social {
namespace {

using Page = SocialScenario;

TEST_F(Page, OpensWithTheSharedPopUpAndClosesHiddenAfter300Ms) {
  EXPECT_FALSE(shown("get_freechips_page"));
  h.tap("free_chips");
  EXPECT_TRUE(shown("get_freechips_page"));
  h.wait(300);
  // The pop-up overshoots to 1.2 at 300 ms and settles at 1 after another 220 ms, which is why the
  // table helper below waits 520 ms.
  EXPECT_DOUBLE_EQ(el("get_freechips_page").scale_x, 1.2);
  h.wait(220);
  EXPECT_DOUBLE_EQ(el("get_freechips_page").scale_x, 1);
  h.tap("jacks_or_better");  // the page takes every touch while it shows
  EXPECT_EQ(h.game().screen(), app::Screen::Lobby);
  h.tap("get_freechips_close");
  // Closing takes 300 ms, and the page still counts as shown until the last of them. A test that
  // goes on to tap something behind the page has to wait this long.
  h.wait(299);
  EXPECT_TRUE(shown("get_freechips_page"));
  h.wait(1);
  EXPECT_FALSE(shown("get_freechips_page"));
}

TEST_F(Page, OpeningHidesAnUnclaimedRewardPanelSoItIsLost) {
  open_page();
  h.down("shareGame");
  say("facebook", {"login", "ok"});
  say("facebook", {"share", "made"});
  h.tap("get_freechips_close");
  h.wait(300);
  // Opening resets the share panel, and no unclaimed share is kept in the profile, so those 30
  // chips are gone. An invite reward is stored as a count and does come back.
  open_page();
  EXPECT_FALSE(shown("faceboookshare_freechips"));
}

TEST_F(Page, LogOutHidesItsButtonWhenTheLoginIsClosedAndKeepsItWhenNot) {
  open_page();
  h.tap("invaiting");
  say("facebook", {"login", "ok"});
  ASSERT_TRUE(shown("fbDisconnect"));
  // Sets how the coming log-out ends. The button and the stored flag follow whether the login was
  // really closed, not the tap.
  say("facebook", {"logout", "fails"});
  h.tap("fbDisconnect");
  EXPECT_TRUE(shown("fbDisconnect"));
  EXPECT_EQ(profile("facebook_connected"), 1);
  say("facebook", {"logout", "works"});
  h.tap("fbDisconnect");
  EXPECT_FALSE(shown("fbDisconnect"));
  EXPECT_FALSE(shown("logout_temp"));
  EXPECT_EQ(profile("facebook_connected"), 0);
  EXPECT_EQ(on_disk("brindlecove1111")["facebook_connected"], 1);  // reaches the disk with the next write
}

TEST_F(Page, TheLogOutButtonFollowsTheStoredFlagAtEachOpening) {
  // No login takes place here; the stored flag alone brings the button back when the page opens.
  h.game().profile().set("facebook_connected", 1);
  open_page();
  EXPECT_TRUE(shown("fbDisconnect"));
  EXPECT_TRUE(shown("logout_temp"));
}

TEST_F(Page, AShareClaimedBesideAShowingInviteRewardLeavesTheInviteAlone) {
  // Set before the page opens, because opening is what brings up the invite panel. Both rewards
  // are then on the page together, each with its own claim button and count.
  h.game().profile().set("invite_rewards", 2);
  open_page();
  share_and_claim();
  EXPECT_EQ(profile("invite_rewards"), 2);
  EXPECT_TRUE(shown("faceboookinvite_freechips"));
  EXPECT_EQ(el("reward_txt").text, "2");
  h.tap("claim_2");
  EXPECT_EQ(profile("invite_rewards"), 0);
}

// Starts each test at the Jacks or Better table instead of in the lobby, where the page is reached
// another way and a claim must also update the balance shown.
struct PageOnTable : SocialScenario {
  void SetUp() override {
    SocialScenario::SetUp();
    h.tap("jacks_or_better");
  }
  // Through the chips pull-down's button.
  void open_page_on_table() {
    h.tap("buy_free_chips");
    h.wait(300);
    h.tap("free_chips_bttn");
    h.wait(520);
  }
  // Needs the page open and leaves it open. The 500 ms let the reward panel grow before its button
  // is tapped.
  void video_claimed() {
    h.tap("v4vc_button");
    say("video", {"finished", "ok"});
    h.wait(500);
    h.tap("claim_6");
  }
};

TEST_F(PageOnTable, ClosingAfterAClaimBlinksTheBalanceAndWithoutOneDoesNot) {
  open_page_on_table();
  h.tap("get_freechips_close");
  h.wait(300);
  EXPECT_FALSE(el("cons_blink_win").visible);

  open_page_on_table();
  const std::int64_t start = profile("score");
  video_claimed();
  EXPECT_EQ(profile("score"), start + 75);
  // The profile and the table's own text both change at the claim; the blink alone waits for the
  // page to close.
  EXPECT_EQ(el("score_txt").text, std::to_string(start + 75));
  // The claim only raises this flag. It is acted on when the closing ends at 300 ms, so the blink
  // is not hidden behind the page.
  EXPECT_EQ(h.dump()["fields"]["coins_blink_win_var"], 1);
  EXPECT_FALSE(el("cons_blink_win").visible);  // not at the claim itself
  h.tap("get_freechips_close");
  h.wait(299);
  EXPECT_FALSE(el("cons_blink_win").visible);
  h.wait(1);
  EXPECT_TRUE(el("cons_blink_win").visible);
  EXPECT_TRUE(el("cons_blink_win").playing());

  open_page_on_table();  // opening clears the flag
  EXPECT_EQ(h.dump()["fields"]["coins_blink_win_var"], 0);
}

TEST_F(PageOnTable, TheShareLimitPanelIsDismissedOnEveryTable) {
  for (const char* back_to_table : {"jacks_or_better", "jokers_wild", "deuces_wild"}) {
    // The first round is already at a table from the set-up. Later rounds start in the lobby,
    // where the round before ended, and have to pick their table.
    if (!h.game().table_showing()) h.tap(back_to_table);
    h.game().profile().set("share_number", 20);
    open_page_on_table();
    h.down("shareGame");
    say("facebook", {"login", "ok"});
    h.wait(500);
    ASSERT_TRUE(shown("no_faceboookshare_freechips")) << back_to_table;
    h.tap("ok_agree");
    EXPECT_FALSE(shown("no_faceboookshare_freechips")) << back_to_table;
    h.tap("get_freechips_close");
    h.wait(300);
    h.tap("back_button");
  }
}

TEST_F(PageOnTable, TheTableArmsThePageAndLeavingStopsTheRewardTimers) {
  open_page_on_table();
  EXPECT_TRUE(shown("get_freechips_page"));
  video_claimed();
  // Leaving follows 300 ms after the claim, while reward coins may still be on show, so leaving
  // itself has to stop the timers.
  h.tap("get_freechips_close");
  h.wait(300);
  h.tap("back_button");
  const auto timers = h.dump()["timers"];
  for (const char* t : {"tim_share_coins", "tim_invite_coins", "tim_video_coins"}) EXPECT_FALSE(timers[t]["running"]) << t;
}

TEST_F(PageOnTable, ShareAndInviteClaimsAtATableCreditTheTableBalanceToo) {
  open_page_on_table();
  // Set while the page is already open, so its panel appears only at the second opening, after the
  // share has been claimed.
  h.game().profile().set("invite_rewards", 1);
  const std::int64_t start = profile("score");
  h.down("shareGame");
  say("facebook", {"login", "ok"});
  say("facebook", {"share", "made"});
  h.wait(500);
  h.tap("claim_1");
  EXPECT_EQ(el("score_txt").text, std::to_string(start + 30));
  h.tap("get_freechips_close");
  h.wait(300);
  open_page_on_table();
  h.tap("claim_2");
  // 30 for the share and 1000 for the one invited friend, added to the same starting balance.
  EXPECT_EQ(profile("score"), start + 1030);
  EXPECT_EQ(el("score_txt").text, std::to_string(start + 1030));
}

}  // namespace
}  // namespace brightdraw::social
