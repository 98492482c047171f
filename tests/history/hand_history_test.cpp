// The SQLite hand history: rows come back whole and outlive the store, the file is made with the
// first hand, a damaged file is set aside with every readable row carried over into a new one, and a
// file that is busy or cannot be written is left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "history/history_edits.h"
#include "history/sample_hands.h"
#include "host/set_aside.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {
namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

// The hands as a new store returns them. The id is set to n because a store that records samples
// in order from 1 numbers them 1, 2, 3 and so on. Tests compare whole records, so a missing id
// would make every comparison fail. When first is above last the result is empty.
std::vector<HandRecord> samples(std::int64_t first, std::int64_t last) {
  std::vector<HandRecord> hands;
  for (std::int64_t n = first; n <= last; ++n) {
    hands.push_back(sample_hand(n));
    hands.back().id = n;
  }
  return hands;
}

TEST(SqliteHandHistory, RowsComeBackWholeInOrderAndDoubleUpsCompleteTheirOwnRow) {
  const testing::TempDir dir;
  host::SqliteHandHistory store(dir.path());
  for (std::int64_t n = 1; n <= 4; ++n) EXPECT_EQ(store.record_hand(sample_hand(n)), n);
  store.record_double_up(2, sample_double_up(2));
  store.record_double_up(3, sample_double_up(3));
  store.record_double_up(99, sample_double_up(4));  // no such hand: nothing changes

  // Index i holds hand i + 1, so the double-ups of hands 2 and 3 belong at indexes 1 and 2.
  std::vector<HandRecord> expected = samples(1, 4);
  expected[1].double_up = sample_double_up(2);
  expected[2].double_up = sample_double_up(3);
  const platform::LoadedHands loaded = store.load_all();
  EXPECT_EQ(loaded.hands, expected);
  EXPECT_EQ(loaded.left_out, 0);
  EXPECT_EQ(loaded.carried_over, 0);
}

TEST(SqliteHandHistory, RowsOutliveTheStoreAndIdsGoOnCounting) {
  const testing::TempDir dir;
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // the next store opens it.
  host::SqliteHandHistory(dir.path()).record_hand(sample_hand(1));
  host::SqliteHandHistory reopened(dir.path());
  EXPECT_EQ(reopened.record_hand(sample_hand(2)), 2);
  ASSERT_EQ(reopened.load_all().hands.size(), 2U);
  EXPECT_TRUE(reopened.set_aside().empty());
}

TEST(SqliteHandHistory, TheFileIsMadeWithTheFirstHandNotByLooking) {
  const testing::TempDir dir;
  host::SqliteHandHistory store(dir.path());
  EXPECT_TRUE(store.load_all().hands.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(store.record_hand(sample_hand(1)), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file(host::kHandHistoryFile)));
}

TEST(SqliteHandHistory, ADamagedFileIsKeptAsideAndItsReadableRowsCarriedOver) {
  // Each damage function makes the history file itself and leaves it closed. The two bounds on the
  // number of rows carried over are inclusive.
  struct Case {
    const char* name;
    void (*damage)(const std::string& dir, const std::string& file);
    std::int64_t fewest_carried, most_carried;
  };
  const Case kCases[] = {
      {"not a database",
       [](const std::string&, const std::string& file) { testing::write_file(file, std::string(5000, 'x')); }, 0, 0},
      {"cut in half",
       [](const std::string& dir, const std::string& file) {
         record_samples(dir, 1, 2000);
         // Rows were added in id order, so the front half of the file can give back about the
         // first half of the 2000 hands.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       },
       700, 1000},
      {"every page's start overwritten",
       [](const std::string& dir, const std::string& file) {
         record_samples(dir, 1, 2000);
         std::string bytes = testing::read_file(file);
         // 64 bytes replace 64, so the file keeps its size while the start of the database header
         // and of each later page is lost. No row is expected back.
         for (std::size_t at = 0; at < bytes.size(); at += kPageBytes) bytes.replace(at, 64, 64, '\x5a');
         testing::write_file(file, bytes);
       },
       0, 0},
      // Its first page of hands (the table's root is page 2): the reading fails at once, before any id.
      {"the first page of hands overwritten",
       [](const std::string& dir, const std::string& file) {
         record_samples(dir, 1, 2000);
         // The index is 0-based while SQLite counts pages from 1: index 1 is the root, page 2, and
         // index 2 is the page after it. At least one hand must be lost, and at most 150.
         overwrite_page(file, 2);
       },
       1850, 1999},
      {"one page in the middle overwritten",
       [](const std::string& dir, const std::string& file) {
         record_samples(dir, 1, 2000);
         overwrite_page(file, pages_of(file) / 2);
       },
       1850, 1999},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    const std::string file = dir.file(host::kHandHistoryFile);
    c.damage(dir.path(), file);
    // Read before the store opens the file, to prove later that the copy set aside is the damaged
    // file byte for byte.
    const std::string damaged = testing::read_file(file);

    ::testing::internal::CaptureStderr();
    // The constructor itself sets the file aside, carries the rows over and reports it, so stderr
    // is captured around this line alone.
    host::SqliteHandHistory store(dir.path());
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.available());
    ASSERT_FALSE(store.set_aside().empty());
    EXPECT_EQ(store.set_aside().front(), file + ".damaged-1");
    EXPECT_EQ(testing::read_file(store.set_aside().front()), damaged);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file + ".damaged-1"), std::string::npos) << said;

    // Every row carried over is a sample whole and in order; the next hand follows the last of them.
    const platform::LoadedHands loaded = store.load_all();
    const auto carried = static_cast<std::int64_t>(loaded.hands.size());
    EXPECT_GE(carried, c.fewest_carried);
    EXPECT_LE(carried, c.most_carried);
    EXPECT_EQ(loaded.carried_over, carried);
    if (carried > 0) {
      EXPECT_NE(said.find(std::to_string(carried) + " hands"), std::string::npos) << said;
    }
    for (std::size_t i = 0; i < loaded.hands.size(); ++i) {
      // The row's own id picks the sample to compare with, so gaps left by lost pages are accepted
      // but a changed row is not.
      ASSERT_EQ(loaded.hands[i], samples(loaded.hands[i].id, loaded.hands[i].id).front());
      if (i > 0) {
        ASSERT_GT(loaded.hands[i].id, loaded.hands[i - 1].id);
      }
    }
    std::cout << "[ figures  ] a damaged history, " << c.name << ": " << carried << " hands carried over\n";
    // Ids go on from the last row carried over, not from the number of rows: if hand 2000 survives
    // while others are lost, the next is still 2001.
    const std::int64_t next = loaded.hands.empty() ? 1 : loaded.hands.back().id + 1;
    EXPECT_EQ(store.record_hand(sample_hand(next)), next);
    EXPECT_EQ(store.load_all().hands.size(), loaded.hands.size() + 1);
  }
}

