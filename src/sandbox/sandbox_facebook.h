// The desktop's stand-in for the Facebook client: login, share and invite dialogs on the overlay,
// and the friends who use the game from the local friends file. Each part can instead be set to
// fail, cancel or never answer. Answers come later through the event loop, as the real ones do.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/config.h"
#include "engine/event_loop.h"
#include "platform/facebook.h"
#include "platform/store_files.h"
#include "sandbox/overlay.h"

namespace brightdraw::sandbox {

// "ask": the dialog is shown (for friends: the file is read); "fail", "cancel", "never" as they say.
enum class SandboxAnswer { Ask, Fail, Cancel, Never };

struct SandboxFacebookSettings {
  SandboxAnswer login = SandboxAnswer::Ask;
  SandboxAnswer share = SandboxAnswer::Ask;
  SandboxAnswer friends = SandboxAnswer::Ask;  // "cancel" is not a friends answer
  SandboxAnswer invite = SandboxAnswer::Ask;   // "fail" and "cancel" both close it without sending
};

// From the configuration's sandbox_facebook_* values; throws std::invalid_argument naming the key.
[[nodiscard]] SandboxFacebookSettings facebook_settings_from(const app::Config& config);

class SandboxFacebook final : public platform::Facebook {
 public:
  SandboxFacebook(engine::EventLoop& loop, Overlay& overlay, platform::StoreFiles& files,
                  SandboxFacebookSettings settings)
      : loop_(loop), overlay_(overlay), files_(files), settings_(settings) {}

  void init(const std::string& app_id, bool frictionless_requests) override;
  void open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) override;
  bool can_show_native_share() override { return true; }
  void share_link(const std::string& link, ShareHandler on_answer) override;
  void web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) override;
  void request_dialog(const std::string& name, const platform::FacebookParams& params, InviteHandler on_answer,
                      bool frictionless) override;
  void graph_request(const std::string& path, const platform::FacebookParams& params, const std::string& method,
                     GraphHandler on_answer) override;
  bool login_open() override { return session_open_; }
  void close_login() override { session_open_ = false; }

 private:
  template <typename Answer, typename Handler>
  void later(Handler handler, Answer answer);
  void share_dialog(const std::string& title, const std::string& link, ShareHandler on_answer);
  void show_invite(std::string title, std::string message, std::set<std::string> picked, std::string note,
                   InviteHandler on_answer);
  // After Send: who the invitation went to, by name.
  void confirm_invite(const std::string& title, const std::vector<std::string>& names);

  engine::EventLoop& loop_;
  Overlay& overlay_;
  platform::StoreFiles& files_;
  SandboxFacebookSettings settings_;
  bool session_open_ = false;
};

}  // namespace brightdraw::sandbox
