// The free-chips page on the real front-end, played through the sandbox dialogs: the page and its
// three tiles, a share and a video answered in the sandbox's dialogs, their reward panels, and the
// coins heaped on a claimed panel; the invite dialog with the invitation's words and, once sent, the
// names of the friends invited; screenshots of each.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

bool gold(Colour c) { return hue_of(c) == Hue::Gold; }

class SocialLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fresh_dir("social-looks");
    shots_ = screenshot_dir(data_ + "/shots");
  }
  // Clicks a sandbox dialog's button once the dialog has come up.
  static void answer(DesktopDriver& d, const std::string& button) {
    for (int i = 0; i < 10 && !d.app().overlay().showing(); ++i) d.wait(40);
    ASSERT_TRUE(d.choose_dialog(button)) << "no dialog with " << button;
    d.wait(100);
  }
  std::string data_;
  std::string shots_;
};

TEST_F(SocialLooksTest, FreeChipsPageTilesRewardPanelsAndCoins) {
  DesktopDriver d(data_);
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("free_chips");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("get_freechips_page").visible);
  ASSERT_TRUE(d.save(shots_ + "/free_chips_page.png"));
  // The two Facebook tiles in blue, the video tile in orange, each with its gold reward pill.
  for (const char* tile : {"shareGame", "invaiting", "v4vc_button"}) {
    const engine::Point t = d.centre_of(tile);
    const Hue want = std::string(tile) == "v4vc_button" ? Hue::Orange : Hue::Blue;
    EXPECT_EQ(hue_of(d.pixel({t.x - 105, t.y - 5})), want) << tile;
    EXPECT_GT(d.count({t.x, t.y + 75}, 190, 30, gold, 2), 250) << tile << "'s reward pill";
  }

  // A share: the sandbox's login and share dialogs, then the reward panel over the share tile.
  d.tap("shareGame");
  answer(d, "Continue");
  answer(d, "Post");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("faceboookshare_freechips").visible);
  // A video: its card counts down, then the reward panel over the video tile.
  d.tap("v4vc_button");
  for (int i = 0; i < 10 && !d.app().overlay().showing(); ++i) d.wait(40);
  d.wait(1000);
  ASSERT_TRUE(d.save(shots_ + "/video_card.png"));
  answer(d, "Finish now");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("video_freechips").visible);
  for (const char* panel : {"faceboookshare_freechips", "video_freechips"}) {
    const engine::Point p = d.centre_of(panel);
    EXPECT_EQ(hue_of(d.pixel({p.x - 120, p.y + 40})), Hue::Green) << panel << "'s green body";
  }

  // Claiming the share heaps coins where its amount stood.
  const engine::Point heap = d.centre_of("coins_for_claim_for_share");
  const int gold_before = d.count(heap, 220, 130, gold, 3);
  d.tap("claim_1");
  d.wait(300);
  ASSERT_TRUE(d.game().current_stage().get("coins_for_claim_for_share").visible);
  ASSERT_TRUE(d.save(shots_ + "/free_chips_rewards.png"));
  EXPECT_GT(d.count(heap, 220, 130, gold, 3), gold_before + 300) << "a heap of gold coins";
  EXPECT_TRUE(d.game().current_stage().get("fbDisconnect").visible) << "logged in: the log-out button shows";
}

TEST_F(SocialLooksTest, InviteRewardAndTheDaysShareLimitNotice) {
  DesktopDriver d(data_);
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  // Two invited friends have started playing, and today's twenty shares are used up.
  d.game().profile().set("invite_rewards", 2);
  d.game().profile().set("share_number", 20);
  d.tap("free_chips");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("faceboookinvite_freechips").visible);
  d.tap("shareGame");
  answer(d, "Continue");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("no_faceboookshare_freechips").visible);
  ASSERT_TRUE(d.save(shots_ + "/free_chips_notices.png"));
  const engine::Point count = d.centre_of("reward_txt");
  EXPECT_GT(d.count(count, 80, 50, [](Colour c) { return c.r > 230 && c.g > 230 && c.b > 230; }, 1.5), 80)
      << "the number of friends, large";
  const engine::Point notice = d.centre_of("no_faceboookshare_freechips");
  EXPECT_EQ(hue_of(d.pixel({notice.x - 125, notice.y + 20})), Hue::Red) << "the notice's body";
  const engine::Point ok = d.centre_of("ok_agree");
  EXPECT_EQ(hue_of(d.pixel({ok.x - 75, ok.y + 12})), Hue::Gold) << "the gold OK";
  d.tap("ok_agree");
  EXPECT_FALSE(d.game().current_stage().get("no_faceboookshare_freechips").visible);
}

TEST_F(SocialLooksTest, TheInviteDialogShowsTheInvitationAndThenWhoWasInvited) {
  DesktopDriver d(data_);
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("free_chips");
  d.wait(700);
  d.tap("invaiting");
  answer(d, "Continue");
  for (int i = 0; i < 10 && !d.app().overlay().showing(); ++i) d.wait(40);
  const sandbox::OverlayDialog* dialog = d.app().overlay().current();
  ASSERT_NE(dialog, nullptr);
  std::string words;
  for (const std::string& line : dialog->lines) words += line + " ";
  EXPECT_NE(words.find("Come and play Brightdraw Casino"), std::string::npos) << words;
  EXPECT_EQ(words.find("InviteMessage"), std::string::npos) << "a text key shown: " << words;
  ASSERT_TRUE(d.save(shots_ + "/invite_dialog.png"));

  answer(d, "[ ] Robin Example");
  answer(d, "[ ] Kim Example");
  answer(d, "Send");
  dialog = d.app().overlay().current();
  ASSERT_NE(dialog, nullptr) << "Send is confirmed";
  ASSERT_EQ(dialog->lines, std::vector<std::string>{"Invitation sent to Robin Example and Kim Example."});
  ASSERT_TRUE(d.save(shots_ + "/invite_sent.png"));
  answer(d, "OK");
  EXPECT_FALSE(d.app().overlay().showing());
}

}  // namespace
}  // namespace brightdraw::desktop::testing
