// Work the game can do before it is needed, away from the frame. A platform with threads runs it on
// one of its own; without this port (null) nothing is done ahead and each piece is worked out where
// it is first needed, on the asking thread, as the headless driver and the browser page do.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brightdraw::platform {

class WorkAhead {
 public:
  // The work under way: destroying it lets the piece in hand finish, drops the rest and waits.
  class Running {
   public:
    virtual ~Running() = default;
  };

  virtual ~WorkAhead() = default;
  // Runs `pieces` one after another, in order, away from the caller.
  [[nodiscard]] virtual std::unique_ptr<Running> start(std::vector<std::function<void()>> pieces) = 0;
};

}  // namespace brightdraw::platform
