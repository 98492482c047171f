// A command language as a table: each verb's word, how many words may follow it, its usage and help,
// and its handler. The help text and the usage errors are both made from the table, so they agree.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/harness.h"

namespace brightdraw::cli {

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// Thrown by a handler whose words do not fit its usage; reported with the usage from the table.
struct WrongWords {};

template <typename Context>
struct Verb {
  std::string_view word;
  std::size_t min_args;
  std::size_t max_args;   // kAnyCount: no upper bound
  std::string_view args;  // the arguments as the usage shows them; empty when there are none
  std::string_view help;
  void (*run)(Context& context, std::span<const std::string> args);
};

// "PREFIX WORD ARGS", the usage of one verb.
template <typename Context>
std::string verb_usage(std::string_view prefix, const Verb<Context>& verb) {
  std::string text = std::string(prefix) + std::string(verb.word);
  if (!verb.args.empty()) text += " " + std::string(verb.args);
  return text;
}

template <typename Context>
std::string verb_words(std::span<const Verb<Context>> table, std::string_view between) {
  std::string words;
  for (const Verb<Context>& verb : table) words += (words.empty() ? "" : std::string(between)) + std::string(verb.word);
  return words;
}

// Runs the verb named by words[0] with the words after it; HarnessError on no word, an unknown word
// or a count of words its usage does not allow.
template <typename Context>
void run_verb(std::span<const Verb<Context>> table, std::string_view prefix, std::string_view what, Context& context,
              std::span<const std::string> words) {
  if (words.empty()) throw HarnessError("usage: " + std::string(prefix) + verb_words(table, "|") + " ...");
  for (const Verb<Context>& verb : table) {
    if (verb.word != words[0]) continue;
    const std::span<const std::string> args = words.subspan(1);
    try {
      if (args.size() < verb.min_args || args.size() > verb.max_args) throw WrongWords{};
      verb.run(context, args);
    } catch (const WrongWords&) {
      throw HarnessError("usage: " + verb_usage(prefix, verb));
    }
    return;
  }
  throw HarnessError("unknown " + std::string(what) + " '" + words[0] + "' (" + verb_words(table, ", ") + ")");
}

// One help entry a verb: its usage, then its help on the same line when it fits, else indented below.
template <typename Context>
std::string verb_help(std::span<const Verb<Context>> table, std::string_view prefix) {
  constexpr std::size_t kHelpColumn = 26;
  std::string text;
  for (const Verb<Context>& verb : table) {
    std::string line = "  " + verb_usage(prefix, verb);
    line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                           : "\n" + std::string(kHelpColumn, ' ');
    text += line + std::string(verb.help) + "\n";
  }
  return text;
}

// Makes `answer SERVICE ...` run the service's table of answers.
template <std::size_t N>
void register_answer_verbs(Harness& harness, const std::string& service, const Verb<Harness> (&table)[N]) {
  const std::span<const Verb<Harness>> verbs(table);
  const std::string prefix = "answer " + service + " ";
  harness.register_answer(service, verb_help(verbs, prefix),
                          [&harness, verbs, prefix, service](const std::vector<std::string>& words) {
                            run_verb(verbs, prefix, service + " answer", harness, words);
                          });
}

// "expected 'YES' or 'NO', not 'WORD'" unless the word is one of the two.
inline bool yes_or_no(const std::string& word, std::string_view yes, std::string_view no) {
  if (word != yes && word != no) {
    throw HarnessError("expected '" + std::string(yes) + "' or '" + std::string(no) + "', not '" + word + "'");
  }
  return word == yes;
}

}  // namespace brightdraw::cli
