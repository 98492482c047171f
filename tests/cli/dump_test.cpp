// Taking a dump reads the game and changes nothing in it: what a script does next comes out the same
// with or without dumps in between.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/harness.h"
#include "cli/script_runner.h"
#include "support/temp_dir.h"

namespace brightdraw {
namespace {

// A dump without its journals (sounds and calls since the last dump), which a dump starts afresh.
nlohmann::json state_of(cli::Harness& h) {
  nlohmann::json state = h.dump();
  state.erase("sounds");
  state.erase("calls");
  return state;
}

std::string run(const std::string& script, bool dump_after_every_line) {
  testing::TempDir data;
  cli::Harness h(cli::HarnessOptions{.data_dir = data.path()});
  std::istringstream lines(script);
  std::ostringstream ignored;
  for (std::string line; std::getline(lines, line);) {
    cli::run_script_line(line, h, ignored);
    if (dump_after_every_line) (void)h.dump();
  }
  return state_of(h).dump();
}

TEST(Dump, ExtraDumpsLeaveTheLaterStateAsItWouldBe) {
  const char* kScripts[] = {
      // mid-tween moments of the lobby's and the table's openings
      "wait 2500\ntap login\nwait 7\ntap jacks_or_better\nwait 13\n",
      "wait 2500\ntap login\ntap jacks_or_better\ndown bet_plus\ncards 2 15 3 16 30\ntap deal\nwait 13\nwait 537\n"
      "tap deal\nwait 17\nwait 783\ntap double_up\nwait 9\nrandom doubleup 0.9\ntap big\nwait 21\nwait 1500\n",
      "wait 2500\ntap login\ntap remove_butn\nwait 600\ntap free_chips\nwait 31\nwait 489\ndown shareGame\n"
      "answer facebook login ok\nanswer facebook share made\nwait 500\ntap claim_1\nwait 17\n",
  };
  for (const char* script : kScripts) {
    SCOPED_TRACE(script);
    EXPECT_EQ(run(script, true), run(script, false));
  }
}

TEST(Dump, TwoDumpsInARowShowTheSameState) {
  testing::TempDir data;
  cli::Harness h(cli::HarnessOptions{.data_dir = data.path()});
  h.wait(2500);
  h.tap("login");
  h.wait(7);
  EXPECT_EQ(state_of(h), state_of(h));
}

TEST(Dump, AnElementMovedOffItsTweensPathIsShownWhereItStands) {
  testing::TempDir data;
  cli::Harness h(cli::HarnessOptions{.data_dir = data.path()});
  engine::Element& art = *h.game().current_stage().find("splash_art");
  h.loop().tweens().to(art, engine::TweenProperty::Position, {0, 0}, 1000);
  h.wait(100);
  art.x = 123;  // set by hand between two frames, as a handler may
  EXPECT_EQ(h.dump({"splash_art"})["elements"]["splash_art"]["x"], 123);
  EXPECT_EQ(art.x, 123);
}

}  // namespace
}  // namespace brightdraw
