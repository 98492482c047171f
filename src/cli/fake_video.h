// The recording rewarded-video client of the headless driver and the tests: calls are written
// down; a script or a test makes the events happen.
#pragma once

#include <map>
#include <string>

#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "platform/rewarded_video.h"

namespace brightdraw::cli {

class Harness;

class FakeVideo final : public platform::RewardedVideo {
 public:
  FakeVideo(CallLog& calls, engine::EventLoop& loop) : calls_(calls), loop_(loop) {}

  bool supported() override;
  bool is_ios() override;
  void set_events(platform::RewardedVideoEvents events) override;
  void configure(const std::string& app_version, const std::string& app_id, const std::string& video_zone,
                 const std::string& reward_zone) override;
  bool video_ready(const std::string& zone) override;
  void show_video(const std::string& zone) override;
  std::string reward_name(const std::string& zone) override;

  // Events, as the network sends them, handed to the game through the loop; false when no handlers were set (or, for
  // the started and finished events, no video is playing).
  bool start(bool success);
  bool finish(bool success);
  // The reward's name becomes the zone's reward name, as the network would report it.
  bool reward(bool success, const std::string& name, std::int32_t amount);
  bool availability(bool available, const std::string& zone);

  void set_supported(bool supported) { supported_ = supported; }
  void set_ios(bool ios) { ios_ = ios; }

 private:
  CallLog& calls_;
  engine::EventLoop& loop_;
  platform::RewardedVideoEvents events_;
  bool handlers_set_ = false;
  bool supported_ = true;
  bool ios_ = false;
  bool playing_ = false;
  std::map<std::string, bool> ready_;  // per zone; ready unless told otherwise
  std::string reward_name_ = "credits";
};

// `answer video ...` for the script driver.
void register_video_answers(Harness& harness);

}  // namespace brightdraw::cli
