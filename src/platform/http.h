// The HTTP client: one GET whose outcome, never its content, the game reads. The call returns at
// once; the outcome comes later, on the game's thread.
#pragma once

#include <functional>
#include <string>

namespace brightdraw::platform {

// Completed: an answer came. IoError: no answer (no network, refused, timed out, an HTTP error
// status). SecurityError: the secure connection could not be made (a TLS failure).
enum class HttpOutcome { Completed, IoError, SecurityError };

class Http {
 public:
  using OutcomeHandler = std::function<void(HttpOutcome)>;

  virtual ~Http() = default;
  // The answer is asked for as text.
  virtual void get_text(const std::string& url, OutcomeHandler on_outcome) = 0;
};

}  // namespace brightdraw::platform
