// Sound playback: a named resource from a start position with a repeat count, and stop-everything.
#pragma once

#include <string>

namespace brightdraw::platform {

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void play(const std::string& resource, double start_ms, int loops) = 0;
  virtual void stop_all() = 0;
};

}  // namespace brightdraw::platform
