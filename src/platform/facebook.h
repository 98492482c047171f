// The Facebook client: read-permission login, the share and request dialogs, one graph request and
// log-out. Every call returns at once; its answer comes later, on the game's thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brightdraw::platform {

struct FacebookLogin {
  bool success = false;
  bool user_cancelled = false;
  std::string error;
};

// A share dialog's answer. The real client answers with an object whose "cancel" member, when it is
// there and not null (true or false alike), means the player did not post.
struct FacebookShare {
  std::optional<bool> cancel;
};

// The request dialog's answer: the request made and the ids of the friends it went to.
struct FacebookInvite {
  std::string request;
  std::vector<std::string> recipients;
};

using FacebookParams = std::vector<std::pair<std::string, std::string>>;

class Facebook {
 public:
  using LoginHandler = std::function<void(const FacebookLogin&)>;
  using ShareHandler = std::function<void(const FacebookShare&)>;
  // No answer when the dialog was closed without sending.
  using InviteHandler = std::function<void(const std::optional<FacebookInvite>&)>;
  // The "id" of each entry of the answer's "data" list, in order; no answer when the request failed.
  using GraphHandler = std::function<void(const std::optional<std::vector<std::string>>&)>;

  virtual ~Facebook() = default;

  // Logging on, then the client started for the app.
  virtual void init(const std::string& app_id, bool frictionless_requests) = 0;
  virtual void open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) = 0;
  [[nodiscard]] virtual bool can_show_native_share() = 0;
  // The native share-link sheet; its other fields stay empty.
  virtual void share_link(const std::string& link, ShareHandler on_answer) = 0;
  // A web dialog by name ("feed").
  virtual void web_dialog(const std::string& name, const FacebookParams& params, ShareHandler on_answer) = 0;
  // The friend-request dialog by name ("apprequests").
  virtual void request_dialog(const std::string& name, const FacebookParams& params, InviteHandler on_answer,
                              bool frictionless) = 0;
  virtual void graph_request(const std::string& path, const FacebookParams& params, const std::string& method,
                             GraphHandler on_answer) = 0;
  [[nodiscard]] virtual bool login_open() = 0;
  // Closes the login and clears its token.
  virtual void close_login() = 0;
};

}  // namespace brightdraw::platform
