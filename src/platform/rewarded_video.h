// The rewarded-video advertising client: videos per zone, and the rewards the network announces.
// Calls return at once; the events come later, on the game's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brightdraw::platform {

struct RewardedVideoEvents {
  std::function<void(bool success)> on_start;
  std::function<void(bool success)> on_finish;
  std::function<void(bool success, const std::string& name, std::int32_t amount)> on_reward;
  std::function<void(bool available, const std::string& zone)> on_availability;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  [[nodiscard]] virtual bool supported() = 0;
  [[nodiscard]] virtual bool is_ios() = 0;
  // Replaces the handlers set before, so each event reaches the game once however often it is set.
  virtual void set_events(RewardedVideoEvents events) = 0;
  virtual void configure(const std::string& app_version, const std::string& app_id, const std::string& video_zone,
                         const std::string& reward_zone) = 0;
  [[nodiscard]] virtual bool video_ready(const std::string& zone) = 0;
  // Plays a video; the finished event follows.
  virtual void show_video(const std::string& zone) = 0;
  // The name of the zone's reward currency.
  [[nodiscard]] virtual std::string reward_name(const std::string& zone) = 0;
};

}  // namespace brightdraw::platform
