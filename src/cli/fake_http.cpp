// Waiting GET requests, answered in order.
#include "cli/fake_http.h"

#include "cli/harness.h"
#include "cli/verb_table.h"

namespace brightdraw::cli {

// Logs each GET and holds its handler in a first-in, first-out queue, with no network involved.
// The probe verbs call complete, which answers one request through the event loop, or throws
// HarnessError when none is waiting.
void FakeHttp::get_text(const std::string& url, OutcomeHandler on_outcome) {
  calls_.add("http.get " + url);
  waiting_.push_back(std::move(on_outcome));
}

bool FakeHttp::answer(platform::HttpOutcome outcome) {
  if (waiting_.empty()) return false;
  // The closure takes the handler and a copy of the outcome before the slot is popped; popping
  // first would destroy the handler unanswered.
  loop_.post([handler = std::move(waiting_.front()), outcome] { handler(outcome); });
  waiting_.pop_front();
  return true;
}

namespace {

template <platform::HttpOutcome outcome>
void complete(Harness& h, std::span<const std::string>) {
  if (!h.http().answer(outcome)) throw HarnessError("no connectivity probe is waiting for an answer");
}

constexpr Verb<Harness> kProbeAnswers[] = {
    {"ok", 0, 0, "", "the oldest waiting connectivity probe completes", complete<platform::HttpOutcome::Completed>},
    {"ioerror", 0, 0, "", "it fails with an input/output error", complete<platform::HttpOutcome::IoError>},
    {"securityerror", 0, 0, "", "it fails with a security error", complete<platform::HttpOutcome::SecurityError>},
};

}  // namespace

void register_probe_answers(Harness& harness) { register_answer_verbs(harness, "probe", kProbeAnswers); }

}  // namespace brightdraw::cli
