// Calls of the game-services client as short texts.
#include "cli/fake_game_services.h"

#include "cli/harness.h"

namespace brightdraw::cli {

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
  handler_(response);
  return true;
}


void register_game_services_answers(Harness& harness) {
  const std::string usage =
      "signin ok|fail|other    the game-services client reports: signed in, sign-in failed, another code";
  harness.register_answer("signin", usage, [&harness](const std::vector<std::string>& words) {
    using platform::GameServicesResponse;
    if (words.size() != 1 || (words[0] != "ok" && words[0] != "fail" && words[0] != "other")) {
      throw HarnessError("usage: answer signin ok|fail|other");
    }
    const GameServicesResponse response = words[0] == "ok"     ? GameServicesResponse::SignInSucceeded
                                          : words[0] == "fail" ? GameServicesResponse::SignInFailed
                                                               : GameServicesResponse::Other;
    if (!harness.game_services().answer(response)) throw HarnessError("the game-services client was never started");
  });
}

}  // namespace brightdraw::cli
