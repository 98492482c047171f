// The recording address opener: every address handed to the system, in order.
#pragma once

#include <string>
#include <vector>

#include "cli/fakes.h"
#include "platform/url_opener.h"

namespace brightdraw::cli {

class FakeUrlOpener final : public platform::UrlOpener {
 public:
  explicit FakeUrlOpener(CallLog& calls) : calls_(calls) {}

  void open(const std::string& url, const std::string& window) override;
  [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

 private:
  CallLog& calls_;
  std::vector<std::string> opened_;
};

}  // namespace brightdraw::cli
