// A decided result under SIGKILL: games on the real disk (the profile and the SQLite hand history)
// play to a deal, a draw or a double-up call and run on in real time; each is killed at its own
// moment from 0 to 3 s after the press. Every kill must leave what the reveal watched to the end
// leaves.
#include <gtest/gtest.h>

#include <iostream>
#include <iterator>

#include "cli/harness.h"
#include "reliability/decided_moves.h"
#include "reliability/kill_after_press.h"

namespace brightdraw::reliability {
namespace {

constexpr int kKillPointsMs[] = {0,   25,  50,  100, 150, 200,  250,  300,  350,  400,
                                 450, 500, 550, 600, 800, 1000, 1500, 2000, 2500, 3000};
constexpr engine::Millis kWatchedToTheEnd = 3500;

cli::HarnessOptions in_directory(const std::string& dir) {
  cli::HarnessOptions options;
  options.data_dir = dir;
  return options;
}

// The game in `dir` to the decision; `then` runs with it right after the press.
void play(const std::string& dir, Decision decision, const std::function<void(cli::Harness&)>& then) {
  cli::Harness h(in_directory(dir));
  play_to_decision(h, decision);
  then(h);
}

class DecidedResultKill : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecidedResultKill, AKillAtAnyMomentAfterThePressKeepsTheResult) {
  const DecisionCase& c = GetParam();
  ScratchDir watched_dir;
  play(watched_dir.path(), c.decision, [](cli::Harness& h) { h.wait(kWatchedToTheEnd); });
  const KeptResults watched = kept_in(watched_dir.path());
  expect_case_figures(watched, c);

  const auto killed =
      kill_after_press(kKillPointsMs, [&](const std::string& dir, const std::function<void()>& pressed) {
        play(dir, c.decision, [&](cli::Harness& h) {
          pressed();
          run_in_real_time(std::chrono::milliseconds(5), [&](std::int64_t ms) { h.wait(ms); });
        });
      });
  int lost = 0;
  for (const KilledChild& child : killed) {
    const KeptResults kept = kept_in(child.dir->path());
    EXPECT_EQ(kept, watched) << "killed " << child.kill_after_ms << " ms after the " << c.name;
    lost += kept == watched ? 0 : 1;
  }
  std::cout << "[ figures  ] decided result, " << c.name << ": " << std::size(kKillPointsMs)
            << " SIGKILLs from 0 to 3000 ms after the press, " << lost << " results lost\n";
}

INSTANTIATE_TEST_SUITE_P(Decisions, DecidedResultKill, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brightdraw::reliability
