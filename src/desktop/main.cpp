// brightdraw: the desktop video-poker game.
#include <cstdio>
#include <exception>

#include "brightdraw_version.h"
#include "desktop/desktop_app.h"
#include "desktop/fatal_error.h"
#include "desktop/options.h"
#include "host/data_directory_lock.h"

// Answers --help and --version before DesktopApp is built; otherwise run() supplies the exit code.
// Exceptions become exit codes too: 2 with the usage text for std::invalid_argument, which must be
// caught ahead of its base std::exception, 3 for a data directory in use, and 1 for the rest.
int main(int argc, char** argv) {
  using namespace brightdraw::desktop;
  try {
    const DesktopOptions options = parse_options(argc, argv);
    if (options.help) {
      std::fputs(usage().c_str(), stdout);
      return 0;
    }
    if (options.version) {
      std::printf("brightdraw %s\n", brightdraw::kVersion);
      return 0;
    }
    DesktopApp app(options);
    return app.run();
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "brightdraw: %s\n%s", e.what(), usage().c_str());
    return 2;
  } catch (const std::exception& e) {
    report_fatal_error(e.what());
    return dynamic_cast<const brightdraw::host::DataDirectoryInUse*>(&e) ? 3 : 1;
  }
}
