// brightdraw-cli script as a player of scripts sees it: the walk through every screen, and bad lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_run.h"

namespace brightdraw {
namespace {

// Each output line must be one whole JSON document; parse throws on anything else, which fails the
// calling test.
std::vector<nlohmann::json> dumps(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Script, WalksEveryScreenAndQuits) {
  testing::TempDir data;
  // The "-" makes the script come from standard input, which run_cli fills from the file's text.
  const CliRun run = run_cli("script - --data-dir " + data.path(),
                          testing::read_file(std::string(BRIGHTDRAW_TEST_DATA) + "/walk_screens.script"));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = dumps(run.out);
  std::vector<int> screens;
  for (const auto& d : lines) screens.push_back(d["screen"]);
  // The fixed indexes below rely on this order: lines[1] is screen 2, lines[3] screen 4 and
  // lines[4] screen 5.
  EXPECT_EQ(screens, (std::vector<int>{1, 2, 3, 4, 5, 6, 3, 2, 3}));
  EXPECT_EQ(lines[1]["t"], 2500);
  EXPECT_EQ(lines[1]["disk"]["score"], 500);
  // Screens 4 and 5 both have an element named back_button, told apart here by its handler.
  EXPECT_EQ(lines[3]["elements"]["back_button"]["handlers"], nlohmann::json({"tap:back_button_function"}));
  EXPECT_EQ(lines[4]["elements"]["back_button"]["handlers"], nlohmann::json({"tap:back_button_function_jokers_wild"}));
  EXPECT_TRUE(lines.back()["quit"]);
}

TEST(Script, ABadLineStopsTheRunWithItsNumberAndNothingAfterItRuns) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 10\nfly away\ndump\n", "line 2: unknown command 'fly'"},
      {"# comment\n\nwait ten\ndump\n", "line 3: bad duration 'ten'"},
      {"wait 2500\ntap nowhere\ndump\n", "line 2: no element 'nowhere' on screen 2"},
      {"random deck 1.0\ndump\n", "line 1: random value '1.0' is not in [0, 1)"},
      {"random dice 0.5\ndump\n", "line 1: unknown random purpose 'dice'"},
      {"cards 54\ndump\n", "line 1: card code '54' is not between 1 and 53"},
      {"key home\ndump\n", "line 1: unknown key 'home'"},
      {"answer nobody yes\ndump\n", "line 1: unknown service 'nobody'"},
      {"wait 2500\ntap login\ntap jokers_wild\ncards 53 53\ntap deal\nwait 300\ndump\n",
       "line 6: card 53 is not in the deck"},
      {"wait 9223372036854775807\ndump\n", "line 1: cannot wait more than 86400000 ms in one step"},
      {"wait 86400001\ndump\n", "line 1: cannot wait more than 86400000 ms"},
      {"clock -9223372036854775807\ndump\n", "line 1: wall-clock time -9223370238093175807 is outside"},
      {"clock 253402300800000\ndump\n", "line 1: wall-clock time 253402300800000 is outside"},
      {"tap\ndump\n", "line 1: usage: tap NAME"},
      {"activate now\ndump\n", "line 1: usage: activate"},
      {"answer video\ndump\n", "line 1: usage: answer video started|finished|reward|available|supported|ios ..."},
      {"answer video reward fail extra\ndump\n", "line 1: usage: answer video reward NAME AMOUNT | reward fail"},
      {"answer signin maybe\ndump\n", "line 1: unknown signin answer 'maybe' (ok, fail, other)"},
  };
  for (const auto& c : cases) {
    // A new data directory for each script keeps one case's saved state out of the next.
    testing::TempDir data;
    const CliRun run = run_cli("script - --data-dir " + data.path(), c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.script;
  }
}

// The first case shows that --data-dir is required. The third names a directory so that the seed
// is its only mistake.
TEST(Script, BadOptionsAreRefused) {
  for (const char* args : {"script -", "script - --data-dir", "script - --data-dir /tmp --seed x", "script - --bogus"}) {
    EXPECT_EQ(run_cli(args, "").status, 2) << args;
  }
}

// The last value is one millisecond below the lower bound; the other two are the ends of the
// 64-bit range, where careless arithmetic would overflow.
TEST(Script, AStartTimeOutsideTheCalendarIsRefused) {
  for (const char* now : {"-9223372036854775808", "9223372036854775807", "-62135596800001"}) {
    testing::TempDir data;
    const CliRun run = run_cli("script - --data-dir " + data.path() + " --now " + now, "dump\n");
    EXPECT_EQ(run.status, 2) << now;
    EXPECT_NE(run.err.find("is outside -62135596800000 to 253402300799999"), std::string::npos) << run.err;
  }
}

// The first clock line moves the time on a day, from 1000 to 86401000, and the second sets it to
// 5, earlier than the start, which is accepted. With no wait in the script, t stays 0.
TEST(Script, ClockMovesTheWallClockButNotVirtualTime) {
  testing::TempDir data;
  const CliRun run = run_cli("script - --data-dir " + data.path() + " --now 1000", "clock +86400000\nclock 5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dumps(run.out)[0]["t"], 0);
}

}  // namespace
}  // namespace brightdraw
