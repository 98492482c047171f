// Sign-in and the leaderboard through the headless harness: the sign-in answer in the profile, the
// leaderboard button, the probe rule of the pointing hand on the third win, and the score post.
#include "services/services_fixture.h"

namespace brightdraw::services_testing {
namespace {

using Leaderboard = ServicesFixture;

constexpr const char* kProbe = "http.get https://clients3.google.com/generate_204";
constexpr const char* kShow = "gameservices.show_leaderboard brightdraw_chips_won";

TEST_F(Leaderboard, SignInStartsTheClientAndEachAnswerIsWrittenAtOnce) {
  h.wait(2500);
  EXPECT_EQ(on_disk("google_play_connection_var"), 0);  // the title's default
  calls();
  h.tap("login");
  const auto made = calls();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made.front(), "gameservices.init saved_games=0 turn_based=0 sign_in=1 attempts=3 popups=1");
  EXPECT_EQ(count(made, "gameservices."), 1);
  EXPECT_EQ(h.game().screen(), Screen::Lobby);  // not held back by the sign-in
  const struct {
    const char* answer;
    std::optional<std::int64_t> stored;
  } answers[] = {{"ok", 1}, {"other", 1}, {"fail", 0}, {"other", 0}, {"ok", 1}};
  for (const auto& a : answers) {
    h.answer("signin", {a.answer});
    EXPECT_EQ(on_disk("google_play_connection_var"), a.stored) << a.answer;
  }
}

TEST_F(Leaderboard, NeverSignedInNoHandButTheLeaderboardIsStillAskedFor) {
  for (const char* answer : {static_cast<const char*>(nullptr), "fail"}) {
    SCOPED_TRACE(answer ? answer : "no answer");
    h.restart();
    sign_in_and_enter(answer);
    wins(2);
    EXPECT_EQ(count(calls(), "http.get"), 0);
    win();
    EXPECT_EQ(count(calls(), kProbe), 1);  // the third win probes
    h.answer("probe", {"ok"});
    EXPECT_TRUE(h.game().dump_fields()["net_connection_var"]);
    EXPECT_FALSE(hand_shown());
    h.down("leaderboard_btn");
    const auto made = calls();
    EXPECT_EQ(count(made, kShow), 1);
    EXPECT_EQ(count(made, kProbe), 1);
    h.answer("probe", {"ok"});
    EXPECT_FALSE(stored("leader_board_popup_var"));
    leave();
  }
}

TEST_F(Leaderboard, SignedInAndOnlineTheThirdWinShowsTheHandUntilTheButtonIsPressed) {
  sign_in_and_enter("ok");
  wins(2);
  lose();
  EXPECT_EQ(count(calls(), "http.get"), 0);
  win();
  h.answer("probe", {"ok"});
  EXPECT_TRUE(hand_shown());
  EXPECT_TRUE(el("hand_animation").playing());
  EXPECT_EQ(el("hand_animation").frame(), 1);
  EXPECT_TRUE(el("hand_animation").ignores_touches);

  h.dump();  // drop the sounds so far
  h.down("leaderboard_btn");
  EXPECT_FALSE(hand_shown());
  EXPECT_EQ(h.dump()["sounds"], json({"click_effect", "popupdouble_sound"}));
  EXPECT_FALSE(stored("leader_board_popup_var"));  // not before the probe completes
  h.answer("probe", {"ok"});
  EXPECT_EQ(on_disk("leader_board_popup_var"), 1);

  // The prompt is over: the next run's third win starts no probe.
  h.restart();
  sign_in_and_enter("ok");
  calls();
  wins(4);
  EXPECT_EQ(count(calls(), "http.get"), 0);
}

TEST_F(Leaderboard, OfflineTheButtonStillAsksAndNothingIsWritten) {
  for (const char* error : {"ioerror", "securityerror"}) {
    SCOPED_TRACE(error);
    h.restart();
    sign_in_and_enter("ok");
    calls();
    h.down("leaderboard_btn");
    EXPECT_EQ(count(calls(), kShow), 1);
    h.answer("probe", {error});
    EXPECT_FALSE(h.game().dump_fields()["net_connection_var"]);
    EXPECT_FALSE(stored("leader_board_popup_var"));
    EXPECT_FALSE(hand_shown());
  }
}

TEST_F(Leaderboard, PressedBeforeTheThirdWinNoHandButTheKeyIsWritten) {
  sign_in_and_enter("ok");
  h.down("leaderboard_btn");
  h.answer("probe", {"ioerror"});  // offline then: the key stays absent and the third win probes
  wins(3);
  h.answer("probe", {"ok"});
  EXPECT_FALSE(hand_shown());
  EXPECT_EQ(on_disk("leader_board_popup_var"), 1);
}

TEST_F(Leaderboard, TheLobbyForgetsTheButtonSoTheHandCanShowOnTheNextTable) {
  sign_in_and_enter("ok");
  h.down("leaderboard_btn");
  h.answer("probe", {"ioerror"});
  leave();
  enter_from_lobby(kDeuces);
  wins(3);
  h.answer("probe", {"ok"});
  EXPECT_TRUE(hand_shown());
  EXPECT_FALSE(stored("leader_board_popup_var"));
  // Leaving and entering again hides it.
  leave();
  enter_from_lobby(kDeuces);
  EXPECT_FALSE(hand_shown());
}

TEST_F(Leaderboard, TheDealAfterAWinPostsTheRunsWinningsNotTheBalance) {
  sign_in_and_enter(nullptr);
  set_bet(2);
  win();  // pays 2
  calls();
  lose();
  EXPECT_EQ(count(calls(), "gameservices.submit_score brightdraw_chips_won 2"), 1);
}

}  // namespace
}  // namespace brightdraw::services_testing
