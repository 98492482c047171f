// The soak: the monkey plays the real game for at least 24 hours of virtual time, checking after
// every event that no chip is lost or invented. BRIGHTDRAW_LONG_RUN=1 plays ten seeds of 24 hours;
// a failing seed is printed and repeats with BRIGHTDRAW_SEED.
#include <gtest/gtest.h>

#include <iostream>

#include "reliability/run_size.h"
#include "reliability/scratch_dir.h"
#include "soak/monkey.h"

namespace brightdraw::soak {
namespace {

// The sanitizer build plays a quarter of the day: it looks for memory and undefined-behaviour
// faults; the ledger's full day is the normal build's.
constexpr std::int64_t kNormalHours = reliability::kSanitizerBuild ? 6 : 24;

TEST(Soak, TwentyFourVirtualHoursOfRandomPlayLoseAndInventNoChips) {
  const double hours = static_cast<double>(reliability::run_count("BRIGHTDRAW_SOAK_HOURS", kNormalHours, 24));
  const std::int64_t seeds = reliability::run_count("BRIGHTDRAW_SOAK_SEEDS", 1, 10);
  const std::uint64_t first = reliability::run_seed(2027);
  for (std::int64_t k = 0; k < seeds; ++k) {
    const std::uint64_t seed = first + static_cast<std::uint64_t>(k);
    std::cout << "[ soak     ] seed " << seed << " (repeat with BRIGHTDRAW_SEED=" << seed << ")" << std::endl;
    reliability::ScratchDir dir(reliability::ram_disk_or_temp());
    Monkey monkey(dir.path(), seed);
    const auto failure = monkey.run(hours);
    ASSERT_FALSE(failure) << "seed " << seed << " (repeat with BRIGHTDRAW_SEED=" << seed << "), " << *failure;
    const MonkeyFigures& m = monkey.figures();
    const LedgerFigures& l = monkey.ledger();
    std::cout << "[ figures  ] soak seed " << seed << ": " << m.virtual_hours << " virtual hours, " << m.events
              << " events (" << m.taps << " taps, " << m.drags << " drags, " << m.keys << " keys, " << m.lifecycle
              << " lifecycle, " << m.answers << " answers of which " << m.answers_taken << " taken, " << m.clock_jumps
              << " clock jumps, " << m.restarts << " restarts); " << l.hands << " hands dealt, " << l.settled
              << " settled, " << l.wins << " wins, bets " << l.bets << ", payouts " << l.payouts << ", " << l.double_ups
              << " double-ups (" << l.calls_right << " right, " << l.calls_wrong << " wrong calls, " << l.collected
              << " collected), " << l.claims << " claims worth " << l.credits << " (" << l.wheel_spins
              << " wheel spins), final balance " << monkey.balance() << ", chips lost 0" << std::endl;
    // Every row the game wrote reads back as one it can write: the history's checks leave out no real hand.
    const platform::LoadedHands history = monkey.harness().hand_history().load_all();
    EXPECT_EQ(history.left_out, 0);
    EXPECT_GE(static_cast<std::int64_t>(history.hands.size()), l.settled);
    std::cout << "[ figures  ] soak seed " << seed << ": " << history.hands.size() << " hand history rows read back, "
              << history.left_out << " left out" << std::endl;
  }
}

// The checks must see what they are there for: a chip slipped into the profile, or a panel shown on
// a screen that is not showing, stops the run.
TEST(Soak, TheChecksNoticeAChipFromNowhereAndAScreenChangedBehindTheScenes) {
  struct Case {
    const char* what;
    void (*meddle)(cli::Harness&);
    const char* expected;
  };
  const Case kCases[] = {
      {"a chip from nowhere",
       [](cli::Harness& h) {
         h.game().profile().set("score", h.game().profile().number("score").value_or(0) + 1);
         h.game().profile().write();
       },
       "the ledger says"},
      {"a panel shown on a screen not showing",
       [](cli::Harness& h) {
         const auto other =
             h.game().screen() == app::Screen::DeucesWild ? app::Screen::JokersWild : app::Screen::DeucesWild;
         h.game().stage(other).get("timer_msgbox").visible = true;
       },
       "changed while not showing"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    reliability::ScratchDir dir(reliability::ram_disk_or_temp());
    Monkey monkey(dir.path(), 7);
    ASSERT_FALSE(monkey.run(1.0));
    c.meddle(monkey.harness());
    const auto failure = monkey.run(1.1);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(c.expected), std::string::npos) << *failure;
  }
}

}  // namespace
}  // namespace brightdraw::soak
