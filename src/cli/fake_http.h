// The recording HTTP client: logs each GET and keeps it waiting until an outcome is told; the
// oldest waiting request is answered first.
#pragma once

#include <deque>
#include <utility>

#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "platform/http.h"

namespace brightdraw::cli {

class Harness;

class FakeHttp final : public platform::Http {
 public:
  FakeHttp(CallLog& calls, engine::EventLoop& loop) : calls_(calls), loop_(loop) {}

  void get_text(const std::string& url, OutcomeHandler on_outcome) override;

  // Answers the oldest waiting request through the loop; false when none waits.
  bool answer(platform::HttpOutcome outcome);
  [[nodiscard]] std::size_t waiting() const { return waiting_.size(); }

 private:
  CallLog& calls_;
  engine::EventLoop& loop_;
  std::deque<OutcomeHandler> waiting_;
};

// `answer probe ok|ioerror|securityerror`.
void register_probe_answers(Harness& harness);

}  // namespace brightdraw::cli
