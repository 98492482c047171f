// Sign-in outcomes posted to the game's loop, with the service's own short notices.
#include "sandbox/sandbox_game_services.h"

namespace brightdraw::sandbox {

using platform::GameServicesResponse;

// Acts out the game services against a local board: init settles the sign-in flag from the
// configured outcome, and both leaderboard calls then go by that flag. Signed out, a score is
// dropped and the overlay only asks the player to sign in. The handler is looked up when the
// posted task runs, so one attached after init but before that turn still hears the answer.
void SandboxGameServices::report(GameServicesResponse response) {
  // Answers come on a later turn of the loop, never from inside the call.
  loop_.post([this, response] {
    if (handler_) handler_(response);
  });
}

void SandboxGameServices::init(const platform::GameServicesOptions& options) {
  // With the option off, signed_in_ stays as it was and no answer is posted.
  if (!options.sign_in_at_once) return;
  signed_in_ = sign_in_succeeds_;
  if (options.service_popups) {
    OverlayDialog notice;
    notice.title = "Game services";
    notice.lines = {signed_in_ ? std::string("Signed in as ") + kSandboxPlayer : "Could not sign in"};
    notice.buttons = {"OK"};
    notice.on_choice = [](int) {};
    notice.countdown_ms = kToastMs;
    overlay_.show(std::move(notice));
  }
  report(signed_in_ ? GameServicesResponse::SignInSucceeded : GameServicesResponse::SignInFailed);
}

void SandboxGameServices::show_leaderboard(const std::string& leaderboard_id) {
  OverlayDialog dialog;
  dialog.title = "Leaderboard";
  dialog.buttons = {"Close"};
  dialog.on_choice = [](int) {};
  if (!signed_in_) {
    dialog.lines = {"Sign in to see the leaderboard."};
  } else {
    for (const LeaderboardEntry& e : board_.top(leaderboard_id, kLeaderboardRows)) {
      dialog.lines.push_back(std::to_string(e.rank) + ". " + e.player + "  " + std::to_string(e.score));
    }
    // The player's row is looked up apart from the top ten, so a player ranked 25th still sees
    // their own score.
    const auto own = board_.entry_of(leaderboard_id, kSandboxPlayer);
    dialog.lines.push_back(own ? "Your best: " + std::to_string(own->score) + " (rank " + std::to_string(own->rank) + ")"
                               : "You have no score yet.");
  }
  overlay_.show(std::move(dialog));
}

void SandboxGameServices::submit_score(const std::string& leaderboard_id, std::int64_t score) {
  if (signed_in_) board_.submit(leaderboard_id, kSandboxPlayer, score);
}

}  // namespace brightdraw::sandbox
