// A result is the player's once it is decided: the game ended as if killed, at any moment of the
// reveal that follows a deal, a draw or a double-up call, and started again finds the same balance,
// level counters and hand history as after the reveal watched to the end.
#include <gtest/gtest.h>

#include "cli/harness.h"
#include "reliability/decided_moves.h"

namespace brightdraw::reliability {
namespace {

// The draw's cards show at 500 ms, a call's card at 250 ms; the watched run goes 3 s past either.
constexpr engine::Millis kWatchedToTheEnd = 3500;
constexpr engine::Millis kRestartPoints[] = {0,   1,   100, 200, 249, 250,  251,  300,  400,  450,
                                             499, 500, 501, 600, 800, 1000, 1500, 2000, 2500, 3000};

// The case played in a fresh directory to `after` ms past its decision, the run ended there and a
// new one started.
KeptResults restarted_after(const DecisionCase& c, engine::Millis after) {
  ScratchDir dir(ram_disk_or_temp());
  cli::Harness h(options_in(dir));
  play_to_decision(h, c.decision);
  h.wait(after);
  h.restart();
  return kept_in(dir.path());
}

class DecidedResult : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecidedResult, ARestartAtAnyMomentOfTheRevealFindsWhatTheWatchedRevealLeaves) {
  const DecisionCase& c = GetParam();
  const KeptResults watched = restarted_after(c, kWatchedToTheEnd);
  expect_case_figures(watched, c);
  for (const engine::Millis at : kRestartPoints) {
    EXPECT_EQ(restarted_after(c, at), watched) << "restarted " << at << " ms after the " << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Decisions, DecidedResult, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brightdraw::reliability
