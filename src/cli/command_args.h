// What the rules and strategy commands share: the machine names on the command line and error lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/machine_rules.h"

namespace brightdraw::cli {

inline constexpr int kUsageError = 2;

// "brightdraw-cli COMMAND: MESSAGE" on standard error.
void print_error(std::string_view command, const std::string& message);

// `jacks`, `jokers` or `deuces`; anything else is reported on standard error and gives nullopt.
std::optional<rules::GameVariant> parse_machine(std::string_view command, std::string_view word);

}  // namespace brightdraw::cli
