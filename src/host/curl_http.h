// The HTTP client of the desktop game: each GET runs with libcurl on a worker thread, with a time
// limit, and its outcome is posted back to the game's event loop. Only http and https are spoken,
// and redirects are not followed: the probe is the game's one network access.
#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/event_loop.h"
#include "platform/http.h"

namespace brightdraw::host {

inline constexpr std::chrono::milliseconds kHttpTimeout{5000};

// The outcome of a finished transfer: an answer below 400 completes; a TLS failure or an address
// that is not http(s) is a security error; anything else (no network, refused, timed out, an HTTP
// error status) an input/output error.
[[nodiscard]] platform::HttpOutcome classify_transfer(CURLcode result, long http_status);

class CurlHttp final : public platform::Http {
 public:
  explicit CurlHttp(engine::EventLoop& loop, std::chrono::milliseconds timeout = kHttpTimeout);
  // Stops the requests still running (their outcomes are dropped) and waits for their threads.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void get_text(const std::string& url, OutcomeHandler on_outcome) override;

 private:
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void join_finished();

  engine::EventLoop& loop_;
  std::chrono::milliseconds timeout_;
  std::atomic<bool> stopping_{false};
  std::mutex workers_mutex_;
  std::list<Worker> workers_;
};

}  // namespace brightdraw::host
