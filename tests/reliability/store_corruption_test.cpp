// Damaged and foreign store files: cut at every length, every single bit flipped, files of the wrong
// kind. The game starts every time; a file it cannot read is kept aside byte for byte and the game
// goes on with a fresh profile; a file it can read is taken as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "cli/harness.h"
#include "host/json_file_store.h"
#include "reliability/data_dir_game.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

std::string store_file(const char* store) { return std::string(store) + ".json"; }

// The profile as the game itself leaves it after a first start: the small file every damage is done to.
std::string first_start_profile() {
  ScratchDir dir(ram_disk_or_temp());
  cli::Harness h(options_in(dir));
  h.wait(2500);
  h.tap("login");
  return read_bytes(dir.file(kProfileFile));
}

bool whole_and_signed_64(const nlohmann::json& value) {
  return value.is_number_integer() &&
         !(value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max());
}

// A number the game reads for `key`: whole, within 64 signed bits and in the range the game keeps
// `key` in (a negative balance, say, is one the game never writes).
bool game_number(const std::string& key, const nlohmann::json& value) {
  return whole_and_signed_64(value) && app::store_limits(kProfile).in_range(key, value.get<std::int64_t>());
}

bool list_of_texts(const nlohmann::json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_string(); });
}

// Arrays and objects within one another, the outermost counting 1.
int nesting(const std::string& bytes) {
  int deepest = 0;
  const nlohmann::json parsed = nlohmann::json::parse(
      bytes,
      [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start ||
            event == nlohmann::json::parse_event_t::array_start) {
          deepest = std::max(deepest, depth + 1);
        }
        return true;
      },
      false);
  return parsed.is_discarded() ? 0 : deepest;
}

// A file the game takes as its profile: one JSON object, nothing after it, within the profile's size
// and not deeper than the game's limit.
bool takes_as_profile(const std::string& bytes, const nlohmann::json& parsed) {
  return !parsed.is_discarded() && parsed.is_object() && bytes.find('\0') == std::string::npos &&
         bytes.size() <= app::store_limits(kProfile).max_bytes && nesting(bytes) <= app::kMaxStoreDepth;
}

// The balance a start on a readable file must give: the stored one when the game can have written
// it, else the first-start 500.
std::int64_t expected_score(const nlohmann::json& parsed) {
  auto it = parsed.find("score");
  return it != parsed.end() && game_number("score", *it) ? it->get<std::int64_t>() : 500;
}

// Whether the game replaced a value of the file by one of another kind (a default over text, say).
bool replaced_a_value(const nlohmann::json& file, const nlohmann::json& memory) {
  for (const auto& [key, value] : file.items()) {
    auto now = memory.find(key);
    if (now == memory.end() || *now == value) continue;
    if ((now->is_number_integer() && !game_number(key, value)) || (now->is_array() && !list_of_texts(value)))
      return true;
  }
  return false;
}

// Starts the game on a profile file holding `bytes` and goes to the lobby; checks what it did. A file
// it cannot take is kept aside byte for byte; one whose value it replaces by another kind is copied
// whole before the change.
testing::AssertionResult starts_on(const ScratchDir& dir, const std::string& bytes) {
  dir.clear();
  write_bytes(dir.file(kProfileFile), bytes);
  const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
  const bool readable = takes_as_profile(bytes, parsed);
  try {
    cli::Harness h(options_in(dir));
    h.wait(2500);
    h.tap("login");
    h.wait(100);
    if (h.game().screen() != app::Screen::Lobby) {
      return testing::AssertionFailure() << "stopped on screen " << app::number(h.game().screen());
    }
    std::string kept;
    if (!readable) kept = kProfileFile + ".unreadable-1";
    if (readable && replaced_a_value(parsed, h.game().profile().contents())) kept = kProfileFile + ".replaced-1";
    std::vector<std::string> expected_entries{kProfileFile};
    if (!kept.empty()) expected_entries.push_back(kept);
    if (dir.entries() != expected_entries) {
      return testing::AssertionFailure() << "files " << testing::PrintToString(dir.entries()) << ", expected "
                                         << testing::PrintToString(expected_entries);
    }
    if (!kept.empty() && read_bytes(dir.file(kept)) != bytes) {
      return testing::AssertionFailure() << "the file kept aside is not the one the game started on";
    }
    const std::optional<std::int64_t> score = h.game().profile().number("score");
    const std::int64_t expected = readable ? expected_score(parsed) : 500;
    if (score != expected) {
      return testing::AssertionFailure() << "balance " << (score ? std::to_string(*score) : "missing") << ", expected "
                                         << expected;
    }
    const nlohmann::json disk = nlohmann::json::parse(read_bytes(dir.file(kProfileFile)), nullptr, false);
    if (!disk.is_object()) return testing::AssertionFailure() << "the game left a profile it cannot read";
    // Some changes wait for the next write; a deactivation writes them all.
    h.deactivate();
    if (nlohmann::json::parse(read_bytes(dir.file(kProfileFile)), nullptr, false) != h.game().profile().contents()) {
      return testing::AssertionFailure() << "after a deactivation the disk is not the profile in memory";
    }
  } catch (const std::exception& e) {
    return testing::AssertionFailure() << "threw: " << e.what();
  }
  return testing::AssertionSuccess();
}

