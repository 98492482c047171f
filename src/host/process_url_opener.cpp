// posix_spawn with an argument vector: the address reaches the opener byte for byte.
#include "host/process_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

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

namespace {

// The first executable `name` in PATH's directories, made absolute; empty when there is none.
std::string resolve_in_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return std::filesystem::absolute(name).string();
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    // An empty entry or a relative one would mean the directory the game happens to run in.
    if (dir.empty() || dir.front() != '/') continue;
    const std::string candidate = std::string(dir) + "/" + name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace

ProcessUrlOpener::ProcessUrlOpener(const std::string& program) : program_(resolve_in_path(program)) {}

ProcessUrlOpener::~ProcessUrlOpener() { reap_finished(); }

void ProcessUrlOpener::open(const std::string& url, const std::string& window) {
  (void)window;  // a desktop browser picks its own window
  reap_finished();
  if (!is_web_address(url) || program_.empty()) return;
  std::string program = program_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv, environ) == 0) children_.push_back(pid);
}

void ProcessUrlOpener::reap_finished() {
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void ProcessUrlOpener::wait_for_children() {
  for (pid_t pid : children_) waitpid(pid, nullptr, 0);
  children_.clear();
}

}  // namespace brightdraw::host
