// The headless driver's script language: one command per line, run against a Harness.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/harness.h"

namespace brightdraw::cli {

// A line that cannot run: its number and what is wrong.
struct ScriptFailure {
  int line = 0;
  std::string message;
};

// Runs every line of `script`; dumps go to `out`. Stops at the first bad line and returns it.
std::optional<ScriptFailure> run_script(std::istream& script, Harness& harness, std::ostream& out);

// Runs one command line (no comment or blank handling); throws HarnessError on a bad one.
void run_script_line(const std::string& line, Harness& harness, std::ostream& out);

// The text of `brightdraw-cli script --help`.
std::string script_help(const Harness* harness);

}  // namespace brightdraw::cli