// A literal with NUL bytes in it, all of it but the terminating one.
template <size_t N>
std::string with_nuls(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// A profile with a value `depth` arrays deep beside its balance.
std::string nested_in_profile(int depth) {
  return "{\"score\": 900, \"deep\": " + std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']') + "}";
}

std::string printable(const std::string& bytes) { return nlohmann::json(bytes).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace); }

TEST(StoreCorruption, ProfileCutAtEveryLength) {
  const std::string good = first_start_profile();
  ASSERT_GT(good.size(), 100u);
  ScratchDir dir(ram_disk_or_temp());
  for (size_t length = 0; length <= good.size(); ++length) {
    ASSERT_TRUE(starts_on(dir, good.substr(0, length))) << "cut at " << length << ": " << printable(good.substr(0, length));
  }
  std::cout << "[ figures  ] profile cut at every length: " << good.size() + 1 << " starts, all reached the lobby\n";
}

TEST(StoreCorruption, ProfileWithEveryBitFlipped) {
  const std::string good = first_start_profile();
  ScratchDir dir(ram_disk_or_temp());
  int still_readable = 0;
  int odd = 0;
  for (size_t at = 0; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ (1 << bit));
      ASSERT_TRUE(starts_on(dir, bad)) << "bit " << bit << " of byte " << at << ": " << printable(bad);
      if (nlohmann::json::accept(bad)) ++still_readable;
      if (std::filesystem::exists(dir.file(kProfileFile + ".replaced-1"))) ++odd;
    }
  }
  std::cout << "[ figures  ] profile bit flips: " << good.size() * 8 << " starts, all reached the lobby; "
            << still_readable << " flips still parse, " << odd
            << " of them with a value the game never writes (file kept, default taken)\n";
}

