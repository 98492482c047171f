// The hand history under SIGKILL: a child records hands and their double-ups as fast as it can,
// reporting each hand once both writes returned, and is killed at random moments. After every kill
// the file must open without being set aside and hold every reported hand (and every one it held
// before) whole, in order, with at most the one hand in progress beyond them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <thread>

#include "history/sample_hands.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {
namespace {

[[noreturn]] void record_until_killed(const std::string& dir, int report) {
  host::SqliteHandHistory store(dir);
  for (auto n = static_cast<std::int64_t>(store.load_all().hands.size()) + 1;; ++n) {
    const std::int64_t id = store.record_hand(sample_hand(n));
    store.record_double_up(id, sample_double_up(n));
    if (id != n || ::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
  }
}

TEST(HandHistoryCrash, AKilledWriterLosesAtMostTheHandInProgress) {
  const testing::TempDir dir;
  std::mt19937 random(17);
  std::int64_t reported = 0;
  std::int64_t kept = 0;  // the hands the file held after the last round, reported or not
  std::set<std::int64_t> interrupted;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_ends[0]);
      record_until_killed(dir.path(), pipe_ends[1]);
    }
    ::close(pipe_ends[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 40)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    for (std::int64_t n = 0; ::read(pipe_ends[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) reported = n;
    ::close(pipe_ends[0]);

    host::SqliteHandHistory store(dir.path());
    EXPECT_TRUE(store.set_aside().empty());
    const auto hands = store.load_all().hands;
    // A writer killed before its first report goes on from the hands already kept.
    ASSERT_GE(static_cast<std::int64_t>(hands.size()), std::max(reported, kept));
    ASSERT_LE(static_cast<std::int64_t>(hands.size()), std::max(reported, kept) + 1);
    for (std::size_t i = 0; i < hands.size(); ++i) {
      const auto n = static_cast<std::int64_t>(i) + 1;
      platform::HandRecord expected = sample_hand(n);
      expected.id = n;
      // A hand in progress at a kill may have lost its double-up, and keeps that loss.
      const bool may_lack_double_up = n > reported || interrupted.contains(n);
      if (!may_lack_double_up || hands[i].double_up != platform::DoubleUpOutcome{})
        expected.double_up = sample_double_up(n);
      ASSERT_EQ(hands[i], expected) << "hand " << n;
    }
    for (auto n = reported + 1; n <= static_cast<std::int64_t>(hands.size()); ++n) interrupted.insert(n);
    kept = static_cast<std::int64_t>(hands.size());
  }
  EXPECT_GT(reported, 12) << "the writer hardly wrote anything before being killed";
}

}  // namespace
}  // namespace brightdraw::history_tests
