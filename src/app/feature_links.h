// What one feature asks of another, as small interfaces the shell hands out through the game
// context, so that no feature includes another's header. Each is implemented by the feature named.
#pragma once

#include <cstdint>

namespace brightdraw::engine {
class Stage;
}
namespace brightdraw::platform {
class GameServicesClient;
}

namespace brightdraw::app {

// The table showing (TableScreen).
class TableLink {
 public:
  // `go_back_position`: the chips pull-down slides shut.
  virtual void close_chips_pull_down() = 0;
  // The balance display blinks after a reward was credited at the table.
  virtual void blink_balance() = 0;

 protected:
  ~TableLink() = default;
};

// The free-chips countdown's message box on a table (FreeChipsCountdown).
class CountdownBoxLink {
 public:
  virtual void hide_message_box(engine::Stage& table) = 0;

 protected:
  ~CountdownBoxLink() = default;
};

// The leaderboard and the shared game-services client (GameServices).
class LeaderboardLink {
 public:
  virtual void submit_score(std::int64_t score) = 0;
  // The probe of the network that may lead to the leaderboard hint.
  virtual void probe_network() = 0;  // `check_network_fun`
  virtual platform::GameServicesClient& client() = 0;

 protected:
  ~LeaderboardLink() = default;
};

// The rating prompt (RatePrompt).
class RatePromptLink {
 public:
  virtual void offer_rating_after_win() = 0;  // `win_check_it_fun`: the prompt shown after a win when due

 protected:
  ~RatePromptLink() = default;
};

// The video reward's countdown timer (VideoRewards).
class VideoTimerLink {
 public:
  virtual void attach_timer_handler() = 0;

 protected:
  ~VideoTimerLink() = default;
};

// The moves between screens that a feature's handler may ask for (the shell).
class ScreenFlowLink {
 public:
  virtual void leave_table_for_lobby() = 0;

 protected:
  ~ScreenFlowLink() = default;
};

// Set by the shell once every feature is built; never null afterwards.
struct FeatureLinks {
  TableLink* table = nullptr;
  CountdownBoxLink* countdown_box = nullptr;
  LeaderboardLink* leaderboard = nullptr;
  RatePromptLink* rate_prompt = nullptr;
  VideoTimerLink* video_timer = nullptr;
  ScreenFlowLink* screen_flow = nullptr;
};

}  // namespace brightdraw::app
