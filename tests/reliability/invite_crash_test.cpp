// The invite reward check under SIGKILL: it changes two stores, the invite list (friends seen playing
// taken off) and the profile ("invite_rewards" raised). A child process runs the real game up to the
// check and kills itself at its N-th file system call, for every N up to the end of the check; each
// time the game is started again on what the kill left, and every friend must be either still listed
// or paid for, never both and never neither, and claiming must pay 1000 chips per friend exactly once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/harness.h"
#include "reliability/faulty_file_ops.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

using Ids = std::vector<std::string>;

const Ids kInvited = {"100", "200", "300", "400"};
const Ids kPlaying = {"100", "300", "400", "999"};  // three of the invited now play
constexpr std::int64_t kPayingFriends = 3;
constexpr std::int64_t kNoon = 1798761600000 + 43'200'000;

// The real calls, but the process kills itself just before call number `kill_at` once armed.
class KillAtCall final : public host::FileOps {
 public:
  explicit KillAtCall(int kill_at) : kill_at_(kill_at) {}
  void arm() { armed_ = true; }

  int open(const char* path, int flags, mode_t mode) override {
    step();
    return FileOps::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    step();
    return FileOps::write(fd, data, size);
  }
  int fsync(int fd) override {
    step();
    return FileOps::fsync(fd);
  }
  int close(int fd) override {
    step();
    return FileOps::close(fd);
  }
  int rename(const char* from, const char* to) override {
    step();
    return FileOps::rename(from, to);
  }
  int unlink(const char* path) override {
    step();
    return FileOps::unlink(path);
  }

 private:
  void step() {
    if (armed_ && ++made_ == kill_at_) raise(SIGKILL);
  }
  int kill_at_;
  int made_ = 0;
  bool armed_ = false;
};

cli::HarnessOptions options_for(const std::string& dir, host::FileOps* ops = nullptr) {
  return {.data_dir = dir, .now_ms = kNoon, .config = {}, .file_ops = ops};
}

void to_lobby_page(cli::Harness& h) {
  h.wait(2500);
  h.tap("login");
  if (h.game().current_stage().get("spin_page").shown()) {
    h.tap("remove_butn");
    h.wait(600);
  }
  h.tap("free_chips");
  h.wait(520);
}

// Invite button to the friends answer, which runs the reward check (and opens the invite dialog).
void check_rewards(cli::Harness& h, const std::function<void()>& before_the_friends = {}) {
  h.tap("invaiting");
  h.answer("facebook", {"login", "ok"});
  Ids words = {"friends"};
  words.insert(words.end(), kPlaying.begin(), kPlaying.end());
  if (before_the_friends) before_the_friends();
  h.answer("facebook", words);
}

// Claims the invite reward if its panel shows, to the end of its coins; returns the chips paid.
std::int64_t claim_if_offered(cli::Harness& h) {
  if (!h.game().current_stage().get("faceboookinvite_freechips").shown()) return 0;
  const std::int64_t before = h.game().profile().number("score").value_or(0);
  h.tap("claim_2");
  h.wait(2200);
  return h.game().profile().number("score").value_or(0) - before;
}

void reopen_page(cli::Harness& h) {
  h.tap("get_freechips_close");
  h.wait(300);
  h.tap("free_chips");
  h.wait(520);
}

Ids listed(cli::Harness& h) {
  const auto bytes = h.store_files().read("Invite_Friends");
  if (!bytes) return {};
  return nlohmann::json::parse(*bytes).value("array", Ids{});
}

// The child: the game to the reward check, killed at the check's call number `kill_at`; exits 0 when
// the check made fewer calls.
[[noreturn]] void check_until_killed(const std::string& dir, int kill_at) {
  try {
    KillAtCall ops(kill_at);
    cli::Harness h(options_for(dir, &ops));
    to_lobby_page(h);
    check_rewards(h, [&] { ops.arm(); });
    _exit(0);
  } catch (...) {
    _exit(3);
  }
}

// Four friends invited, none of them playing yet.
void invite_four(const std::string& dir) {
  cli::Harness h(options_for(dir));
  to_lobby_page(h);
  h.tap("invaiting");
  h.answer("facebook", {"login", "ok"});
  h.answer("facebook", {"friends"});
  Ids words = {"invite"};
  words.insert(words.end(), kInvited.begin(), kInvited.end());
  h.answer("facebook", words);
  ASSERT_EQ(listed(h), kInvited);
}

