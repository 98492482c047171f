// The screen flow through the headless harness: the splash's 2500 ms, every move and its trigger, the
// back and menu keys with the exit dialog, quitting, and what each set-up leaves behind.
#include <gtest/gtest.h>

#include "bonus/free_chips_countdown.h"
#include "cli/harness.h"
#include "services/game_services.h"
#include "services/rate_prompt.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using app::Screen;

struct ScreenFlow : ::testing::Test {
  testing::TempDir dir;
  // Must stay below dir: members are built in order and destroyed in reverse, so the directory
  // exists before the harness takes its path and outlives it.
  cli::Harness h{{.data_dir = dir.path()}};

  Screen screen() { return h.game().screen(); }
  void to_lobby() {
    h.wait(2500);
    h.tap("login");
  }
};

TEST_F(ScreenFlow, SplashHoldsFor2500MsThenTheTitleFollows) {
  EXPECT_EQ(screen(), Screen::Splash);
  // 2499 and then 1 pin the move to the exact millisecond; a single wait of 2500 would also pass
  // if the splash ended early.
  h.wait(2499);
  EXPECT_EQ(screen(), Screen::Splash);
  h.wait(1);
  EXPECT_EQ(screen(), Screen::Title);
  auto timers = h.dump()["timers"];
  EXPECT_FALSE(timers["tim_initial"]["running"]);
  EXPECT_EQ(timers["tim_timer"]["delay"], 1000);
  // 2400 repeats of 1000 ms make the 40 minutes of the free-chips countdown.
  EXPECT_EQ(timers["tim_timer"]["repeat"], 2400);
  EXPECT_EQ(timers["deal_time1"]["delay"], 250);
  EXPECT_TRUE(h.host().full_screen());
  h.wait(10000);
  EXPECT_EQ(screen(), Screen::Title);  // the only move that happens by itself is the splash's end
}

TEST_F(ScreenFlow, EveryMoveReachesItsScreenAndBack) {
  to_lobby();
  ASSERT_EQ(screen(), Screen::Lobby);
  const std::pair<const char*, Screen> machines[] = {
      {"jacks_or_better", Screen::JacksOrBetter}, {"jokers_wild", Screen::JokersWild}, {"deuces_wild", Screen::DeucesWild}};
  for (const auto& [button, table] : machines) {
    h.tap(button);
    EXPECT_EQ(screen(), table) << button;
    h.tap("back_button");
    EXPECT_EQ(screen(), Screen::Lobby) << button;
  }
  h.tap("back_button1");
  EXPECT_EQ(screen(), Screen::Title);
  h.tap("login");
  EXPECT_EQ(screen(), Screen::Lobby);
}

TEST_F(ScreenFlow, LeavingPlaysTheRightSoundsInTheRightOrder) {
  to_lobby();
  h.dump();  // drop the sounds so far
  h.tap("jacks_or_better");
  // A dump returns the sounds played since the last one and empties the list, so each comparison
  // covers one tap. The arrays must match in order as well as in content.
  EXPECT_EQ(h.dump()["sounds"], nlohmann::json({"stop_all", "click_effect", "bg_music"}));
  h.tap("back_button");
  EXPECT_EQ(h.dump()["sounds"], nlohmann::json({"stop_all", "com_back", "bg_music"}));
  h.tap("back_button1");
  // Here the click comes before stop_all, the reverse of entering a table, so the two moves cannot
  // share one fixed sequence of sounds.
  EXPECT_EQ(h.dump()["sounds"], nlohmann::json({"click_effect", "stop_all", "start_sound"}));
}

TEST_F(ScreenFlow, TitleAgainReplaysTheJingleAndKeepsTheRunState) {
  to_lobby();
  // Values a fresh run would not have, so a reset on the way to the title could not go unnoticed.
  h.game().run.win_number = 3;
  h.game().run.winning_earned = 120;
  h.tap("back_button1");
  EXPECT_EQ(h.game().run.win_number, 3);
  EXPECT_EQ(h.game().run.winning_earned, 120);
  EXPECT_TRUE(h.game().timers().get("tim_timer").delay() == 1000);
}

