// The headless driver on extreme arguments: a line it cannot carry out is refused as a bad line
// (exit status 2 in the driver), never turned into a wrapped-around clock or undefined behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "cli/harness.h"
#include "cli/script_runner.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {
namespace {

TEST(ScriptDriver, ClockMovesPastTheEndOfTimeAreRefusedNotWrapped) {
  struct Case {
    const char* line;
    bool forward;  // the move asked for goes forward in time
  };
  const Case kCases[] = {
      {"clock +9223372036854775807", true},
      {"clock --9223372036854775808", true},
      {"clock -9223372036854775807", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    ScratchDir dir(ram_disk_or_temp());
    cli::HarnessOptions options;
    options.data_dir = dir.path();
    cli::Harness h(options);
    const std::int64_t before = h.wall_clock().epoch_ms();
    std::ostringstream out;
    std::istringstream script(std::string(c.line) + "\n");
    const auto failure = cli::run_script(script, h, out);
    if (failure) continue;  // refused as a bad line: fine
    const std::int64_t after = h.wall_clock().epoch_ms();
    EXPECT_TRUE(c.forward ? after >= before : after <= before)
        << "the clock went from " << before << " to " << after << " (it wrapped around)";
  }
}

}  // namespace
}  // namespace brightdraw::reliability
