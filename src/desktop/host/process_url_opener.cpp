// posix_spawnp with an argument vector: the address reaches the opener byte for byte.
#include "desktop/host/process_url_opener.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

// Hands web addresses to an external program and keeps track of the processes it starts. open
// launches one child per accepted address and stores its pid; the next open, and the destructor,
// collect those that have ended without blocking, while wait_for_children blocks until the rest
// are done.
extern char** environ;

namespace brightdraw::host {

bool is_web_address(const std::string& url) {
  auto starts_with = [&](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  const bool control = std::any_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
  return !control && (starts_with("http://") || starts_with("https://"));
}

ProcessUrlOpener::~ProcessUrlOpener() { reap_finished(); }

void ProcessUrlOpener::open(const std::string& url, const std::string& window) {
  (void)window;  // a desktop browser picks its own window
  reap_finished();
  if (!is_web_address(url)) return;
  std::string program = program_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) == 0) children_.push_back(pid);
}

void ProcessUrlOpener::reap_finished() {
  // Zero means still running, so that pid stays; a collected child or an error drops it.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void ProcessUrlOpener::wait_for_children() {
  for (pid_t pid : children_) waitpid(pid, nullptr, 0);
  children_.clear();
}

}  // namespace brightdraw::host