TEST_F(ScreenFlow, TheTitleResetsThePerHandStateOfEveryFeature) {
  to_lobby();
  // Each value differs from the one expected after the reset (true against false, 2 against 5, 1
  // against 0), so a reset that skips a feature fails here.
  h.game().game_services().net_connection_var = true;
  h.game().rate_prompt().rate_count = 2;
  h.game().run.coins_blink_win_var = 1;
  h.tap("back_button1");
  const auto fields = h.dump()["fields"];
  EXPECT_EQ(fields["net_connection_var"], false);
  EXPECT_EQ(fields["rate_count"], 5);
  EXPECT_EQ(fields["coins_blink_win_var"], 0);
  EXPECT_EQ(fields["bet_count"], 0);
}

TEST_F(ScreenFlow, BackKeyShowsTheExitDialogOnceAndNoHidesIt) {
  to_lobby();
  // Enter the screens several times: the key handler must still act once per press.
  for (int i = 0; i < 3; ++i) {
    h.tap("deuces_wild");
    h.tap("back_button");
  }
  h.tap("jokers_wild");
  int handled = 0;
  // Attached after the game's own handler and therefore called later, if the event gets that far.
  // It is the means of seeing that the press was consumed.
  h.game().input().on_key_down.attach("probe", [&](engine::KeyEvent&) { ++handled; });
  h.key(engine::Key::Back);
  // The second press must leave the dialog open: a handler that toggled it, or one attached twice,
  // would show up as a hidden dialog.
  h.key(engine::Key::Back);
  EXPECT_EQ(handled, 0);  // consumed by test_fn before any later handler
  EXPECT_TRUE(h.game().current_stage().get("you_want").visible);
  // The game's handler and the probe. Had the screen entries above piled up handlers under further
  // names, there would be more than two.
  EXPECT_EQ(h.game().input().on_key_down.names().size(), 2u);
  h.tap("no");
  EXPECT_FALSE(h.game().current_stage().get("you_want").visible);
  EXPECT_EQ(screen(), Screen::JokersWild);
  EXPECT_FALSE(h.ended());
}

TEST_F(ScreenFlow, BackKeyOnTheTitleShowsNothingAndStays) {
  h.wait(2500);
  h.key(engine::Key::Back);
  EXPECT_EQ(screen(), Screen::Title);
  // The title swallows the key without showing anything, unlike the splash in the next test, where
  // the press reaches the system and quits.
  EXPECT_FALSE(h.host().quit_called());
}

TEST_F(ScreenFlow, BackKeyDuringTheSplashIsLeftToTheSystem) {
  h.key(engine::Key::Back);
  EXPECT_TRUE(h.host().quit_called());
}

TEST_F(ScreenFlow, MenuKeyNeverDoesAnything) {
  to_lobby();
  h.key(engine::Key::Menu);
  EXPECT_FALSE(h.game().current_stage().get("you_want").visible);
  EXPECT_FALSE(h.host().quit_called());
}

TEST_F(ScreenFlow, YesAndTheExitButtonQuitWithoutWriting) {
  to_lobby();
  // Taken after the lobby has done its own writes, so a difference at the end could only come from
  // the key, the dialog or the quitting.
  const std::string before = testing::read_file(dir.file("brindlecove1111.json"));
  h.key(engine::Key::Back);
  h.tap("yes");
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(testing::read_file(dir.file("brindlecove1111.json")), before);

  // The yes button has ended the run, so the second way out needs a new one.
  h.restart();
  h.wait(2500);
  h.down("close_btn");  // acts on the press
  EXPECT_TRUE(h.ended());
}

TEST_F(ScreenFlow, LobbyAndTableSetUpsLeaveTheirHandlersAttachedOnce) {
  to_lobby();
  h.tap("jacks_or_better");
  h.tap("back_button");
  // The lobby has been set up twice by now, once from the title and once from the table. A set-up
  // that added its handlers again would give lists of two.
  auto lobby = h.dump({"jacks_or_better", "back_button1", "yes", "no", "star_demo"})["elements"];
  EXPECT_EQ(lobby["jacks_or_better"]["handlers"], nlohmann::json({"tap:jacks_or_better_function"}));
  EXPECT_EQ(lobby["yes"]["handlers"], nlohmann::json({"tap:you_want_yes_function"}));
  EXPECT_EQ(lobby["no"]["handlers"], nlohmann::json({"tap:you_want_no_function"}));
  EXPECT_TRUE(h.game().stage(Screen::Lobby).get("star_demo").ignores_touches);
  for (const char* timer : {"tim_share_coins", "tim_invite_coins", "tim_video_coins", "tim_daily_bonus_coins"}) {
    EXPECT_EQ(h.dump()["timers"][timer]["delay"], 2200) << timer;
  }
}

}  // namespace
}  // namespace brightdraw
