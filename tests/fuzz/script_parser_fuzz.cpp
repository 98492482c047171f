// libFuzzer target: the headless driver's script language on any text, run against the real game.
// A bad line must come back as a script failure; nothing may crash, hang or trip a sanitizer. Waits
// the driver refuses (negative, past its one-step limit, past the end of time) are fuzzed like any
// other word; only scripts whose accepted waits add up to a great deal of virtual time are passed
// over, since waiting is the driver's job, not a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "cli/harness.h"
#include "cli/script_runner.h"

namespace {

constexpr std::int64_t kMaxVirtualMs = 45 * 60 * 1000;  // the 40-minute countdown and a little more

// The sum of the script's waits that the driver would carry out.
std::int64_t virtual_time_asked(const std::string& script) {
  std::istringstream lines(script);
  std::int64_t total = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string command;
    long long amount = 0;
    if (!(words >> command) || command != "wait" || !(words >> amount)) continue;
    if (amount > 0 && amount <= brightdraw::cli::kLongestWait) total += amount;
    if (total > kMaxVirtualMs) break;
  }
  return total;
}

const std::string& data_dir() {
  static const std::string dir = [] {
    std::string pattern =
        (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string()) +
        "/brightdraw-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return dir;
}

}  // namespace

// The store says on stderr where each unreadable file went; millions of inputs would drown the
// fuzzer's own report in it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (virtual_time_asked(script) > kMaxVirtualMs) return -1;

  // Every run starts from no profile, as a first start does.
  for (const auto& entry : std::filesystem::directory_iterator(data_dir())) std::filesystem::remove_all(entry.path());
  brightdraw::cli::HarnessOptions options;
  options.data_dir = data_dir();
  brightdraw::cli::Harness harness(options);
  std::istringstream in(script);
  std::ostringstream out;
  try {
    (void)brightdraw::cli::run_script(in, harness, out);
  } catch (const brightdraw::cli::CardNotInDeck&) {
    // A queued card that is not in the deck: a bad script, told to the user by the driver.
  }
  return 0;
}
