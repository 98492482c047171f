// A thread of its own that checks between pieces whether it is still wanted. (A plain thread and a
// flag rather than std::jthread: the browser's library, which builds this folder too, has none.)
#include "host/thread_work_ahead.h"

#include <atomic>
#include <thread>

namespace brightdraw::host {

namespace {

class RunningThread final : public platform::WorkAhead::Running {
 public:
  explicit RunningThread(std::vector<std::function<void()>> pieces)
      : thread_([this, pieces = std::move(pieces)] {
          for (const auto& piece : pieces) {
            if (stopping_.load()) return;
            piece();
          }
        }) {}
  ~RunningThread() override {
    stopping_.store(true);
    thread_.join();
  }
  RunningThread(const RunningThread&) = delete;
  RunningThread& operator=(const RunningThread&) = delete;

 private:
  std::atomic<bool> stopping_{false};
  std::thread thread_;  // after the flag it reads
};

}  // namespace

std::unique_ptr<platform::WorkAhead::Running> ThreadWorkAhead::start(std::vector<std::function<void()>> pieces) {
  return std::make_unique<RunningThread>(std::move(pieces));
}

}  // namespace brightdraw::host
