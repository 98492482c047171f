// The subcommands of brightdraw-cli. Each takes the arguments after its name and returns the exit status.
#pragma once

#include <span>
#include <string_view>

namespace brightdraw::cli {

using Args = std::span<const std::string_view>;

int classify_command(Args args);
int census_command(Args args);
int script_command(Args args);
int reminders_command(Args args);
int advise_command(Args args);
int analyze_command(Args args);
int history_command(Args args);

}  // namespace brightdraw::cli
