// The store's file layer failing: open, write, fsync, close and rename errors and a full disk. A failed
// write leaves the old file byte for byte and no temporary file; the values stay in memory and reach
// the disk with the next write that succeeds; the game goes on as if nothing happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "cli/harness.h"
#include "host/history_files.h"
#include "host/json_file_store.h"
#include "reliability/faulty_file_ops.h"
#include "reliability/run_size.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

constexpr const char* kStore = "brindlecove1111";
const std::string kFile = std::string(kStore) + ".json";

// Big enough that a write cut in half leaves a partial file behind if anything goes wrong.
std::vector<std::string> friends(int count, int salt) {
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k) out.push_back("friend-" + std::to_string(salt) + "-" + std::to_string(k));
  return out;
}

struct Fault {
  const char* what;
  std::function<void(FaultyFileOps&)> arm;
};

const std::vector<Fault>& failing_writes() {
  static const std::vector<Fault> kFaults = {
      {"the temporary file cannot be made: disk full", [](auto& o) { o.fail_nth(Call::OpenFile, 1, ENOSPC); }},
      {"the temporary file cannot be made: no permission", [](auto& o) { o.fail_nth(Call::OpenFile, 1, EACCES); }},
      {"the temporary file cannot be made: out of descriptors", [](auto& o) { o.fail_nth(Call::OpenFile, 1, EMFILE); }},
      {"the temporary file cannot be made: read-only file system",
       [](auto& o) { o.fail_nth(Call::OpenFile, 1, EROFS); }},
      {"the first write fails: I/O error", [](auto& o) { o.fail_nth(Call::Write, 1, EIO); }},
      {"the first write fails: disk full", [](auto& o) { o.fail_nth(Call::Write, 1, ENOSPC); }},
      {"the disk fills in the middle of the file",
       [](auto& o) {
         o.limit_writes(700);
         o.fail_nth(Call::Write, 2, ENOSPC);
       }},
      {"the quota runs out after some writes",
       [](auto& o) {
         o.limit_writes(100);
         o.fail_nth(Call::Write, 5, EDQUOT);
       }},
      {"fsync fails: I/O error", [](auto& o) { o.fail_nth(Call::Fsync, 1, EIO); }},
      {"fsync fails: disk full at the flush", [](auto& o) { o.fail_nth(Call::Fsync, 1, ENOSPC); }},
      {"close fails", [](auto& o) { o.fail_nth(Call::Close, 1, EIO); }},
      {"rename fails: no permission", [](auto& o) { o.fail_nth(Call::Rename, 1, EACCES); }},
      {"rename fails: disk full", [](auto& o) { o.fail_nth(Call::Rename, 1, ENOSPC); }},
      {"rename fails: I/O error", [](auto& o) { o.fail_nth(Call::Rename, 1, EIO); }},
      {"rename fails: read-only file system", [](auto& o) { o.fail_nth(Call::Rename, 1, EROFS); }},
  };
  return kFaults;
}

TEST(StoreFaults, FailedWriteLeavesTheOldFileAndNoTemporaryThenCatchesUp) {
  for (const Fault& fault : failing_writes()) {
    for (const bool old_file : {true, false}) {
      SCOPED_TRACE(std::string(fault.what) + (old_file ? ", over an old file" : ", first write"));
      ScratchDir dir(ram_disk_or_temp());
      FaultyFileOps ops;
      host::DirectoryStoreFiles files(dir.path(), ops);
      app::KeyValueStore store(files, kStore);
      std::string old_bytes;
      if (old_file) {
        store.set("score", 1234);
        store.set("array", friends(40, 1));
        ASSERT_TRUE(store.write());
        old_bytes = read_bytes(dir.file(kFile));
      }
      store.set("score", 4321);
      store.set("array", friends(60, 2));
      fault.arm(ops);
      const std::int64_t before = ops.injected();
      EXPECT_FALSE(store.write());
      EXPECT_GT(ops.injected(), before) << "the fault was never reached";

      if (old_file) {
        EXPECT_EQ(read_bytes(dir.file(kFile)), old_bytes) << "the old file changed";
        EXPECT_EQ(dir.entries(), std::vector<std::string>{kFile});
      } else {
        EXPECT_TRUE(dir.entries().empty()) << "left: " << testing::PrintToString(dir.entries());
      }
      EXPECT_EQ(store.number("score"), 4321) << "the value left memory";

      ops.heal();
      ASSERT_TRUE(store.write());
      EXPECT_EQ(dir.entries(), std::vector<std::string>{kFile});
      host::DirectoryStoreFiles fresh(dir.path());
      app::KeyValueStore reopened(fresh, kStore);
      EXPECT_EQ(reopened.number("score"), 4321);
      EXPECT_EQ(reopened.text_list("array"), friends(60, 2));
    }
  }
}

