// Recording, queueing and answering the Facebook client's calls.
#include "cli/fake_facebook.h"

#include "cli/harness.h"
#include "cli/verb_table.h"

namespace brightdraw::cli {

namespace {

// Logs each client call as text and, where the call has a handler, parks that handler in the queue
// of its kind. A script's answer verb checks its words, builds a reply and hands it to an answer
// method, which posts the oldest handler to the event loop. An empty queue gives false, which need
// turns into a HarnessError. The login state is one flag, raised by a successful login answer and
// lowered by close_login. Parameters are logged in the order the container yields them, with
// quotes inside a value left unescaped.
std::string params_text(const platform::FacebookParams& params) {
  std::string text;
  for (const auto& [key, value] : params) text += " " + key + "=\"" + value + "\"";
  return text;
}

// The oldest waiting call of its kind is answered on the loop, as the network's answer would come.
template <typename Handler, typename Answer>
bool answer_oldest(engine::EventLoop& loop, std::deque<Handler>& waiting, const Answer& answer) {
  if (waiting.empty()) return false;
  // The closure takes over the handler before pop_front destroys its slot, and holds its own copy
  // of the answer because the caller's object may be gone when the handler runs.
  loop.post([handler = std::move(waiting.front()), answer] { handler(answer); });
  waiting.pop_front();
  return true;
}

}  // namespace

void FakeFacebook::init(const std::string& app_id, bool frictionless_requests) {
  calls_.add("facebook.init " + app_id + (frictionless_requests ? " true" : " false"));
}

void FakeFacebook::open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) {
  std::string text = "facebook.login";
  // Permissions "a" and "b" are logged as "facebook.login a,b"; an empty list leaves the bare
  // name.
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

// Waits in the same queue as share_link, so answer_share serves both in the order they were
// called.
void FakeFacebook::web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) {
  calls_.add("facebook.dialog " + name + params_text(params));
  shares_.push_back(std::move(on_answer));
}

void FakeFacebook::request_dialog(const std::string& name, const platform::FacebookParams& params,
                                  InviteHandler on_answer, bool frictionless) {
  calls_.add("facebook.dialog " + name + params_text(params) + (frictionless ? " true" : " false"));
  invites_.push_back(std::move(on_answer));
}

// Requests share one queue whatever their path or method, so answer_friends goes to the oldest
// even if it asked for something else.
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
  // With logout set to fail, the call is still logged but login_open goes on returning true.
  if (logout_works_) session_open_ = false;
}

bool FakeFacebook::answer_login(const platform::FacebookLogin& login) {
  // Tested before the flag is touched, so an answer that no login waits for can't open the
  // session. The flag is then set before the handler is posted, so the handler already finds
  // login_open true. A failed or cancelled login leaves an open session as it was.
  if (logins_.empty()) return false;
  if (login.success) session_open_ = true;
  return answer_oldest(loop_, logins_, login);
}

bool FakeFacebook::answer_share(const platform::FacebookShare& share) { return answer_oldest(loop_, shares_, share); }

bool FakeFacebook::answer_friends(const std::optional<std::vector<std::string>>& ids) {
  return answer_oldest(loop_, graphs_, ids);
}

bool FakeFacebook::answer_invite(const std::optional<platform::FacebookInvite>& invite) {
  return answer_oldest(loop_, invites_, invite);
}

namespace {

using Args = std::span<const std::string>;

void need(bool answered, const char* what) {
  if (!answered) throw HarnessError(std::string("no ") + what + " is waiting for an answer");
}

// Words after the first are joined with single spaces into the error text, so "fail bad token"
// carries "bad token". They are accepted after ok and cancel as well.
void login(Harness& h, Args a) {
  if (a[0] != "ok" && a[0] != "fail" && a[0] != "cancel") throw WrongWords{};
  std::string error;
  for (const std::string& word : a.subspan(1)) error += (error.empty() ? "" : " ") + word;
  need(h.facebook().answer_login({.success = a[0] == "ok", .user_cancelled = a[0] == "cancel", .error = error}),
       "login");
}

void share(Harness& h, Args a) {
  if ((a[0] != "made" && a[0] != "cancelled") || (a[0] == "made" && a.size() > 1)) {
    throw WrongWords{};
  }
  platform::FacebookShare answer;
  // A bare "cancelled" means true, and the size test keeps a[1] from being read when it isn't
  // there. "made" leaves the answer as default-constructed.
  if (a[0] == "cancelled") answer.cancel = a.size() == 1 || yes_or_no(a[1], "true", "false");
  need(h.facebook().answer_share(answer), "share dialog");
}

void friends(Harness& h, Args a) {
  // Only "fail" on its own is a failure. No words at all is a success with an empty list, and
  // "fail 12" is taken as two ids.
  const bool failed = a.size() == 1 && a[0] == "fail";
  need(h.facebook().answer_friends(failed ? std::nullopt : std::optional(std::vector<std::string>(a.begin(), a.end()))),
       "friends request");
}

void invite(Harness& h, Args a) {
  std::optional<platform::FacebookInvite> answer;
  // "none" counts as no answer only when it stands alone; next to other words it is one more
  // recipient.
  if (!(a.size() == 1 && a[0] == "none")) {
    answer = platform::FacebookInvite{.request = "request", .recipients = std::vector<std::string>(a.begin(), a.end())};
  }
  need(h.facebook().answer_invite(answer), "invite dialog");
}

// The numbers are the least and most words a verb takes. login, share and the two settings read
// a[0] without a size test, so their minimum must stay at one. The settings answer no call and so
// work with nothing waiting.
constexpr Verb<Harness> kFacebookAnswers[] = {
    {"login", 1, kAnyCount, "ok|fail|cancel [ERROR...]", "the oldest waiting login", login},
    {"share", 1, 2, "made|cancelled [true|false]",
     "the oldest share dialog: posted, or a \"cancel\" member (true by default)", share},
    {"friends", 0, kAnyCount, "[ID...] | fail",
     "the oldest \"me/friends\" request: the friends who use the game, or a failure", friends},
    {"invite", 1, kAnyCount, "ID... | none", "the oldest \"apprequests\" dialog: the friends it went to, or no answer",
     invite},
    {"native-share", 1, 1, "yes|no", "whether the native share sheet can show (yes at first)",
     [](Harness& h, Args a) { h.facebook().set_native_share(yes_or_no(a[0], "yes", "no")); }},
    {"logout", 1, 1, "works|fails", "whether closing the login closes it (works at first)",
     [](Harness& h, Args a) { h.facebook().set_logout_works(yes_or_no(a[0], "works", "fails")); }},
};

}  // namespace

void register_facebook_answers(Harness& harness) { register_answer_verbs(harness, "facebook", kFacebookAnswers); }

}  // namespace brightdraw::cli
