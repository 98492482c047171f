// Machine names and error lines of the rules and strategy commands.
#include "cli/command_args.h"

#include <cstdio>

namespace brightdraw::cli {

namespace {

// Turns the machine word of a command line into a GameVariant by an exact, case-sensitive search
// of a small table, and writes error lines. parse_machine reports a failed search through
// print_error itself, so its caller only has to stop on nullopt.
struct MachineName {
  std::string_view name;
  rules::GameVariant variant;
};

constexpr MachineName kMachineNames[] = {
    {"jacks", rules::GameVariant::JacksOrBetter},
    {"jokers", rules::GameVariant::JokersWild},
    {"deuces", rules::GameVariant::DeucesWild},
};

}  // namespace

void print_error(std::string_view command, const std::string& message) {
  // A string_view need not end in a null, so its length goes along as the precision.
  std::fprintf(stderr, "brightdraw-cli %.*s: %s\n", static_cast<int>(command.size()), command.data(), message.c_str());
}

std::optional<rules::GameVariant> parse_machine(std::string_view command, std::string_view word) {
  for (const auto& machine : kMachineNames) {
    if (machine.name == word) return machine.variant;
  }
  print_error(command, "unknown machine '" + std::string(word) + "' (jacks, jokers or deuces)");
  return std::nullopt;
}

}  // namespace brightdraw::cli
