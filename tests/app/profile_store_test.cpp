// The profile store as the game uses it: defaults in their places, "at once" and "next write",
// values of an unexpected kind, and a file that cannot be parsed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/key_value_store.h"
#include "cli/harness.h"
#include "host/json_file_store.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

// Reads the file and not the game's memory, so a change that was set but not yet written does not
// show up here. Malformed JSON makes parse throw, which fails the calling test.
nlohmann::json disk_of(const testing::TempDir& dir) {
  return nlohmann::json::parse(testing::read_file(dir.file("brindlecove1111.json")));
}

TEST(ProfileDefaults, AppearWhereTheyAreCreatedAndOnTheDiskAtOnce) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  // The whole object is compared, so a default created too early fails as surely as a missing one.
  // Only the two sound keys exist before any time has passed; the other six must come with the end
  // of the 2500 ms splash.
  EXPECT_EQ(disk_of(dir), nlohmann::json({{"sound", 1}, {"sound_check", 1}}));
  h.wait(2500);
  EXPECT_EQ(disk_of(dir), nlohmann::json({{"sound", 1},
                                          {"sound_check", 1},
                                          {"score", 500},
                                          {"levels_var", 0},
                                          {"levels_between_var", 0},
                                          {"facebook_connected", 0},
                                          {"invite_rewards", 0},
                                          {"google_play_connection_var", 0}}));
}

TEST(ProfileDefaults, AStoredZeroIsKeptAndNotReplaced) {
  testing::TempDir dir;
  // A stored 0 is a value and not an absence. A default chosen by testing the number for truth
  // would turn this score into 500; the check has to be whether the key holds a number at all.
  testing::write_file(dir.file("brindlecove1111.json"), R"({"score": 0, "sound": 0, "levels_var": 7})");
  cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  EXPECT_EQ(h.game().profile().number("score"), 0);
  EXPECT_EQ(h.game().profile().number("levels_var"), 7);
  EXPECT_EQ(h.game().run.sound_var, 0);
  EXPECT_TRUE(h.dump()["sounds"].empty());  // the title's jingle is silent with sound off
}

TEST(ProfileDefaults, EmptyOrWrongKindValuesReadAsMissingAndGetTheDefault) {
  testing::TempDir dir;
  // Three ways to be no number: an empty text, a word and an array. The file as a whole still
  // parses, so it is not set aside; the defaults replace value by value.
  const std::string original = R"({"score": "", "levels_var": "seven", "sound": [1]})";
  testing::write_file(dir.file("brindlecove1111.json"), original);
  cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  EXPECT_EQ(disk_of(dir)["score"], 500);
  EXPECT_EQ(disk_of(dir)["levels_var"], 0);
  EXPECT_EQ(disk_of(dir)["sound"], 1);
  // What the defaults replaced is not lost: the file as it was is kept once, before the first change.
  EXPECT_EQ(testing::read_file(dir.file("brindlecove1111.json.replaced-1")), original);
  // Three values are replaced in this run, yet there must be one copy: a second would hold a state
  // the game had already changed.
  EXPECT_FALSE(std::filesystem::exists(dir.file("brindlecove1111.json.replaced-2")));
}

// Store files that can neither move a file aside nor keep a copy, and count the writes tried.
struct UnkeepingStoreFiles final : platform::StoreFiles {
  std::string bytes;
  int writes = 0;
  std::optional<std::string> read(const std::string&) override { return bytes; }
  // Counts the attempt and reports success, so a false from KeyValueStore::write() can only be the
  // store's own refusal and not a failure passed on from here.
  bool write(const std::string&, const std::string&) override { return ++writes > 0; }
  std::optional<std::string> set_aside(const std::string&) override { return std::nullopt; }
  std::string describe(const std::string& store) override { return "memory:" + store; }
};

