// The HTTP port on the browser's fetch. The browser does not tell a failed secure connection from
// any other failure, so every failure is an IoError.
#pragma once

#include <map>

#include "engine/event_loop.h"
#include "platform/http.h"

namespace brightdraw::web {

class BrowserHttp final : public platform::Http {
 public:
  explicit BrowserHttp(engine::EventLoop& loop);
  ~BrowserHttp() override;
  BrowserHttp(const BrowserHttp&) = delete;
  BrowserHttp& operator=(const BrowserHttp&) = delete;

  void get_text(const std::string& url, OutcomeHandler on_outcome) override;

  // The answer to request `id` (called from the page's script).
  void finish(int id, bool completed);

 private:
  engine::EventLoop& loop_;
  std::map<int, OutcomeHandler> waiting_;
  int next_id_ = 1;
};

}  // namespace brightdraw::web
