// brightdraw-cli reminders on what a data directory may hold: nothing, a file instead of a
// directory, a hand-edited reminder file with terminal controls or an impossible date.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_run.h"

namespace brightdraw {
namespace {

// The arguments are pasted unquoted into a shell command line, so a space in a path would split it
// into two arguments.
CliRun reminders(const std::string& args) { return run_cli("reminders " + args, ""); }

// The code and title go into the JSON as they are, so callers write JSON escapes themselves. The
// fire time is unquoted and must be a plain number.
std::string reminder_file(const std::string& code, const std::string& title, const std::string& fire_epoch_ms) {
  return R"({"reminders": [{"code": ")" + code + R"(", "title": ")" + title +
         R"(", "body": "b", "action_label": "", "sound": "", "number": 0, "action_data": [], "fire_epoch_ms": )" +
         fire_epoch_ms + "}]}";
}

TEST(Reminders, ADirectoryThatIsNotThereOrIsAFileIsAnError) {
  testing::TempDir dir;
  // A regular file stands where a directory is expected, while "missing" is never created.
  testing::write_file(dir.file("plain"), "");
  const struct {
    std::string args;
    int status;
    const char* message;
  } cases[] = {
      {"--data-dir " + dir.file("missing"), 1, "does not exist"},
      {"--data-dir " + dir.file("plain"), 1, "is not a directory"},
      {"--data-dir", 2, "--data-dir needs a value"},
      {"--bogus", 2, "unexpected argument '--bogus'"},
  };
  // Status 1 marks a data directory that can't be used, 2 a malformed command line.
  for (const auto& c : cases) {
    const CliRun run = reminders(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

TEST(Reminders, ControlsFromTheFileAreEscapedAndAnImpossibleDateIsRefused) {
  const struct {
    std::string file;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {reminder_file("C1", R"(\u001b]0;owned\u0007 hi \\ \u009b)", "1798761600000"), 0,
       "  C1  \\x1b]0;owned\\x07 hi \\\\ \\xc2\\x9b: b\n", ""},
      {reminder_file("C\\n2", "t", "9223372036854775807"), 1, "",
       "reminder C\\x0a2: fire date 9223372036854775807 is outside years 1 to 9999"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    testing::write_file(dir.file("reminders.json"), c.file);
    const CliRun run = reminders("--data-dir " + dir.path());
    EXPECT_EQ(run.status, c.status) << c.file;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace brightdraw
