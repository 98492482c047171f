// The recording Facebook client of the headless driver and the tests: every call is written down
// and waits, oldest first per kind, until a script or a test answers it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "platform/facebook.h"

namespace brightdraw::cli {

class Harness;

class FakeFacebook final : public platform::Facebook {
 public:
  FakeFacebook(CallLog& calls, engine::EventLoop& loop) : calls_(calls), loop_(loop) {}

  void init(const std::string& app_id, bool frictionless_requests) override;
  void open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) override;
  bool can_show_native_share() override;
  void share_link(const std::string& link, ShareHandler on_answer) override;
  void web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) override;
  void request_dialog(const std::string& name, const platform::FacebookParams& params, InviteHandler on_answer,
                      bool frictionless) override;
  void graph_request(const std::string& path, const platform::FacebookParams& params, const std::string& method,
                     GraphHandler on_answer) override;
  bool login_open() override;
  void close_login() override;

  // The oldest waiting call of each kind answered through the loop; false when none waits.
  bool answer_login(const platform::FacebookLogin& login);
  bool answer_share(const platform::FacebookShare& share);
  bool answer_friends(const std::optional<std::vector<std::string>>& ids);
  bool answer_invite(const std::optional<platform::FacebookInvite>& invite);

  // How the client behaves when asked: whether the native share sheet exists (yes at first), and
  // whether closing the login really closes it (yes at first).
  void set_native_share(bool available) { native_share_ = available; }
  void set_logout_works(bool works) { logout_works_ = works; }

 private:
  CallLog& calls_;
  engine::EventLoop& loop_;
  std::deque<LoginHandler> logins_;
  std::deque<ShareHandler> shares_;
  std::deque<GraphHandler> graphs_;
  std::deque<InviteHandler> invites_;
  bool native_share_ = true;
  bool logout_works_ = true;
  bool session_open_ = false;
};

// `answer facebook ...` for the script driver.
void register_facebook_answers(Harness& harness);

}  // namespace brightdraw::cli
