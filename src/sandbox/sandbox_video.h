// The desktop's stand-in for the rewarded-video client: a video card on the overlay that counts down
// and reports the video finished (then announces a reward) or skipped. It can instead be set to
// fail, to be skipped at once ("cancel"), to never finish, or to have no video ready.
#pragma once

#include <cstdint>
#include <string>

#include "app/config.h"
#include "engine/event_loop.h"
#include "platform/rewarded_video.h"
#include "sandbox/overlay.h"

namespace brightdraw::sandbox {

enum class SandboxVideoAnswer { Ask, Fail, Cancel, Never, Unavailable };

inline constexpr int kVideoCountdownMs = 10000;

struct SandboxVideoSettings {
  SandboxVideoAnswer answer = SandboxVideoAnswer::Ask;
  std::string reward_name = "credits";
  std::int32_t reward_amount = 1;
};

// From sandbox_video, sandbox_video_reward_name and sandbox_video_reward_amount; throws
// std::invalid_argument naming the key.
[[nodiscard]] SandboxVideoSettings video_settings_from(const app::Config& config);

class SandboxVideo final : public platform::RewardedVideo {
 public:
  SandboxVideo(engine::EventLoop& loop, Overlay& overlay, SandboxVideoSettings settings)
      : loop_(loop), overlay_(overlay), settings_(std::move(settings)) {}

  bool supported() override { return true; }
  bool is_ios() override { return false; }
  void set_events(platform::RewardedVideoEvents events) override { events_ = std::move(events); }
  void configure(const std::string& app_version, const std::string& app_id, const std::string& video_zone,
                 const std::string& reward_zone) override;
  bool video_ready(const std::string& zone) override;
  void show_video(const std::string& zone) override;
  std::string reward_name(const std::string&) override { return settings_.reward_name; }

 private:
  void started(bool success);
  void finished(bool success);

  engine::EventLoop& loop_;
  Overlay& overlay_;
  SandboxVideoSettings settings_;
  platform::RewardedVideoEvents events_;
  std::string video_zone_;
  bool playing_ = false;
};

}  // namespace brightdraw::sandbox
