// The store's file layer failing: open, write, fsync, close and rename errors and a full disk. A failed
// write leaves the old file byte for byte and no temporary file; the values stay in memory and reach
// the disk with the next write that succeeds; the game goes on as if nothing happened.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/key_value_store.h"
#include "desktop/host/json_file_store.h"
#include "reliability/faulty_file_ops.h"
#include "reliability/game_on_disk.h"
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
      {"the temporary file cannot be made: read-only file system", [](auto& o) { o.fail_nth(Call::OpenFile, 1, EROFS); }},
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
      ScratchDir dir;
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
      {"short and interrupted writes", [](auto& o) {
         o.limit_writes(3);
         o.interrupt_writes(true);
       }},
      {"the directory cannot be opened for its fsync", [](auto& o) { o.fail_nth(Call::OpenDirectory, 1, EMFILE); }},
      {"the directory's fsync fails", [](auto& o) { o.fail_nth(Call::Fsync, 2, EIO); }},
  };
  for (const Fault& fault : kSurvivable) {
    SCOPED_TRACE(fault.what);
    ScratchDir dir;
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
  const std::int64_t writes = run_count("BRIGHTDRAW_FAULT_WRITES", 3000, 100000);
  const std::uint64_t seed = run_seed(7);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  ScratchDir dir;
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

TEST(GameFaults, DiskFullFromTheFirstStartTheGameRunsAndTheProfileCatchesUp) {
  ScratchDir dir;
  FaultyFileOps ops;
  ops.fail_always(Call::OpenFile, ENOSPC);
  GameOnDisk g(dir.path(), ops);
  g.wait(2500);
  ASSERT_EQ(g.game().screen(), app::Screen::Title);
  ASSERT_TRUE(g.tap("login"));
  g.wait(1000);
  EXPECT_EQ(g.game().screen(), app::Screen::Lobby);
  EXPECT_EQ(g.game().mySO().number("score"), 500);
  EXPECT_EQ(g.game().mySO().number("sound"), 1);
  EXPECT_TRUE(dir.entries().empty()) << testing::PrintToString(dir.entries());
  ASSERT_FALSE(g.files().attempts.empty());

  ops.heal();
  g.deactivate();  // every deactivation writes the profile
  EXPECT_EQ(nlohmann::json::parse(read_bytes(dir.file(kFile))), g.game().mySO().contents());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{kFile});
}

// The game walked through its screens and the lifecycle while the disk fails at random: after every
// step the file is the last write the game saw succeed (or the one it started from).
TEST(GameFaults, RandomDiskFaultsNeverDamageTheProfile) {
  const std::int64_t steps = run_count("BRIGHTDRAW_GAME_FAULT_STEPS", 400, 20000);
  const std::uint64_t seed = run_seed(11);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  ScratchDir dir;
  {
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore profile(files, kStore);
    profile.set("score", 1234);
    profile.set("levels_var", 3);
    ASSERT_TRUE(profile.write());
  }
  std::string expected = read_bytes(dir.file(kFile));

  FaultyFileOps ops;
  ops.fail_at_random(0.4, seed);
  GameOnDisk g(dir.path(), ops, seed);
  std::mt19937_64 rng(seed);
  size_t seen = 0;
  for (std::int64_t step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    switch (rng() % 6) {
      case 0: g.deactivate(); break;
      case 1: g.activate(); break;
      case 2: g.tap("login"); break;
      case 3: g.tap("back_button1"); break;
      case 4: g.tap(rng() % 2 ? "sound_yes" : "sound_no"); break;
      default: g.wait(static_cast<engine::Millis>(rng() % 3000)); break;
    }
    for (; seen < g.files().attempts.size(); ++seen) {
      const WriteAttempt& a = g.files().attempts[seen];
      if (a.done && a.store == kStore) expected = a.bytes;
    }
    ASSERT_EQ(read_bytes(dir.file(kFile)), expected);
    ASSERT_EQ(dir.entries(), std::vector<std::string>{kFile});
    ASSERT_EQ(g.game().mySO().number("score"), 1234) << "the balance changed in memory";
  }
  ops.heal();
  g.deactivate();
  EXPECT_EQ(nlohmann::json::parse(read_bytes(dir.file(kFile))), g.game().mySO().contents());
  std::cout << "[ figures  ] game on a failing disk: " << steps << " steps, " << g.files().attempts.size()
            << " profile writes, " << ops.injected() << " faults injected, chips lost 0\n";
}

}  // namespace
}  // namespace brightdraw::reliability
