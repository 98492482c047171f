// The desktop secure store: records come back across runs, the key file is the user's alone, every
// write takes a new nonce, and a record that was changed, cut or moved reads as absent, said once.
#include "host/secure_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/file_ops.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

using platform::Bytes;

const Bytes kAmount = {0x00, 0x00, 0x01, 0x2C};
const Bytes kName = {0x00, 0x05, 'c', 'o', 'i', 'n', 's'};

TEST(SecureStore, RecordsComeBackInTheNextRunAndAbsentOnesStayAbsent) {
  testing::TempDir dir;
  {
    host::SodiumSecureStore store(dir.path());
    store.set("v4vc_amount", kAmount);
    store.set("v4vc_name", kName);
    store.set("empty", {});
    store.set("v4vc_amount", {0x00, 0x00, 0x00, 0x4B});  // the latest write wins
  }
  host::SodiumSecureStore store(dir.path());
  EXPECT_EQ(store.get("v4vc_amount"), (Bytes{0x00, 0x00, 0x00, 0x4B}));
  EXPECT_EQ(store.get("v4vc_name"), kName);
  EXPECT_EQ(store.get("empty"), Bytes{});
  EXPECT_EQ(store.get("never_set"), std::nullopt);
}

TEST(SecureStore, TheKeyFileIsOnlyTheUsersAndEachInstallHasItsOwn) {
  testing::TempDir first;
  testing::TempDir second;
  host::SodiumSecureStore a(first.path());
  host::SodiumSecureStore b(second.path());
  struct stat st {};
  ASSERT_EQ(::stat(a.key_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
  EXPECT_EQ(st.st_size, 32);
  EXPECT_NE(testing::read_file(a.key_path()), testing::read_file(b.key_path()));

  // A record carried to another install does not open there.
  a.set("v4vc_amount", kAmount);
  testing::write_file(b.record_path("v4vc_amount"), testing::read_file(a.record_path("v4vc_amount")));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(b.get("v4vc_amount"), std::nullopt);
  ::testing::internal::GetCapturedStderr();
}

TEST(SecureStore, EveryWriteTakesAFreshNonceAndNoPlainBytesReachTheDisk) {
  testing::TempDir dir;
  host::SodiumSecureStore store(dir.path());
  const Bytes secret = {'p', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'};
  store.set("v4vc_name", secret);
  const std::string first = testing::read_file(store.record_path("v4vc_name"));
  store.set("v4vc_name", secret);
  const std::string second = testing::read_file(store.record_path("v4vc_name"));
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first.substr(4, 24), second.substr(4, 24));  // the nonce follows the 4-byte header
  EXPECT_EQ(first.find("plaintext"), std::string::npos);
  EXPECT_EQ(store.get("v4vc_name"), secret);
}

TEST(SecureStore, AChangedCutOrMovedRecordReadsAsAbsentAndIsReportedOnce) {
  using Tamper = std::function<void(std::string& record)>;
  const std::pair<const char*, Tamper> cases[] = {
      {"sealed byte flipped", [](std::string& r) { r[r.size() - 20] ^= 0x01; }},
      {"tag byte flipped", [](std::string& r) { r.back() ^= 0x80; }},
      {"nonce byte flipped", [](std::string& r) { r[10] ^= 0x01; }},
      {"header changed", [](std::string& r) { r[3] = '9'; }},
      {"cut short", [](std::string& r) { r.resize(r.size() - 1); }},
      {"cut to the header", [](std::string& r) { r.resize(4); }},
      {"byte added", [](std::string& r) { r.push_back('\0'); }},
      {"emptied", [](std::string& r) { r.clear(); }},
  };
  for (const auto& [what, tamper] : cases) {
    testing::TempDir dir;
    host::SodiumSecureStore store(dir.path());
    store.set("v4vc_amount", kAmount);
    std::string record = testing::read_file(store.record_path("v4vc_amount"));
    tamper(record);
    testing::write_file(store.record_path("v4vc_amount"), record);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.get("v4vc_amount"), std::nullopt) << what;
    EXPECT_EQ(store.get("v4vc_amount"), std::nullopt) << what;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"v4vc_amount\""), std::string::npos) << what;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << what << ": reported more than once: " << err;
    store.set("v4vc_amount", kAmount);  // a fresh write is readable again
    EXPECT_EQ(store.get("v4vc_amount"), kAmount) << what;
  }
}

