// Hostile history files, through the store the game uses and through `brightdraw-cli history`: rows
// the game cannot write are left out and counted, huge ids cost nothing, links are never followed,
// FIFOs never waited on, and a history the user cannot write is still read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/cli_run.h"
#include "history/history_edits.h"
#include "history/sample_hands.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {
namespace {

using platform::HandRecord;

constexpr int kSecondsAllowed = 60;  // a run that waits on a FIFO is stopped here and fails

HandRecord sample_with_id(std::int64_t n, std::int64_t id) {
  HandRecord hand = sample_hand(n);
  hand.id = id;
  return hand;
}

CliRun history_of(const std::string& dir) { return run_cli("history --data-dir '" + dir + "'", "", kSecondsAllowed); }

std::int64_t lines_of(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Each changes one value of hand 2 of three (a Deuces Wild hand at three coins with the slots 1, 2,
// 3 and 5 kept) to one the game never writes. The packed columns: `cards` six bits a code, the dealt
// five first; `play` the machine in bits 0-1, the bet 2-4, the holds 5-9 and 10-14, the hand index
// 15-18, the double-up's end 19-20 (1 collected, 2 lost) and calls 21-40.
TEST(HostileHistory, RowsTheGameCannotWriteAreLeftOutAndCounted) {
  struct Case {
    const char* name;
    const char* change;
  };
  const Case kCases[] = {
      {"the largest payout", "payout = 9223372036854775807"},
      {"a payout one above the pay table's", "payout = payout + 1"},
      {"a payout as text", "payout = 'plenty'"},
      {"an expected value of infinity", "held_value = 9e999"},
      {"an expected value of minus infinity", "best_value = -9e999"},
      {"an expected value above the top payout", "best_value = 1e6"},
      {"the chosen hold worth more than the best", "held_value = best_value + 1"},
      {"a time at -2^63 ms", "time_ms = -9223372036854775808"},
      {"a time at 2^63 - 1 ms", "time_ms = 9223372036854775807"},
      {"a fourth machine", "play = play | 3"},
      {"a bet of nothing", "play = play & ~28"},
      {"a bet of six", "play = (play & ~28) | 24"},
      {"a card code 0", "cards = cards & ~63"},
      {"the joker on Deuces Wild", "cards = (cards & ~(63 << 24)) | (53 << 24)"},
      {"a kept card that changed", "cards = (cards & ~(63 << 30)) | (20 << 30)"},
      {"a drawn card that was dealt", "cards = (cards & ~(63 << 48)) | (30 << 48)"},
      {"a hand index the cards do not make", "play = (play & ~(15 << 15)) | (1 << 15)"},
      {"a collect of the largest number at no call",
       "play = play | (1 << 19), double_up_collected = 9223372036854775807"},
      {"a double-up lost without a call", "play = play | (2 << 19)"},
      {"a bit outside the packed fields", "play = play | (1 << 50)"},
      {"an id of 0", "id = 0"},
      {"a negative id", "id = -7"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    record_samples(dir.path(), 1, 3);
    edit_history(dir.file(host::kHandHistoryFile), std::string("UPDATE hands SET ") + c.change + " WHERE id = 2");

    const platform::LoadedHands loaded = host::SqliteHandHistory(dir.path()).load_all();
    EXPECT_EQ(loaded.hands, (std::vector<HandRecord>{sample_with_id(1, 1), sample_with_id(3, 3)}));
    EXPECT_EQ(loaded.left_out, 1);

    const CliRun run = history_of(dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(lines_of(run.out), 3) << run.out;  // the header and hands 1 and 3
    EXPECT_NE(run.err.find("1 row of"), std::string::npos) << run.err;
    EXPECT_EQ(lines_of(run.err), 1) << run.err;
  }
  std::cout << "[ figures  ] hostile history rows: " << std::size(kCases)
            << " kinds, each left out and counted by the game's store and by `history`, no crash\n";
}

TEST(HostileHistory, ANullWhereTheGameWritesANumberIsLeftOut) {
  const testing::TempDir dir;
  record_samples(dir.path(), 1, 1);
  // A table made without the game's constraints, holding the game's row and one with holes in it.
  edit_history(dir.file(host::kHandHistoryFile),
               "ALTER TABLE hands RENAME TO game; CREATE TABLE hands (id INTEGER PRIMARY KEY, time_ms, cards, play, "
               "held_value, best_value, payout, double_up_collected); INSERT INTO hands SELECT * FROM game; "
               "INSERT INTO hands SELECT 2, time_ms, cards, play, NULL, best_value, payout, NULL FROM game");
  const platform::LoadedHands loaded = host::SqliteHandHistory(dir.path()).load_all();
  EXPECT_EQ(loaded.hands, std::vector<HandRecord>{sample_with_id(1, 1)});
  EXPECT_EQ(loaded.left_out, 1);
}

TEST(HostileHistory, HugeIdsAreReadWithoutReservingForThem) {
  for (const char* id : {"1000000000000000", "9223372036854775807"}) {
    SCOPED_TRACE(id);
    const testing::TempDir dir;
    record_samples(dir.path(), 1, 3);
    edit_history(dir.file(host::kHandHistoryFile), std::string("UPDATE hands SET id = ") + id + " WHERE id = 3");

    const CliRun run = history_of(dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_of(run.out), 4);
    EXPECT_NE(run.out.find("\n" + std::string(id) + "\t"), std::string::npos) << run.out;

    host::SqliteHandHistory store(dir.path());
    const platform::LoadedHands loaded = store.load_all();
    ASSERT_EQ(loaded.hands.size(), 3U);
    EXPECT_EQ(loaded.hands.back(), sample_with_id(3, std::stoll(id)));
    EXPECT_GT(store.record_hand(sample_hand(4)), 0);
    EXPECT_EQ(store.load_all().hands.size(), 4U);
    std::cout << "[ figures  ] a history with an id of " << id << ": listed and read whole, the next hand recorded\n";
  }
}

// What can stand at the history's names instead of a file. The game moves it aside untouched (a
// link itself, never its target) and starts a history of its own; the history command reads none
// of it and says so, at once.
TEST(HostileHistory, WhatIsNotARegularFileIsNeverOpenedFollowedOrWaitedOn) {
  const testing::TempDir outside;
  record_samples(outside.path(), 1, 2);
  const std::string victim = outside.file(host::kHandHistoryFile);
  const std::string victim_bytes = testing::read_file(victim);
  struct Case {
    const char* name;
    const char* suffix;  // of the name planted at
    bool fifo;           // else a link to the history outside
  };
  const Case kCases[] = {
      {"a FIFO as the history", "", true},
      {"a link to a history outside", "", false},
      {"a FIFO as its rollback journal", "-journal", true},
      {"a FIFO as its write-ahead log", "-wal", true},
      {"a link as its write-ahead log", "-wal", false},
      {"a link as the log's index", "-shm", false},
  };
  double slowest_seconds = 0;
  const auto timed = [&](const std::string& args, const std::string& input) {
    const auto start = std::chrono::steady_clock::now();
    CliRun run = run_cli(args, input, kSecondsAllowed);
    slowest_seconds = std::max(slowest_seconds,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return run;
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    const std::string history = dir.file(host::kHandHistoryFile);
    if (*c.suffix != '\0') record_samples(dir.path(), 1, 3);
    const std::string planted = history + c.suffix;
    ASSERT_EQ(c.fifo ? ::mkfifo(planted.c_str(), 0600) : ::symlink(victim.c_str(), planted.c_str()), 0);

    const std::string listing_args = "history --data-dir '" + dir.path() + "'";
    const CliRun listing = timed(listing_args, "");
    EXPECT_EQ(listing.status, 1) << listing.out;
    EXPECT_NE(listing.err.find("not a regular file"), std::string::npos) << listing.err;

    // The game, through the headless driver: a hand played lands in a history of its own.
    const CliRun game = timed("script - --data-dir '" + dir.path() + "'",
                              "wait 2500\ntap login\ntap remove_butn\nwait 600\ntap jacks_or_better\nwait 500\n"
                              "tap deal\nwait 1500\ntap deal\nwait 3000\n");
    EXPECT_EQ(game.status, 0) << game.err;
    EXPECT_NE(game.err.find(planted + " is not a regular file"), std::string::npos) << game.err;
    EXPECT_EQ(std::filesystem::symlink_status(planted + ".damaged-1").type(),
              c.fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
    const CliRun after = timed(listing_args, "");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(lines_of(after.out), *c.suffix == '\0' ? 2 : 5) << after.out;  // the hand played, after any kept
    EXPECT_EQ(testing::read_file(victim), victim_bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1) << "written beside the target";
  }
  std::cout << "[ figures  ] " << std::size(kCases) << " FIFOs and links at the history's names: "
            << 3 * std::size(kCases) << " runs of the game and of `history`, the slowest " << slowest_seconds
            << " s, nothing written through a link\n";
}

// brightdraw-cli history run as a user who cannot write the directory: as an unprivileged user in a
// child when the tests run as root, who could write anyway.
CliRun history_as_a_reader(const std::string& dir) {
  int out[2];
  if (::pipe(out) != 0) return {-1, "", "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
    if (::access(dir.c_str(), W_OK) == 0) _exit(11);  // still writable: nothing to test
    const CliRun run = history_of(dir);
    const std::string report =
        std::to_string(run.status) + "\n" + std::to_string(run.out.size()) + "\n" + run.out + run.err;
    const bool sent = ::write(out[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    _exit(sent ? 0 : 12);
  }
  ::close(out[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-WEXITSTATUS(status), "", "the child failed"};
  const std::size_t first = report.find('\n');
  const std::size_t second = report.find('\n', first + 1);
  const std::size_t out_size = std::stoul(report.substr(first + 1, second - first - 1));
  return {std::stoi(report.substr(0, first)), report.substr(second + 1, out_size),
          report.substr(second + 1 + out_size)};
}

TEST(HostileHistory, AHistoryInADirectoryTheUserCannotWriteIsRead) {
  struct Case {
    const char* name;
    bool killed;      // the game killed while writing: the log and its index left beside the file
    bool index_gone;  // and the index since removed
    std::int64_t hands_listed;
    bool noted;  // a line on stderr says what could not be read
  };
  const Case kCases[] = {
      {"closed by the game", false, false, 2, false},
      {"the game killed", true, false, 3, false},
      {"the game killed and the log's index removed", true, true, 2, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    record_samples(dir.path(), 1, 2);
    if (c.killed) {
      // A child adds a hand and is killed before it closes the file: the hand is only in the log.
      const pid_t child = ::fork();
      if (child == 0) {
        host::SqliteHandHistory store(dir.path());
        store.record_hand(sample_hand(3));
        ::kill(::getpid(), SIGKILL);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(std::filesystem::exists(dir.file(host::kHandHistoryFile) + "-wal"));
      if (c.index_gone) std::filesystem::remove(dir.file(host::kHandHistoryFile) + "-shm");
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const CliRun run = history_as_a_reader(dir.path());
    ::chmod(dir.path().c_str(), 0700);
    if (run.status == -10 || run.status == -11) GTEST_SKIP() << "cannot make the directory unwritable here";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_of(run.out), 1 + c.hands_listed) << run.out;
    EXPECT_EQ(run.err.find("write-ahead log") != std::string::npos, c.noted) << run.err;
    std::cout << "[ figures  ] a history " << c.name << ", in a directory its reader cannot write: "
              << lines_of(run.out) - 1 << " hands listed\n";
  }
}

}  // namespace
}  // namespace brightdraw::history_tests
