// Store files a hostile or unlucky user leaves: things that are not regular files, links planted
// where the writer makes its temporary file, thousands of earlier casualties, files out of reach.
// The game never hangs, never writes through a link, never overwrites what it could not keep, and
// never starts a fresh profile over one it cannot open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "cli/harness.h"
#include "host/file_reminder_scheduler.h"
#include "host/json_file_store.h"
#include "host/set_aside.h"
#include "reliability/data_dir_game.h"
#include "reliability/scratch_dir.h"
#include "sandbox/sandbox_friends.h"
#include "sandbox/stored_leaderboard.h"

namespace brightdraw::reliability {
namespace {

namespace fs = std::filesystem;

// Starts the game and takes it to the lobby.
std::int64_t balance_after_a_start(const ScratchDir& dir) {
  cli::Harness h(options_in(dir));
  h.wait(2500);
  h.tap("login");
  h.wait(100);
  return h.game().profile().number("score").value_or(-1);
}

TEST(HostileFiles, SomethingThatIsNotARegularFileIsSetAsideNotReadOrWaitedOn) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> plant;
  };
  const std::vector<Case> kCases = {
      {"a FIFO nobody writes to", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to a device without end", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a directory", [](const std::string& p) { fs::create_directory(p); }},
      {"a file larger than the profile's limit",
       [](const std::string& p) {
         write_bytes(p, "{}");
         fs::resize_file(p, app::store_limits(kProfile).max_bytes + 1);
       }},
  };
  ScratchDir dir(ram_disk_or_temp());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    dir.clear();
    c.plant(dir.file(kProfileFile));
    const fs::file_status planted = fs::symlink_status(dir.file(kProfileFile));
    EXPECT_EQ(balance_after_a_start(dir), 500);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{kProfileFile, kProfileFile + ".unreadable-1"}));
    EXPECT_EQ(fs::symlink_status(dir.file(kProfileFile + ".unreadable-1")).type(), planted.type())
        << "not the thing planted";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file(kProfileFile))));
  }
}

// `json` padded with spaces to `size` bytes: still the same document.
std::string padded(const std::string& json, std::size_t size) { return json + std::string(size - json.size(), ' '); }

// Every save writes a store whole, so a store larger than it can grow in play is damaged, however
// well formed: one byte past its limit it is set aside; at its limit it is taken.
TEST(HostileFiles, AStoreOnePastItsLimitIsSetAsideAndOneAtItsLimitIsTaken) {
  ScratchDir dir(ram_disk_or_temp());
  for (const char* store : {kProfile, kInvites, app::kSettingsStore}) {
    SCOPED_TRACE(store);
    const std::string name = store + std::string(".json");
    const std::size_t limit = app::store_limits(store).max_bytes;
    for (const std::size_t size : {limit, limit + 1}) {
      dir.clear();
      const std::string bytes = padded(R"({"score": 900, "array": ["1"]})", size);
      write_bytes(dir.file(name), bytes);
      host::DirectoryStoreFiles files(dir.path());
      app::KeyValueStore loaded(files, store);
      if (size == limit) {
        EXPECT_EQ(loaded.number("score"), 900);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
      } else {
        EXPECT_TRUE(loaded.contents().empty());
        EXPECT_EQ(read_bytes(dir.file(name + ".unreadable-1")), bytes);
      }
    }
  }
}

// A profile edited by hand with its keys on one line takes less room than the game's indented lines:
// one within the limit that would pass it indented is saved on one line rather than not at all.
TEST(HostileFiles, AProfileOnOneLineThatWouldPassItsLimitIndentedIsStillSaved) {
  ScratchDir dir(ram_disk_or_temp());
  nlohmann::json profile = {{"score", 900}};
  for (int k = 0; k < 5200; ++k) profile["key" + std::to_string(k)] = k % 10;
  const std::size_t limit = app::store_limits(kProfile).max_bytes;
  ASSERT_LE(profile.dump().size(), limit);
  ASSERT_GT(profile.dump(2).size(), limit);
  write_bytes(dir.file(kProfileFile), profile.dump());
  {
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore loaded(files, kProfile);
    loaded.set("score", 901);
    EXPECT_TRUE(loaded.write());
  }
  host::DirectoryStoreFiles files(dir.path());
  EXPECT_EQ(app::KeyValueStore(files, kProfile).number("score"), 901);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{kProfileFile});
}