// The game started again on `dir`: each of the three friends now playing is still listed or counted,
// once; then claiming and checking again pays each of them once. Returns how many were counted.
std::int64_t expect_each_friend_once_after_a_start(const std::string& dir) {
  cli::Harness h(options_for(dir));
  to_lobby_page(h);
  const Ids after_start = listed(h);
  const std::int64_t counted = h.game().profile().number("invite_rewards").value_or(0);
  const auto still_listed = std::count_if(after_start.begin(), after_start.end(), [](const std::string& id) {
    return std::find(kPlaying.begin(), kPlaying.end(), id) != kPlaying.end();
  });
  EXPECT_EQ(still_listed + counted, kPayingFriends) << "listed " << still_listed << ", counted " << counted;
  EXPECT_TRUE(std::find(after_start.begin(), after_start.end(), "200") != after_start.end());

  std::int64_t paid = claim_if_offered(h);
  check_rewards(h);
  reopen_page(h);
  paid += claim_if_offered(h);
  EXPECT_EQ(paid, 1000 * kPayingFriends);
  EXPECT_EQ(listed(h), (Ids{"200"}));
  return counted;
}

bool counted_ids_kept(const std::string& dir) {
  const nlohmann::json profile = nlohmann::json::parse(read_bytes(dir + "/brindlecove1111.json"));
  return !profile.value("invite_rewards_counted", Ids{}).empty();
}

TEST(InviteCrash, AKillAnywhereInTheRewardCheckLeavesEachFriendListedOrPaidExactlyOnce) {
  ScratchDir prepared;
  invite_four(prepared.path());

  int points = 0, none_paid = 0, all_paid = 0, both_on_disk = 0;
  for (int kill_at = 1;; ++kill_at) {
    SCOPED_TRACE("killed at call " + std::to_string(kill_at) + " of the reward check");
    ScratchDir dir;
    std::filesystem::copy(prepared.path(), dir.path(), std::filesystem::copy_options::recursive);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) check_until_killed(dir.path(), kill_at);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    ++points;
    if (counted_ids_kept(dir.path())) ++both_on_disk;
    const std::int64_t counted = expect_each_friend_once_after_a_start(dir.path());
    if (counted == 0) ++none_paid;
    if (counted == kPayingFriends) ++all_paid;
    if (!killed) break;
  }
  // The check writes two stores, so it makes at least two whole writes' worth of calls.
  EXPECT_GT(points, 10);
  EXPECT_GT(none_paid, 0);
  EXPECT_GT(all_paid, 0);
  EXPECT_GT(both_on_disk, 0) << "no kill landed between the two stores' writes";
  std::cout << "[ figures  ] invite crash: " << points << " kill points (every call of the reward check and after it); "
            << none_paid << " left the friends listed, " << all_paid << " counted them (" << both_on_disk
            << " of those with the counted ids still kept, finished at the next start), 0 lost, 0 paid twice\n";
}

// A write of the sequence that fails (the disk full or failing) and then the process gone: the same
// promise; and once the disk works again, the next writes finish the sequence.
TEST(InviteCrash, AFailedWriteInTheRewardCheckNeverWritesTheListAheadOfTheCount) {
  const struct {
    const char* what;
    Call call;
    std::vector<int> failing;  // numbers among the check's calls of that kind
  } cases[] = {
      {"the counting profile's rename", Call::Rename, {1}}, {"the list's rename", Call::Rename, {2}},
      {"the closing profile's rename", Call::Rename, {3}},  {"both of the profile's renames", Call::Rename, {1, 3}},
      {"the counting profile's fsync", Call::Fsync, {1}},   {"the list's fsync", Call::Fsync, {3}},
      {"the counting profile's write", Call::Write, {1}},   {"the list's write", Call::Write, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    invite_four(dir.path());
    {
      FaultyFileOps ops;
      cli::Harness h(options_for(dir.path(), &ops));
      to_lobby_page(h);
      check_rewards(h, [&] {
        for (int nth : c.failing) ops.fail_nth(c.call, nth, EIO);
      });
      ASSERT_GE(ops.injected(), 1);
      // The disk as the failure left it, as if the process ended here.
      ScratchDir snapshot;
      std::filesystem::copy(dir.path(), snapshot.path(), std::filesystem::copy_options::recursive);
      expect_each_friend_once_after_a_start(snapshot.path());

      // On a disk that works again, the invite dialog's answer writes the list and going to the
      // background writes the profile: nothing is left to finish.
      ops.heal();
      h.answer("facebook", {"invite", "200"});
      h.deactivate();
      EXPECT_FALSE(counted_ids_kept(dir.path()));
    }
    expect_each_friend_once_after_a_start(dir.path());
  }
}

}  // namespace
}  // namespace brightdraw::reliability
