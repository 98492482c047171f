// The recording game-services client: logs each call; its sign-in answers come only when told.
#pragma once

#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "platform/game_services_client.h"

namespace brightdraw::cli {

class Harness;

class FakeGameServices final : public platform::GameServicesClient {
 public:
  FakeGameServices(CallLog& calls, engine::EventLoop& loop) : calls_(calls), loop_(loop) {}

  void set_event_handler(EventHandler handler) override { handler_ = std::move(handler); }
  void init(const platform::GameServicesOptions& options) override;
  void show_leaderboard(const std::string& leaderboard_id) override;
  void submit_score(const std::string& leaderboard_id, std::int64_t score) override;

  // An event for the game, through the loop; false when no handler was ever attached.
  bool answer(platform::GameServicesResponse response);

 private:
  CallLog& calls_;
  engine::EventLoop& loop_;
  EventHandler handler_;
};

// `answer signin ok|fail|other`.
void register_game_services_answers(Harness& harness);

}  // namespace brightdraw::cli