// The stores that are not key-value stores keep to their limits too: the browser's sandbox board is
// set aside and starts afresh, the sandbox friends file (the user's own) is left where it is and
// gives no friends, the reminder file is not read.
TEST(HostileFiles, TheOtherStoresOnePastTheirLimitsAreNotRead) {
  ScratchDir dir(ram_disk_or_temp());
  const auto plant = [&](const char* store, const std::string& json, bool past) {
    dir.clear();
    const std::size_t limit = app::store_limits(store).max_bytes;
    write_bytes(dir.file(store + std::string(".json")), padded(json, past ? limit + 1 : limit));
  };
  for (const bool past : {false, true}) {
    SCOPED_TRACE(past ? "one byte past the limit" : "at the limit");
    plant(app::kSandboxLeaderboardStore, R"({"board": {"Someone": 777}})", past);
    {
      host::DirectoryStoreFiles files(dir.path());
      sandbox::StoredLeaderboard board(files);
      EXPECT_EQ(board.entry_of("board", "Someone").has_value(), !past);
      EXPECT_EQ(fs::exists(dir.file(app::kSandboxLeaderboardStore + std::string(".json.unreadable-1"))), past);
    }
    plant(app::kSandboxFriendsStore, R"({"friends": [{"id": "12345"}]})", past);
    {
      host::DirectoryStoreFiles files(dir.path());
      EXPECT_EQ(sandbox::read_friends(files).size(), past ? 0u : 1u);
      EXPECT_EQ(dir.entries(), std::vector<std::string>{app::kSandboxFriendsStore + std::string(".json")});
    }
    plant(app::kReminderStore, R"({"reminders": []})", past);
    EXPECT_EQ(host::read_reminder_file(dir.path()).has_value(), !past);
  }
}

// Makes a link to `victim` at the exact name the writer is about to open, as a racing attacker
// who guessed it would, then lets the open go on.
struct PlantingFileOps final : host::FileOps {
  std::string victim;
  int planted = 0;
  int open(const char* path, int flags, mode_t mode) override {
    if ((flags & O_CREAT) && planted == 0) {
      ++planted;
      fs::create_symlink(victim, path);
    }
    return host::FileOps::open(path, flags, mode);
  }
};

TEST(HostileFiles, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
  ScratchDir dir(ram_disk_or_temp());
  ScratchDir elsewhere(ram_disk_or_temp());
  const std::string victim = elsewhere.file("victim");
  write_bytes(victim, "the user's own file");

  // A link at the name writers used to use, and one at the very name the writer picks.
  fs::create_symlink(victim, dir.file(kProfileFile + ".tmp"));
  PlantingFileOps ops;
  ops.victim = victim;
  host::DirectoryStoreFiles files(dir.path(), ops);
  app::KeyValueStore profile(files, kProfile);
  profile.set("score", 777);
  EXPECT_TRUE(profile.write());
  EXPECT_EQ(ops.planted, 1);
  EXPECT_EQ(read_bytes(victim), "the user's own file");
  host::DirectoryStoreFiles reread(dir.path());
  EXPECT_EQ(app::KeyValueStore(reread, kProfile).number("score"), 777);
}

