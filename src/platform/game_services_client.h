// The game-services client (sign-in, one leaderboard, score posts). Calls return at once; the
// client's events come later, on the game's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brightdraw::platform {

// The response codes of the client's events; the game reads only the two sign-in outcomes.
enum class GameServicesResponse { SignInSucceeded, SignInFailed, Other };

struct GameServicesOptions {
  bool saved_games = false;
  bool turn_based_multiplayer = false;
  bool sign_in_at_once = true;
  int max_auto_sign_in_attempts = 3;
  bool service_popups = true;
};

class GameServicesClient {
 public:
  using EventHandler = std::function<void(GameServicesResponse)>;

  virtual ~GameServicesClient() = default;

  // Replaces the handler set before, so each event reaches the game once however often it is set.
  virtual void set_event_handler(EventHandler handler) = 0;
  // Starts the client; with `sign_in_at_once` it signs in by itself and reports the outcome.
  virtual void init(const GameServicesOptions& options) = 0;
  // The service's own leaderboard screen over the game.
  virtual void show_leaderboard(const std::string& leaderboard_id) = 0;
  // Nothing is returned; what becomes of a score posted without sign-in is the service's business.
  virtual void submit_score(const std::string& leaderboard_id, std::int64_t score) = 0;
};

}  // namespace brightdraw::platform
