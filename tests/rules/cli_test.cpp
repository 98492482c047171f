// brightdraw-cli classify and census: a bad line stops the run with its line number and exit
// status 2, bad arguments are refused, and the indices printed are the library's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "rules/census.h"

namespace brightdraw::rules {
namespace {

// Runs the command-line program through the shell and checks its exit status and both output
// streams. run_cli puts the input in a file, redirects the streams to files beside it and returns
// what they held as a CliRun. The refusal tests look for fragments of the message, while the
// agreement tests compute the expected text in-process with classify and census.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps line endings as written. A file that cannot be opened reads as empty.
std::string slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

CliRun run_cli(const std::string& args, const std::string& input) {
  static int runs = 0;
  // The process id keeps test processes running at once apart, and the counter does so for calls
  // within one process.
  const std::string base = ::testing::TempDir() + "rules_cli_" + std::to_string(::getpid()) + "_" +
                           std::to_string(runs++);
  // The unnamed stream closes at the end of this statement, so the input is flushed before the
  // program reads it.
  std::ofstream(base + ".in", std::ios::binary) << input;
  // args stays unquoted so that the shell splits it into separate arguments.
  const std::string command = std::string("'") + BRIGHTDRAW_CLI + "' " + args + " < '" + base + ".in' > '" + base +
                              ".out' 2> '" + base + ".err'";
  const int raw = std::system(command.c_str());
  CliRun run;
  // WEXITSTATUS means something only after a normal exit; otherwise -1 stands, which matches no
  // status expected here.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = slurp(base + ".out");
  run.err = slurp(base + ".err");
  for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
  return run;
}

TEST(ClassifyCli, BadLineStopsTheRun) {
  struct Case {
    const char* machine;
    const char* input;
    const char* line;     // the line named on standard error
    const char* problem;  // part of what is said to be wrong
    int good_lines;       // indices printed before the run stopped
  };
  constexpr Case kCases[] = {
      {"jacks", "1 2 3 4\n", "line 1", "found 4", 0},
      {"jacks", "1 2 3 4 5\n1 2 3 4 5 6\n", "line 2", "more than five", 1},
      {"jacks", "1 2 3 4 x\n", "line 1", "'x' is not a card code", 0},
      {"jacks", "1 2 3 4 5\n1 2 3 4 5.0\n", "line 2", "'5.0' is not a card code", 1},
      {"jacks", "10 11 12 13 53\n", "line 1", "code 53 ", 0},
      {"deuces", "1 2 3 4 5\n2 15 28 41 53\n", "line 2", "code 53 ", 1},
      {"jokers", "1 2 3 4 53\n1 2 3 4 54\n", "line 2", "code 54 ", 1},
      {"jokers", "0 1 2 3 4\n", "line 1", "code 0 ", 0},
      {"jokers", "53 1 2 53 4\n", "line 1", "twice", 0},
      {"jacks", "1 2 3 4 5\n\n1 2 3 4 5\n", "line 2", "found 0", 1},
      {"jacks", "1 2 3 4 5\n6 7 8 9 -10", "line 2", "code -10 ", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    const CliRun run = run_cli(std::string("classify ") + c.machine, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    // Hands before the bad line must still have their indices printed, one per line, and those
    // after it must not.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.good_lines) << run.out;
  }
}

TEST(RulesCli, BadArgumentsAreRefused) {
  for (const char* args : {"classify", "classify poker", "classify jacks extra", "census", "census aces",
                           "census jacks --joker with", "census jokers --joker", "census jokers --joker maybe",
                           "census jokers --joker with --joker without", "census deuces extra"}) {
    SCOPED_TRACE(args);
    const CliRun run = run_cli(args, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(ClassifyCli, AgreesWithTheRules) {
  for (const auto& [name, variant] : {std::pair{"jacks", GameVariant::JacksOrBetter},
                                     std::pair{"jokers", GameVariant::JokersWild},
                                     std::pair{"deuces", GameVariant::DeucesWild}}) {
    SCOPED_TRACE(name);
    const MachineRules& machine = machine_rules(variant);
    std::string input;
    std::string expected;
    long long n = 0;
    // Every 89th hand, rotated by a varying amount so wild cards reach every slot; blanks vary too.
    for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) {
      // n is already one higher below this line: hand 0 is handled with n = 1 and hand 89 with n =
      // 90. The rotations thus run 1, 0, 4, 3, 2 and repeat.
      if (n++ % 89 != 0) return;
      std::array<int, 5> slots = hand;
      std::rotate(slots.begin(), slots.begin() + n % 5, slots.end());
      for (std::size_t i = 0; i < slots.size(); ++i) input += (i ? (n % 3 ? " " : " \t ") : "") + std::to_string(slots[i]);
      // The first line to end in \r\n is the fifth one taken, where n = 357 = 7 * 51.
      input += n % 7 ? "\n" : "\r\n";
      // Classifies the rotated slots, the same order the program reads.
      expected += std::to_string(classify(machine, slots)) + "\n";
    });
    const CliRun run = run_cli(std::string("classify ") + name, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
}

TEST(CensusCli, PrintsEveryIndexWithItsCount) {
  const CliRun run = run_cli("census jokers --joker with", "");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected;
  const auto counts = census(machine_rules(GameVariant::JokersWild), JokerFilter::WithJoker);
  // Indices without hands are printed too: with the joker the output starts "0 75852", then "1 0".
  for (std::size_t i = 0; i < counts.size(); ++i) expected += std::to_string(i) + " " + std::to_string(counts[i]) + "\n";
  EXPECT_EQ(run.out, expected);
}

}  // namespace
}  // namespace brightdraw::rules