TEST(HostileFiles, TemporaryFilesOfAKilledRunAreRemovedAtStartAndNothingElse) {
  ScratchDir dir(ram_disk_or_temp());
  ScratchDir elsewhere(ram_disk_or_temp());
  const std::string victim = elsewhere.file("victim");
  write_bytes(victim, "kept");
  write_bytes(dir.file(kProfileFile + ".tmp-0123456789ab"), "{\"score\": 1");
  fs::create_symlink(victim, dir.file(kInvites + std::string(".json.tmp-ffffffffffff")));
  const std::vector<std::string> unrelated = {kProfileFile + ".tmp-notes", kProfileFile + ".tmp-0123456789AB",
                                              "notes.txt"};
  for (const std::string& name : unrelated) write_bytes(dir.file(name), "mine");

  host::DirectoryStoreFiles files(dir.path());
  std::vector<std::string> expected = unrelated;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.entries(), expected);
  EXPECT_EQ(read_bytes(victim), "kept");
}

// Earlier damaged starts left copies up to number 9,999: the next one goes above them, none is
// overwritten, and only the newest few stay.
TEST(HostileFiles, KeptCopiesGoOnNumberingAndOnlyTheNewestStay) {
  ScratchDir dir(ram_disk_or_temp());
  for (int n = 1; n <= 9999; ++n) write_bytes(dir.file(kProfileFile + ".unreadable-" + std::to_string(n)), "old");
  const std::vector<std::string> damaged = {"{\"score\": 1000000", "[1000000]"};
  for (const std::string& bytes : damaged) {
    write_bytes(dir.file(kProfileFile), bytes);
    EXPECT_EQ(balance_after_a_start(dir), 500);
  }
  std::vector<std::string> expected = {kProfileFile};
  for (int n = 10001 - host::kKeptFiles + 1; n <= 10001; ++n)
    expected.push_back(kProfileFile + ".unreadable-" + std::to_string(n));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.entries(), expected);
  EXPECT_EQ(read_bytes(dir.file(kProfileFile + ".unreadable-10000")), damaged[0]);
  EXPECT_EQ(read_bytes(dir.file(kProfileFile + ".unreadable-10001")), damaged[1]);
}

// A profile that is there but out of reach: the start stops with a message naming it, and nothing
// is written beside or over it. (Permissions are tried in StoreCorruption, as another user.)
TEST(HostileFiles, AProfileOutOfReachStopsTheStartAndIsLeftAlone) {
  struct Case {
    const char* what;
    std::function<void(const ScratchDir& dir)> plant;
  };
  const std::vector<Case> kCases = {
      {"a link to a disk that is not there",
       [](const ScratchDir& d) { fs::create_symlink("/nonexistent-disk/profile.json", d.file(kProfileFile)); }},
      {"a link to itself", [](const ScratchDir& d) { fs::create_symlink(kProfileFile, d.file(kProfileFile)); }},
  };
  ScratchDir dir(ram_disk_or_temp());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    dir.clear();
    c.plant(dir);
    const std::string link = fs::read_symlink(dir.file(kProfileFile)).string();
    try {
      cli::Harness h(options_in(dir));
      ADD_FAILURE() << "the game started over a profile it cannot open";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(dir.file(kProfileFile) + " cannot be opened"), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kProfileFile});
    EXPECT_EQ(fs::read_symlink(dir.file(kProfileFile)).string(), link);
  }
}

// The invite store is opened in the middle of a run: one out of reach is played from memory and
// never written, so the friends it holds are still there for a later run.
TEST(HostileFiles, AnInviteStoreOutOfReachIsKeptInMemoryAndNeverWritten) {
  ScratchDir dir(ram_disk_or_temp());
  fs::create_symlink("/nonexistent-disk/invites.json", dir.file(kInvites + std::string(".json")));
  host::DirectoryStoreFiles files(dir.path());
  app::KeyValueStore invites(files, kInvites);
  invites.set("array", std::vector<std::string>{"1001"});
  EXPECT_FALSE(invites.write());
  EXPECT_FALSE(invites.writes_to_disk());
  EXPECT_EQ(invites.text_list("array"), std::vector<std::string>{"1001"});
  EXPECT_EQ(fs::read_symlink(dir.file(kInvites + std::string(".json"))), "/nonexistent-disk/invites.json");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{kInvites + std::string(".json")});
}

}  // namespace
}  // namespace brightdraw::reliability
