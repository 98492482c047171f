// The desktop game under SIGKILL after a draw and after a lost double-up call: each child runs the
// real front-end (offscreen window, its own stores and SQLite history in its data directory), plays
// to the press and draws frames in real time until killed. The child killed well after the reveal
// is the one that watched it to the end; every earlier kill must leave the same.
#include <gtest/gtest.h>

#include <iostream>
#include <iterator>

#include "desktop_driver.h"
#include "reliability/decided_moves.h"
#include "reliability/kill_after_press.h"

namespace brightdraw::desktop::testing {
namespace {

using reliability::Decision;
using reliability::DecisionCase;

// The last point is 3 s past the call's card and the draw's cards: the reveal watched to the end.
constexpr int kKillPointsMs[] = {0, 100, 200, 300, 400, 500, 600, 1000, 2000, 3000, 3500};
constexpr engine::Millis kFrame = 20;

class DesktopKill : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DesktopKill, AKillAtAnyMomentAfterThePressKeepsTheResult) {
  const DecisionCase& c = GetParam();
  const auto killed =
      reliability::kill_after_press(kKillPointsMs, [&](const std::string& dir, const std::function<void()>& pressed) {
        DesktopDriver d(dir);
        reliability::play_to_decision(d, c.decision);
        pressed();
        reliability::run_in_real_time(std::chrono::milliseconds(kFrame), [&](std::int64_t ms) { d.wait(ms); });
      });
  const reliability::KeptResults watched = reliability::kept_in(killed.back().dir->path());
  reliability::expect_case_figures(watched, c);
  int lost = 0;
  for (const reliability::KilledChild& child : killed) {
    const reliability::KeptResults kept = reliability::kept_in(child.dir->path());
    EXPECT_EQ(kept, watched) << "killed " << child.kill_after_ms << " ms after the " << c.name;
    lost += kept == watched ? 0 : 1;
  }
  std::cout << "[ figures  ] desktop decided result, " << c.name << ": " << std::size(kKillPointsMs) - 1
            << " SIGKILLs from 0 to 3000 ms after the press, " << lost << " results lost\n";
}

INSTANTIATE_TEST_SUITE_P(Decisions, DesktopKill,
                         ::testing::Values(reliability::kDecisions[1], reliability::kDecisions[2]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brightdraw::desktop::testing
