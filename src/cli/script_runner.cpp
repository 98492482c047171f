// Parsing and running the script commands.
#include "cli/script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <vector>

#include "cli/verb_table.h"

namespace brightdraw::cli {

namespace {

// Runs a script one line at a time: a line is split into words, the first picks an entry of
// kVerbs, and its handler converts the rest and calls the Harness. Words that do not convert throw
// HarnessError; run_script turns that into a failure with the line number and stops, so earlier
// lines keep their effect. run_verb checks the count of words against the table before it calls a
// handler, which is why handlers index their arguments without a check. The help is built from the
// same table.
std::vector<std::string> split_words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be one decimal number: "5" and "-5" pass, while "+5", "5ms", an empty text
// and a value beyond 64 bits throw. `what` only names the value in the message.
std::int64_t parse_integer(const std::string& text, const char* what) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw HarnessError(std::string("bad ") + what + " '" + text + "'");
  return value;
}

// As parse_integer, but for fractions and exponents such as 1e-3. from_chars ignores the locale,
// so the decimal mark is a point on every system.
double parse_number(const std::string& text, const char* what) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw HarnessError(std::string("bad ") + what + " '" + text + "'");
  return value;
}

// Needs at least two words; the verbs that use it set both their limits to 2.
engine::Point parse_point(std::span<const std::string> args) {
  return {parse_number(args[0], "coordinate"), parse_number(args[1], "coordinate")};
}

// The words come from platform::purpose_name, but the list of purposes and the message are written
// by hand, so a new purpose must be added to both and to the help of 'random'.
platform::RandomPurpose parse_purpose(const std::string& word) {
  using platform::RandomPurpose;
  for (RandomPurpose p : {RandomPurpose::Deck, RandomPurpose::DoubleUp, RandomPurpose::Wheel, RandomPurpose::Reminder}) {
    if (platform::purpose_name(p) == word) return p;
  }
  throw HarnessError("unknown random purpose '" + word + "' (deck, doubleup, wheel, reminder)");
}

engine::Key parse_key(const std::string& word) {
  const std::pair<const char*, engine::Key> keys[] = {
      {"back", engine::Key::Back}, {"menu", engine::Key::Menu}, {"other", engine::Key::Other}};
  for (const auto& [name, key] : keys) {
    if (word == name) return key;
  }
  throw HarnessError("unknown key '" + word + "' (back, menu, other)");
}

// "+MS" or "-MS" moved from the wall clock's time, refused where the sum overflows.
std::int64_t moved_clock(const std::string& change, std::int64_t now) {
  const std::string digits = change.substr(1);
  // A second sign is refused here because parse_integer would accept a minus: "+-5" would
  // otherwise move the clock back.
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') throw HarnessError("bad clock change '" + change + "'");
  const std::int64_t delta = parse_integer(digits, "clock change");
  std::int64_t moved = 0;
  // The builtins report overflow instead of running into undefined signed arithmetic. With now at
  // 1000, "-300" gives digits "300" and a moved time of 700.
  const bool overflow =
      change[0] == '+' ? __builtin_add_overflow(now, delta, &moved) : __builtin_sub_overflow(now, delta, &moved);
  if (overflow) throw HarnessError("clock change '" + change + "' goes past the end of time");
  return moved;
}

// What each handler gets to work on. It holds references only and is made afresh for each line, so
// nothing kept in it would last to the next.
struct ScriptContext {
  Harness& harness;
  std::ostream& out;
};

using Args = std::span<const std::string>;
using ScriptVerb = Verb<ScriptContext>;

