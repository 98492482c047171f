// Waiting GET requests, answered in order.
#include "cli/fake_http.h"

#include "cli/harness.h"

namespace brightdraw::cli {

void FakeHttp::get_text(const std::string& url, OutcomeHandler on_outcome) {
  calls_.add("http.get " + url);
  waiting_.push_back(std::move(on_outcome));
}

bool FakeHttp::answer(platform::HttpOutcome outcome) {
  if (waiting_.empty()) return false;
  OutcomeHandler handler = std::move(waiting_.front());
  waiting_.pop_front();
  handler(outcome);
  return true;
}


void register_probe_answers(Harness& harness) {
  const std::string usage =
      "probe ok|ioerror|securityerror\n"
      "                          the oldest waiting connectivity probe: completed, input/output or security error";
  harness.register_answer("probe", usage, [&harness](const std::vector<std::string>& words) {
    using platform::HttpOutcome;
    const std::pair<const char*, HttpOutcome> outcomes[] = {
        {"ok", HttpOutcome::Completed}, {"ioerror", HttpOutcome::IoError}, {"securityerror", HttpOutcome::SecurityError}};
    for (const auto& [word, outcome] : outcomes) {
      if (words.size() == 1 && words[0] == word) {
        if (!harness.http().answer(outcome)) throw HarnessError("no connectivity probe is waiting for an answer");
        return;
      }
    }
    throw HarnessError("usage: answer probe ok|ioerror|securityerror");
  });
}

}  // namespace brightdraw::cli
