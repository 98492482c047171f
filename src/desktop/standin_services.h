// Stand-ins for the outside services whose desktop sandbox is not plugged in yet (see
// assemble_ports): they accept every call and never answer, as a service that is offline.
#pragma once

#include "platform/facebook.h"
#include "platform/rewarded_video.h"

namespace brightdraw::desktop {

class OfflineFacebook final : public platform::Facebook {
 public:
  void init(const std::string&, bool) override {}
  void open_read_login(const std::vector<std::string>&, LoginHandler) override {}
  bool can_show_native_share() override { return false; }
  void share_link(const std::string&, ShareHandler) override {}
  void web_dialog(const std::string&, const platform::FacebookParams&, ShareHandler) override {}
  void request_dialog(const std::string&, const platform::FacebookParams&, InviteHandler, bool) override {}
  void graph_request(const std::string&, const platform::FacebookParams&, const std::string&, GraphHandler) override {}
  bool login_open() override { return false; }
  void close_login() override {}
};

class OfflineRewardedVideo final : public platform::RewardedVideo {
 public:
  bool supported() override { return false; }
  bool is_ios() override { return false; }
  void set_events(platform::RewardedVideoEvents) override {}
  void configure(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  bool video_ready(const std::string&) override { return false; }
  void show_video(const std::string&) override {}
  std::string reward_name(const std::string&) override { return {}; }
};

}  // namespace brightdraw::desktop
