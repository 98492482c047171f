// A small HTTP server on 127.0.0.1 for the probe's tests: it answers every request with one fixed
// reply, or with nothing at all (holding the connection open) when the reply is empty.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace brightdraw::services_testing {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/probe";
  }
  [[nodiscard]] int requests() const { return requests_; }

 private:
  void serve();

  std::string reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A loopback port with nothing listening on it.
int closed_port();

}  // namespace brightdraw::services_testing
