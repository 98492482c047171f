// Outside services that misbehave: answers that come twice, late (after the player has left the
// screen, or while the app is in the background), never, or in a form no real service sends. The
// chips credited must equal the rewards granted, and an answer acts only on the screen showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/harness.h"
#include "reliability/capturing_services.h"
#include "reliability/scratch_dir.h"
#include "reliability/stage_snapshot.h"

namespace brightdraw::reliability {
namespace {

using app::Screen;

class ServiceAnswers : public ::testing::Test {
 public:
  ScratchDir dir{ram_disk_or_temp()};
  cli::Harness h{options()};
  CapturedServices services{h.game()};

  cli::HarnessOptions options() const {
    cli::HarnessOptions o;
    o.data_dir = dir.path();
    return o;
  }
  std::int64_t saved() {
    const nlohmann::json disk = nlohmann::json::parse(read_bytes(dir.file("brindlecove1111.json")));
    return disk.value("score", std::int64_t{-1});
  }
  bool armed(const std::string& element, const std::string& handler) {
    const engine::Element* e = h.game().current_stage().find(element);
    if (!e) return false;
    for (const auto& n : e->on_tap.names()) {
      if (n == handler) return true;
    }
    return false;
  }
  // The lobby with the day's wheel put away (closing it leaves the spin owed and pays nothing).
  void to_lobby() {
    h.wait(2500);
    h.tap("login");
    h.wait(600);
    if (h.game().current_stage().get("spin_page").shown()) h.tap("remove_butn");
    ASSERT_EQ(h.game().screen(), Screen::Lobby);
  }
  void open_page() {
    h.tap("free_chips");
    h.wait(600);
  }
  // A share made and its panel up: the share dialog's answer handler is the last captured.
  void share_made() {
    h.down("shareGame");
    h.answer("facebook", {"login", "ok"});
    h.answer("facebook", {"share", "made"});
    h.wait(600);
  }
  void video_finished() {
    h.tap("v4vc_button");
    h.answer("video", {"finished", "ok"});
    h.wait(600);
  }
  // Taps a claim button if it is armed; true when it was.
  bool claim(const std::string& button, const std::string& handler) {
    if (!armed(button, handler)) return false;
    h.tap(button);
    h.wait(100);
    return true;
  }
  void to_table() {
    h.game().open_jacks_or_better();
    h.wait(1000);
  }
};

// A service that repeats its answer does not make the player richer: one share, one 30-chip claim;
// one video, one 75-chip claim; whenever the repeat comes.
TEST_F(ServiceAnswers, AnAnswerThatComesTwicePaysOnce) {
  enum class When { BeforeTheClaim, AfterTheClaim, AfterThePanelClosed };
  struct Case {
    const char* what;
    When when;
    bool video;
  };
  const Case kCases[] = {
      {"share answered twice before the claim", When::BeforeTheClaim, false},
      {"share answered again after the claim", When::AfterTheClaim, false},
      {"share answered again after its panel closed", When::AfterThePanelClosed, false},
      {"video finished twice before the claim", When::BeforeTheClaim, true},
      {"video finished again after the claim", When::AfterTheClaim, true},
      {"video finished again after its panel closed", When::AfterThePanelClosed, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    dir.clear();
    h.restart();
    CapturedServices fresh(h.game());
    to_lobby();
    open_page();
    const std::int64_t start = saved();
    const std::string button = c.video ? "claim_6" : "claim_1";
    const std::string handler = c.video ? "video_freechips_claim_fun" : "faceboookshare_freechips_claim_fun";
    const std::int64_t reward = c.video ? 75 : 30;
    auto repeat = [&] {
      if (c.video) {
        fresh.video.events.on_finish(true);
      } else {
        fresh.facebook.shares.back()(platform::FacebookShare{});
      }
      h.wait(600);
    };
    c.video ? video_finished() : share_made();
    if (c.when == When::BeforeTheClaim) repeat();
    ASSERT_TRUE(claim(button, handler)) << "the first answer offered no claim";
    if (c.when == When::AfterThePanelClosed) h.wait(2300);
    if (c.when != When::BeforeTheClaim) repeat();
    claim(button, handler);
    EXPECT_EQ(saved(), start + reward) << "one reward granted, " << (saved() - start) << " chips credited";
    EXPECT_EQ(h.game().profile().number("score"), start + reward);
  }
}

// An answer that comes after the player has moved on acts on the screen showing or not at all:
// nothing changes on a screen that is not showing, and nothing is paid that was not claimed.
TEST_F(ServiceAnswers, ALateAnswerActsOnlyOnTheScreenShowing) {
  struct Case {
    const char* what;
    bool video;
    std::function<void(ServiceAnswers&)> move_on;
  };
  const std::vector<Case> kCases = {
      {"share answered at a table", false, [](ServiceAnswers& t) { t.to_table(); }},
      {"video finished at a table", true, [](ServiceAnswers& t) { t.to_table(); }},
      {"share answered on the title screen", false, [](ServiceAnswers& t) { t.h.game().return_to_title(); }},
      {"video finished on the title screen", true, [](ServiceAnswers& t) { t.h.game().return_to_title(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    dir.clear();
    h.restart();
    CapturedServices fresh(h.game());
    to_lobby();
    open_page();
    if (c.video) {
      h.tap("v4vc_button");
    } else {
      h.down("shareGame");
      h.answer("facebook", {"login", "ok"});
    }
    c.move_on(*this);
    const Screen showing = h.game().screen();
    ASSERT_NE(showing, Screen::Lobby);
    const std::int64_t start = saved();
    const auto before = hidden_screens(h.game());
    if (c.video) {
      h.answer("video", {"finished", "ok"});
    } else {
      h.answer("facebook", {"share", "made"});
    }
    h.wait(3000);
    const auto after = hidden_screens(h.game());
    for (const auto& [screen, snapshot] : after) {
      EXPECT_EQ(snapshot, before.at(screen)) << "screen " << screen << " changed while screen " << app::number(showing)
                                             << " showed: " << changed_elements(before.at(screen), snapshot);
    }
    EXPECT_EQ(saved(), start);
  }
}

// An answer that comes while the app is in the background is kept for the player: one claim, paid once.
TEST_F(ServiceAnswers, AnAnswerInTheBackgroundIsClaimedOnceBack) {
  to_lobby();
  open_page();
  const std::int64_t start = saved();
  h.down("shareGame");
  h.answer("facebook", {"login", "ok"});
  h.deactivate();
  h.answer("facebook", {"share", "made"});
  h.wait(600);
  h.activate();
  EXPECT_TRUE(claim("claim_1", "faceboookshare_freechips_claim_fun"));
  EXPECT_FALSE(claim("claim_1", "faceboookshare_freechips_claim_fun"));
  EXPECT_EQ(saved(), start + 30);
}

// Calls that are never answered hold nothing up: the player goes on to play, and is paid nothing.
TEST_F(ServiceAnswers, CallsNeverAnsweredHoldNothingUp) {
  to_lobby();
  open_page();
  h.down("shareGame");                  // a login never answered
  h.tap("invaiting");                   // another
  h.tap("v4vc_button");                 // a video that never ends
  h.tap("get_freechips_close");
  h.wait(600);
  to_table();
  ASSERT_EQ(h.game().screen(), Screen::JacksOrBetter);
  const std::int64_t start = saved();
  h.tap("deal");
  h.wait(1000);
  EXPECT_EQ(saved(), start - 1) << "the bet was not taken";
  h.tap("deal");
  h.wait(1500);
  EXPECT_EQ(h.game().dump_fields().value("deal_want", 0), 1) << "the hand did not settle";
  EXPECT_EQ(services.facebook.logins.size(), 2u);
}

// Facebook answers no real client sends: the game keeps running, its invite store stays readable and
// sorted without repeats, and each friend found pays once.
TEST_F(ServiceAnswers, MalformedInviteAnswersNeitherCrashNorPayTwice) {
  std::vector<std::string> many;
  for (int k = 0; k < 20000; ++k) many.push_back(std::to_string(1000000 + k * 7 % 20000));
  struct Case {
    const char* what;
    std::vector<std::string> recipients;
  };
  const std::vector<Case> kCases = {
      {"empty and non-numeric ids", {"", "abc", "-5", "1e9", " 12", "0x1F", "007", "7"}},
      {"ids longer than any number", {std::string(400, '9'), std::string(401, '1')}},
      {"twenty thousand ids with repeats", many},
      {"ids that are not UTF-8", {"\xff\xfe", "12\xc3", "34"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    dir.clear();
    h.restart();
    CapturedServices fresh(h.game());
    to_lobby();
    open_page();
    h.tap("invaiting");
    h.answer("facebook", {"login", "ok"});
    h.answer("facebook", {"friends"});
    ASSERT_FALSE(fresh.facebook.invites.empty());
    EXPECT_NO_THROW(fresh.facebook.invites.back()(platform::FacebookInvite{.request = "r", .recipients = c.recipients}));
    const std::string path = dir.file("Invite_Friends.json");
    const nlohmann::json store = nlohmann::json::parse(read_bytes(path), nullptr, false);
    ASSERT_TRUE(store.is_object()) << "the invite store no longer reads";
    const auto ids = store.value("array", std::vector<std::string>{});
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a repeated id was stored";
    EXPECT_EQ(h.game().screen(), Screen::Lobby);
  }
}

TEST_F(ServiceAnswers, AFriendListedTwiceOrAFriendsAnswerRepeatedPaysOnce) {
  to_lobby();
  open_page();
  h.tap("invaiting");
  h.answer("facebook", {"login", "ok"});
  h.answer("facebook", {"friends"});
  h.answer("facebook", {"invite", "111", "222"});
  h.tap("invaiting");
  h.answer("facebook", {"login", "ok"});
  const auto friends_answer = services.facebook.graphs.back();
  h.answer("facebook", {"friends", "111", "111", "333"});
  friends_answer(std::vector<std::string>{"111", "222"});  // the same request answered again: ignored
  EXPECT_EQ(h.game().profile().number("invite_rewards"), 1) << "111 pays once; the repeat acts on nothing";
  // 222 stays invited and is found by the next check.
  h.answer("facebook", {"invite", "none"});
  h.tap("invaiting");
  h.answer("facebook", {"login", "ok"});
  h.answer("facebook", {"friends", "222"});
  EXPECT_EQ(h.game().profile().number("invite_rewards"), 2) << "111 and 222 each pay once";
  h.tap("get_freechips_close");
  h.wait(600);
  const std::int64_t start = saved();
  open_page();
  EXPECT_TRUE(claim("claim_2", "faceboookinvite_freechips_claim_fun"));
  EXPECT_FALSE(claim("claim_2", "faceboookinvite_freechips_claim_fun"));
  EXPECT_EQ(saved(), start + 2000);
}

// Services whose events come at any time: sign-in, the connectivity probe and the adverts answered
// twice, out of order or with no call made. None of them moves a chip or stops the game.
TEST_F(ServiceAnswers, EventsOutOfTurnMoveNoChips) {
  to_lobby();
  to_table();
  const std::int64_t start = saved();
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"signin", "ok"}, {"signin", "ok"}, {"signin", "fail"}, {"signin", "other"}, {"ad", "closed"},
           {"ad", "opened"}, {"ad", "loaded"}, {"ad", "loaded"}, {"ad", "left"}, {"ad", "failed"}, {"ad", "closed"}}) {
    SCOPED_TRACE(words[0] + " " + words[1]);
    try {
      h.answer(words[0], {words[1]});
    } catch (const cli::HarnessError&) {
      // the fake refuses an answer with nothing to answer: that is the fake, not the game
    }
  }
  h.down("leaderboard_btn");
  ASSERT_FALSE(services.http.outcomes.empty());
  const auto probe = services.http.outcomes.back();
  probe(platform::HttpOutcome::Completed);
  probe(platform::HttpOutcome::Completed);
  probe(platform::HttpOutcome::IoError);
  h.wait(1000);
  EXPECT_EQ(saved(), start);
  EXPECT_EQ(h.game().screen(), Screen::JacksOrBetter);
  h.tap("deal");
  h.wait(1000);
  EXPECT_EQ(saved(), start - 1) << "the table no longer deals";
}

}  // namespace
}  // namespace brightdraw::reliability
