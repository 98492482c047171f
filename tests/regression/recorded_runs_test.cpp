// Each scenario script in this folder, run through the real brightdraw-cli into a fresh data directory,
// must give exactly the output and saved files recorded beside it. With BRIGHTDRAW_RECORD=1 in the
// environment the runs are recorded instead (see record.sh).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace brightdraw {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = BRIGHTDRAW_REGRESSION_DIR;
constexpr const char* kCliOptions = " --seed 7 --now 1798804800000";  // 2027-01-01 12:00 UTC

std::vector<std::string> scenario_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool recording() {
  const char* flag = std::getenv("BRIGHTDRAW_RECORD");
  return flag && std::string(flag) == "1";
}

// A dump laid out for reading and diffing: the top level and its sections (fields, elements, timers,
// calls, ...) one entry a line, each entry's value compact, so a change shows as the entries it moved.
void write_readable(const nlohmann::json& value, int depth, std::string& text) {
  constexpr int kSpreadDepth = 2;
  if (depth >= kSpreadDepth || !value.is_structured() || value.empty()) {
    text += value.dump();
    return;
  }
  const std::string indent(2 * (depth + 1), ' ');
  text += value.is_object() ? "{\n" : "[\n";
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (item != value.begin()) text += ",\n";
    text += indent;
    if (value.is_object()) text += nlohmann::json(item.key()).dump() + ": ";
    write_readable(*item, depth + 1, text);
  }
  text += "\n" + std::string(2 * depth, ' ') + (value.is_object() ? "}" : "]");
}

// The driver prints one compact JSON dump a line. A line that does not come back byte for byte from
// its parsed value could not be told apart in the readable record, so it fails the run rather than
// being recorded loosely.
std::string readable_dumps(const std::string& out) {
  std::string text;
  std::istringstream lines(out);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto dump = nlohmann::json::parse(line, nullptr, false);
    if (dump.is_discarded() || dump.dump() != line) {
      ADD_FAILURE() << "output line " << number << " is not a dump in the driver's compact form: " << line;
      return out;
    }
    write_readable(dump, 0, text);
    text += "\n";
  }
  return text;
}

// The hand history recorded as `brightdraw-cli history` lists it: its rows, not SQLite's bytes,
// which differ from one SQLite to another.
constexpr const char* kHistoryFile = "hand_history.sqlite";
constexpr const char* kHistoryListing = "hand_history.sqlite.listing";

std::string history_listing(const fs::path& data) {
  testing::TempDir scratch;
  const std::string command =
      std::string(BRIGHTDRAW_CLI) + " history --data-dir " + data.string() + " > " + scratch.file("listing");
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the hand history of the run cannot be listed";
  return testing::read_file(scratch.file("listing"));
}

// Every regular file under `dir`, by its path relative to `dir`; the hand history by its listing.
std::map<std::string, std::string> files_under(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), dir).string();
    if (name == kHistoryFile) {
      files[kHistoryListing] = history_listing(dir);
    } else {
      files[name] = testing::read_file(entry.path().string());
    }
  }
  return files;
}

std::string unified_diff(const std::string& expected, const std::string& actual) {
  testing::TempDir scratch;
  testing::write_file(scratch.file("expected"), expected);
  testing::write_file(scratch.file("actual"), actual);
  const std::string command = "diff -u --label recorded --label now " + scratch.file("expected") + " " +
                              scratch.file("actual") + " > " + scratch.file("diff");
  if (std::system(command.c_str()) == -1) return "(diff could not run)";
  return testing::read_file(scratch.file("diff"));
}

void expect_same(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected != actual) ADD_FAILURE() << what << " differs from the record:\n" << unified_diff(expected, actual);
}

void record(const std::string& name, const std::string& dumps, const std::map<std::string, std::string>& files) {
  testing::write_file((kScenarios / (name + ".dumps")).string(), dumps);
  const fs::path files_dir = kScenarios / (name + ".files");
  fs::remove_all(files_dir);
  for (const auto& [path, bytes] : files) {
    fs::create_directories((files_dir / path).parent_path());
    testing::write_file((files_dir / path).string(), bytes);
  }
}

class RecordedRun : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedRun, GivesTheRecordedDumpsAndSavedFiles) {
  const std::string& name = GetParam();
  testing::TempDir scratch;
  const fs::path data = fs::path(scratch.path()) / "data";
  fs::create_directory(data);
  const std::string command = std::string(BRIGHTDRAW_CLI) + " script " + (kScenarios / (name + ".script")).string() +
                              " --data-dir " + data.string() + kCliOptions + " > " + scratch.file("out") + " 2> " +
                              scratch.file("err");
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << testing::read_file(scratch.file("err"));

  const std::string dumps = readable_dumps(testing::read_file(scratch.file("out")));
  const auto files = files_under(data);
  if (recording()) {
    record(name, dumps, files);
    GTEST_SKIP() << "recorded " << name;
  }

  expect_same(name + ".dumps", testing::read_file((kScenarios / (name + ".dumps")).string()), dumps);
  const auto recorded_files = files_under(kScenarios / (name + ".files"));
  std::vector<std::string> names_now, names_recorded;
  for (const auto& [path, bytes] : files) names_now.push_back(path);
  for (const auto& [path, bytes] : recorded_files) names_recorded.push_back(path);
  EXPECT_EQ(names_now, names_recorded) << "the data directory holds other files than recorded";
  for (const auto& [path, bytes] : files) {
    const auto recorded = recorded_files.find(path);
    if (recorded != recorded_files.end()) expect_same(name + ".files/" + path, recorded->second, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RecordedRun, ::testing::ValuesIn(scenario_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace brightdraw
