// One game per data directory: the lock a run holds on it refuses a second run in the same process
// and in another, goes with a holder that is killed, is not handed on to the programs the game
// starts, never follows or waits on what is planted at its name, and lets a run on a directory it
// cannot write start without it.
#include "host/data_directory_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "reliability/scratch_dir.h"

extern char** environ;

namespace brightdraw::reliability {
namespace {

using host::DataDirectoryInUse;
using host::DataDirectoryLock;

const std::string kLockFile = host::kDataDirectoryLockFile;

// The message of the DataDirectoryInUse that taking the lock throws, or nullopt when it is taken.
std::optional<std::string> refusal(const std::string& dir) {
  try {
    const DataDirectoryLock lock(dir);
    EXPECT_TRUE(lock.held());
    return std::nullopt;
  } catch (const DataDirectoryInUse& in_use) {
    return in_use.what();
  }
}

// A child process that takes the lock, says so on a pipe and waits to be killed.
pid_t holder_in_a_child(const std::string& dir) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    ::close(ready[0]);
    try {
      const DataDirectoryLock lock(dir);
      if (::write(ready[1], "L", 1) != 1) _exit(1);
      for (;;) ::pause();
    } catch (...) {
      _exit(2);
    }
  }
  ::close(ready[1]);
  char said = 0;
  const bool locked = ::read(ready[0], &said, 1) == 1;
  ::close(ready[0]);
  return locked ? child : -1;
}

TEST(DataDirectoryLock, ASecondRunIsRefusedHereAndInAnotherProcessUntilTheHolderEndsOrIsKilled) {
  ScratchDir dir;
  {
    const DataDirectoryLock first(dir.path());
    ASSERT_TRUE(first.held());
    const std::optional<std::string> refused = refusal(dir.path());
    ASSERT_TRUE(refused) << "a second lock in the same process";
    EXPECT_NE(refused->find("already running with the data directory " + dir.path()), std::string::npos) << *refused;
  }
  EXPECT_FALSE(refusal(dir.path())) << "the lock goes with its holder";

  const pid_t child = holder_in_a_child(dir.path());
  ASSERT_GT(child, 0);
  EXPECT_TRUE(refusal(dir.path())) << "the holder is another process";
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(refusal(dir.path())) << "a killed holder leaves nothing locked";
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file(kLockFile))) << "the lock file stays for the next run";
}

// A program the game starts (the address opener, and the browser it may start for hours) must not keep
// the directory locked once the game has ended.
TEST(DataDirectoryLock, AProgramStartedByTheHolderDoesNotKeepTheLock) {
  ScratchDir dir;
  pid_t program = 0;
  {
    const DataDirectoryLock lock(dir.path());
    char sleep_path[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleep_path, seconds, nullptr};
    ASSERT_EQ(::posix_spawn(&program, sleep_path, nullptr, nullptr, argv, environ), 0);
  }
  EXPECT_FALSE(refusal(dir.path())) << "the program started kept the lock after its starter let go";
  ::kill(program, SIGKILL);
  ::waitpid(program, nullptr, 0);
}

