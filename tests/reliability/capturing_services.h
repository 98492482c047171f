// Stand-ins for a misbehaving service: they pass every call on to the harness's recording fakes
// (so the script words still answer them) and keep a copy of each answer handler, so that a test
// can answer again later, twice, or with what no real service would send.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/facebook.h"
#include "platform/http.h"
#include "platform/rewarded_video.h"
#include "shell/screen_controller.h"

namespace brightdraw::reliability {

class CapturingFacebook final : public platform::Facebook {
 public:
  explicit CapturingFacebook(platform::Facebook& inner) : inner_(inner) {}
  void init(const std::string& app_id, bool frictionless) override { inner_.init(app_id, frictionless); }
  void open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) override {
    logins.push_back(on_answer);
    inner_.open_read_login(permissions, std::move(on_answer));
  }
  bool can_show_native_share() override { return inner_.can_show_native_share(); }
  void share_link(const std::string& link, ShareHandler on_answer) override {
    shares.push_back(on_answer);
    inner_.share_link(link, std::move(on_answer));
  }
  void web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) override {
    shares.push_back(on_answer);
    inner_.web_dialog(name, params, std::move(on_answer));
  }
  void request_dialog(const std::string& name, const platform::FacebookParams& params, InviteHandler on_answer,
                      bool frictionless) override {
    invites.push_back(on_answer);
    inner_.request_dialog(name, params, std::move(on_answer), frictionless);
  }
  void graph_request(const std::string& path, const platform::FacebookParams& params, const std::string& method,
                     GraphHandler on_answer) override {
    graphs.push_back(on_answer);
    inner_.graph_request(path, params, method, std::move(on_answer));
  }
  bool login_open() override { return inner_.login_open(); }
  void close_login() override { inner_.close_login(); }

  std::vector<LoginHandler> logins;
  std::vector<ShareHandler> shares;
  std::vector<InviteHandler> invites;
  std::vector<GraphHandler> graphs;

 private:
  platform::Facebook& inner_;
};

class CapturingVideo final : public platform::RewardedVideo {
 public:
  explicit CapturingVideo(platform::RewardedVideo& inner) : inner_(inner) {}
  bool supported() override { return inner_.supported(); }
  bool is_ios() override { return inner_.is_ios(); }
  void set_events(platform::RewardedVideoEvents e) override {
    events = e;
    inner_.set_events(std::move(e));
  }
  void configure(const std::string& version, const std::string& app, const std::string& video_zone,
                 const std::string& reward_zone) override {
    inner_.configure(version, app, video_zone, reward_zone);
  }
  bool video_ready(const std::string& zone) override { return inner_.video_ready(zone); }
  void show_video(const std::string& zone) override { inner_.show_video(zone); }
  std::string reward_name(const std::string& zone) override { return inner_.reward_name(zone); }

  platform::RewardedVideoEvents events;

 private:
  platform::RewardedVideo& inner_;
};

class CapturingHttp final : public platform::Http {
 public:
  explicit CapturingHttp(platform::Http& inner) : inner_(inner) {}
  void get_text(const std::string& url, OutcomeHandler on_outcome) override {
    outcomes.push_back(on_outcome);
    inner_.get_text(url, std::move(on_outcome));
  }
  std::vector<OutcomeHandler> outcomes;

 private:
  platform::Http& inner_;
};

// Puts the stand-ins between the running game and the harness's fakes. The game reaches its ports
// through the controller at every call, so this holds until the next restart.
struct CapturedServices {
  CapturedServices(app::ScreenController& game)
      : facebook(*game.ports().facebook), video(*game.ports().video), http(*game.ports().http) {
    game.ports().facebook = &facebook;
    game.ports().video = &video;
    game.ports().http = &http;
  }
  CapturingFacebook facebook;
  CapturingVideo video;
  CapturingHttp http;
};

}  // namespace brightdraw::reliability