// The handlers capture nothing, so they convert to the plain function pointers of Verb; what they
// need must come through ScriptContext. The order here is the order of the help.
constexpr ScriptVerb kVerbs[] = {
    {"wait", 1, 1, "MS", "advance virtual time, handling every timer, tween, frame and answer due (at most a day)",
     [](ScriptContext& c, Args a) { c.harness.wait(parse_integer(a[0], "duration")); }},
    {"tap", 1, 1, "NAME", "press and release at the centre of element NAME of the current screen",
     [](ScriptContext& c, Args a) { c.harness.tap(a[0]); }},
    {"down", 1, 1, "NAME", "press only, at the centre of NAME", [](ScriptContext& c, Args a) { c.harness.down(a[0]); }},
    {"up", 1, 1, "NAME", "release only, at the centre of NAME", [](ScriptContext& c, Args a) { c.harness.up(a[0]); }},
    {"press", 2, 2, "X Y", "pointer down at design coordinates (1280 x 720)",
     [](ScriptContext& c, Args a) { c.harness.press(parse_point(a)); }},
    {"move", 2, 2, "X Y", "pointer move at design coordinates",
     [](ScriptContext& c, Args a) { c.harness.move(parse_point(a)); }},
    {"release", 2, 2, "X Y", "pointer up at design coordinates",
     [](ScriptContext& c, Args a) { c.harness.release(parse_point(a)); }},
    {"key", 1, 1, "back|menu|other", "a key-down event of the app",
     [](ScriptContext& c, Args a) { c.harness.key(parse_key(a[0])); }},
    {"deactivate", 0, 0, "", "the app loses the foreground", [](ScriptContext& c, Args) { c.harness.deactivate(); }},
    {"activate", 0, 0, "", "the app regains the foreground", [](ScriptContext& c, Args) { c.harness.activate(); }},
    {"random", 2, kAnyCount, "PURPOSE U...",
     "queue values in [0, 1) for draws of PURPOSE (deck, doubleup, wheel, reminder)",
     [](ScriptContext& c, Args a) {
       const platform::RandomPurpose purpose = parse_purpose(a[0]);
       // Values are queued one by one, so those before a bad one are already in the queue when the
       // error is thrown.
       for (const std::string& word : a.subspan(1)) {
         const double u = parse_number(word, "random value");
         // Written as a negated test so that "nan", which from_chars accepts, is refused as well:
         // its comparisons are false.
         if (!(u >= 0 && u < 1)) throw HarnessError("random value '" + word + "' is not in [0, 1)");
         c.harness.random().queue(purpose, u);
       }
     }},
    {"cards", 1, kAnyCount, "CODE...", "the next deck draws take exactly these card codes",
     [](ScriptContext& c, Args a) {
       // Collected first and queued in one call, so a bad code leaves none of its line queued.
       std::vector<int> codes;
       for (const std::string& word : a) {
         const std::int64_t code = parse_integer(word, "card code");
         // Checked while still 64 bits wide, so the cast to int below cannot change the value.
         if (code < 1 || code > 53) throw HarnessError("card code '" + word + "' is not between 1 and 53");
         codes.push_back(static_cast<int>(code));
       }
       c.harness.random().queue_cards(codes);
     }},
    {"answer", 1, kAnyCount, "SERVICE WHAT [ARGS...]", "an outside service answers (see below)",
     [](ScriptContext& c, Args a) { c.harness.answer(a[0], std::vector<std::string>(a.begin() + 1, a.end())); }},
    {"clock", 1, 1, "EPOCH_MS|+MS|-MS", "set or move the wall clock without moving virtual time (years 1 to 9999)",
     [](ScriptContext& c, Args a) {
       // split_words yields no empty word, so a first character exists. A leading minus means a
       // move: "-5" goes back 5 ms and does not set the epoch time -5.
       const bool move = a[0][0] == '+' || a[0][0] == '-';
       c.harness.set_wall_clock(move ? moved_clock(a[0], c.harness.wall_clock().epoch_ms())
                                     : parse_integer(a[0], "epoch time"));
     }},
    {"restart", 0, 0, "", "the process ends as if killed; a new run starts on the same data",
     [](ScriptContext& c, Args) { c.harness.restart(); }},
    {"dump", 0, kAnyCount, "[NAME...]",
     "one line of JSON: t, screen, fields, profile, disk, elements, timers, sounds and calls\n"
     "                          since the last dump, reminders (fire dates in UTC), opened; it changes no state",
     [](ScriptContext& c, Args a) {
       c.out << c.harness.dump(std::vector<std::string>(a.begin(), a.end())).dump() << '\n';
     }},
};

}  // namespace

void run_script_line(const std::string& line, Harness& harness, std::ostream& out) {
  const std::vector<std::string> words = split_words(line);
  if (words.empty()) return;
  // Tested before the table is searched, so after the app has quit even an unknown word gets this
  // message.
  if (harness.ended() && words[0] != "dump" && words[0] != "restart") {
    throw HarnessError("the app has quit; only 'dump' and 'restart' can follow");
  }
  ScriptContext context{harness, out};
  run_verb<ScriptContext>(kVerbs, "", "command", context, words);
}

std::optional<ScriptFailure> run_script(std::istream& script, Harness& harness, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counted before blank and comment lines are skipped, so the number reported matches the
    // script's own lines.
    ++number;
    // '\r' is in the set so that an empty line ending in CRLF counts as blank. A '#' starts a
    // comment only as the first visible character; later in a line it is part of a word.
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

)";
  text += verb_help<ScriptContext>(kVerbs, "");
  text += "\nanswers:\n";
  // Without a harness the heading stands alone, since the answers are known only to a live one.
  if (harness) {
    for (const auto& help : harness->answer_help()) text += help;
  }
  return text;
}

}  // namespace brightdraw::cli
