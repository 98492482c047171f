// The profile store under SIGKILL: a child process writes known values through the real store code
// as fast as it can and is killed at random moments; after every kill the file must parse, hold
// exactly one whole value that was written, and keep every write that was reported done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "host/file_ops.h"
#include "host/json_file_store.h"
#include "reliability/run_size.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

constexpr const char* kStore = "brindlecove1111";

// Write number n: every key is a function of n, so a file mixing two writes shows up. Every fifth
// write is long (several pages), so a torn write of a big file would be seen too.
int list_length(std::int64_t n) { return n % 5 == 0 ? 500 : static_cast<int>(n % 13); }
std::int64_t companion(std::int64_t n) { return (n * 7919) % 100003; }
std::string list_item(std::int64_t n, int k) { return "id-" + std::to_string(n) + "-" + std::to_string(k); }

void fill(app::KeyValueStore& store, std::int64_t n) {
  store.set("score", n);
  store.set("levels_var", companion(n));
  std::vector<std::string> list;
  for (int k = 0; k < list_length(n); ++k) list.push_back(list_item(n, k));
  store.set("array", list);
}

// Empty when `file` is exactly write number n, else what is wrong.
std::string check_whole(const nlohmann::json& file, std::int64_t n) {
  if (!file.is_object()) return "not an object";
  if (file.size() != 3) return "holds " + std::to_string(file.size()) + " keys";
  if (file.value("levels_var", std::int64_t{-1}) != companion(n)) return "levels_var is not from write " + std::to_string(n);
  const auto& list = file["array"];
  if (!list.is_array() || list.size() != static_cast<size_t>(list_length(n))) return "array is not from write " + std::to_string(n);
  for (int k = 0; k < list_length(n); ++k) {
    if (list[k] != list_item(n, k)) return "array item " + std::to_string(k) + " is not from write " + std::to_string(n);
  }
  return "";
}

// The child: opens the store as the game does, goes on from the value on the disk, and reports each
// write that returned true on `ack` before making the next. It ends only by the parent's SIGKILL.
[[noreturn]] void writer(const std::string& dir, int ack) {
  try {
    host::DirectoryStoreFiles files(dir);
    app::KeyValueStore store(files, kStore);
    std::int64_t n = store.number("score").value_or(0);
    for (;;) {
      ++n;
      fill(store, n);
      const std::int64_t report = store.write() ? n : -n;
      const char* p = reinterpret_cast<const char*>(&report);
      for (size_t left = sizeof report; left > 0;) {
        const ssize_t k = ::write(ack, p, left);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) _exit(4);
        p += k;
        left -= static_cast<size_t>(k);
      }
    }
  } catch (...) {
    _exit(3);
  }
}

std::vector<std::int64_t> read_reports(int fd) {
  std::vector<std::int64_t> out;
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t k = ::read(fd, buffer, sizeof buffer);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    bytes.append(buffer, static_cast<size_t>(k));
  }
  for (size_t at = 0; at + sizeof(std::int64_t) <= bytes.size(); at += sizeof(std::int64_t)) {
    std::int64_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    out.push_back(v);
  }
  return out;
}

// The writers' temporary files in the directory: each has a name of its own.
std::vector<std::string> temporaries(const ScratchDir& dir) {
  std::vector<std::string> out;
  for (const std::string& name : dir.entries()) {
    if (host::is_temporary_file_name(name)) out.push_back(name);
  }
  return out;
}

void sleep_us(long us) {
  timespec t{us / 1000000, (us % 1000000) * 1000};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

struct Pace {
  long first_write_us = 0;  // from the fork to the first write reported
  long write_us = 0;        // one write after that
};

// A writer left to make 30 writes, timed by its reports.
Pace measure_pace(const std::string& dir) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {1000, 1000};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    ::close(fds[0]);
    writer(dir, fds[1]);
  }
  ::close(fds[1]);
  std::vector<std::chrono::steady_clock::time_point> at;
  std::int64_t report = 0;
  while (at.size() < 30 && ::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
    at.push_back(std::chrono::steady_clock::now());
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ::close(fds[0]);
  if (at.size() < 2) return {1000, 1000};
  auto us = [](auto d) { return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count()); };
  return {us(at.front() - start), std::max(1L, us(at.back() - at.front()) / static_cast<long>(at.size() - 1))};
}

