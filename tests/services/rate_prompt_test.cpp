// The rating prompt on the fifth win of a run: the stars, cancel, and confirming with five stars
// (store page and 100 chips) or fewer (feedback form, nothing more), and when it comes back.
#include "services/services_fixture.h"

namespace brightdraw::services_testing {
namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=games.brightdraw";
constexpr const char* kFeedbackForm = "https://brightdraw.games/feedback";

struct RatePrompt : ServicesFixture {
  // Four wins and a loss, then the fifth win: the panel is up.
  void to_fifth_win(const Machine& m = kJacks) {
    sign_in_and_enter(nullptr, m);
    wins(4);
    lose();
    EXPECT_FALSE(el("apprate").visible);
    win();
  }
  std::vector<int> stars() {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k) out.push_back(el("app_star_" + std::to_string(k)).frame());
    return out;
  }
  std::vector<std::string> opened() { return h.dump()["opened"]; }
};

TEST_F(RatePrompt, TheFifthWinShowsFiveLitStarsAndConfirmingUntouchedRatesFive) {
  to_fifth_win();
  EXPECT_TRUE(el("apprate").visible);
  EXPECT_EQ(stars(), (std::vector<int>{2, 2, 2, 2, 2}));
  const std::int64_t before = disk_score();
  const std::string shown_before = el("score_txt").text;
  calls();
  h.tap("rated");
  EXPECT_FALSE(el("apprate").visible);
  EXPECT_EQ(calls(), (std::vector<std::string>{std::string("url.open ") + kStorePage + " _self"}));
  EXPECT_EQ(disk_score(), before + 100);
  EXPECT_EQ(el("score_txt").text, std::to_string(std::stoll(shown_before) + 100));
  EXPECT_EQ(on_disk("Rate_app_var"), 1);  // written with the reward
}

TEST_F(RatePrompt, StarsLightFromTheFirstToTheOneTouched) {
  to_fifth_win();
  h.dump();
  const struct {
    int touched;
    std::vector<int> frames;
  } touches[] = {{3, {2, 2, 2, 1, 1}}, {5, {2, 2, 2, 2, 2}}, {1, {2, 1, 1, 1, 1}}, {4, {2, 2, 2, 2, 1}}};
  for (const auto& t : touches) {
    h.down("app_star_" + std::to_string(t.touched));
    EXPECT_EQ(stars(), t.frames) << "star " << t.touched;
    EXPECT_EQ(h.game().dump_fields()["rate_count"], t.touched);
  }
  EXPECT_EQ(count(h.dump()["sounds"], "click_effect"), 4);
}

TEST_F(RatePrompt, FourStarsOpenTheFeedbackFormForNothingAndThePromptIsOver) {
  to_fifth_win();
  h.down("app_star_4");
  const std::int64_t before = disk_score();
  h.tap("rated");
  EXPECT_EQ(opened(), std::vector<std::string>{kFeedbackForm});
  EXPECT_EQ(disk_score(), before);
  EXPECT_EQ(stored("Rate_app_var"), 1);
  EXPECT_FALSE(on_disk("Rate_app_var"));  // until the next write: the opener sends the app away
  h.deactivate();
  EXPECT_EQ(on_disk("Rate_app_var"), 1);

  h.restart();
  to_fifth_win();
  EXPECT_FALSE(el("apprate").visible);
}

TEST_F(RatePrompt, CancelStoresNothingAndThePromptComesBackNextRun) {
  to_fifth_win();
  const std::int64_t before = disk_score();
  h.tap("rate_cancel");
  EXPECT_FALSE(el("apprate").visible);
  EXPECT_FALSE(stored("Rate_app_var"));
  EXPECT_EQ(disk_score(), before);
  EXPECT_TRUE(opened().empty());
  win();  // at most once per run
  EXPECT_FALSE(el("apprate").visible);

  h.restart();
  to_fifth_win(kJokers);
  EXPECT_TRUE(el("apprate").visible);
}

TEST_F(RatePrompt, TheFifthWinMayComeOnAnotherTableAndTheNextEntryHidesThePanel) {
  sign_in_and_enter(nullptr, kJacks);
  wins(4);
  leave();
  enter_from_lobby(kDeuces);
  win();
  EXPECT_TRUE(el("apprate").visible);
  h.down("app_star_2");
  leave();
  enter_from_lobby(kDeuces);
  EXPECT_FALSE(el("apprate").visible);
  EXPECT_EQ(h.game().dump_fields()["rate_count"], 5);
}

}  // namespace
}  // namespace brightdraw::services_testing
