// The desktop's opener of web addresses: runs `xdg-open` with the address as its one argument, in a
// process started without a shell, so no character of an address can run a command. The program is
// looked up in PATH once, when the opener is made: a PATH changed later, or a program of that name
// planted in a directory named by it, is never run in its place.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/url_opener.h"

namespace brightdraw::host {

// Only web addresses are handed on: xdg-open would also open local files and other schemes, and an
// argument starting with "-" would be read as one of its options.
[[nodiscard]] bool is_web_address(const std::string& url);

class ProcessUrlOpener final : public platform::UrlOpener {
 public:
  // `program` without a '/' is looked up in PATH now; one that is not found there opens nothing.
  explicit ProcessUrlOpener(const std::string& program = "xdg-open");
  ~ProcessUrlOpener() override;
  ProcessUrlOpener(const ProcessUrlOpener&) = delete;
  ProcessUrlOpener& operator=(const ProcessUrlOpener&) = delete;

  // Starts the opener and returns at once; a failure to start is silent.
  void open(const std::string& url, const std::string& window) override;
  // Waits for every opener started (tests; the game never waits).
  void wait_for_children();

 private:
  void reap_finished();

  std::string program_;  // an absolute path, or empty when none was found
  std::vector<pid_t> children_;
};

}  // namespace brightdraw::host