// Trouble that a careful writer gets through: the file still lands whole and the write counts as done.
TEST(StoreFaults, ShortInterruptedAndUnsyncedDirectoryWritesStillLandWhole) {
  const std::vector<Fault> kSurvivable = {
      {"every write puts one byte", [](auto& o) { o.limit_writes(1); }},
      {"writes put 7 bytes at a time", [](auto& o) { o.limit_writes(7); }},
      {"every other write is interrupted", [](auto& o) { o.interrupt_writes(true); }},
      {"short and interrupted writes",
       [](auto& o) {
         o.limit_writes(3);
         o.interrupt_writes(true);
       }},
      {"the directory cannot be opened for its fsync", [](auto& o) { o.fail_nth(Call::OpenDirectory, 1, EMFILE); }},
      {"the directory's fsync fails", [](auto& o) { o.fail_nth(Call::Fsync, 2, EIO); }},
  };
  for (const Fault& fault : kSurvivable) {
    SCOPED_TRACE(fault.what);
    ScratchDir dir(ram_disk_or_temp());
    FaultyFileOps ops;
    host::DirectoryStoreFiles files(dir.path(), ops);
    app::KeyValueStore store(files, kStore);
    store.set("score", 1);
    ASSERT_TRUE(store.write());
    store.set("score", 987654);
    store.set("array", friends(30, 3));
    fault.arm(ops);
    EXPECT_TRUE(store.write());
    EXPECT_EQ(read_bytes(dir.file(kFile)), store.contents().dump(2) + "\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kFile});
  }
}

// Thousands of writes with every call failing at random: the file is always the last write that
// reported done, never anything else, and nothing is ever left beside it.
TEST(StoreFaults, RandomFaultsNeverShowOnTheDiskExceptAsAMissedWrite) {
  const std::int64_t writes = run_count("BRIGHTDRAW_FAULT_WRITES", 10000, 1000000);
  const std::uint64_t seed = run_seed(7);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  ScratchDir dir(ram_disk_or_temp());
  FaultyFileOps ops;
  ops.fail_at_random(0.15, seed);
  host::DirectoryStoreFiles files(dir.path(), ops);
  app::KeyValueStore store(files, kStore);
  std::mt19937_64 rng(seed);
  std::string last_done;  // bytes of the last write that reported done; empty = none yet
  std::int64_t failed = 0;
  for (std::int64_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    store.set("score", n);
    store.set("array", friends(static_cast<int>(rng() % 50), static_cast<int>(n)));
    if (store.write()) {
      last_done = store.contents().dump(2) + "\n";
    } else {
      ++failed;
    }
    if (last_done.empty()) {
      ASSERT_TRUE(dir.entries().empty());
    } else {
      ASSERT_EQ(read_bytes(dir.file(kFile)), last_done);
      ASSERT_EQ(dir.entries(), std::vector<std::string>{kFile});
    }
  }
  EXPECT_GT(failed, 0);
  std::cout << "[ figures  ] store faults: " << writes << " writes, " << ops.injected() << " faults injected, "
            << failed << " writes failed, 0 damaged files, 0 temporary files left\n";
}

cli::HarnessOptions on_faulty_disk(const ScratchDir& dir, FaultyFileOps& ops, std::uint64_t seed = 1) {
  cli::HarnessOptions options;
  options.data_dir = dir.path();
  options.file_ops = &ops;
  options.seed = seed;
  return options;
}

TEST(GameFaults, DiskFullFromTheFirstStartTheGameRunsAndTheProfileCatchesUp) {
  ScratchDir dir(ram_disk_or_temp());
  FaultyFileOps ops;
  ops.fail_always(Call::OpenFile, ENOSPC);
  cli::Harness h(on_faulty_disk(dir, ops));
  h.wait(2500);
  h.tap("login");
  h.wait(100);
  h.tap("jacks_or_better");
  h.wait(1000);
  ASSERT_EQ(h.game().screen(), app::Screen::JacksOrBetter);
  h.tap("deal");  // takes the bet and saves the balance: a write that fails
  h.wait(2000);
  EXPECT_EQ(h.game().profile().number("score"), 499);
  EXPECT_EQ(h.game().profile().number("sound"), 1);
  EXPECT_TRUE(dir.entries().empty()) << testing::PrintToString(dir.entries());
  EXPECT_GT(ops.injected(), 5);

  ops.heal();
  h.deactivate();  // every deactivation writes the profile
  EXPECT_EQ(nlohmann::json::parse(read_bytes(dir.file(kFile))), h.game().profile().contents());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{kFile});
}

