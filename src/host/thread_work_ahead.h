// Work ahead on a thread of its own, one piece after another.
#pragma once

#include "platform/work_ahead.h"

namespace brightdraw::host {

class ThreadWorkAhead final : public platform::WorkAhead {
 public:
  [[nodiscard]] std::unique_ptr<Running> start(std::vector<std::function<void()>> pieces) override;
};

}  // namespace brightdraw::host
