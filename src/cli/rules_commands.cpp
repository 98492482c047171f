// The rules tools of brightdraw-cli: classify hands read from standard input, and count every hand.
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "rules/census.h"
#include "rules/machine_rules.h"

namespace brightdraw::cli {

namespace {

// Two commands over one set of machine rules: classify turns each input line of five card codes
// into one line with its class number, and census prints one count per class index. Both take the
// machine from their first argument through find_machine and, when it gives null, return the usage
// status without a message of their own. classify gathers its results in one string, written at
// the end of the input or just before the first bad line is reported.
const rules::MachineRules* find_machine(std::string_view command, Args args) {
  if (args.empty()) {
    print_error(command, "missing MACHINE (jacks, jokers or deuces)");
    return nullptr;
  }
  const std::optional<rules::GameVariant> variant = parse_machine(command, args[0]);
  return variant ? &rules::machine_rules(*variant) : nullptr;
}

// Reads all of standard input; hands arrive as one large batch, so one buffer serves best.
std::string read_all_stdin() {
  std::string data;
  // The 1 MiB chunk lives on the heap, not the stack; reading ends at the first read that returns
  // no bytes.
  std::vector<char> chunk(1 << 20);
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin)) data.append(chunk.data(), got);
  return data;
}

// '\n' is absent because classify_command has already split there; '\r' counts as blank so that
// lines ending in CRLF parse.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Parses one line into five different codes of the machine's deck; on failure says what is wrong.
std::optional<std::string> parse_hand(std::string_view line, const rules::MachineRules& machine,
                                      std::string_view machine_name, std::array<int, 5>& hand) {
  // Both the number of codes accepted so far and the next free slot of hand.
  std::size_t count = 0;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos == line.size()) break;
    std::size_t end = pos;
    while (end < line.size() && !is_blank(line[end])) ++end;
    const std::string_view token = line.substr(pos, end - pos);
    pos = end;
    // Tested before the token is parsed, so a sixth word is reported as one too many whatever it
    // holds.
    if (count == hand.size()) return "more than five card codes";
    int code = 0;
    const auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), code);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with rest at the x,
    // which only the second test refuses.
    if (error != std::errc() || rest != token.data() + token.size()) {
      return "'" + std::string(token.substr(0, 40)) + "' is not a card code";
    }
    if (!rules::in_deck(machine, code)) {
      return "code " + std::to_string(code) + " is not a card of the " + std::string(machine_name) + " deck (1-" +
             std::to_string(machine.deck_size) + ")";
    }
    // Slots from count onwards may still hold the previous line's codes, as the caller reuses
    // hand, so the search must stop at count.
    for (std::size_t i = 0; i < count; ++i) {
      if (hand[i] == code) return "code " + std::to_string(code) + " appears twice";
    }
    hand[count++] = code;
  }
  // A blank line arrives here with count 0 and is an error, which keeps output lines in step with
  // input lines.
  if (count < hand.size()) return "expected five card codes, found " + std::to_string(count);
  return std::nullopt;
}

}  // namespace

int classify_command(Args args) {
  constexpr std::string_view kCommand = "classify";
  const rules::MachineRules* machine = find_machine(kCommand, args);
  if (machine == nullptr) return kUsageError;
  if (args.size() > 1) {
    print_error(kCommand, "unexpected argument '" + std::string(args[1]) + "'");
    return kUsageError;
  }

  const std::string input = read_all_stdin();
  const std::string_view text = input;
  std::string output;
  output.reserve(text.size() / 6 + 16);  // a line of five codes gives at most three characters
  std::array<int, 5> hand{};
  std::size_t line_number = 0;
  // A final newline adds no empty last line: start then equals the size and the loop ends. Empty
  // input prints nothing and succeeds.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++line_number;
    if (const auto problem = parse_hand(text.substr(start, end - start), *machine, args[0], hand)) {
      std::fwrite(output.data(), 1, output.size(), stdout);
      std::fflush(stdout);
      print_error(kCommand, "line " + std::to_string(line_number) + ": " + *problem);
      return kUsageError;
    }
    std::array<char, 8> digits{};
    // to_chars writes no terminator, so written.ptr marks where the digits end.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), rules::classify(*machine, hand));
    output.append(digits.data(), written.ptr);
    output += '\n';
    start = end + 1;
  }
  std::fwrite(output.data(), 1, output.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int census_command(Args args) {
  constexpr std::string_view kCommand = "census";
  const rules::MachineRules* machine = find_machine(kCommand, args);
  if (machine == nullptr) return kUsageError;

  rules::JokerFilter filter = rules::JokerFilter::Any;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] != "--joker") {
      print_error(kCommand, "unexpected argument '" + std::string(args[i]) + "'");
      return kUsageError;
    }
    if (machine->wild != rules::WildCards::Joker) {
      print_error(kCommand, "--joker applies only to jokers");
      return kUsageError;
    }
    // Any doubles as "not given yet", since neither 'with' nor 'without' yields it.
    if (filter != rules::JokerFilter::Any) {
      print_error(kCommand, "--joker given twice");
      return kUsageError;
    }
    // The bounds test comes first and guards both reads of args[i + 1].
    if (i + 1 == args.size() || (args[i + 1] != "with" && args[i + 1] != "without")) {
      print_error(kCommand, "--joker takes 'with' or 'without'");
      return kUsageError;
    }
    // ++i consumes the value, or the next pass would refuse it as an unexpected argument.
    filter = args[++i] == "with" ? rules::JokerFilter::WithJoker : rules::JokerFilter::WithoutJoker;
  }

  const auto counts = rules::census(*machine, filter);
  for (std::size_t index = 0; index < counts.size(); ++index) {
    std::printf("%zu %lld\n", index, static_cast<long long>(counts[index]));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace brightdraw::cli
