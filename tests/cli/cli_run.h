// Running brightdraw-cli as a user does, with its exit status and both outputs kept.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace brightdraw {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Runs brightdraw-cli ARGS with `input` on its standard input; a run still going after `seconds`
// is stopped, with exit status 124.
inline CliRun run_cli(const std::string& args, const std::string& input, int seconds = 600) {
  testing::TempDir scratch;
  testing::write_file(scratch.file("in"), input);
  const std::string command = "timeout " + std::to_string(seconds) + " " + BRIGHTDRAW_CLI + " " + args + " < " +
                              scratch.file("in") + " > " + scratch.file("out") + " 2> " + scratch.file("err");
  const int raw = std::system(command.c_str());
  return {WEXITSTATUS(raw), testing::read_file(scratch.file("out")), testing::read_file(scratch.file("err"))};
}

}  // namespace brightdraw
