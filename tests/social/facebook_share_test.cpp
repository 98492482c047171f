// Sharing on Facebook from the free-chips page: 30 chips a share, 20 rewarded shares a UTC day, the
// day rule in both directions, and every answer that gives nothing.
#include <algorithm>

#include "social/social_fixture.h"

namespace brightdraw::social {
namespace {

using Share = SocialScenario;

// True when a call starts with the prefix. Searching backwards from position 0 can match only at
// the very start, so text found later in a call does not count.
bool called(const std::vector<std::string>& calls, const std::string& prefix) {
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

TEST_F(Share, TwentySharesPayThirtyEachAndTheTwentyFirstShowsTheLimitPanel) {
  open_page();
  const std::int64_t start = profile("score");
  // Drops the calls made so far, so the counts after the loop cover the twenty shares and nothing
  // else.
  calls();
  for (int n = 1; n <= 20; ++n) {
    share_and_claim();
    // Stops at the first wrong count, since each later round builds on it.
    ASSERT_EQ(profile("share_number"), n);
  }
  EXPECT_EQ(profile("score"), start + 20 * 30);
  EXPECT_EQ(on_disk("brindlecove1111")["share_number"], 20);  // saved by the claim's write
  const auto made = calls();
  EXPECT_EQ(std::count(made.begin(), made.end(), "facebook.login public_profile,email,user_friends"), 20);
  EXPECT_EQ(std::count(made.begin(), made.end(), "facebook.share_link " + h.game().config().store_page_url), 20);

  // The limit is applied after the login and before the share: the login is still asked for, but
  // no share sheet opens.
  h.down("shareGame");
  say("facebook", {"login", "ok"});
  EXPECT_FALSE(called(calls(), "facebook.share_link"));
  EXPECT_TRUE(shown("no_faceboookshare_freechips"));
  h.wait(500);
  EXPECT_DOUBLE_EQ(el("no_faceboookshare_freechips").scale_x, 1);
  h.dump();  // drop the sounds so far
  h.tap("ok_agree");
  EXPECT_FALSE(shown("no_faceboookshare_freechips"));
  // The limit panel's button plays the claim sound too, although nothing is paid, as the unchanged
  // balance below shows.
  EXPECT_EQ(h.dump()["sounds"], (nlohmann::json{"click_effect", "claim_sound"}));
  EXPECT_EQ(profile("score"), start + 600);
  EXPECT_EQ(profile("share_number"), 20);
}

TEST_F(Share, ANewDayEitherWayStartsTheCountAgainAndIsWrittenAtOnce) {
  struct Case {
    const char* what;
    std::int64_t clock_move;
    bool new_day;
  };
  // A day's number changes just after midnight, not at it. Half a day is 43,200,000 ms: noon plus
  // that much still has noon's number, and one millisecond more has the next. Any different number
  // counts as a new day, so a clock put back resets the count as well.
  const Case cases[] = {
      {"next day", kDayMs, true},
      {"clock put back a day", -kDayMs, true},
      {"same day, later", kDayMs / 2 - 1, false},
      {"midnight exactly, which rounds up into the day before", kDayMs / 2, false},
      {"first moment of the next day", kDayMs / 2 + 1, true},
  };
  for (const Case& c : cases) {
    // The case before may have moved the clock and changed the stored day and count, so each case
    // starts again from noon with twenty shares used up.
    h.wall_clock().set(kNoon);
    h.game().profile().set("saving_date", kNoonDay);
    h.game().profile().set("share_number", 20);
    h.game().profile().write();
    h.wall_clock().move_by(c.clock_move);
    open_page();
    h.down("shareGame");
    say("facebook", {"login", "ok"});
    // Read before the share is answered, so the new day must have reached the disk without the
    // write that a claim makes.
    const auto disk = on_disk("brindlecove1111");
    if (c.new_day) {
      // A clock moved forward lands on the next number, one moved back on the number before. Half
      // a day plus 1 ms is positive and so expects kNoonDay + 1.
      const std::int64_t day = kNoonDay + (c.clock_move > 0 ? 1 : -1);
      EXPECT_EQ(disk["saving_date"], day) << c.what;
      EXPECT_EQ(disk["share_number"], 0) << c.what;
      say("facebook", {"share", "made"});
      EXPECT_TRUE(shown("faceboookshare_freechips")) << c.what;
      h.wait(500);
      h.tap("claim_1");
      EXPECT_EQ(profile("share_number"), 1) << c.what;
    } else {
      EXPECT_EQ(disk["saving_date"], kNoonDay) << c.what;
      // The stored twenty still stand on the same day, so the limit panel comes up instead of a
      // share.
      EXPECT_TRUE(shown("no_faceboookshare_freechips")) << c.what;
    }
    h.tap("get_freechips_close");
    h.wait(300);
  }
}

TEST_F(Share, TheLobbyEntryAppliesTheDayRule) {
  EXPECT_EQ(profile("saving_date"), kNoonDay);
  EXPECT_EQ(profile("share_number"), 0);
  h.game().profile().set("share_number", 7);
  // The lobby is left before the clock moves, so coming back in is what has to notice the new day.
  // The free-chips page is never opened here.
  h.tap("back_button1");
  h.wall_clock().move_by(kDayMs);
  h.tap("login");
  EXPECT_EQ(profile("saving_date"), kNoonDay + 1);
  EXPECT_EQ(on_disk("brindlecove1111")["share_number"], 0);
}

TEST_F(Share, ACancelledShareNeitherPaysNorCounts) {
  open_page();
  const std::int64_t start = profile("score");
  for (const std::vector<std::string>& answer : {std::vector<std::string>{"share", "cancelled"},
                                                std::vector<std::string>{"share", "cancelled", "false"}}) {
    h.down("shareGame");
    say("facebook", {"login", "ok"});
    say("facebook", answer);
    // Longer than the 500 ms a reward panel takes to grow, so a panel that came up late would be
    // seen.
    h.wait(600);
    EXPECT_FALSE(shown("faceboookshare_freechips"));
    EXPECT_EQ(profile("share_number"), 0);
  }
  EXPECT_EQ(profile("score"), start);
}

TEST_F(Share, AFailedOrCancelledLoginChangesNothing) {
  open_page();
  for (const char* how : {"fail", "cancel"}) {
    h.down("shareGame");
    // Drops the login request itself; any call left after the answer would be a share started
    // without a login.
    calls();
    say("facebook", {"login", how, "some", "error"});
    EXPECT_TRUE(calls().empty()) << how;
    EXPECT_EQ(profile("facebook_connected"), 0) << how;
    EXPECT_FALSE(shown("fbDisconnect")) << how;
  }
}

TEST_F(Share, WithoutTheNativeSheetTheFeedDialogIsUsed) {
  open_page();
  // Only the way of posting changes. The feed dialog carries the same store link, and its answer
  // brings up the same reward panel.
  say("facebook", {"native-share", "no"});
  h.down("shareGame");
  calls();
  say("facebook", {"login", "ok"});
  const auto made = calls();
  EXPECT_TRUE(called(made, "facebook.dialog feed link=\"" + h.game().config().store_page_url + "\""));
  EXPECT_FALSE(called(made, "facebook.share_link"));
  say("facebook", {"share", "made"});
  EXPECT_TRUE(shown("faceboookshare_freechips"));
}

TEST_F(Share, TheClaimWorksOnceAndThePanelGoesAfter2200Ms) {
  open_page();
  h.down("shareGame");
  say("facebook", {"login", "ok"});
  say("facebook", {"share", "made"});
  EXPECT_TRUE(shown("faceboookshare_freechips"));
  // The panel counts as shown from the first moment, at scale 0, and has its full size after 500
  // ms.
  EXPECT_DOUBLE_EQ(el("faceboookshare_freechips").scale_x, 0);
  h.wait(500);
  EXPECT_DOUBLE_EQ(el("faceboookshare_freechips").scale_x, 1);
  const std::int64_t start = profile("score");
  h.tap("claim_1");
  h.tap("claim_1");
  EXPECT_EQ(profile("score"), start + 30);
  EXPECT_EQ(on_disk("brindlecove1111")["score"], start + 30);
  EXPECT_TRUE(shown("coins_for_claim_for_share"));
  EXPECT_EQ(el("coins_for_claim_for_share").frame(), 2);
  // The two waits pin the end exactly: the panel is still there at 2199 ms after the claim and
  // gone at 2200 ms, with the coins hidden and back on frame 1.
  h.wait(2199);
  EXPECT_TRUE(shown("faceboookshare_freechips"));
  h.wait(1);
  EXPECT_FALSE(shown("faceboookshare_freechips"));
  EXPECT_FALSE(el("coins_for_claim_for_share").visible);
  EXPECT_EQ(el("coins_for_claim_for_share").frame(), 1);
}

TEST_F(Share, TwoPressesBeforeAnyAnswerAreTwoLoginsEachAnsweredByItself) {
  open_page();
  h.down("shareGame");
  h.up("shareGame");
  h.down("shareGame");
  // Each answer is taken by one waiting login. The cancel uses up one and the success the other,
  // so the share goes ahead, and a third answer has nobody to go to.
  say("facebook", {"login", "cancel"});
  say("facebook", {"login", "ok"});
  say("facebook", {"share", "made"});
  EXPECT_TRUE(shown("faceboookshare_freechips"));
  EXPECT_THROW(say("facebook", {"login", "ok"}), cli::HarnessError);  // none is waiting any more
}

// A share counts toward the day's twenty only when its 30 chips are paid, however the answers of
// several dialogs and the claims interleave.
TEST_F(Share, EveryShareThatCountsIsPaidAndNoneCountsUnpaid) {
  struct Case {
    const char* what;
    std::int64_t shares_before;
    std::vector<std::string> steps;  // open: pressed and logged in; made: the oldest dialog posts
    std::int64_t shares_after;
  };
  // In the first case the second post arrives while the first reward is still unclaimed and adds
  // nothing, so one claim makes 1. In the second the post arrives after the claim and gets a panel
  // of its own, making 2. In the third both dialogs were opened at 19; the first claim makes 20,
  // and the second post and tap pay nothing.
  const Case cases[] = {
      {"two dialogs posted before one claim", 0, {"open", "open", "made", "made", "claim", "wait"}, 1},
      {"a post while the last claim's coins show", 0, {"open", "open", "made", "claim", "made", "wait", "claim"}, 2},
      {"two dialogs opened at nineteen", 19, {"open", "open", "made", "claim", "made", "claim"}, 20},
      {"a post never claimed", 5, {"open", "made", "close"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.game().profile().set("share_number", c.shares_before);
    open_page();
    const std::int64_t start = profile("score");
    for (const std::string& step : c.steps) {
      if (step == "open") {
        h.down("shareGame");
        say("facebook", {"login", "ok"});
      } else if (step == "made") {
        say("facebook", {"share", "made"});
        h.wait(500);
      } else if (step == "claim") {
        h.tap("claim_1");
      } else if (step == "wait") {
        h.wait(2200);
      } else {
        h.tap("get_freechips_close");
        h.wait(300);
      }
    }
    EXPECT_EQ(profile("share_number"), c.shares_after);
    // Ties chips to the count: the second case goes from 0 to 2 and must gain 60, the last stays
    // at 5 and must gain 0.
    EXPECT_EQ(profile("score") - start, 30 * (c.shares_after - c.shares_before));
    EXPECT_EQ(on_disk("brindlecove1111")["share_number"], c.shares_after);
    // Lets a claim's coins finish before the next case. The page is closed only if it still shows,
    // since the last case closes it by itself.
    h.wait(2200);
    if (el("get_freechips_page").shown()) h.tap("get_freechips_close");
    h.wait(300);
  }
}

}  // namespace
}  // namespace brightdraw::social
