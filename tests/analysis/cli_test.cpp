// brightdraw-cli advise and analyze: the output's form, the top row's 4000 at five coins being the
// same as an 800-per-coin row given with --pays, and refused arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// The status stays -1 unless the command exited normally, so it cannot be mistaken for an exit
// code.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program through the shell, which splits `args` into words; the paths are quoted, so
// they may hold spaces. Both output streams go to files in a temporary directory, read back before
// `dir` goes out of scope.
CliRun run_cli(const std::string& args) {
  const brightdraw::testing::TempDir dir;
  const std::string command =
      std::string("'") + BRIGHTDRAW_CLI + "' " + args + " > '" + dir.file("out") + "' 2> '" + dir.file("err") + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, brightdraw::testing::read_file(dir.file("out")),
          brightdraw::testing::read_file(dir.file("err"))};
}

// A final newline adds no empty line: "a\nb\n" gives two entries, so line counts can be compared
// exactly.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each of the five cards is either held or not, which makes 2^5 = 32 holds. Equal neighbouring
// values are allowed, since different holds can be worth the same.
TEST(AdviseCli, ThirtyTwoHoldsBestFirst) {
  const CliRun run = run_cli("advise jokers 5 53 13 17 32 48");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 32U);
  const std::regex form("([H-]{5}) ([0-9]+\\.[0-9]{6})");
  std::vector<std::string> masks;
  double previous = 1e9;
  for (const auto& line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, form)) << line;
    masks.push_back(match[1]);
    const double value = std::stod(match[2]);
    EXPECT_LE(value, previous) << line;
    previous = value;
  }
  // std::unique only finds equal neighbours, hence the sort. With 32 lines, no repeated mask means
  // that every possible hold is listed.
  std::sort(masks.begin(), masks.end());
  EXPECT_EQ(std::unique(masks.begin(), masks.end()), masks.end());
}

// Codes 14 to 26 are one suit with its ace first, so 14 and 23 to 26 are ace, ten, jack, queen and
// king. Holding all five leaves nothing to draw, so the value is the payout itself.
TEST(AdviseCli, DealtRoyalAtFiveCoins) {
  const CliRun run = run_cli("advise deuces 5 14 23 24 25 26");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines_of(run.out).at(0), "HHHHH 4000.000000");
}

TEST(AnalyzeCli, TopRowAtFiveCoinsIsAnEightHundredRow) {
  const struct {
    const char* machine;
    const char* rest_of_table;  // rows 2 and down, per coin
  } kCases[] = {
      {"jacks", "50,25,9,6,4,3,2,1"},
      {"jokers", "150,100,40,20,6,4,3,2,1,1"},
      {"deuces", "200,25,15,9,4,3,2,2,1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.machine);
    const CliRun own = run_cli(std::string("analyze ") + c.machine + " 5");
    ASSERT_EQ(own.status, 0) << own.err;
    const auto lines = lines_of(own.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("return [01]\\.[0-9]{10}"))) << lines[0];
    const std::string rest = c.rest_of_table;
    // The list leaves out the top row, so its rows are commas + 1 and the table's are commas + 2:
    // for jacks, 7 commas give 9 rows and 11 lines of output.
    const auto rows = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), ',')) + 2;
    ASSERT_EQ(lines.size(), rows + 2);  // the return, then indices 0 to rows
    for (std::size_t index = 0; index <= rows; ++index) {
      EXPECT_TRUE(
          std::regex_match(lines[index + 1], std::regex(std::to_string(index) + " [0-9]\\.[0-9]{10}e[-+][0-9]+")))
          << lines[index + 1];
    }
    // The whole output must match to the last digit, although this run also sets its own thread
    // count; a result that varied with the threads would fail here too.
    const CliRun given = run_cli(std::string("analyze ") + c.machine + " 5 --threads 3 --pays 800," + c.rest_of_table);
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, own.out);
  }
}

// A refusal must exit with 2, name the problem on standard error and print nothing on standard
// output. The first number after the machine is the coins, so "jacks 1 1 2 3 4" has only four
// cards. 53 is refused for jacks, while the jokers machine takes it as a card.
TEST(AnalysisCli, RefusedArguments) {
  const struct {
    const char* args;
    const char* problem;  // part of what standard error says
  } kCases[] = {
      {"advise", "expected MACHINE"},
      {"advise poker 1 1 2 3 4 5", "unknown machine"},
      {"advise jacks 6 1 2 3 4 5", "COINS must be 1 to 5"},
      {"advise jacks 0 1 2 3 4 5", "COINS must be 1 to 5"},
      {"advise jacks 1 1 2 3 4", "found 4"},
      {"advise jacks 1 1 2 3 4 5 6", "found 6"},
      {"advise jacks 1 1 2 3 4 53", "'53' is not a card"},
      {"advise jokers 1 1 2 3 4 x", "'x' is not a card"},
      {"advise deuces 1 1 2 3 2 5", "appears twice"},
      {"analyze jacks 1 --pays 1,2,3", "needs 9 multipliers"},
      {"analyze jacks 1 --pays 800,50,25,9,6,4,3,2,-1", "'-1' is not a multiplier"},
      {"analyze jacks 1 --pays 800,50,25,9,6,4,3,2,", "'' is not a multiplier"},
      {"analyze jacks 1 --pays", "needs a value"},
      {"analyze jacks 1 --threads 0", "--threads takes"},
      {"analyze jacks 1 --fast", "unexpected argument"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const CliRun run = run_cli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
