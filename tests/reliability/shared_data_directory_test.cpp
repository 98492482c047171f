// Two headless runs of brightdraw-cli on one data directory at the same time. Each would keep its own
// balance and write it over the other's (a run's losses undone, or its wins lost); with the
// directory's lock the second is refused, says why, and changes nothing. Commands that only read the
// directory take no lock.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "reliability/data_dir_game.h"
#include "reliability/run_size.h"
#include "reliability/scratch_dir.h"

extern char** environ;

namespace brightdraw::reliability {
namespace {

constexpr int kRefused = 3;  // brightdraw-cli's status for a data directory in use

// From the start to a Jacks or Better table, then a dump.
constexpr const char* kToTable =
    "wait 2500\ntap login\ntap remove_butn\nwait 600\ntap jacks_or_better\nwait 500\ndump\n";

// `count` hands of one coin, the first card held; then a dump.
std::string hands(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += "tap deal\nwait 1500\ntap card_1\ntap deal\nwait 3000\n";
  return script + "dump\n";
}

// `brightdraw-cli script -` on its own, its script written to its standard input as the test goes, its
// outputs in files.
class CliRun {
 public:
  CliRun(const std::string& data_dir, std::uint64_t seed, const std::string& output)
      : out_(output + ".out"), err_(output + ".err") {
    // A refused run may be gone before its script is written.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2];
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], 0);
    posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = {BRIGHTDRAW_CLI,      "script", "-", "--data-dir", data_dir, "--seed",
                                     std::to_string(seed)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, BRIGHTDRAW_CLI, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(in[0]);
    input_ = in[1];
    if (spawned != 0) throw std::runtime_error("cannot start " BRIGHTDRAW_CLI);
  }
  ~CliRun() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  CliRun(const CliRun&) = delete;
  CliRun& operator=(const CliRun&) = delete;

  void send(const std::string& lines) {
    for (size_t sent = 0; sent < lines.size();) {
      const ssize_t n = ::write(input_, lines.data() + sent, lines.size() - sent);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // Ends the script; the exit status.
  int finish() {
    ::close(input_);
    input_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // The balance of each dump printed so far.
  [[nodiscard]] std::vector<std::int64_t> balances() const {
    std::vector<std::int64_t> out;
    std::ifstream lines(out_);
    for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line)["profile"]["score"]);
    return out;
  }
  [[nodiscard]] std::string err() const { return read_bytes(err_); }

 private:
  std::string out_;
  std::string err_;
  pid_t pid_ = 0;
  int input_ = -1;
};

std::int64_t disk_balance(const ScratchDir& dir) {
  return nlohmann::json::parse(read_bytes(dir.file(kProfileFile)))["score"].get<std::int64_t>();
}

TEST(SharedDataDirectory, ASecondHeadlessRunIsRefusedWhileTheFirstPlaysAndNothingIsLost) {
  ScratchDir dir;
  ScratchDir outputs;
  CliRun first(dir.path(), 1, outputs.file("first"));
  first.send(std::string(kToTable) + hands(5));
  // The first run is playing once its dumps come out.
  for (int tries = 0; first.balances().size() < 2 && tries < 1000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(first.balances().size(), 2u);
  const std::string profile_while_playing = read_bytes(dir.file(kProfileFile));

  CliRun second(dir.path(), 2, outputs.file("second"));
  second.send(std::string(kToTable) + hands(5));
  EXPECT_EQ(second.finish(), kRefused);
  EXPECT_NE(second.err().find("already running with the data directory " + dir.path()), std::string::npos)
      << second.err();
  EXPECT_TRUE(second.balances().empty()) << "the refused run played";
  EXPECT_EQ(read_bytes(dir.file(kProfileFile)), profile_while_playing) << "the refused run wrote the profile";
  // A command that only reads the directory runs beside the game.
  EXPECT_EQ(run_cli("reminders --data-dir " + dir.path(), "").status, 0);

  first.send(hands(5));
  ASSERT_EQ(first.finish(), 0) << first.err();
  EXPECT_EQ(disk_balance(dir), first.balances().back());

  // Once the first has ended, a run goes on from its balance.
  CliRun third(dir.path(), 3, outputs.file("third"));
  third.send(std::string(kToTable) + hands(1));
  ASSERT_EQ(third.finish(), 0) << third.err();
  EXPECT_EQ(third.balances().front(), first.balances().back());
}

// Two runs started together, again and again, each on a fresh directory: whichever is refused changes
// nothing, and the balance on the disk is the start plus what every run that played won and lost.
TEST(SharedDataDirectory, TwoRunsStartedTogetherNeverMakeOrLoseAChip) {
  // Each pair is two processes: the sanitizer build starts a tenth as many.
  const std::int64_t pairs = run_count("BRIGHTDRAW_SHARED_DIR_PAIRS", kSanitizerBuild ? 20 : 200, 1000);
  constexpr int kHands = 40;
  const std::string script = std::string(kToTable) + hands(kHands);
  std::int64_t refused = 0;
  std::int64_t one_after_the_other = 0;
  std::int64_t made = 0;
  std::int64_t lost = 0;
  for (std::int64_t pair = 0; pair < pairs; ++pair) {
    ScratchDir dir(ram_disk_or_temp());
    ScratchDir outputs(ram_disk_or_temp());
    CliRun a(dir.path(), 2 * static_cast<std::uint64_t>(pair) + 1, outputs.file("a"));
    CliRun b(dir.path(), 2 * static_cast<std::uint64_t>(pair) + 2, outputs.file("b"));
    a.send(script);
    b.send(script);
    std::int64_t expected = 500;
    int played = 0;
    for (CliRun* run : {&a, &b}) {
      const int status = run->finish();
      ASSERT_TRUE(status == 0 || status == kRefused) << "pair " << pair << ": status " << status << "\n" << run->err();
      const std::vector<std::int64_t> seen = run->balances();
      if (status == kRefused) {
        ASSERT_TRUE(seen.empty()) << "pair " << pair << ": a refused run played";
        continue;
      }
      ASSERT_EQ(seen.size(), 2u) << run->err();
      expected += seen.back() - seen.front();
      ++played;
    }
    ASSERT_GE(played, 1) << "pair " << pair << ": both refused";
    (played == 1 ? refused : one_after_the_other) += 1;
    const std::int64_t on_disk = disk_balance(dir);
    made += std::max<std::int64_t>(0, on_disk - expected);
    lost += std::max<std::int64_t>(0, expected - on_disk);
  }
  std::cout << "[ figures  ] two headless runs started together on one data directory: " << pairs << " pairs of "
            << kHands << " hands each; the second refused in " << refused << ", both played, one after the other, in "
            << one_after_the_other << "; " << made << " chips made, " << lost << " lost\n";
  EXPECT_EQ(made, 0);
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace brightdraw::reliability