TEST(DataDirectoryLock, WhatIsNotARegularFileAtItsNameIsRefusedNeverFollowedOrWaitedOn) {
  const struct {
    const char* what;
    std::function<void(const ScratchDir&, const std::string& lock, const std::string& outside)> plant;
  } kCases[] = {
      {"a link to a file",
       [](const ScratchDir&, const std::string& lock, const std::string& outside) {
         write_bytes(outside, "keep me");
         ASSERT_EQ(::symlink(outside.c_str(), lock.c_str()), 0);
       }},
      {"a link to nothing", [](const ScratchDir&, const std::string& lock,
                               const std::string& outside) { ASSERT_EQ(::symlink(outside.c_str(), lock.c_str()), 0); }},
      {"a FIFO nobody opens", [](const ScratchDir&, const std::string& lock,
                                 const std::string&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"a directory",
       [](const ScratchDir&, const std::string& lock, const std::string&) { std::filesystem::create_directory(lock); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ScratchDir elsewhere;
    const std::string lock = dir.file(kLockFile);
    const std::string outside = elsewhere.file("victim");
    c.plant(dir, lock, outside);
    struct stat before {};
    ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
    const std::string outside_before = read_bytes(outside);
    try {
      const DataDirectoryLock taken(dir.path());
      ADD_FAILURE() << "taken through " << c.what;
    } catch (const DataDirectoryInUse&) {
      ADD_FAILURE() << "reported as a game running";
    } catch (const std::runtime_error& refused) {
      EXPECT_NE(std::string(refused.what()).find(lock), std::string::npos) << refused.what();
    }
    struct stat after {};
    ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "what was planted is left where it is";
    EXPECT_EQ(read_bytes(outside), outside_before);
    EXPECT_EQ(std::filesystem::exists(outside), !outside_before.empty()) << "a link's target is never made";
  }
}

// As an unprivileged user (the tests may run as root, who writes anywhere), in a child.
template <typename Check>
int as_unprivileged_user(const Check& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
    _exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What another user's run makes of the directory: the lock taken, none (with one line on stderr), or
// the start stopped.
enum class Outcome { Held = 0, NoLockWithALine = 1, Stopped = 2, Other = 3 };

Outcome outcome_for_another_user(const std::string& dir) {
  ::testing::internal::CaptureStderr();
  try {
    const DataDirectoryLock lock(dir);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (lock.held()) return said.empty() && refusal(dir) ? Outcome::Held : Outcome::Other;
    const bool one_line = std::count(said.begin(), said.end(), '\n') == 1 && said.find(dir) != std::string::npos;
    return one_line ? Outcome::NoLockWithALine : Outcome::Other;
  } catch (const DataDirectoryInUse&) {
    ::testing::internal::GetCapturedStderr();
    return Outcome::Other;
  } catch (const std::runtime_error&) {
    ::testing::internal::GetCapturedStderr();
    return Outcome::Stopped;
  }
}

// A directory the run cannot write is locked through a lock file there that it can read, and otherwise
// not at all: nothing of the run can reach the directory. A directory it can write, with a lock file it
// cannot open, stops the start: another run may hold that file.
TEST(DataDirectoryLock, ADirectoryTheRunCannotWriteIsLockedThroughTheFileThereOrNotAtAll) {
  const struct {
    const char* what;
    mode_t directory;
    std::optional<mode_t> lock_file;  // made by the directory's owner
    Outcome expected;
  } kCases[] = {
      {"read-only, no lock file", 0555, std::nullopt, Outcome::NoLockWithALine},
      {"read-only, a lock file that can be read", 0555, 0644, Outcome::Held},
      {"read-only, a lock file that cannot be read", 0555, 0600, Outcome::NoLockWithALine},
      {"writable, a lock file that cannot be read", 0777, 0600, Outcome::Stopped},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (c.lock_file) {
      { const DataDirectoryLock made(dir.path()); }
      ASSERT_EQ(::chmod(dir.file(kLockFile).c_str(), *c.lock_file), 0);
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), c.directory), 0);
    const int result = as_unprivileged_user([&] {
      // A read-only directory this user can still write (root kept): nothing to test.
      if ((c.directory & 0002) == 0 && ::access(dir.path().c_str(), W_OK) == 0) return 11;
      return static_cast<int>(outcome_for_another_user(dir.path()));
    });
    ::chmod(dir.path().c_str(), 0700);
    if (result == 10 || result == 11) GTEST_SKIP() << "cannot make a directory unwritable here";
    EXPECT_EQ(result, static_cast<int>(c.expected)) << "0: held, 1: no lock and one line, 2: the start stopped";
  }
}

}  // namespace
}  // namespace brightdraw::reliability
