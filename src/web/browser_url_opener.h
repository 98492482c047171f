// Opening a link in the browser: only http and https addresses, in a new tab without a way back
// to the game's page.
#pragma once

#include "platform/url_opener.h"

namespace brightdraw::web {

class BrowserUrlOpener final : public platform::UrlOpener {
 public:
  void open(const std::string& url, const std::string& window) override;
};

// Whether the browser may be asked to open `url`: a web address, nothing the page could run.
[[nodiscard]] bool is_web_address(const std::string& url);

}  // namespace brightdraw::web