TEST(StoreCorruption, FilesOfTheWrongKind) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> kCases = {
      {"empty", ""},
      {"only white space", " \n\t "},
      {"a JSON array", "[500, 1, 1]"},
      {"a number", "500"},
      {"a text", "\"score\""},
      {"null", "null"},
      {"two objects", "{\"score\": 700}{\"score\": 800}"},
      {"invalid UTF-8 in a key",
       "{\"sc\xff"
       "ore\": 700}"},
      {"invalid UTF-8 in a text", "{\"score\": 700, \"name\": \"\xc3\x28\"}"},
      {"an overlong UTF-8 sequence", "{\"score\": 700, \"name\": \"\xc0\xaf\"}"},
      {"UTF-16 with a byte-order mark", with_nuls("\xff\xfe{\0\"\0s\0\"\0:\0 \0"
                                                  "1\0}\0")},
      {"a NUL byte inside", with_nuls("{\"score\": 7\0"
                                      "00}")},
      {"bytes after a NUL after a good object", with_nuls("{\"score\": 900}\0{\"score\": 5}")},
      {"deeply nested arrays", std::string(100000, '[')},
      {"arrays 100,000 deep inside a good profile", nested_in_profile(100000)},
      {"arrays as deep as the largest profile holds",
       nested_in_profile(static_cast<int>(app::store_limits(kProfile).max_bytes - nested_in_profile(0).size()) / 2)},
      {"arrays 10,000 deep inside a good profile", nested_in_profile(10000)},
      {"nested as deep as the game reads", nested_in_profile(app::kMaxStoreDepth - 1)},
      {"nested one level deeper than the game reads", nested_in_profile(app::kMaxStoreDepth)},
      {"a number where a list is expected and lists where numbers are",
       R"({"array": 5, "score": [900], "sound": ["1"]})"},
      {"the balance as text", R"({"score": "900"})"},
      {"the balance as a fraction", R"({"score": 900.5})"},
      {"the balance as a whole float", R"({"score": 9e2})"},
      {"the balance as a huge float", R"({"score": 1e308})"},
      {"the balance as true", R"({"score": true})"},
      {"the balance as null", R"({"score": null})"},
      {"the balance as an object", R"({"score": {"score": 900}})"},
      {"the balance beyond 64 bits", R"({"score": 123456789012345678901234567890})"},
      {"the balance just past the signed 64-bit range", R"({"score": 9223372036854775808})"},
      {"the balance at the top of the unsigned 64-bit range", R"({"score": 18446744073709551615})"},
      {"the sound switch out of range", R"({"score": 900, "sound": 7, "sound_check": -3})"},
      {"a negative balance", R"({"score": -5})"},
      {"the lowest balance of 64 bits", R"({"score": -9223372036854775808})"},
      {"a balance of nothing", R"({"score": 0})"},
      {"counters below nothing and a level count past nine",
       R"({"score": 900, "levels_var": -1, "levels_between_var": 10, "invite_rewards": -3, "share_number": -20})"},
      {"the largest profile the game reads",
       R"({"score": 900})" + std::string(app::store_limits(kProfile).max_bytes - 14, ' ')},
      {"one byte larger", R"({"score": 900})" + std::string(app::store_limits(kProfile).max_bytes - 13, ' ')},
      {"a UTF-8 byte-order mark before a good file", "\xef\xbb\xbf{\"score\": 900}"},
  };
  ScratchDir dir(ram_disk_or_temp());
  for (const Case& c : kCases) {
    EXPECT_TRUE(starts_on(dir, c.bytes)) << c.what;
  }
}

// A number the game can never write (a negative balance or count, a level count past nine, a switch
// that is neither 0 nor 1) is an odd value: the game takes its default, the file as it was kept.
TEST(StoreCorruption, NumbersTheGameNeverWritesGetTheirDefaultsAndTheFileIsKept) {
  struct Case {
    std::string file;
    const char* key;
    std::int64_t reads;  // after a start to the lobby
    bool odd;
  };
  const std::vector<Case> kCases = {
      {R"({"score": -5})", "score", 500, true},
      {R"({"score": -9223372036854775808})", "score", 500, true},
      {R"({"score": 0})", "score", 0, false},
      {R"({"score": 9223372036854775807})", "score", 9223372036854775807, false},
      {R"({"score": 900, "levels_var": -1})", "levels_var", 0, true},
      {R"({"score": 900, "levels_between_var": 10})", "levels_between_var", 0, true},
      {R"({"score": 900, "levels_between_var": -1})", "levels_between_var", 0, true},
      {R"({"score": 900, "levels_between_var": 9})", "levels_between_var", 9, false},
      {R"({"score": 900, "invite_rewards": -3})", "invite_rewards", 0, true},
      {R"({"score": 900, "share_number": -20})", "share_number", 0, true},
      {R"({"score": 900, "sound": 2})", "sound", 1, true},
      {R"({"score": 900, "facebook_connected": 5})", "facebook_connected", 0, true},
      {R"({"score": 900, "google_play_connection_var": -1})", "google_play_connection_var", 0, true},
      {R"({"score": 900, "check_daily_bonus": 7})", "check_daily_bonus", 1, true},
  };
  ScratchDir dir(ram_disk_or_temp());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    dir.clear();
    write_bytes(dir.file(kProfileFile), c.file);
    cli::Harness h(options_in(dir));
    h.wait(2500);
    h.tap("login");
    h.wait(100);
    EXPECT_EQ(h.game().profile().number(c.key), c.reads);
    if (c.odd) {
      EXPECT_EQ(read_bytes(dir.file(kProfileFile + ".replaced-1")), c.file);
    } else {
      EXPECT_EQ(dir.entries(), std::vector<std::string>{kProfileFile});
    }
  }
}

