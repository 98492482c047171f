// The system's opener of web addresses (the browser). The game hands an address over and does not wait.
#pragma once

#include <string>

namespace brightdraw::platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // `window` is the target window name ("_self"); a desktop may ignore it.
  virtual void open(const std::string& url, const std::string& window) = 0;
};

}  // namespace brightdraw::platform