// Damage again and again: the copies whose rows could not all be read stay, however many come after
// them; those read whole into the new file are pruned to the newest few.
TEST(SqliteHandHistory, AKeptAsideHistoryIsPrunedOnlyWhenEveryRowWasCarriedOver) {
  // Two more than the limit, so pruning has exactly two copies to remove.
  constexpr int kDamagedStarts = host::kKeptFiles + 2;
  struct Case {
    const char* name;
    // The 0-based page of the history in `file` to overwrite.
    std::int64_t (*page_to_damage)(const std::string& file);
    const char* label;
    bool pruned;
  };
  const Case kCases[] = {
      {"a page of hands", [](const std::string& file) { return pages_of(file) / 2; }, ".damaged-", false},
      // A table of someone else's: every hand still reads.
      {"a page of another table",
       [](const std::string& file) {
         // This runs at every start, and CREATE TABLE fails if the table exists. It therefore
         // relies on the new file made at the previous start holding the hands but not this table.
         edit_history(file, "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_stmt* root = nullptr;
         sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'other'", -1, &root, nullptr);
         // rootpage counts from 1 and overwrite_page from 0, so a root at page 40 is index 39.
         const std::int64_t page = sqlite3_step(root) == SQLITE_ROW ? sqlite3_column_int64(root, 0) - 1 : 0;
         // The statement goes first, because sqlite3_close refuses to close a connection that
         // still has one.
         sqlite3_finalize(root);
         sqlite3_close(db);
         return page;
       },
       ".carried-over-", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir dir;
    const std::string file = dir.file(host::kHandHistoryFile);
    record_samples(dir.path(), 1, 2000);
    // The number of hands in the current file. It shrinks after each start that loses rows, so
    // every start is judged against the file it was given, not against the first 2000.
    std::size_t hands = 2000;
    for (int start = 1; start <= kDamagedStarts; ++start) {
      overwrite_page(file, c.page_to_damage(file));
      ::testing::internal::CaptureStderr();
      // Closed at the end of each round, before the next round overwrites a page of the new file.
      host::SqliteHandHistory store(dir.path());
      ::testing::internal::GetCapturedStderr();
      ASSERT_FALSE(store.set_aside().empty());
      EXPECT_EQ(store.set_aside().front(), file + c.label + std::to_string(start));
      const std::size_t carried = store.load_all().hands.size();
      EXPECT_EQ(carried == hands, c.pruned) << carried << " of " << hands << " hands carried over";
      hands = carried;
    }
    for (int n = 1; n <= kDamagedStarts; ++n) {
      // The limit works out as kDamagedStarts - kKeptFiles = 2, so in the pruned case copies 1 and
      // 2 are gone and those from 3 on remain. In the other case every copy must exist.
      EXPECT_EQ(std::filesystem::exists(file + c.label + std::to_string(n)),
                !c.pruned || n > kDamagedStarts - host::kKeptFiles)
          << n;
    }
  }
}

TEST(SqliteHandHistory, AFileLockedByAnotherProgramIsLeftAloneNotSetAside) {
  const testing::TempDir dir;
  host::SqliteHandHistory(dir.path()).record_hand(sample_hand(1));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file(host::kHandHistoryFile).c_str(), &other), SQLITE_OK);
  // Leaving write-ahead logging comes first, because in that mode an exclusive transaction would
  // still let others read. The DELETE matches nothing, as ids start at 1, so the hand is still
  // there to count at the end.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; DELETE FROM hands WHERE id = 0", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    // The inner block ends this store while the lock is still held, so the store opened after the
    // commit starts afresh.
    host::SqliteHandHistory store(dir.path());
    EXPECT_FALSE(store.available());
    EXPECT_TRUE(store.set_aside().empty());
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(host::SqliteHandHistory(dir.path()).load_all().hands.size(), 1U);
}

TEST(SqliteHandHistory, AnUnwritableDirectoryTurnsTheHistoryOffWithoutStoppingTheGame) {
  ::testing::internal::CaptureStderr();
  host::SqliteHandHistory store("/nonexistent/brightdraw");
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(store.available());
  // 0 stands for nothing recorded, since real ids start at 1. The calls after it must simply do
  // nothing.
  EXPECT_EQ(store.record_hand(sample_hand(1)), 0);
  store.record_double_up(1, {1, DoubleUpEnd::Lost, 0});
  EXPECT_TRUE(store.load_all().hands.empty());
}

}  // namespace
}  // namespace brightdraw::history_tests