// Every damaged start keeps its own copy: an earlier casualty is never overwritten.
TEST(StoreCorruption, EachUnreadableFileIsKeptUnderItsOwnName) {
  ScratchDir dir(ram_disk_or_temp());
  const std::vector<std::string> damaged = {"{\"score\": 1", "[]", "\xff"};
  for (size_t k = 0; k < damaged.size(); ++k) {
    write_bytes(dir.file(kProfileFile), damaged[k]);
    cli::Harness h(options_in(dir));
    h.wait(2500);
    EXPECT_EQ(h.game().screen(), app::Screen::Title);
  }
  for (size_t k = 0; k < damaged.size(); ++k) {
    EXPECT_EQ(read_bytes(dir.file(kProfileFile + ".unreadable-" + std::to_string(k + 1))), damaged[k]);
  }
}

// The invite store through the same loader: a small list file cut and flipped everywhere. A readable
// result is taken as it is; an unreadable one is set aside whole and the store starts empty.
TEST(StoreCorruption, InviteStoreCutAndFlippedEverywhere) {
  ScratchDir dir(ram_disk_or_temp());
  std::string good;
  {
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore invites(files, kInvites);
    invites.set("array", std::vector<std::string>{"1002003004", "555", "77"});
    ASSERT_TRUE(invites.write());
    good = read_bytes(dir.file(store_file(kInvites)));
  }
  std::vector<std::string> variants;
  for (size_t length = 0; length < good.size(); ++length) variants.push_back(good.substr(0, length));
  for (size_t at = 0; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      variants.push_back(good);
      variants.back()[at] = static_cast<char>(good[at] ^ (1 << bit));
    }
  }
  for (const std::string& bad : variants) {
    SCOPED_TRACE(printable(bad));
    dir.clear();
    write_bytes(dir.file(store_file(kInvites)), bad);
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore invites(files, kInvites);
    const nlohmann::json parsed = nlohmann::json::parse(bad, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
      ASSERT_EQ(invites.contents(), parsed);
      ASSERT_EQ(dir.entries(), std::vector<std::string>{store_file(kInvites)});
    } else {
      ASSERT_TRUE(invites.contents().empty());
      ASSERT_EQ(read_bytes(dir.file(store_file(kInvites) + ".unreadable-1")), bad);
      ASSERT_FALSE(std::filesystem::exists(dir.file(store_file(kInvites))));
    }
  }
}

// A profile that is there but cannot be opened (wrong owner or mode after a restore, a failing
// disk) is not a missing profile: starting afresh over it would throw the player's chips away.
TEST(StoreCorruption, ProfileThatCannotBeOpenedIsNotReplaced) {
  ScratchDir dir;
  std::string rich;
  {
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore profile(files, kProfile);
    profile.set("score", 1000000);
    ASSERT_TRUE(profile.write());
    rich = read_bytes(dir.file(kProfileFile));
  }
  ASSERT_EQ(::chmod(dir.file(kProfileFile).c_str(), 0), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  // The game runs in a child: as an unprivileged user when the tests run as root, who could read anyway.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
    if (std::ifstream(dir.file(kProfileFile))) _exit(11);  // still readable: nothing to test
    try {
      cli::Harness h(options_in(dir));
      h.wait(2500);
      h.tap("login");
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 11) GTEST_SKIP() << "cannot make the profile unreadable here";
  ::chmod(dir.file(kProfileFile).c_str(), 0600);
  bool kept = false;
  for (const auto& name : dir.entries()) kept = kept || read_bytes(dir.file(name)) == rich;
  EXPECT_TRUE(kept) << "the 1000000-chip profile that could not be opened was replaced by a fresh one; the data "
                       "directory now holds "
                    << testing::PrintToString(dir.entries()) << " and the profile reads "
                    << read_bytes(dir.file(kProfileFile));
}

}  // namespace
}  // namespace brightdraw::reliability
