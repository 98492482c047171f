// `brightdraw-cli history --data-dir DIR [--csv]`: every hand of the hand history, oldest first, one
// line each with a header line; space-separated columns, or comma-separated values with --csv. Rows the
// game cannot have written are left out and counted on stderr.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "host/hand_history_reading.h"
#include "host/history_files.h"
#include "rules/advisor.h"

namespace brightdraw::cli {

namespace {

// Prints a stored hand history as a table. The command parses its options, reads the history from
// the data directory, and sends the header and then each hand through print_row; messages go to
// stderr, so stdout carries nothing but rows. It returns 2 for bad arguments, 1 when the history
// cannot be read or the output fails, and 0 otherwise. The names here and the values in fields
// must keep the same order and number, since nothing checks one against the other.
constexpr const char* kColumns[] = {"id",    "time",   "machine",    "bet",        "dealt",
                                    "held",  "best",   "held_value", "best_value", "final",
                                    "index", "payout", "double_up",  "calls",      "collected"};

std::string utc_text(std::int64_t ms) {
  // The listing has whole seconds only: 1798761600999 loses its 999 and prints as 2027-01-01
  // 00:00:00.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  // gmtime_r works in UTC and fills the caller's struct, so the text does not depend on the
  // machine's time zone.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

std::string cards_text(const std::array<int, 5>& cards) {
  std::string text;
  // Codes are joined by spaces, never commas, so the five cards stay one field in the CSV output
  // too.
  for (const int code : cards) text += (text.empty() ? "" : " ") + std::to_string(code);
  return text;
}

std::string mask_text(unsigned held) {
  const auto text = rules::hold_text(held);
  return std::string(text.begin(), text.end());
}

std::string value_text(double chips) {
  char text[32];
  // Always six decimals, so 2.5 prints as 2.500000; snprintf cuts anything longer than the buffer.
  std::snprintf(text, sizeof text, "%.6f", chips);
  return text;
}

std::string double_up_text(platform::DoubleUpEnd end) {
  switch (end) {
    case platform::DoubleUpEnd::Collected:
      return "collected";
    case platform::DoubleUpEnd::Lost:
      return "lost";
    case platform::DoubleUpEnd::NotPlayed:
      // Leaves the switch for the dash below, which a value outside the enumeration would also
      // get.
      break;
  }
  return "-";
}

std::vector<std::string> fields(const platform::HandRecord& hand) {
  return {std::to_string(hand.id),
          utc_text(hand.time_ms),
          std::string(rules::machine_rules(hand.machine).name),
          std::to_string(hand.bet),
          cards_text(hand.dealt),
          mask_text(hand.held),
          mask_text(hand.best),
          value_text(hand.held_value),
          value_text(hand.best_value),
          cards_text(hand.final_cards),
          std::to_string(hand.hand_index),
          std::to_string(hand.payout),
          double_up_text(hand.double_up.end),
          std::to_string(hand.double_up.calls),
          std::to_string(hand.double_up.collected)};
}

// Text columns hold spaces themselves, so the plain listing separates columns by a tab.
void print_row(const std::vector<std::string>& row, bool csv) {
  for (std::size_t i = 0; i < row.size(); ++i) std::cout << (i == 0 ? "" : csv ? "," : "\t") << row[i];
  std::cout << "\n";
}

}  // namespace

int history_command(Args args) {
  std::string data_dir;
  bool csv = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // As the last word, --data-dir has no value, fails this test and ends up reported as an
    // unexpected argument. When the option is repeated, the last value counts.
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      data_dir = std::string(args[++i]);
    } else if (args[i] == "--csv") {
      csv = true;
    } else {
      std::cerr << "brightdraw-cli history: unexpected argument '" << args[i] << "'\n";
      return 2;
    }
  }
  if (data_dir.empty()) {
    std::cerr << "brightdraw-cli history: --data-dir DIR is required\n";
    return 2;
  }
  const host::HistoryReading reading = host::read_hand_history(data_dir);
  const std::string where = std::string(host::kHandHistoryFile) + " in " + escape_controls(data_dir);
  if (!reading.loaded) {
    std::cerr << "brightdraw-cli history: no readable " << where << " (" << escape_controls(reading.note) << ")\n";
    return 1;
  }
  // A history can load and still carry a note. Like the count of left-out rows, it is only a
  // warning: the listing goes on and the exit code stays the same.
  if (!reading.note.empty())
    std::cerr << "brightdraw-cli history: " << where << ": " << escape_controls(reading.note) << "\n";
  if (const std::int64_t left_out = reading.loaded->left_out; left_out > 0) {
    std::cerr << "brightdraw-cli history: " << left_out << (left_out == 1 ? " row" : " rows") << " of " << where
              << " left out, holding values the game never writes\n";
  }
  print_row(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)), csv);
  for (const auto& hand : reading.loaded->hands) print_row(fields(hand), csv);
  // Flushing here brings a late write error, such as a full disk, into the exit code. Stream
  // errors stick, so a failure in an earlier row counts as well.
  return std::cout.flush() ? 0 : 1;
}

}  // namespace brightdraw::cli
