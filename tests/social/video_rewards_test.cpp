// Rewarded video from the free-chips page: the client set up on each entry, 75 chips once after a
// successful video, and the running reward count in the encrypted store with its byte forms.
#include "bonus/video_rewards.h"
#include "social/social_fixture.h"

namespace brightdraw::social {
namespace {

using Video = SocialScenario;
using platform::Bytes;
using Ids = std::vector<std::string>;

// The tests play the video client's part: say() delivers its answers, calls() shows what the game
// asked of it, and the profile, the screen and the secure store show what came of them. The
// fixture has already entered the lobby once before a test body starts, so the client's first
// setup is over by then. The 75 chips of a claim and the running reward count are separate
// results, and the tests check them apart.
TEST_F(Video, EveryEntrySetsTheClientUpWithTheConfiguredIds) {
  const app::Config& config = h.game().config();
  const std::string configure = "video.configure 1.0 " + config.video_app_id + " " + config.video_zone_id + " " +
                                config.video_zone_id;
  // Takes the calls logged so far, so that the list read after the tap holds only what this entry
  // made.
  calls();
  h.tap("jacks_or_better");
  const auto made = calls();
  EXPECT_NE(std::find(made.begin(), made.end(), "video.set_events"), made.end());
  EXPECT_NE(std::find(made.begin(), made.end(), configure), made.end());
  EXPECT_EQ(h.dump()["fields"]["cur_video_zone"], config.video_zone_id);
}

TEST_F(Video, AnUnsupportedClientGetsNoHandlersAndTheButtonFindsNoVideo) {
  // The fixture's first entry ran before this answer, so the test goes back and logs in again to
  // have the setup run with an unsupported client.
  say("video", {"supported", "no"});
  h.tap("back_button1");
  calls();
  h.tap("login");
  const auto made = calls();
  EXPECT_EQ(std::find(made.begin(), made.end(), "video.set_events"), made.end());
  // Matched by prefix because the logged call carries a version and ids after its name.
  EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const std::string& c) { return c.rfind("video.configure", 0) == 0; }), 0);
  open_page();
  h.tap("v4vc_button");
  const auto tapped = calls();
  EXPECT_EQ(std::count_if(tapped.begin(), tapped.end(), [](const std::string& c) { return c.rfind("video.show", 0) == 0; }), 0);
}

TEST_F(Video, ASuccessfulVideoPays75OnceWhateverTheAnnouncedAmount) {
  open_page();
  const std::string zone = h.game().config().video_zone_id;
  calls();
  h.tap("v4vc_button");
  // The whole list is compared, so readiness must be asked first and the video shown just once.
  EXPECT_EQ(calls(), (Ids{"video.ready " + zone, "video.show " + zone}));
  say("video", {"started", "ok"});
  // The reward comes before the finish here, and its 500 must not turn up in the score.
  say("video", {"reward", "credits", "500"});
  say("video", {"finished", "ok"});
  ASSERT_TRUE(shown("video_freechips"));
  h.wait(500);
  const std::int64_t start = profile("score");
  h.tap("claim_6");
  // The second tap follows with no time passing between them; if it paid too, the score would be
  // start + 150.
  h.tap("claim_6");
  EXPECT_EQ(profile("score"), start + 75);
  EXPECT_EQ(on_disk("brindlecove1111")["score"], start + 75);
  EXPECT_TRUE(shown("coins_for_claim_for_video"));
  h.wait(2200);
  EXPECT_FALSE(shown("video_freechips"));
  EXPECT_FALSE(el("coins_for_claim_for_video").visible);
}

TEST_F(Video, NoReadyVideoOrAnUnsuccessfulOneGivesNothing) {
  open_page();
  const std::string zone = h.game().config().video_zone_id;
  say("video", {"available", zone, "no"});
  calls();
  h.tap("v4vc_button");
  // The question is asked on each tap, and a "no" for the zone ends it there without a
  // video.video.show call.
  EXPECT_EQ(calls(), (Ids{"video.ready " + zone}));
  say("video", {"available", zone, "yes"});
  h.tap("v4vc_button");
  say("video", {"finished", "fail"});
  h.wait(600);
  EXPECT_FALSE(shown("video_freechips"));
}

TEST_F(Video, TheRewardCountsBytesAfterAResetAndAfterTwoRewards) {
  cli::MemorySecureStore& secure = h.secure_store();
  EXPECT_EQ(secure.get("v4vc_amount"), std::nullopt);  // nothing until a reward is announced

  say("video", {"reward", "coins", "5"});  // the first reward of the run starts the count again
  // The name is stored as a two-byte length, high byte first, and then its characters; the amount
  // is four bytes, also high byte first.
  EXPECT_EQ(secure.get("v4vc_name"), (Bytes{0x00, 0x05, 'c', 'o', 'i', 'n', 's'}));
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x00, 0x05}));
  say("video", {"reward", "coins", "300"});
  // The same name adds up: 5 + 300 = 305, which is 0x0131.
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x01, 0x31}));
  say("video", {"reward", "fail"});
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x01, 0x31}));

  // A reset writes four zero bytes rather than removing the entry, and leaves the name as it was.
  h.game().video().reset_video_counter();
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(secure.get("v4vc_name"), (Bytes{0x00, 0x05, 'c', 'o', 'i', 'n', 's'}));

  // Another name starts again from that reward's amount; so does the first reward after a restart.
  say("video", {"reward", "gems", "-2"});
  EXPECT_EQ(secure.get("v4vc_name"), (Bytes{0x00, 0x04, 'g', 'e', 'm', 's'}));
  // A negative amount is stored in two's complement, so -2 becomes FF FF FF FE.
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
  h.restart();
  // The restarted game has to be walked into the lobby again before it can take answers.
  SetUp();
  say("video", {"reward", "gems", "7"});
  // The name is still "gems", so adding to the stored -2 would have given 5; 7 shows that the
  // count began afresh.
  EXPECT_EQ(secure.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x00, 0x07}));
}

// 2147483000 + 1000 would pass the top of 2147483647 and is held there, and the negative pair is
// held at -2147483648 likewise. Adding 647 lands exactly on the top, so the limit itself can be
// reached.
TEST_F(Video, TheCountStopsAtItsFourByteLimitsInsteadOfWrapping) {
  const struct {
    const char* first;
    const char* second;
    Bytes stored;
  } cases[] = {
      {"2147483000", "1000", {0x7F, 0xFF, 0xFF, 0xFF}},
      {"-2147483000", "-1000", {0x80, 0x00, 0x00, 0x00}},
      {"2147483000", "647", {0x7F, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    // Without the reset the first case's ceiling would carry over: 2147483647 - 2147483000 - 1000
    // is -353, nowhere near the lower limit.
    h.game().video().reset_video_counter();
    say("video", {"reward", "coins", c.first});
    say("video", {"reward", "coins", c.second});
    EXPECT_EQ(h.secure_store().get("v4vc_amount"), c.stored);
  }
}

TEST_F(Video, ANotificationForTheSharedZoneLeavesTheStoredCountAlone) {
  say("video", {"reward", "coins", "9"});
  const auto before = h.secure_store().get("v4vc_amount");
  say("video", {"available", h.game().config().video_zone_id, "yes"});
  EXPECT_EQ(h.secure_store().get("v4vc_amount"), before);
  // The count in memory is checked as well as the stored bytes, since the next reward could build
  // on it.
  EXPECT_EQ(h.game().video().cur_v4vc_amount(), 9);
}

}  // namespace
}  // namespace brightdraw::social
