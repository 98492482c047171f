// Inviting Facebook friends: the ids kept as exact texts in the "Invite_Friends" store, 1000 chips
// for each invited friend seen playing at a later invite, and nothing for one who already played.
#include "bonus/facebook_ids.h"
#include "social/social_fixture.h"

namespace brightdraw::social {
namespace {

using Invite = SocialScenario;
using Ids = std::vector<std::string>;

// Two ids a double cannot tell apart (2^53 is about 9.007e15).
const std::string kIdA = "10000000000000001";
const std::string kIdB = "10000000000000002";

TEST(FacebookIds, OrderIsNumericWithoutConversionAndOnlyExactDuplicatesGo) {
  struct Case {
    Ids stored;
    Ids added;
    Ids merged;
  };
  // The first case shows the order: by text "100" and "1000" would come before "99", by value "99"
  // comes first, and its second copy goes. The third case uses 2^64 and the number just below it,
  // so an id that no longer fits an unsigned 64-bit integer still has to sort correctly.
  const Case cases[] = {
      {{}, {"100", "99", "1000", "99"}, {"99", "100", "1000"}},
      {{kIdB}, {kIdA, kIdB}, {kIdA, kIdB}},
      {{"18446744073709551616"}, {"18446744073709551615"}, {"18446744073709551615", "18446744073709551616"}},
      {{"5"}, {}, {"5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(bonus::merge_ids(c.stored, c.added), c.merged);
  // As text "9" comes after "10", so the comparison has to weigh the number of digits. Equal ids
  // are not less than each other, which a strict ordering needs.
  EXPECT_TRUE(bonus::id_less("9", "10"));
  EXPECT_FALSE(bonus::id_less("10", "10"));
}

// The list is what the stores are sized for: ids of a 64-bit number's digits, so many at most.
TEST(FacebookIds, AMergeAddsOnlyIdsAndOnlyWhileTheListHasRoom) {
  struct Case {
    Ids stored;
    Ids added;
    // A ceiling on growth, not a cut: a stored list already longer than this keeps all its ids, as
    // the third case does with three ids and a limit of 2.
    std::size_t most;
    Ids merged;
  };
  // In the first case two places are free and the ids are taken in the order they arrive, so "5"
  // and "4" get in, "3" does not, and the result is sorted afterwards. In the second, repeats of
  // the stored "2" use up no place and "3" still fits. In the last there is room for five, yet the
  // id of 21 digits is refused and the one of 20 digits is kept.
  const Case cases[] = {
      {{"1", "2"}, {"5", "4", "3"}, 4, {"1", "2", "4", "5"}},
      {{"1", "2"}, {"2", "2", "3"}, 3, {"1", "2", "3"}},
      {{"1", "2", "3"}, {"4"}, 2, {"1", "2", "3"}},
      {{}, {"99999999999999999999", "100000000000000000000"}, 5, {"99999999999999999999"}},
  };
  for (const Case& c : cases) EXPECT_EQ(bonus::merge_ids(c.stored, c.added, c.most), c.merged);
}

TEST_F(Invite, ADialogAnswerBeyondTheListsLimitAddsNoMore) {
  open_page();
  Ids many;
  for (std::size_t k = 0; k < app::kMaxInvitedFriends + 500; ++k) many.push_back(std::to_string(100000 + k));
  invite({}, many);
  ASSERT_EQ(stored_ids().size(), app::kMaxInvitedFriends);
  EXPECT_EQ(stored_ids().front(), "100000");
  // "99" would sort to the very front if it got in, but the size must not move.
  invite({}, {"99"});
  EXPECT_EQ(stored_ids().size(), app::kMaxInvitedFriends) << "a full list takes no one more";
  // The friend seen playing is paid and taken off before the dialog's answer is merged, so the
  // freed place is there for "99" in the same invite.
  invite({"100000"}, {"99"});
  EXPECT_EQ(profile("invite_rewards"), 1);
  EXPECT_EQ(stored_ids().front(), "99") << "a friend who started playing makes room";
}

TEST_F(Invite, TheDialogAsksForTheFriendsWhoPlayThenOpensTheRequestDialog) {
  open_page();
  // Reading the calls also empties the record, so each comparison below sees just what the step
  // before it caused.
  calls();
  h.tap("invaiting");
  EXPECT_EQ(calls(), (Ids{"facebook.login public_profile,email,user_friends"}));
  say("facebook", {"login", "ok"});
  EXPECT_EQ(calls(), (Ids{"facebook.graph GET me/friends"}));
  // The connection is already on disk while the friends request is still waiting for its answer.
  EXPECT_EQ(on_disk("brindlecove1111")["facebook_connected"], 1);
  EXPECT_TRUE(shown("fbDisconnect"));
  EXPECT_TRUE(shown("logout_temp"));
  // An answer naming no friends is still a success, and the request dialog opens. A failed request
  // opens none.
  say("facebook", {"friends"});
  EXPECT_EQ(calls(), (Ids{R"(facebook.dialog apprequests title="Invite Friends" message="FacebookInviteMessage" true)"}));
  say("facebook", {"invite", kIdA});
  EXPECT_EQ(stored_ids(), (Ids{kIdA}));
}

TEST_F(Invite, AFriendAlreadyPlayingIsDroppedAtOnceAndNeverPays) {
  open_page();
  // The first list is who plays according to the friends answer, the second is whom the dialog
  // invited. A is in both, so only B is stored, and the next invite finds no stored A to pay for.
  invite({kIdA}, {kIdA, kIdB});
  EXPECT_EQ(stored_ids(), (Ids{kIdB}));
  invite({kIdA}, {"none"});
  EXPECT_EQ(profile("invite_rewards"), 0);
}

TEST_F(Invite, TwoFriendsSeenPlayingAtTheNextInvitePay2000Once) {
  open_page();
  invite({}, {"300", "200", "100"});
  EXPECT_EQ(stored_ids(), (Ids{"100", "200", "300"}));
  // Of the three playing, "999" was never invited and counts for nothing. The reward is kept as a
  // number of friends, here 2, and turns into chips only at the claim.
  invite_with_friends_playing({"300", "999", "100"});
  EXPECT_EQ(profile("invite_rewards"), 2);
  EXPECT_EQ(on_disk("brindlecove1111")["invite_rewards"], 2);
  EXPECT_EQ(stored_ids(), (Ids{"200"}));
  say("facebook", {"invite", "none"});  // the dialog closed without sending keeps the list
  EXPECT_EQ(stored_ids(), (Ids{"200"}));

  h.tap("get_freechips_close");
  h.wait(300);
  open_page();
  ASSERT_TRUE(shown("faceboookinvite_freechips"));
  EXPECT_EQ(el("reward_txt").text, "2");
  const std::int64_t start = profile("score");
  // The first tap pays 2 x 1000 and sets the count to zero, so the second finds nothing left to
  // pay.
  h.tap("claim_2");
  h.tap("claim_2");
  EXPECT_EQ(profile("score"), start + 2000);
  const auto disk = on_disk("brindlecove1111");
  EXPECT_EQ(disk["score"], start + 2000);
  EXPECT_EQ(disk["invite_rewards"], 0);
  EXPECT_EQ(el("coins_for_claim_for_invite").frame(), 2);
  h.wait(2200);
  EXPECT_FALSE(shown("faceboookinvite_freechips"));

  invite_with_friends_playing({"300", "100"});  // already paid: they are no longer stored
  EXPECT_EQ(profile("invite_rewards"), 0);
}

TEST_F(Invite, AnUnclaimedInviteRewardComesBackAtEveryOpening) {
  // The reward lives in the profile as a count that only a claim clears, so closing the page
  // without claiming must not lose it.
  h.game().profile().set("invite_rewards", 1);
  for (int opening = 0; opening < 2; ++opening) {
    open_page();
    EXPECT_TRUE(shown("faceboookinvite_freechips"));
    EXPECT_EQ(el("reward_txt").text, "1");
    h.tap("get_freechips_close");
    h.wait(300);
  }
}

TEST_F(Invite, TheSameFriendInvitedTwiceIsStoredOnce) {
  open_page();
  invite({}, {kIdA});
  // Covers both kinds of repeat at once: against the id already stored and within a single answer.
  invite({}, {kIdA, kIdA});
  EXPECT_EQ(stored_ids(), (Ids{kIdA}));
}

TEST_F(Invite, AFriendListedMoreThanOnceByHandPaysOnce) {
  struct Case {
    Ids on_disk;
    Ids playing;
    std::int64_t rewards;
    Ids left;
  };
  // In the second case six entries hold three different ids. "100" and "300" play, so two rewards
  // are due and all their copies go, leaving "200". The third case pays nothing, yet the two
  // copies of "200" still become one.
  const Case cases[] = {
      {{"100", "100"}, {"100"}, 1, {}},
      {{"300", "100", "200", "100", "300", "300"}, {"100", "300"}, 2, {"200"}},
      {{"200", "200"}, {"100"}, 0, {"200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on_disk.size());
    h.game().profile().set("invite_rewards", 0);
    // Written straight to the store, since a merge would have dropped the repeats before saving
    // them.
    h.store_files().write("Invite_Friends", nlohmann::json{{"array", c.on_disk}}.dump());
    h.tap("back_button1");
    h.tap("login");  // the lobby opens the invite store again
    open_page();
    invite_with_friends_playing(c.playing);
    EXPECT_EQ(profile("invite_rewards"), c.rewards);
    EXPECT_EQ(stored_ids(), c.left);
    h.tap("get_freechips_close");
    h.wait(300);
  }
}

TEST_F(Invite, SeventeenDigitIdsThatDifferInTheLastDigitAreBothKeptAndBothPay) {
  open_page();
  invite({}, {kIdB, kIdA});
  EXPECT_EQ(stored_ids(), (Ids{kIdA, kIdB}));
  // Only the exact id pays and leaves the list; its neighbour, one digit away, has to stay.
  invite_with_friends_playing({kIdB});
  EXPECT_EQ(profile("invite_rewards"), 1);
  EXPECT_EQ(stored_ids(), (Ids{kIdA}));
}

TEST_F(Invite, TheStoredListSurvivesLeavingTheLobbyAndARestart) {
  open_page();
  invite({}, {kIdA});
  h.tap("get_freechips_close");
  h.wait(300);
  h.tap("back_button1");
  h.tap("login");
  EXPECT_EQ(h.dump()["fields"]["fbObject"]["array"], (Ids{kIdA}));
  h.restart();
  // The test framework runs this once per test, so after a restart it is called by hand.
  SetUp();
  EXPECT_EQ(h.dump()["fields"]["fbObject"]["array"], (Ids{kIdA}));
}

TEST_F(Invite, AFailedFriendsRequestOpensNoDialogAndChangesNothing) {
  open_page();
  invite({}, {kIdA});
  h.tap("invaiting");
  say("facebook", {"login", "ok"});
  // Empties the record of the login and the friends request, so that the check below speaks only
  // of what the failure caused.
  calls();
  say("facebook", {"friends", "fail"});
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(stored_ids(), (Ids{kIdA}));
}

}  // namespace
}  // namespace brightdraw::social