TEST(StoreCrash, EveryKillLeavesOneWholeWriteAndKeepsEveryReportedOne) {
  const std::int64_t kills = run_count("BRIGHTDRAW_CRASH_KILLS", 1000, 20000);
  const std::uint64_t seed = run_seed(20270101);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  std::mt19937_64 rng(seed);
  ScratchDir dir;
  // Kills spread from the fork to a few writes past the first land before the first write, inside a
  // write and between two, however fast this machine and this build are.
  const Pace pace = measure_pace(dir.path());
  std::uniform_int_distribution<long> delay_us(0, pace.first_write_us + 4 * pace.write_us);
  dir.clear();

  const std::string path = dir.file(std::string(kStore) + ".json");
  std::int64_t on_disk = 0;  // the value the file held after the last kill; 0 = no file yet
  std::int64_t reported = 0, mid_write = 0, unreported_landed = 0, no_write = 0;

  for (std::int64_t kill_number = 1; kill_number <= kills; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writer(dir.path(), fds[1]);
    }
    ::close(fds[1]);
    const std::vector<std::string> temps_before = temporaries(dir);
    sleep_us(delay_us(rng));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::vector<std::int64_t> reports = read_reports(fds[0]);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself, status " << status;

    // Each reported write is the next number: none failed, none skipped.
    std::int64_t expect = on_disk;
    for (std::int64_t r : reports) {
      ASSERT_EQ(r, expect + 1) << "a write failed or was skipped (negative = write returned false)";
      expect = r;
    }
    reported += static_cast<std::int64_t>(reports.size());
    // A temporary file this child made (not an older one): killed inside a write.
    const std::vector<std::string> temps_after = temporaries(dir);
    if (std::any_of(temps_after.begin(), temps_after.end(), [&](const std::string& name) {
          return std::find(temps_before.begin(), temps_before.end(), name) == temps_before.end();
        })) {
      ++mid_write;
    }

    const bool exists = std::filesystem::exists(path);
    if (!exists) {
      ASSERT_EQ(expect, 0) << "the file is gone after writes were reported done";
      ++no_write;
      continue;
    }
    const nlohmann::json file = nlohmann::json::parse(read_bytes(path), nullptr, false);
    ASSERT_FALSE(file.is_discarded()) << "the store file does not parse";
    ASSERT_TRUE(file.is_object() && file["score"].is_number_integer()) << file.dump();
    const std::int64_t n = file["score"].get<std::int64_t>();
    // The last reported write, or the one in flight when the kill came (done but not yet reported).
    ASSERT_TRUE(n == expect || n == expect + 1) << "file holds write " << n << ", last reported " << expect;
    ASSERT_EQ(check_whole(file, n), "");
    if (n == expect + 1) ++unreported_landed;
    if (n == expect && reports.empty()) ++no_write;

    // The game's own loader takes it as it is.
    host::DirectoryStoreFiles files(dir.path());
    app::KeyValueStore reopened(files, kStore);
    ASSERT_EQ(reopened.number("score"), n);
    ASSERT_EQ(temporaries(dir), std::vector<std::string>{})
        << "a killed writer's temporary file outlived the next start";
    on_disk = n;
  }
  for (const auto& name : dir.entries()) {
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << "a store file was set aside: " << name;
  }
  // The kills must reach the interesting moments, or the test proves little.
  EXPECT_GT(mid_write, 0) << "no kill landed inside a write";
  EXPECT_GT(unreported_landed, 0) << "no kill landed between a finished write and its report";

  std::cout << "[ figures  ] store crash: " << kills << " kills, " << reported << " writes reported done, 0 lost; "
            << mid_write << " kills inside a write, " << unreported_landed << " after a write before its report, "
            << no_write << " before any write; last value " << on_disk << " (kills within "
            << pace.first_write_us + 4 * pace.write_us << " us of the fork)\n";
  RecordProperty("kills", static_cast<int>(kills));
  RecordProperty("writes_reported", static_cast<int>(reported));
}

}  // namespace
}  // namespace brightdraw::reliability
