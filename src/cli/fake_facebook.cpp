// Recording, queueing and answering the Facebook client's calls.
#include "cli/fake_facebook.h"

#include "cli/harness.h"

namespace brightdraw::cli {

namespace {

std::string params_text(const platform::FacebookParams& params) {
  std::string text;
  for (const auto& [key, value] : params) text += " " + key + "=\"" + value + "\"";
  return text;
}

template <typename Handler, typename Answer>
bool answer_oldest(std::deque<Handler>& waiting, const Answer& answer) {
  if (waiting.empty()) return false;
  Handler handler = std::move(waiting.front());
  waiting.pop_front();
  handler(answer);
  return true;
}

}  // namespace

void FakeFacebook::init(const std::string& app_id, bool frictionless_requests) {
  calls_.add("facebook.init " + app_id + (frictionless_requests ? " true" : " false"));
}

void FakeFacebook::open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) {
  std::string text = "facebook.login";
  for (size_t i = 0; i < permissions.size(); ++i) text += (i == 0 ? " " : ",") + permissions[i];
  calls_.add(text);
  logins_.push_back(std::move(on_answer));
}

bool FakeFacebook::can_show_native_share() {
  calls_.add("facebook.can_show_native_share");
  return native_share_;
}

void FakeFacebook::share_link(const std::string& link, ShareHandler on_answer) {
  calls_.add("facebook.share_link " + link);
  shares_.push_back(std::move(on_answer));
}

void FakeFacebook::web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) {
  calls_.add("facebook.dialog " + name + params_text(params));
  shares_.push_back(std::move(on_answer));
}

void FakeFacebook::request_dialog(const std::string& name, const platform::FacebookParams& params,
                                  InviteHandler on_answer, bool frictionless) {
  calls_.add("facebook.dialog " + name + params_text(params) + (frictionless ? " true" : " false"));
  invites_.push_back(std::move(on_answer));
}

void FakeFacebook::graph_request(const std::string& path, const platform::FacebookParams& params,
                                 const std::string& method, GraphHandler on_answer) {
  calls_.add("facebook.graph " + method + " " + path + params_text(params));
  graphs_.push_back(std::move(on_answer));
}

bool FakeFacebook::login_open() {
  calls_.add("facebook.login_open");
  return session_open_;
}

void FakeFacebook::close_login() {
  calls_.add("facebook.close_login");
  if (logout_works_) session_open_ = false;
}

bool FakeFacebook::answer_login(const platform::FacebookLogin& login) {
  if (logins_.empty()) return false;
  if (login.success) session_open_ = true;
  return answer_oldest(logins_, login);
}

bool FakeFacebook::answer_share(const platform::FacebookShare& share) { return answer_oldest(shares_, share); }

bool FakeFacebook::answer_friends(const std::optional<std::vector<std::string>>& ids) { return answer_oldest(graphs_, ids); }

bool FakeFacebook::answer_invite(const std::optional<platform::FacebookInvite>& invite) {
  return answer_oldest(invites_, invite);
}

void register_facebook_answers(Harness& harness) {
  const std::string usage =
      "facebook login ok|fail|cancel [ERROR...]   the oldest waiting login\n"
      "  answer facebook share made|cancelled [true|false]\n"
      "                          the oldest share dialog: posted, or a \"cancel\" member (true by default)\n"
      "  answer facebook friends [ID...] | fail\n"
      "                          the oldest \"me/friends\" request: the friends who use the game, or a failure\n"
      "  answer facebook invite ID... | none\n"
      "                          the oldest \"apprequests\" dialog: the friends it went to, or no answer\n"
      "  answer facebook native-share yes|no   whether the native share sheet can show (yes at first)\n"
      "  answer facebook logout works|fails    whether closing the login closes it (works at first)";
  harness.register_answer("facebook", usage, [&harness](const std::vector<std::string>& words) {
    FakeFacebook& fb = harness.facebook();
    auto fail = [](const std::string& message) { throw HarnessError(message); };
    auto need = [&](bool answered, const char* what) {
      if (!answered) fail(std::string("no ") + what + " is waiting for an answer");
    };
    auto yes_no = [&](const std::string& word, const char* yes, const char* no) {
      if (word != yes && word != no) fail("expected '" + std::string(yes) + "' or '" + no + "', not '" + word + "'");
      return word == yes;
    };
    if (words.empty()) fail("usage: answer facebook login|share|friends|invite|native-share|logout ...");
    const std::string& what = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (what == "login") {
      if (rest.empty() || (rest[0] != "ok" && rest[0] != "fail" && rest[0] != "cancel")) {
        fail("usage: answer facebook login ok|fail|cancel [ERROR...]");
      }
      std::string error;
      for (size_t i = 1; i < rest.size(); ++i) error += (i > 1 ? " " : "") + rest[i];
      need(fb.answer_login({.success = rest[0] == "ok", .user_cancelled = rest[0] == "cancel", .error = error}), "login");
    } else if (what == "share") {
      if (rest.empty() || rest.size() > 2 || (rest[0] != "made" && rest[0] != "cancelled") ||
          (rest[0] == "made" && rest.size() > 1)) {
        fail("usage: answer facebook share made|cancelled [true|false]");
      }
      platform::FacebookShare share;
      if (rest[0] == "cancelled") share.cancel = rest.size() == 1 || yes_no(rest[1], "true", "false");
      need(fb.answer_share(share), "share dialog");
    } else if (what == "friends") {
      if (rest.size() == 1 && rest[0] == "fail") {
        need(fb.answer_friends(std::nullopt), "friends request");
      } else {
        need(fb.answer_friends(rest), "friends request");
      }
    } else if (what == "invite") {
      if (rest.empty()) fail("usage: answer facebook invite ID... | none");
      if (rest.size() == 1 && rest[0] == "none") {
        need(fb.answer_invite(std::nullopt), "invite dialog");
      } else {
        need(fb.answer_invite(platform::FacebookInvite{.request = "request", .recipients = rest}), "invite dialog");
      }
    } else if (what == "native-share") {
      if (rest.size() != 1) fail("usage: answer facebook native-share yes|no");
      fb.set_native_share(yes_no(rest[0], "yes", "no"));
    } else if (what == "logout") {
      if (rest.size() != 1) fail("usage: answer facebook logout works|fails");
      fb.set_logout_works(yes_no(rest[0], "works", "fails"));
    } else {
      fail("unknown facebook answer '" + what + "' (login, share, friends, invite, native-share, logout)");
    }
  });
}

}  // namespace brightdraw::cli
