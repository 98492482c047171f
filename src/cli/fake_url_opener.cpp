// Addresses opened, logged and kept.
#include "cli/fake_url_opener.h"

namespace brightdraw::cli {

void FakeUrlOpener::open(const std::string& url, const std::string& window) {
  calls_.add("url.open " + url + " " + window);
  opened_.push_back(url);
}

}  // namespace brightdraw::cli
