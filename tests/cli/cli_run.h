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

// Runs brightdraw-cli ARGS with `input` on its standard input.
inline CliRun run_cli(const std::string& args, const std::string& input) {
  testing::TempDir scratch;
  testing::write_file(scratch.file("in"), input);
  const std::string command = std::string(BRIGHTDRAW_CLI) + " " + args + " < " + scratch.file("in") + " > " +
                              scratch.file("out") + " 2> " + scratch.file("err");
  const int raw = std::system(command.c_str());
  return {WEXITSTATUS(raw), testing::read_file(scratch.file("out")), testing::read_file(scratch.file("err"))};
}

}  // namespace brightdraw
