// The driver's words for the Facebook and video answers, as a script writer uses them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace brightdraw {
namespace {

// Each test runs the command-line driver as a separate process, with a script on its standard
// input, and judges it by exit status, printed JSON and error text. The text goes in and out
// through files in a scratch directory, while the player's data has its own directory, so every
// run begins with an empty one. The scripts share an opening that walks from the start to the
// free-chips page, and each test appends its own lines to that.
struct ScriptRun {
  int status;
  std::vector<nlohmann::json> dumps;
  std::string err;
};

ScriptRun run_script(const std::string& script) {
  testing::TempDir scratch;
  testing::TempDir data;
  testing::write_file(scratch.file("in"), script);
  const std::string command = std::string(BRIGHTDRAW_CLI) + " script - --data-dir " + data.path() + " --now 1798804800000 < " +
                              scratch.file("in") + " > " + scratch.file("out") + " 2> " + scratch.file("err");
  // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back as
  // 512, so WEXITSTATUS has to unpack it before a test can compare it.
  const int raw = std::system(command.c_str());
  ScriptRun run{WEXITSTATUS(raw), {}, testing::read_file(scratch.file("err"))};
  std::istringstream out(testing::read_file(scratch.file("out")));
  for (std::string line; std::getline(out, line);) run.dumps.push_back(nlohmann::json::parse(line));
  return run;
}

const char* kToThePage = R"(wait 2500
tap login
tap remove_butn
wait 600
tap free_chips
wait 520
)";

TEST(SocialScript, AShareAnInviteAndAVideoPlayedByScript) {
  const ScriptRun run = run_script(std::string(kToThePage) + R"(down shareGame
answer facebook login ok
answer facebook share made
wait 500
tap claim_1
wait 2200
tap invaiting
answer facebook login ok
answer facebook friends
answer facebook invite 10000000000000002 10000000000000001
tap v4vc_button
answer video finished ok
answer video reward credits 4
wait 500
tap claim_6
dump
)");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  const nlohmann::json& d = run.dumps[0];
  // The announced 4 credits never reach the score: the claim pays a flat 75, giving 605, and the 4
  // shows only in cur_v4vc_amount.
  EXPECT_EQ(d["profile"]["score"], 500 + 30 + 75);
  EXPECT_EQ(d["profile"]["share_number"], 1);
  // The answer named the friend ending in 2 first, yet the ids are expected in ascending order.
  EXPECT_EQ(d["fields"]["fbObject"]["array"], (std::vector<std::string>{"10000000000000001", "10000000000000002"}));
  EXPECT_EQ(d["fields"]["cur_v4vc_amount"], 4);
}

TEST(SocialScript, AnAnswerNobodyWaitsForOrABadWordStopsTheScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"answer facebook login ok", "no login is waiting"},
      {"answer facebook share maybe", "usage: answer facebook share"},
      {"answer video finished ok", "no video is playing"},
      {"answer video reward credits lots", "bad reward amount 'lots'"},
      {"answer video available zone perhaps", "expected 'yes' or 'no'"},
  };
  for (const auto& [line, message] : cases) {
    // The dump after the bad line is the probe: had the script gone on past the error, dumps would
    // hold one entry.
    const ScriptRun run = run_script(std::string(kToThePage) + line + "\ndump\n");
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_TRUE(run.dumps.empty()) << line;
    EXPECT_NE(run.err.find(message), std::string::npos) << line << ": " << run.err;
  }
}

}  // namespace
}  // namespace brightdraw
