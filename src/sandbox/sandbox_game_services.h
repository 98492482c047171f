// The desktop's stand-in for the game-services client: a sign-in that succeeds or fails as
// configured, and the sandbox leaderboard shown in an overlay (top scores and the player's own).
#pragma once

#include "engine/event_loop.h"
#include "platform/game_services_client.h"
#include "sandbox/leaderboard.h"
#include "sandbox/overlay.h"

namespace brightdraw::sandbox {

inline constexpr const char* kSandboxPlayer = "You";
inline constexpr int kLeaderboardRows = 10;
inline constexpr int kToastMs = 2000;

class SandboxGameServices final : public platform::GameServicesClient {
 public:
  SandboxGameServices(engine::EventLoop& loop, Overlay& overlay, Leaderboard& board, bool sign_in_succeeds)
      : loop_(loop), overlay_(overlay), board_(board), sign_in_succeeds_(sign_in_succeeds) {}

  void set_event_handler(EventHandler handler) override { handler_ = std::move(handler); }
  void init(const platform::GameServicesOptions& options) override;
  void show_leaderboard(const std::string& leaderboard_id) override;
  // Kept only while signed in, as the real service drops scores of a player it does not know.
  void submit_score(const std::string& leaderboard_id, std::int64_t score) override;

  [[nodiscard]] bool signed_in() const { return signed_in_; }

 private:
  void report(platform::GameServicesResponse response);

  engine::EventLoop& loop_;
  Overlay& overlay_;
  Leaderboard& board_;
  bool sign_in_succeeds_;
  bool signed_in_ = false;
  EventHandler handler_;
};

}  // namespace brightdraw::sandbox
