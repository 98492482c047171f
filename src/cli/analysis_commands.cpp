// The strategy tools of brightdraw-cli: the expected payout of every hold of a dealt hand, and a
// machine's exact return under perfect play.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "rules/advisor_one_deal.h"
#include "rules/machine_analysis.h"

namespace brightdraw::cli {

namespace {

// Two subcommands turn their text arguments into calls on the rules code and print plain rows.
// Both start with parse_machine_and_coins, which reports its own errors, so a nullopt from it or
// from parse_pays becomes kUsageError with nothing more printed. advise_command then checks five
// cards and lists the ranked holds; analyze_command reads pairs of option and value, settles the
// payouts and thread count, and only then builds the advisor. The exit status is 0, or 1 when the
// output can't be flushed, or kUsageError. Numbers go through parse_int, which accepts a text only
// as a whole.
std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that can't belong to the number and still reports
  // success, so the end pointer is compared too: "3x" reads as 3 but is refused. Empty text, a
  // leading plus or space, and a value too big for int are errors already.
  if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return value;
}

// MACHINE and COINS, the first two arguments of both commands.
struct MachineAndCoins {
  rules::GameVariant variant{};
  int coins = 0;
};

std::optional<MachineAndCoins> parse_machine_and_coins(std::string_view command, Args args) {
  // Checked before args[0] and args[1] are read, since a span must not be indexed past its end.
  if (args.size() < 2) {
    print_error(command, "expected MACHINE (jacks, jokers or deuces) and COINS (1-5)");
    return std::nullopt;
  }
  MachineAndCoins parsed;
  const std::optional<rules::GameVariant> variant = parse_machine(command, args[0]);
  // parse_machine has already printed the reason, so a second message here would double it.
  if (!variant) return std::nullopt;
  parsed.variant = *variant;
  const auto coins = parse_int(args[1]);
  if (!coins || *coins < rules::kMinBet || *coins > rules::kMaxBet) {
    print_error(command, "COINS must be 1 to 5, not '" + std::string(args[1]) + "'");
    return std::nullopt;
  }
  parsed.coins = *coins;
  return parsed;
}

// M1,M2,...: one multiplier per pay-table row, each at most what keeps a payout within kMaxPayout.
std::optional<std::vector<int>> parse_pays(std::string_view command, std::string_view text, std::size_t rows,
                                           int coins) {
  std::vector<int> multipliers;
  for (std::size_t start = 0;;) {
    // With no comma left, find gives npos and min turns that into text.size(), which ends the loop
    // below. "9,6" gives ends 1 and 3, so the items are "9" and "6". An empty text or a trailing
    // comma leaves an empty item, which parse_int refuses.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const auto value = parse_int(item);
    // Widened to 64 bits before multiplying, because a large int times the coins could overflow
    // int and slip under the limit.
    if (!value || *value < 0 || static_cast<std::int64_t>(*value) * coins > rules::kMaxPayout) {
      print_error(command, "--pays: '" + std::string(item) + "' is not a multiplier from 0 to " +
                               std::to_string(rules::kMaxPayout / coins));
      return std::nullopt;
    }
    multipliers.push_back(*value);
    if (comma == text.size()) break;
    start = comma + 1;
  }
  if (multipliers.size() != rows) {
    print_error(command, "--pays needs " + std::to_string(rows) + " multipliers, one per row, found " +
                             std::to_string(multipliers.size()));
    return std::nullopt;
  }
  return multipliers;
}

}  // namespace

