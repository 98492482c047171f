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
#include "host/json_file_store.h"
#include "host/set_aside.h"
#include "reliability/data_dir_game.h"
#include "reliability/scratch_dir.h"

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
      {"a file larger than any store",
       [](const std::string& p) {
         write_bytes(p, "{}");
         fs::resize_file(p, app::kMaxStoreBytes + 1);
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
