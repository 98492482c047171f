// `brightdraw-cli history`: every hand listed or exported oldest first, a header alone when there is
// no history, an error when it cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "history/sample_hands.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {
namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

// Two hands are recorded, then listed once with tabs and once with commas. The first row is
// compared in full, so a change to a column's order or format shows up here.
TEST(HistoryCommand, ListsOrExportsEveryHandOldestFirst) {
  const testing::TempDir dir;
  {
    // The block closes the store before the command opens the same file.
    host::SqliteHandHistory store(dir.path());
    HandRecord royal = sample_hand(0);  // Jacks or Better, one coin
    royal.dealt = {10, 11, 12, 13, 40};
    // Bit 0 is the first card: 0b01111 keeps the first four and is listed as HHHH-. Only the fifth
    // card changes, from 40 to 1.
    royal.held = 0b01111;
    royal.best = 0b01111;
    royal.held_value = 19.595745;
    royal.best_value = 19.595745;
    royal.final_cards = {10, 11, 12, 13, 1};
    royal.hand_index = 1;
    royal.payout = 250;
    store.record_hand(royal);
    // The first hand in a new file has id 1. Two right calls double 250 to 500 and then 1000.
    store.record_double_up(1, {2, DoubleUpEnd::Collected, 1000});
    store.record_hand(sample_hand(4));
  }
  struct Case {
    const char* flags;
    std::string header;
    std::string first_row;
  };
  const Case kCases[] = {
      {"", "id\ttime\tmachine\tbet",
       "1\t2027-01-01 12:00:00\tJacks or Better\t1\t10 11 12 13 40\tHHHH-\tHHHH-\t19.595745\t19.595745\t10 11 12 13 "
       "1\t1\t250\tcollected\t2\t1000\n"},
      {" --csv", "id,time,machine,bet",
       "1,2027-01-01 12:00:00,Jacks or Better,1,10 11 12 13 40,HHHH-,HHHH-,19.595745,19.595745,10 11 12 13 "
       "1,1,250,collected,2,1000\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.flags);
    const CliRun run = run_cli("history --data-dir '" + dir.path() + "'" + c.flags, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with(c.header)) << run.out;
    // Each position is just past a newline, so the slice is the first row with its own line end.
    const std::size_t first = run.out.find('\n') + 1;
    const std::size_t second = run.out.find('\n', first) + 1;
    EXPECT_EQ(run.out.substr(first, second - first), c.first_row);
    // The header and the two hands.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
  }
}

// The exit status tells the cases apart: 0 for an empty directory, 1 for an unreadable file or a
// missing directory, and 2 when the data directory is not given.
TEST(HistoryCommand, NoHistoryIsAHeaderAloneAndAnUnreadableOneAnError) {
  const testing::TempDir dir;
  const std::string dir_flag = "history --data-dir '" + dir.path() + "'";
  const CliRun empty = run_cli(dir_flag, "");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(std::count(empty.out.begin(), empty.out.end(), '\n'), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file(host::kHandHistoryFile)));  // looking creates nothing

  testing::write_file(dir.file(host::kHandHistoryFile), std::string(5000, 'x'));
  const CliRun damaged = run_cli(dir_flag, "");
  // Not even the header may be printed, so a script cannot take a damaged history for an empty
  // one.
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find("no readable"), std::string::npos) << damaged.err;
  EXPECT_EQ(run_cli("history", "").status, 2);
  EXPECT_EQ(run_cli("history --data-dir '" + dir.file("missing") + "'", "").status, 1);
}

}  // namespace
}  // namespace brightdraw::history_tests
