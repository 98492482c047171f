// brightdraw-cli: the headless driver and the rules tools, one subcommand per job.
#include <cstdio>
#include <string_view>
#include <vector>

#include "brightdraw_version.h"
#include "cli/commands.h"

namespace {

// Finds the subcommand named by the first argument in a constant table, hands it the remaining
// words and returns its result as the exit code. The usage text is printed from the same table, so
// one new row both makes a command reachable and lists it. Calls with no command or an unknown one
// return 2.
struct Command {
  std::string_view name;
  int (*run)(brightdraw::cli::Args);
  std::string_view summary;
};

constexpr Command kCommands[] = {
    {"classify", brightdraw::cli::classify_command, "classify MACHINE < hands: print each hand's index"},
    {"script", brightdraw::cli::script_command, "script FILE|- [--data-dir DIR] [--seed N] [--now MS] [--config FILE]: run the game headless"},
    {"census", brightdraw::cli::census_command, "census MACHINE [--joker with|without]: count every hand"},
    {"reminders", brightdraw::cli::reminders_command, "reminders --data-dir DIR: list the desktop game's scheduled reminders"},
    {"advise", brightdraw::cli::advise_command, "advise MACHINE COINS CODE CODE CODE CODE CODE: every hold's expected payout, best first"},
    {"history", brightdraw::cli::history_command, "history --data-dir DIR [--csv]: every hand played, oldest first"},
    {"analyze", brightdraw::cli::analyze_command, "analyze MACHINE COINS [--pays M1,M2,...] [--threads N]: exact return under perfect play"},
};

void print_usage(std::FILE* out) {
  std::fputs("usage: brightdraw-cli COMMAND [ARGS...]\n       brightdraw-cli --help | --version\n\ncommands:\n", out);
  // A string_view need not end in a zero, so its length is passed along, as the int that %.*s
  // expects.
  for (const auto& command : kCommands) std::fprintf(out, "  %.*s\n", static_cast<int>(command.summary.size()), command.summary.data());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    // Help that was asked for is a result and goes to stdout with 0; a missing command is an
    // error, so the same text goes to stderr with 2.
    print_usage(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    std::printf("brightdraw-cli %s\n", brightdraw::kVersion);
    return 0;
  }
  for (const auto& command : kCommands) {
    // args holds at least the command's name here, so subspan(1) is valid; it is empty when no
    // words follow.
    if (command.name == args[0]) return command.run(brightdraw::cli::Args(args).subspan(1));
  }
  std::fprintf(stderr, "brightdraw-cli: unknown command '%.*s'\n", static_cast<int>(args[0].size()), args[0].data());
  print_usage(stderr);
  return 2;
}
