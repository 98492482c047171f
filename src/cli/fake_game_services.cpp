// Calls of the game-services client as short texts.
#include "cli/fake_game_services.h"

#include "cli/harness.h"
#include "cli/verb_table.h"

namespace brightdraw::cli {

// Logs the game-services calls, one line each, and lets a script send sign-in reports to the game.
// answer posts the handler given to set_event_handler to the event loop, and returns false when
// there is none, which report turns into a HarnessError. Reports are not matched to calls, so the
// handler can be given several, even without an init. The options go through to_string, so a true
// flag is logged as 1.
void FakeGameServices::init(const platform::GameServicesOptions& o) {
  calls_.add("gameservices.init saved_games=" + std::to_string(o.saved_games) +
             " turn_based=" + std::to_string(o.turn_based_multiplayer) + " sign_in=" + std::to_string(o.sign_in_at_once) +
             " attempts=" + std::to_string(o.max_auto_sign_in_attempts) + " popups=" + std::to_string(o.service_popups));
}

void FakeGameServices::show_leaderboard(const std::string& leaderboard_id) {
  calls_.add("gameservices.show_leaderboard " + leaderboard_id);
}

void FakeGameServices::submit_score(const std::string& leaderboard_id, std::int64_t score) {
  calls_.add("gameservices.submit_score " + leaderboard_id + " " + std::to_string(score));
}

bool FakeGameServices::answer(platform::GameServicesResponse response) {
  if (!handler_) return false;
  // The handler is copied, not moved, because later reports need it too.
  loop_.post([handler = handler_, response] { handler(response); });
  return true;
}

namespace {

// The response is a template argument, so each table row can name a plain function that captures
// nothing.
template <platform::GameServicesResponse response>
void report(Harness& h, std::span<const std::string>) {
  if (!h.game_services().answer(response)) throw HarnessError("the game-services client was never started");
}

constexpr Verb<Harness> kSignInAnswers[] = {
    {"ok", 0, 0, "", "the game-services client reports: signed in",
     report<platform::GameServicesResponse::SignInSucceeded>},
    {"fail", 0, 0, "", "sign-in failed", report<platform::GameServicesResponse::SignInFailed>},
    {"other", 0, 0, "", "another code", report<platform::GameServicesResponse::Other>},
};

}  // namespace

void register_game_services_answers(Harness& harness) { register_answer_verbs(harness, "signin", kSignInAnswers); }

}  // namespace brightdraw::cli