// The game walked through its screens, hands and the lifecycle while the disk fails at random:
// after every step the file is the last one the store put in place (or the one it started from).
TEST(GameFaults, RandomDiskFaultsNeverDamageTheProfile) {
  const std::int64_t steps = run_count("BRIGHTDRAW_GAME_FAULT_STEPS", 10000, 1000000);
  const std::uint64_t seed = run_seed(11);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  ScratchDir dir(ram_disk_or_temp());
  {
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore profile(files, kStore);
    profile.set("score", 1234);
    profile.set("levels_var", 3);
    ASSERT_TRUE(profile.write());
  }
  const std::string path = dir.file(kFile);
  const std::string original = read_bytes(path);

  FaultyFileOps ops;
  ops.fail_at_random(0.3, seed);
  cli::Harness h(on_faulty_disk(dir, ops, seed));
  std::mt19937_64 rng(seed);
  const std::vector<std::string> kTaps = {
      "login",    "jacks_or_better", "jokers_wild", "deuces_wild",  "deal",      "deal",
      "bet_plus", "bet_minus",       "card_1",      "card_3",       "double_up", "big",
      "small",    "collect",         "back_button", "back_button1", "sound_yes", "sound_no"};
  for (std::int64_t step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const auto pick = rng() % 10;
    if (pick == 0) {
      h.deactivate();
    } else if (pick == 1) {
      h.activate();
    } else if (pick < 4) {
      h.wait(static_cast<engine::Millis>(rng() % 3000));
    } else {
      const std::string& name = kTaps[rng() % kTaps.size()];
      if (h.game().current_stage().find(name)) h.tap(name);
    }
    ASSERT_EQ(read_bytes(path), ops.landed(path).value_or(original));
    // Beside it only the hand history, a database of its own outside the stores' file layer.
    std::vector<std::string> entries = dir.entries();
    std::erase_if(entries, [](const std::string& name) { return name.starts_with(host::kHandHistoryFile); });
    ASSERT_EQ(entries, std::vector<std::string>{kFile});
  }
  ops.heal();
  h.deactivate();
  EXPECT_EQ(nlohmann::json::parse(read_bytes(path)), h.game().profile().contents());
  std::cout << "[ figures  ] game on a failing disk: " << steps << " steps, " << ops.calls(Call::Rename)
            << " renames tried, " << ops.injected() << " faults injected, 0 damaged files, 0 temporary files left\n";
}

}  // namespace
}  // namespace brightdraw::reliability
