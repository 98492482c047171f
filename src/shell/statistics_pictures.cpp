// The pictures' series written as text and read back; a malformed line is skipped, so a look never
// draws from half a number.
#include "shell/statistics_pictures.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <locale>
#include <sstream>

namespace brightdraw::app::stats_picture {

namespace {

// Turns two series into text and back: the balance as numbers separated by spaces, and the final
// hands as a period line followed by tab-separated bars. The writers draw on the tally and the
// machine's rules, while the readers see nothing but the text, so a change of separator or field
// order has to be made on both sides. Numbers are read through the two parse overloads, which
// accept a field only when the whole of it is a number.
constexpr std::string_view kNoWin = "NO WIN";

// from_chars stops at the first character it cannot use, so "12x" is turned down by the check on
// `at`, and an empty field by the error code.
bool parse(std::string_view text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc{} && at == end;
}

// The browser's library has no from_chars for doubles; a stream in the classic locale reads the same.
bool parse(std::string_view text, double& out) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  in >> out;
  // fail() has to be asked first: once the number has been read up to the end of the text, peek()
  // sets the fail bit itself.
  return !in.fail() && in.peek() == std::char_traits<char>::eof();
}

void add_bar(std::string& text, std::string_view name, std::int64_t count, double share) {
  // The longest line just fits: two tabs and a newline, 20 characters of count, 24 of share and
  // the closing zero make 48.
  std::array<char, 48> numbers{};
  // Seventeen digits: the chance reads back as the same double.
  std::snprintf(numbers.data(), numbers.size(), "\t%lld\t%.17g\n", static_cast<long long>(count), share);
  text.append(name).append(numbers.data());
}

}  // namespace

std::string balance_text(std::span<const std::int64_t> balance) {
  std::string text;
  for (const std::int64_t chips : balance) {
    if (!text.empty()) text += ' ';
    text += std::to_string(chips);
  }
  return text;
}

std::vector<std::int64_t> read_balance(std::string_view text) {
  std::vector<std::int64_t> out;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::int64_t chips = 0;
    // Two spaces in a row give an empty piece, which parse refuses, so it adds no balance.
    if (parse(text.substr(0, space), chips)) out.push_back(chips);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
  }
  return out;
}

std::string hand_bars_text(rules::GameVariant machine, const trainer::Tally& tally, std::string_view period) {
  const rules::MachineRules& rules = rules::machine_rules(machine);
  const auto played = static_cast<double>(tally.hands);
  // A tally without hands gives shares of 0 instead of dividing by zero; an expected count of 2
  // over 100 hands gives 0.02.
  const auto share = [&](std::size_t index) { return played == 0 ? 0 : tally.expected_final_hands[index] / played; };
  std::string text(period);
  text += '\n';
  // Index 0 of the tally is the hand that wins nothing, so pay-table row 0 belongs to index 1;
  // index 0 is written after the loop.
  for (std::size_t index = 1; index < tally.final_hand_counts.size(); ++index) {
    add_bar(text, rules.pay_table[index - 1].name, tally.final_hand_counts[index], share(index));
  }
  if (!tally.final_hand_counts.empty()) add_bar(text, kNoWin, tally.final_hand_counts[0], share(0));
  return text;
}

std::string read_hand_bars_period(std::string_view text) {
  // A first line with a tab in it is already a bar, so the text names no period and the result is
  // empty.
  const std::string_view first = text.substr(0, text.find('\n'));
  return first.find('\t') == std::string_view::npos ? std::string(first) : std::string();
}

std::vector<HandBar> read_hand_bars(std::string_view text) {
  std::vector<HandBar> bars;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find('\t');
    // Without this test a missing first tab would wrap `first + 1` round to 0 and start the search
    // again at the line's beginning.
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    // The period line has no tabs and is passed over here.
    if (second == std::string::npos) continue;
    HandBar bar{line.substr(0, first)};
    const std::string_view view(line);
    if (!parse(view.substr(first + 1, second - first - 1), bar.count) ||
        !parse(view.substr(second + 1), bar.perfect_play_share)) {
      continue;
    }
    bars.push_back(std::move(bar));
  }
  return bars;
}

}  // namespace brightdraw::app::stats_picture
