// The encrypted item store against a tampered disk: a record cut at any length, with any bit flipped,
// moved to another key or sealed under another install's key reads as absent, never as other bytes;
// a damaged key file is kept aside; a failed write keeps the old record.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/secure_store.h"
#include "reliability/faulty_file_ops.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

const platform::Bytes kAmount = {0x00, 0x00, 0x01, 0x2c};               // 300, 32-bit big-endian
const platform::Bytes kName = {0x00, 0x05, 'c', 'o', 'i', 'n', 's'};   // 16-bit length, then UTF-8

TEST(SecureStoreTamper, EveryCutAndBitFlipOfARecordReadsAsAbsent) {
  ScratchDir dir(ram_disk_or_temp());
  host::SodiumSecureStore store(dir.path());
  store.set("v4vc_amount", kAmount);
  const std::string path = store.record_path("v4vc_amount");
  const std::string good = read_bytes(path);
  ASSERT_EQ(store.get("v4vc_amount"), kAmount);

  std::vector<std::string> damaged;
  for (size_t length = 0; length < good.size(); ++length) damaged.push_back(good.substr(0, length));
  for (size_t at = 0; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      damaged.push_back(good);
      damaged.back()[at] = static_cast<char>(good[at] ^ (1 << bit));
    }
  }
  damaged.push_back(good + '\0');
  damaged.push_back(good + good);
  for (size_t k = 0; k < damaged.size(); ++k) {
    write_bytes(path, damaged[k]);
    ASSERT_EQ(store.get("v4vc_amount"), std::nullopt) << "damaged record " << k << " (" << damaged[k].size() << " bytes) opened";
  }
  write_bytes(path, good);
  EXPECT_EQ(store.get("v4vc_amount"), kAmount) << "the good record no longer opens";
  std::cout << "[ figures  ] secure record: " << damaged.size() << " damaged copies, every one read as absent\n";
}

TEST(SecureStoreTamper, ARecordMovedToAnotherKeyOrInstallReadsAsAbsent) {
  ScratchDir dir(ram_disk_or_temp());
  ScratchDir other(ram_disk_or_temp());
  host::SodiumSecureStore store(dir.path());
  host::SodiumSecureStore other_install(other.path());
  store.set("v4vc_amount", kAmount);
  store.set("v4vc_name", kName);
  other_install.set("v4vc_amount", {0x7f, 0xff, 0xff, 0xff});

  // The name's record copied over the amount's: sealed for another key.
  std::filesystem::copy_file(store.record_path("v4vc_name"), store.record_path("v4vc_amount"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(store.get("v4vc_amount"), std::nullopt);
  // Another install's record of the same key: sealed under another secret.
  std::filesystem::copy_file(other_install.record_path("v4vc_amount"), store.record_path("v4vc_amount"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(store.get("v4vc_amount"), std::nullopt);
  EXPECT_EQ(store.get("v4vc_name"), kName);
}

TEST(SecureStoreTamper, ADamagedKeyFileIsKeptAsideAndItsRecordsReadAsAbsent) {
  ScratchDir dir(ram_disk_or_temp());
  std::string key_bytes;
  {
    host::SodiumSecureStore store(dir.path());
    store.set("v4vc_amount", kAmount);
    key_bytes = read_bytes(store.key_path());
  }
  const std::string key_path = dir.file("secure.key");
  write_bytes(key_path, key_bytes.substr(0, key_bytes.size() - 1));
  host::SodiumSecureStore reopened(dir.path());
  EXPECT_EQ(reopened.get("v4vc_amount"), std::nullopt);
  EXPECT_EQ(read_bytes(key_path + ".unusable-1"), key_bytes.substr(0, key_bytes.size() - 1));
  reopened.set("v4vc_amount", kAmount);
  EXPECT_EQ(reopened.get("v4vc_amount"), kAmount);
}

TEST(SecureStoreTamper, AFailedWriteKeepsTheOldRecordAndLeavesNoTemporary) {
  ScratchDir dir(ram_disk_or_temp());
  FaultyFileOps ops;
  host::SodiumSecureStore store(dir.path(), ops);
  store.set("v4vc_amount", kAmount);
  const std::vector<std::string> before = dir.entries();
  for (Call call : {Call::OpenFile, Call::Write, Call::Fsync, Call::Rename}) {
    ops.fail_nth(call, 1, call == Call::Write ? ENOSPC : EIO);
    store.set("v4vc_amount", {0, 0, 0, 0});
    EXPECT_EQ(store.get("v4vc_amount"), kAmount);
    EXPECT_EQ(dir.entries(), before);
  }
}

}  // namespace
}  // namespace brightdraw::reliability
