/*
 * Passes a link to `window.open` once its scheme has been checked; an empty window name becomes a
 * new tab.
 */
#include "web/browser_url_opener.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>

namespace brightdraw::web {

namespace {

EM_JS(void, open_window, (const char* url, const char* target),
      { window.open(UTF8ToString(url), UTF8ToString(target) || '_blank', 'noopener'); });

}  // namespace

bool is_web_address(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0;
}

void BrowserUrlOpener::open(const std::string& url, const std::string& window) {
  if (is_web_address(url)) open_window(url.c_str(), window.c_str());
}

}  // namespace brightdraw::web
