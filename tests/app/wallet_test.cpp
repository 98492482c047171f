// The wallet's operations: which balances each moves, and which of them write the profile.
#include "app/wallet.h"

#include <gtest/gtest.h>

#include <map>

namespace brightdraw::app {
namespace {

// Counts the profile's writes and keeps the last bytes written.
class CountingStoreFiles final : public platform::StoreFiles {
 public:
  std::optional<std::string> read(const std::string& store) override {
    const auto it = files.find(store);
    // A store never written reads as nullopt, which is not the same as a store with empty
    // contents.
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& store, const std::string& bytes) override {
    files[store] = bytes;
    ++writes;
    return true;
  }
  // Reports success under a made-up name but moves nothing; the entry stays in the map.
  std::optional<std::string> set_aside(const std::string& store) override { return store + ".aside"; }
  std::string describe(const std::string& store) override { return store; }

  std::map<std::string, std::string> files;
  int writes = 0;
};

class WalletTest : public ::testing::Test {
 protected:
  WalletTest() {
    // Setting the score does not write: the first test still finds files.writes at 0 after this.
    // The counts below therefore belong to the wallet alone.
    profile.set("score", 100);
    wallet.use_profile(profile);
  }
  // Reads the profile's memory and not the bytes in files, so a test that cares about writing
  // checks files.writes as well. The -1 stands for a missing score.
  [[nodiscard]] std::int64_t saved() const { return profile.number("score").value_or(-1); }

  CountingStoreFiles files;
  // Takes files by name in its initializer, so files has to be declared first.
  KeyValueStore profile{files, "profile"};
  Wallet wallet;
};

TEST_F(WalletTest, AHandMovesThePendingBalanceAndSavesOnlyWhenSettled) {
  wallet.sit_down();
  wallet.stake(5);
  // The stake leaves score at 100 - 5 = 95 while score1 keeps the full 100 until the hand is
  // settled.
  EXPECT_EQ(wallet.score(), 95);
  EXPECT_EQ(wallet.score1(), 100);
  EXPECT_EQ(files.writes, 0);

  wallet.settle();  // the bet taken at the deal
  EXPECT_EQ(saved(), 95);
  EXPECT_EQ(wallet.score1(), 95);
  // 95 + 40 = 135 is settled and saved; holding back the next bet then lowers score to 130 without
  // a write, so the two settles account for both writes.
  wallet.add_to_pending(40);
  wallet.settle();
  wallet.hold_back(5);
  EXPECT_EQ(saved(), 135);
  EXPECT_EQ(wallet.score(), 130);
  EXPECT_EQ(wallet.score1(), 135);
  EXPECT_EQ(files.writes, 2);

  wallet.restore_pending();
  EXPECT_EQ(wallet.score(), 135);
}

TEST_F(WalletTest, ADecidedResultIsSavedAtOnceAndReachesTheTableBalancesWhenRevealed) {
  std::int64_t shown = -1;
  wallet.on_table_credit = [&](std::int64_t score1) { shown = score1; };
  wallet.sit_down();
  wallet.stake(5);
  wallet.settle();
  // From here the saved balance runs ahead of the table: 95 + 40 = 135 is saved while score1 stays
  // at 95, so the balance does not give the result away before it is shown.
  wallet.decide(40);
  wallet.settle();  // the draw press
  EXPECT_EQ(saved(), 135);
  EXPECT_EQ(wallet.score1(), 95);
  wallet.credit(10, true);  // before the reveal: the win is not shown yet
  EXPECT_EQ(saved(), 145);
  // 95 + 10: the credit shows at once, the decided 40 does not.
  EXPECT_EQ(shown, 105);
  wallet.reveal_decided();
  wallet.settle();
  // The reveal adds the 40 to the table balances, 105 + 40 = 145, and the settle must not add it
  // to the saved balance a second time.
  EXPECT_EQ(wallet.score1(), 145);
  EXPECT_EQ(saved(), 145);

  // Decided and never shown (the table left first): the next entry finds it saved, once.
  wallet.decide(-20);
  wallet.save_now();
  EXPECT_EQ(saved(), 125);
  // Sitting down starts from the saved 145 - 20 = 125 and drops the decision still open; applying
  // it again would give 105.
  wallet.sit_down();
  wallet.settle();
  EXPECT_EQ(wallet.score(), 125);
  EXPECT_EQ(saved(), 125);
}

TEST_F(WalletTest, ACreditAtATableGrowsBothBalancesAndShowsTheBase) {
  std::int64_t shown = -1;
  wallet.on_table_credit = [&](std::int64_t score1) { shown = score1; };
  wallet.sit_down();
  wallet.stake(2);
  wallet.credit(50, true);
  EXPECT_EQ(saved(), 150);
  // 100 - 2 + 50: the stake stays taken out of score, while score1 and the saved balance ignore it
  // and reach 150.
  EXPECT_EQ(wallet.score(), 148);
  EXPECT_EQ(wallet.score1(), 150);
  EXPECT_EQ(shown, 150);
  EXPECT_EQ(files.writes, 1);
}

TEST_F(WalletTest, ACreditAwayFromTheTablesLeavesTheTableBalancesAlone) {
  bool shown = false;
  wallet.on_table_credit = [&](std::int64_t) { shown = true; };
  // No sit_down has come before, so both table balances are still 0 and only the profile moves.
  wallet.credit(50, false);
  EXPECT_EQ(saved(), 150);
  EXPECT_EQ(wallet.score(), 0);
  EXPECT_EQ(wallet.score1(), 0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(files.writes, 1);
}

TEST_F(WalletTest, PendingSumsStopAtTheLimit) {
  wallet.sit_down();
  // The pending balance is already 100, so a plain sum would overflow, which is undefined for
  // signed integers; it has to stop at the maximum instead.
  wallet.add_to_pending(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(wallet.score(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace brightdraw::app