TEST(SecureStore, ARecordMovedUnderAnotherKeyDoesNotOpen) {
  testing::TempDir dir;
  host::SodiumSecureStore store(dir.path());
  store.set("v4vc_amount", kAmount);
  std::filesystem::copy_file(store.record_path("v4vc_amount"), store.record_path("v4vc_name"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.get("v4vc_name"), std::nullopt);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.get("v4vc_amount"), kAmount);
}

// Fails every rename, so no replacement can land.
struct NoRename : host::FileOps {
  bool failing = false;
  int rename(const char* from, const char* to) override { return failing ? -1 : host::FileOps::rename(from, to); }
};

TEST(SecureStore, AFailedWriteLeavesTheOldRecordAndNoTemporaryFile) {
  testing::TempDir dir;
  NoRename ops;
  host::SodiumSecureStore store(dir.path(), ops);
  store.set("v4vc_amount", kAmount);
  ops.failing = true;
  store.set("v4vc_amount", {0x7F, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(store.get("v4vc_amount"), kAmount);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"secure-v4vc_amount.rec", "secure.key"})) << "a temporary file was left";
}

// Fails every file it is asked to make, as a read-only or full disk does.
struct NoNewFiles : host::FileOps {
  int open(const char* path, int flags, mode_t mode) override {
    if (flags & O_CREAT) {
      errno = EROFS;
      return -1;
    }
    return host::FileOps::open(path, flags, mode);
  }
};

// Without a usable key on the disk the game still starts: the run's records live in memory, one line
// says why, and a key that is there but out of reach is left for a later run.
TEST(SecureStore, WithoutAKeyOnTheDiskTheRunKeepsItsRecordsInMemory) {
  const struct {
    const char* what;
    bool key_out_of_reach;
  } kCases[] = {{"no key can be written", false}, {"the key is a link to a disk that is not there", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    const std::string key_path = dir.file("secure.key");
    if (c.key_out_of_reach) std::filesystem::create_symlink("/nonexistent-disk/secure.key", key_path);
    NoNewFiles ops;
    ::testing::internal::CaptureStderr();
    host::SodiumSecureStore store(dir.path(), ops);
    store.set("v4vc_amount", kAmount);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.get("v4vc_amount"), kAmount);
    EXPECT_EQ(store.get("v4vc_name"), std::nullopt);
    EXPECT_NE(err.find(key_path), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(std::filesystem::is_symlink(key_path), c.key_out_of_reach);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), c.key_out_of_reach ? 1 : 0);
  }
}

TEST(SecureStore, AnUnusableKeyFileIsKeptAsideAndANewKeyMade) {
  testing::TempDir dir;
  std::string record_path;
  {
    host::SodiumSecureStore store(dir.path());
    store.set("v4vc_amount", kAmount);
    record_path = store.record_path("v4vc_amount");
    testing::write_file(store.key_path(), "short");
  }
  ::testing::internal::CaptureStderr();
  host::SodiumSecureStore store(dir.path());
  EXPECT_EQ(store.get("v4vc_amount"), std::nullopt);  // sealed under the lost key
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kept aside"), std::string::npos) << err;
  EXPECT_EQ(testing::read_file(store.key_path() + ".unusable-1"), "short");
  EXPECT_EQ(testing::read_file(store.key_path()).size(), 32u);
  store.set("v4vc_amount", kAmount);
  EXPECT_EQ(store.get("v4vc_amount"), kAmount);
}

}  // namespace
}  // namespace brightdraw

namespace brightdraw {
namespace {

// A key that cannot be read is kept too (here a directory stands in its place, which even root cannot
// read as a file), and every casualty keeps its own name.
TEST(SecureStore, AnUnreadableKeyIsKeptAsideAndEarlierCasualtiesAreNotOverwritten) {
  testing::TempDir dir;
  const std::string key_path = dir.file("secure.key");
  std::filesystem::create_directory(key_path);
  testing::write_file(key_path + "/inside", "whatever was there");
  testing::write_file(key_path + ".unusable-1", "an earlier casualty");
  ::testing::internal::CaptureStderr();
  host::SodiumSecureStore store(dir.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
  EXPECT_EQ(testing::read_file(key_path + ".unusable-1"), "an earlier casualty");
  EXPECT_EQ(testing::read_file(key_path + ".unusable-2/inside"), "whatever was there");
  EXPECT_EQ(testing::read_file(key_path).size(), 32u);
}

}  // namespace
}  // namespace brightdraw
