// Rewarded-video chips: the client set up on every lobby and table entry, a video played from the
// free-chips page, 75 chips claimed after a successful one, and the running count of the rewards
// the network announces, kept in the encrypted store.
#pragma once

#include <cstdint>
#include <string>

#include "app/component.h"
#include "app/feature_links.h"
#include "engine/timer.h"

namespace brightdraw::engine {
class Stage;
}
namespace brightdraw::platform {
class RewardedVideo;
}

namespace brightdraw::bonus {

inline constexpr std::int64_t kVideoReward = 75;
inline constexpr const char* kVideoAppVersion = "1.0";
// Hides the video claim's coins a while after a claim; made afresh by every lobby set-up.
inline constexpr const char* kVideoCoinsTimer = "tim_video_coins";

class VideoRewards final : public app::Component, public app::VideoTimerLink {
 public:
  explicit VideoRewards(app::GameContext& game);

  void dump(nlohmann::json& fields) const override;

  // Lobby set-up: `tim_video_coins` made afresh; leaving the lobby stops it and drops its handler.
  void create_lobby_timer();
  void stop_lobby_timer();
  void setup_lobby();
  void setup_table();
  // Opening the free-chips page attaches `tim_video_coins_function` again.
  void attach_timer_handler() override;

  // The video client gets its answer handlers and, off iOS, the configured app and zone.
  void configure_video_client();
  void play_video();                                                                 // `playV4VC`
  void on_video_start(bool success);                                                 // `handleAdStart`
  void on_video_finish(bool success);                                                // `handleAdFinish`
  void on_video_reward(bool success, const std::string& name, std::int32_t amount);  // `handleV4VCEvent`
  void on_video_availability(bool available, const std::string& zone);               // `handleAdAvailabilityChange`
  void show_claim_panel();                                                           // `got_chips_video_freechips`
  void claim_video_chips();                                                          // `video_freechips_claim_fun`
  void end_claim_coins();                                                            // `tim_video_coins_function`
  void reset_video_counter();                                                        // `resetV4VCCounter`
  void update_button_text(bool available, const std::string& zone);                  // `updateButtonText`

  [[nodiscard]] const std::string& cur_v4vc_name() const { return cur_v4vc_name_; }
  [[nodiscard]] std::int32_t cur_v4vc_amount() const { return cur_v4vc_amount_; }

 private:
  platform::RewardedVideo& client();
  engine::TimerHandle coins_timer_;
  void arm_button_and_panel(engine::Stage& stage);

  std::string cur_app_id_;
  std::string cur_video_zone_;
  std::string cur_v4vc_zone_;
  std::string cur_v4vc_name_;
  std::int32_t cur_v4vc_amount_ = 0;
  // A video shown by the button; the network's finish is taken only for it, and only once.
  bool video_showing_ = false;
};

}  // namespace brightdraw::bonus
