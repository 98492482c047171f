// Interstitial adverts: the seven-minute timer of the tables, nothing asked for elsewhere or while an
// advert shows, one advert for any number of loaded reports, and the lobby's reset.
#include "services/services_fixture.h"

namespace brightdraw::services_testing {
namespace {

constexpr engine::Millis kSeven = 420000;

struct Interstitials : ServicesFixture {
  void to_lobby() {
    h.wait(2500);
    h.tap("login");
  }
  int requests() { return count(calls(), "ads.load"); }
  bool timer_running() { return h.dump()["timers"]["full_mob_tim"]["running"]; }
};

TEST_F(Interstitials, TheFirstRequestComesSevenMinutesAfterEnteringATable) {
  to_lobby();
  enter_from_lobby(kJacks);
  calls();
  h.wait(kSeven - 1);
  EXPECT_EQ(requests(), 0);
  h.wait(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"ads.init brightdraw-interstitial-sandbox test_device= test_mode=0",
                                               "ads.load"}));
}

TEST_F(Interstitials, LeavingAndEnteringAnyTableStartsTheSevenMinutesAnew) {
  to_lobby();
  enter_from_lobby(kJacks);
  h.wait(kSeven - 1000);
  leave();
  EXPECT_FALSE(timer_running());
  enter_from_lobby(kJokers);
  calls();
  h.wait(kSeven - 1);
  EXPECT_EQ(requests(), 0);
  h.wait(1);
  EXPECT_EQ(requests(), 1);
}

TEST_F(Interstitials, TwentyOneMinutesAtATableMakeThreeRequests) {
  to_lobby();
  enter_from_lobby(kDeuces);
  calls();
  for (int i = 1; i <= 3; ++i) {
    h.wait(kSeven);
    EXPECT_EQ(requests(), 1) << "tick " << i;
    h.answer("ad", {"loaded"});
    EXPECT_EQ(count(calls(), "ads.show"), 1);
    h.answer("ad", {"closed"});
  }
  h.wait(kSeven - 1);
  EXPECT_EQ(requests(), 0);
}

TEST_F(Interstitials, NoneOnTheTitleOrInTheLobby) {
  h.wait(2500);
  h.wait(3 * kSeven);
  h.tap("login");
  h.wait(3 * kSeven);
  // A table visit, then the lobby again: the timer stopped with the table.
  enter_from_lobby(kJacks);
  leave();
  h.wait(3 * kSeven);
  EXPECT_EQ(count(calls(), "ads."), 0);
}

TEST_F(Interstitials, WhileAnAdvertShowsATickAsksForNothing) {
  to_lobby();
  enter_from_lobby(kJacks);
  h.wait(kSeven);
  h.answer("ad", {"loaded"});
  calls();
  h.answer("ad", {"opened"});
  h.wait(kSeven);
  EXPECT_EQ(requests(), 0);
  h.answer("ad", {"closed"});
  h.wait(kSeven);
  EXPECT_EQ(requests(), 1);
}

TEST_F(Interstitials, TwoLoadedReportsShowOneAdvert) {
  to_lobby();
  enter_from_lobby(kJacks);
  h.wait(kSeven);
  calls();
  h.answer("ad", {"loaded"});
  h.answer("ad", {"loaded"});
  EXPECT_EQ(count(calls(), "ads.show"), 1);
}

TEST_F(Interstitials, AFailedLoadShowsNothingAndTheNextTickTriesAgain) {
  to_lobby();
  enter_from_lobby(kJacks);
  h.wait(kSeven);
  h.answer("ad", {"failed"});
  EXPECT_FALSE(h.game().dump_fields()["advt_loaded"]);
  calls();
  h.wait(kSeven);
  EXPECT_EQ(requests(), 1);
}

TEST_F(Interstitials, AnAdvertLoadedAfterLeavingIsStillShownAndTheLobbyClearsAnUnclosedOne) {
  to_lobby();
  enter_from_lobby(kJacks);
  h.wait(kSeven);
  leave();
  calls();
  h.answer("ad", {"loaded"});
  EXPECT_EQ(count(calls(), "ads.show"), 1);
  h.answer("ad", {"left"});  // the player left the app from the advert: no closed report comes
  EXPECT_TRUE(h.game().dump_fields()["advt_loaded"]);
  h.tap("back_button1");  // through the title to a new lobby entry
  h.tap("login");
  enter_from_lobby(kJacks);
  h.wait(kSeven);
  EXPECT_EQ(requests(), 1);
}

}  // namespace
}  // namespace brightdraw::services_testing