TEST(StoreFile, WhatCannotBeKeptAsideIsNeverWrittenOver) {
  // The two cases reach the refusal by different roads: the first text is cut off and does not
  // parse, the second parses but holds the score as text where the game wants a number.
  const struct {
    const char* what;
    const char* bytes;
  } kCases[] = {
      {"damaged, and it cannot be moved aside", "{\"score\": 1000000"},
      {"a value the game replaces, and no copy can be kept", R"({"score": "1000000"})"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    UnkeepingStoreFiles files;
    files.bytes = c.bytes;
    ::testing::internal::CaptureStderr();
    // The capture spans both the opening and set_default, so the message is caught whichever of
    // the two steps reports the trouble.
    app::KeyValueStore store(files, "brindlecove1111");
    store.set_default("score", 500);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.write());
    // The false result alone would not do: the store must not even have tried, since one attempt
    // is enough to destroy the only copy of the player's data.
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(store.number("score"), 500);  // the run goes on from memory
    EXPECT_NE(message.find("never writes over"), std::string::npos) << message;
  }
}

TEST(NextWrite, IsLostByAKillWithoutAWriteAndKeptAfterADeactivation) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  h.game().profile().set("share_number", 4);  // a "next write" change
  // The restart comes with no deactivation before it, so the change lives in memory only and goes
  // with the old run.
  h.restart();
  h.wait(2500);
  EXPECT_FALSE(h.game().profile().number("share_number").has_value());

  h.game().profile().set("share_number", 4);
  // The one difference from the first half: deactivating writes the pending change, and the value
  // is there right after the restart, without waiting for the title.
  h.deactivate();
  h.restart();
  EXPECT_EQ(h.game().profile().number("share_number"), 4);
}

TEST(StoreFile, ThatCannotBeParsedIsSetAsideAndTheGameStartsEmpty) {
  // The second and third texts are valid JSON but not objects, so they cannot hold keys and count
  // as unreadable too. In the last one the byte c3 opens a two-byte UTF-8 sequence that 28 does
  // not continue.
  const char* broken[] = {"{\"score\": 12", "[1, 2, 3]", "42", "\xff\xfe{}", "{\"score\": \"\xc3\x28\"}"};
  for (const char* contents : broken) {
    testing::TempDir dir;
    const std::string path = dir.file("brindlecove1111.json");
    testing::write_file(path, contents);
    ::testing::internal::CaptureStderr();
    cli::Harness h({.data_dir = dir.path()});
    const std::string message = ::testing::internal::GetCapturedStderr();
    h.wait(2500);
    EXPECT_EQ(h.game().profile().number("score"), 500) << contents;
    EXPECT_EQ(testing::read_file(path + ".unreadable-1"), contents);
    EXPECT_NE(message.find(path + ".unreadable-1"), std::string::npos) << message;
    // One newline means one line of message per bad file, whatever bytes the file held.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
}

TEST(StoreFile, ASecondBadFileDoesNotOverwriteTheFirstOneSetAside) {
  testing::TempDir dir;
  const std::string path = dir.file("brindlecove1111.json");
  host::DirectoryStoreFiles files(dir.path());
  // Every round opens a new store on the same directory, so the number for the second file has to
  // come from what already lies there. A fixed name would lose the first file.
  for (const char* contents : {"first bad", "second bad"}) {
    testing::write_file(path, contents);
    ::testing::internal::CaptureStderr();
    app::KeyValueStore store(files, "brindlecove1111");
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(testing::read_file(path + ".unreadable-1"), "first bad");
  EXPECT_EQ(testing::read_file(path + ".unreadable-2"), "second bad");
}

TEST(StoreFile, WritesLeaveNoTemporaryFileAndReopenWithTheSameContents) {
  testing::TempDir dir;
  host::DirectoryStoreFiles files(dir.path());
  {
    // The inner block ends this store before the next one opens, so the list read back comes from
    // the file.
    app::KeyValueStore store(files, "Invite_Friends");
    // The ids stay text. As doubles both would round to the same number, since 64-bit doubles near
    // 10^17 lie 16 apart.
    store.set("array", std::vector<std::string>{"100000000000000001", "100000000000000002"});
    ASSERT_TRUE(store.write());
  }
  app::KeyValueStore again(files, "Invite_Friends");
  EXPECT_EQ(again.text_list("array"), (std::vector<std::string>{"100000000000000001", "100000000000000002"}));
  // Counts the entries of the directory: exactly one, the store itself, so a temporary file left
  // behind by the write would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace brightdraw
