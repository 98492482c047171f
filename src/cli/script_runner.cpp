// Parsing and running the script commands.
#include "cli/script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace brightdraw::cli {

namespace {

std::vector<std::string> split_words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::int64_t parse_integer(const std::string& text, const char* what) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw HarnessError(std::string("bad ") + what + " '" + text + "'");
  return value;
}

double parse_number(const std::string& text, const char* what) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw HarnessError(std::string("bad ") + what + " '" + text + "'");
  return value;
}

void expect_count(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() != count) throw HarnessError(std::string("usage: ") + usage);
}

engine::Point parse_point(const std::vector<std::string>& words, const char* usage) {
  expect_count(words, 3, usage);
  return {parse_number(words[1], "coordinate"), parse_number(words[2], "coordinate")};
}

platform::RandomPurpose parse_purpose(const std::string& word) {
  using platform::RandomPurpose;
  for (RandomPurpose p : {RandomPurpose::Deck, RandomPurpose::DoubleUp, RandomPurpose::Wheel, RandomPurpose::Reminder}) {
    if (platform::purpose_name(p) == word) return p;
  }
  throw HarnessError("unknown random purpose '" + word + "' (deck, doubleup, wheel, reminder)");
}

}  // namespace

void run_script_line(const std::string& line, Harness& harness, std::ostream& out) {
  const std::vector<std::string> words = split_words(line);
  if (words.empty()) return;
  const std::string& command = words[0];
  if (harness.ended() && command != "dump" && command != "restart") {
    throw HarnessError("the app has quit; only 'dump' and 'restart' can follow");
  }
  if (command == "wait") {
    expect_count(words, 2, "wait MS");
    harness.wait(parse_integer(words[1], "duration"));
  } else if (command == "tap" || command == "down" || command == "up") {
    expect_count(words, 2, "tap|down|up NAME");
    if (command == "tap") harness.tap(words[1]);
    if (command == "down") harness.down(words[1]);
    if (command == "up") harness.up(words[1]);
  } else if (command == "press") {
    harness.press(parse_point(words, "press X Y"));
  } else if (command == "move") {
    harness.move(parse_point(words, "move X Y"));
  } else if (command == "release") {
    harness.release(parse_point(words, "release X Y"));
  } else if (command == "key") {
    expect_count(words, 2, "key back|menu|other");
    if (words[1] == "back") harness.key(engine::Key::Back);
    else if (words[1] == "menu") harness.key(engine::Key::Menu);
    else if (words[1] == "other") harness.key(engine::Key::Other);
    else throw HarnessError("unknown key '" + words[1] + "' (back, menu, other)");
  } else if (command == "deactivate" || command == "activate") {
    expect_count(words, 1, "deactivate | activate");
    command == "deactivate" ? harness.deactivate() : harness.activate();
  } else if (command == "random") {
    if (words.size() < 3) throw HarnessError("usage: random PURPOSE U...");
    const platform::RandomPurpose purpose = parse_purpose(words[1]);
    for (size_t i = 2; i < words.size(); ++i) {
      const double u = parse_number(words[i], "random value");
      if (!(u >= 0 && u < 1)) throw HarnessError("random value '" + words[i] + "' is not in [0, 1)");
      harness.random().queue(purpose, u);
    }
  } else if (command == "cards") {
    if (words.size() < 2) throw HarnessError("usage: cards CODE...");
    std::vector<int> codes;
    for (size_t i = 1; i < words.size(); ++i) {
      const std::int64_t code = parse_integer(words[i], "card code");
      if (code < 1 || code > 53) throw HarnessError("card code '" + words[i] + "' is not between 1 and 53");
      codes.push_back(static_cast<int>(code));
    }
    harness.random().queue_cards(codes);
  } else if (command == "answer") {
    if (words.size() < 2) throw HarnessError("usage: answer SERVICE WHAT [ARGS...]");
    harness.answer(words[1], std::vector<std::string>(words.begin() + 2, words.end()));
  } else if (command == "clock") {
    expect_count(words, 2, "clock EPOCH_MS | clock +MS | clock -MS");
    if (words[1][0] == '+' || words[1][0] == '-') {
      const std::string digits = words[1].substr(1);
      if (digits.empty() || digits[0] == '-' || digits[0] == '+') throw HarnessError("bad clock change '" + words[1] + "'");
      const std::int64_t delta = parse_integer(digits, "clock change");
      std::int64_t moved = 0;
      const std::int64_t now = harness.wall_clock().epoch_ms();
      const bool overflow = words[1][0] == '+' ? __builtin_add_overflow(now, delta, &moved)
                                               : __builtin_sub_overflow(now, delta, &moved);
      if (overflow) throw HarnessError("clock change '" + words[1] + "' goes past the end of time");
      harness.wall_clock().set(moved);
    } else {
      harness.wall_clock().set(parse_integer(words[1], "epoch time"));
    }
  } else if (command == "restart") {
    expect_count(words, 1, "restart");
    harness.restart();
  } else if (command == "dump") {
    out << harness.dump(std::vector<std::string>(words.begin() + 1, words.end())).dump() << '\n';
  } else {
    throw HarnessError("unknown command '" + command + "'");
  }
}

std::optional<ScriptFailure> run_script(std::istream& script, Harness& harness, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      run_script_line(line, harness, out);
    } catch (const HarnessError& e) {
      return ScriptFailure{number, e.what()};
    } catch (const CardNotInDeck& e) {
      // A queued card found missing at its draw, during a tap as much as during a wait.
      return ScriptFailure{number, e.what()};
    }
  }
  return std::nullopt;
}

std::string script_help(const Harness* harness) {
  std::string text = R"(usage: brightdraw-cli script FILE|- [--data-dir DIR] [--seed N] [--now EPOCH_MS] [--config FILE]

Runs the game headless on virtual time, one command per line. Blank lines and lines
starting with '#' are skipped. A bad line stops the run with exit status 2.

  wait MS                 advance virtual time, handling every timer, tween, frame and answer due
  tap NAME                press and release at the centre of element NAME of the current screen
  down NAME | up NAME     press only, release only, at the centre of NAME
  press X Y | move X Y | release X Y
                          pointer events at design coordinates (1280 x 720)
  key back|menu|other     a key-down event of the app
  deactivate | activate   the app loses or regains the foreground
  random PURPOSE U...     queue values in [0, 1) for draws of PURPOSE (deck, doubleup, wheel, reminder)
  cards CODE...           the next deck draws take exactly these card codes
  answer SERVICE WHAT ... an outside service answers (see below)
  clock EPOCH_MS | clock +MS | clock -MS
                          set or move the wall clock without moving virtual time
  restart                 the process ends as if killed; a new run starts on the same data
  dump [NAME...]          one line of JSON: t, screen, fields, profile, disk, elements, timers,
                          sounds (started since the last dump), calls (service calls since the last dump),
                          reminders (held by the scheduler, fire dates in UTC), opened (addresses opened)

answers:
)";
  if (harness) {
    for (const auto& usage : harness->answer_usage()) text += "  answer " + usage + "\n";
  }
  return text;
}

}  // namespace brightdraw::cli
