// The hand history's contract, met alike by the SQLite store and the tests' fake; what only the
// file can show: rows surviving a restart, damaged files set aside, the history command.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/fake_hand_history.h"
#include "history/sample_hands.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {
namespace {

using platform::DoubleUpEnd;
using platform::DoubleUpOutcome;
using platform::HandRecord;

template <class Store>
class HandHistoryContract : public ::testing::Test {
 protected:
  std::unique_ptr<platform::HandHistory> make() {
    if constexpr (std::is_same_v<Store, host::SqliteHandHistory>) {
      return std::make_unique<host::SqliteHandHistory>(dir_.path());
    } else {
      return std::make_unique<Store>();
    }
  }
  testing::TempDir dir_;
};

using Stores = ::testing::Types<host::SqliteHandHistory, cli::FakeHandHistory>;
TYPED_TEST_SUITE(HandHistoryContract, Stores);

TYPED_TEST(HandHistoryContract, RowsComeBackWholeInOrderAndDoubleUpsCompleteTheirOwnRow) {
  const auto store = this->make();
  for (std::int64_t n = 1; n <= 4; ++n) EXPECT_EQ(store->record_hand(sample_hand(n)), n);
  store->record_double_up(2, {3, DoubleUpEnd::Collected, 48});
  store->record_double_up(3, {1, DoubleUpEnd::Lost, 0});
  store->record_double_up(99, {5, DoubleUpEnd::Collected, 1});  // no such hand: nothing changes

  std::vector<HandRecord> expected;
  for (std::int64_t n = 1; n <= 4; ++n) {
    expected.push_back(sample_hand(n));
    expected.back().id = n;
  }
  expected[1].double_up = {3, DoubleUpEnd::Collected, 48};
  expected[2].double_up = {1, DoubleUpEnd::Lost, 0};
  EXPECT_EQ(store->load_all(), expected);
}

TEST(SqliteHandHistory, RowsOutliveTheStoreAndIdsGoOnCounting) {
  const testing::TempDir dir;
  host::SqliteHandHistory(dir.path()).record_hand(sample_hand(1));
  host::SqliteHandHistory reopened(dir.path());
  EXPECT_EQ(reopened.record_hand(sample_hand(2)), 2);
  ASSERT_EQ(reopened.load_all().size(), 2U);
  EXPECT_TRUE(reopened.set_aside().empty());
}

TEST(SqliteHandHistory, ADamagedFileIsKeptAsideAndANewOneStarted) {
  struct Case {
    const char* name;
    void (*damage)(const std::string& file);
  };
  const Case kCases[] = {
      {"not a database", [](const std::string& file) { testing::write_file(file, std::string(5000, 'x')); }},
      {"cut in half",
       [](const std::string& file) {
         {
           host::SqliteHandHistory store(std::filesystem::path(file).parent_path());
           for (int n = 1; n <= 2000; ++n) store.record_hand(sample_hand(n));
         }
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       }},
      {"pages overwritten",
       [](const std::string& file) {
         {
           host::SqliteHandHistory store(std::filesystem::path(file).parent_path());
           for (int n = 1; n <= 2000; ++n) store.record_hand(sample_hand(n));
         }
         std::string bytes = testing::read_file(file);
         for (std::size_t at = 4096; at < bytes.size(); at += 4096) bytes.replace(at, 64, 64, '\x5a');
         testing::write_file(file, bytes);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    const std::string file = dir.file(host::kHandHistoryFile);
    c.damage(file);
    const std::string damaged = testing::read_file(file);

    host::SqliteHandHistory store(dir.path());
    ASSERT_TRUE(store.available());
    ASSERT_FALSE(store.set_aside().empty());
    EXPECT_EQ(store.set_aside().front(), file + ".damaged-1");
    EXPECT_EQ(testing::read_file(store.set_aside().front()), damaged);
    EXPECT_EQ(store.record_hand(sample_hand(7)), 1);
    EXPECT_EQ(store.load_all().size(), 1U);
  }
}

TEST(SqliteHandHistory, AFileLockedByAnotherProgramIsLeftAloneNotSetAside) {
  const testing::TempDir dir;
  host::SqliteHandHistory(dir.path()).record_hand(sample_hand(1));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file(host::kHandHistoryFile).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; DELETE FROM hands WHERE id = 0", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    host::SqliteHandHistory store(dir.path());
    EXPECT_FALSE(store.available());
    EXPECT_TRUE(store.set_aside().empty());
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(host::SqliteHandHistory(dir.path()).load_all().size(), 1U);
}

TEST(SqliteHandHistory, AnUnwritableDirectoryTurnsTheHistoryOffWithoutStoppingTheGame) {
  host::SqliteHandHistory store("/nonexistent/brightdraw");
  EXPECT_FALSE(store.available());
  EXPECT_EQ(store.record_hand(sample_hand(1)), 0);
  store.record_double_up(1, {1, DoubleUpEnd::Lost, 0});
  EXPECT_TRUE(store.load_all().empty());
}

std::string run_history(const std::string& args, int& status) {
  const std::string command = std::string("'") + BRIGHTDRAW_CLI + "' history " + args + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out.push_back(static_cast<char>(c));
  status = WEXITSTATUS(pclose(pipe));
  return out;
}

TEST(HistoryCommand, ListsOrExportsEveryHandOldestFirst) {
  const testing::TempDir dir;
  {
    host::SqliteHandHistory store(dir.path());
    HandRecord royal = sample_hand(0);  // Jacks or Better, one coin
    royal.dealt = {10, 11, 12, 13, 40};
    royal.held = 0b01111;
    royal.best = 0b01111;
    royal.held_value = 19.595745;
    royal.best_value = 19.595745;
    royal.final_cards = {10, 11, 12, 13, 1};
    royal.hand_index = 1;
    royal.payout = 250;
    store.record_hand(royal);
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
    int status = -1;
    const std::string out = run_history("--data-dir '" + dir.path() + "'" + c.flags, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(out.starts_with(c.header)) << out;
    const std::size_t first = out.find('\n') + 1;
    const std::size_t second = out.find('\n', first) + 1;
    EXPECT_EQ(out.substr(first, second - first), c.first_row);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
  }
}

TEST(HistoryCommand, NoHistoryIsAHeaderAloneAndAnUnreadableOneAnError) {
  const testing::TempDir dir;
  const std::string dir_flag = "--data-dir '" + dir.path() + "'";
  int status = -1;
  const std::string empty = run_history(dir_flag, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file(host::kHandHistoryFile)));  // looking creates nothing

  testing::write_file(dir.file(host::kHandHistoryFile), std::string(5000, 'x'));
  EXPECT_EQ(run_history(dir_flag, status), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run_history("", status), "");
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace brightdraw::history_tests
