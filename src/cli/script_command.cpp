// `brightdraw-cli script`: options, the data directory and the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/script_runner.h"
#include "host/data_directory_lock.h"

namespace brightdraw::cli {

namespace {

// The answers are registered by the features on a live harness, so one is made in a scratch directory.
std::string script_help_with_answers() {
  char scratch[] = "/tmp/brightdraw-help-XXXXXX";
  if (!mkdtemp(scratch)) return script_help(nullptr);
  std::string text;
  {
    HarnessOptions options;
    options.data_dir = scratch;
    Harness harness(options);
    text = script_help(&harness);
  }
  std::filesystem::remove_all(scratch);
  return text;
}

int usage_error(const std::string& message) {
  std::cerr << "brightdraw-cli script: " << message << "\n(see brightdraw-cli script --help)\n";
  return 2;
}

}  // namespace

int script_command(Args args) {
  HarnessOptions options;
  std::string script_path;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string arg(args[i]);
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return std::string(args[++i]);
    };
    try {
      if (arg == "--help" || arg == "-h") {
        std::cout << script_help_with_answers();
        return 0;
      } else if (arg == "--data-dir") {
        options.data_dir = value();
      } else if (arg == "--seed") {
        options.seed = std::stoull(value());
      } else if (arg == "--now") {
        options.now_ms = std::stoll(value());
      } else if (arg == "--config") {
        options.config = app::load_config(value());
      } else if (script_path.empty() && (arg == "-" || arg[0] != '-')) {
        script_path = arg;
      } else {
        return usage_error("unknown argument '" + arg + "'");
      }
    } catch (const std::exception& e) {
      return usage_error(e.what());
    }
  }
  if (script_path.empty()) return usage_error("no script given");
  if (options.data_dir.empty()) return usage_error("--data-dir DIR is required");

  std::ifstream file;
  if (script_path != "-") {
    file.open(script_path);
    if (!file) return usage_error("cannot read " + script_path);
  }
  std::istream& script = script_path == "-" ? std::cin : file;
  try {
    // Held until the run ends, so that no other game writes the directory meanwhile.
    const host::DataDirectoryLock lock(options.data_dir);
    Harness harness(options);
    if (auto failure = run_script(script, harness, std::cout)) {
      std::cout.flush();
      std::cerr << "brightdraw-cli script: line " << failure->line << ": " << failure->message << '\n';
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "brightdraw-cli script: " << e.what() << '\n';
    // Its own status: a directory in use is worth trying again later, a bad run is not.
    return dynamic_cast<const host::DataDirectoryInUse*>(&e) ? 3 : 2;
  }
  return 0;
}

}  // namespace brightdraw::cli