int advise_command(Args args) {
  constexpr std::string_view kCommand = "advise";
  const auto parsed = parse_machine_and_coins(kCommand, args);
  if (!parsed) return kUsageError;
  const rules::MachineRules& machine = rules::machine_rules(parsed->variant);
  // Seven words are the machine, the coins and five codes. At least two are known to be there by
  // now, so the unsigned size() - 2 can't wrap around.
  if (args.size() != 7) {
    print_error(kCommand, "expected five card codes after COINS, found " + std::to_string(args.size() - 2));
    return kUsageError;
  }
  std::array<int, 5> dealt{};
  for (std::size_t slot = 0; slot < dealt.size(); ++slot) {
    const std::string_view token = args[slot + 2];
    const auto code = parse_int(token);
    if (!code || !rules::in_deck(machine, *code)) {
      print_error(kCommand, "'" + std::string(token) + "' is not a card of the " + std::string(args[0]) + " deck (1-" +
                                std::to_string(machine.deck_size) + ")");
      return kUsageError;
    }
    // Looks only at the slots filled so far; the later ones still hold the initial zeros.
    for (std::size_t before = 0; before < slot; ++before) {
      if (dealt[before] == *code) {
        print_error(kCommand, "code " + std::to_string(*code) + " appears twice");
        return kUsageError;
      }
    }
    dealt[slot] = *code;
  }

  const auto holds =
      rules::rank_holds_of_one_deal(parsed->variant, dealt, rules::payouts_for_bet(machine, parsed->coins));
  for (const auto& hold : holds) {
    const auto mask = rules::hold_text(hold.held);
    // The text is printed by pointer and length, so it needs no terminating null; printf wants
    // that length as an int.
    std::printf("%.*s %.6f\n", static_cast<int>(mask.size()), mask.data(), hold.expected());
  }
  // printf may only fill a buffer, so a failed write can first show up at this flush.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The options may come in either order. Without --pays the machine's own pay table is used; a
// repeated --threads is accepted and the last one counts.
int analyze_command(Args args) {
  constexpr std::string_view kCommand = "analyze";
  const auto parsed = parse_machine_and_coins(kCommand, args);
  if (!parsed) return kUsageError;
  const rules::MachineRules& machine = rules::machine_rules(parsed->variant);
  rules::Payouts payouts = rules::payouts_for_bet(machine, parsed->coins);
  // hardware_concurrency may return 0 when the number is unknown, so at least one thread is kept.
  int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  bool pays_given = false;
  for (std::size_t i = 2; i < args.size(); i += 2) {
    // The name is tested before its value, so a stray last word is called unexpected rather than
    // short of a value.
    if (args[i] != "--pays" && args[i] != "--threads") {
      print_error(kCommand, "unexpected argument '" + std::string(args[i]) + "'");
      return kUsageError;
    }
    if (i + 1 == args.size()) {
      print_error(kCommand, std::string(args[i]) + " needs a value");
      return kUsageError;
    }
    if (args[i] == "--pays") {
      if (pays_given) {
        print_error(kCommand, "--pays given twice");
        return kUsageError;
      }
      const auto multipliers = parse_pays(kCommand, args[i + 1], machine.pay_table.size(), parsed->coins);
      if (!multipliers) return kUsageError;
      payouts = rules::payouts_for_multipliers(*multipliers, parsed->coins);
      pays_given = true;
    } else {
      const auto count = parse_int(args[i + 1]);
      if (!count || *count < 1 || *count > 256) {
        print_error(kCommand, "--threads takes a count from 1 to 256");
        return kUsageError;
      }
      threads = *count;
    }
  }

  // The arguments have all been checked by here, so a usage error returns before the advisor is
  // built.
  const rules::Advisor advisor(parsed->variant, threads);
  const auto result = rules::analyse_machine(advisor, payouts, parsed->coins, threads);
  // The L in the format matches long double only; a change of the result's type needs a change
  // here and in the row format below.
  std::printf("return %.10Lf\n", result.return_rate);
  for (std::size_t index = 0; index < result.probabilities.size(); ++index) {
    // Exponent form keeps the leading digits of a tiny probability: 0.0000015 prints as
    // 1.5000000000e-06, where ten fixed decimals would keep only two of them.
    std::printf("%zu %.10Le\n", index, result.probabilities[index]);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace brightdraw::cli
