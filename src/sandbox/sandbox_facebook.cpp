// The stand-in Facebook's dialogs and answers.
#include "sandbox/sandbox_facebook.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/facebook_texts.h"
#include "sandbox/sandbox_friends.h"

namespace brightdraw::sandbox {

namespace {

// Matching is exact, so an empty value or one in capitals throws as an unknown word does.
SandboxAnswer answer_from(const std::string& key, const std::string& value, bool cancel_allowed) {
  if (value == "ask") return SandboxAnswer::Ask;
  if (value == "fail") return SandboxAnswer::Fail;
  if (value == "never") return SandboxAnswer::Never;
  // Where cancel is not allowed the word falls through to the throw, whose message then leaves it
  // out of the choices.
  if (value == "cancel" && cancel_allowed) return SandboxAnswer::Cancel;
  throw std::invalid_argument("configuration: \"" + key + "\" must be ask, fail, " +
                              (cancel_allowed ? "cancel " : "") + "or never, not \"" + value + "\"");
}

constexpr size_t kDialogLineChars = 52;  // what a dialog's line shows at its body's size

// The first entry with the key wins, and a missing key reads the same as an empty value.
std::string param(const platform::FacebookParams& params, const std::string& key) {
  for (const auto& [k, v] : params) {
    if (k == key) return v;
  }
  return "";
}

// The text in lines of at most `width` characters, broken between words (a longer word has a line
// of its own), since a dialog's lines are not wrapped where it is drawn.
std::vector<std::string> wrapped(std::string_view text, size_t width) {
  // With width 10, "Pick at least one" becomes "Pick at" and "least one": adding "least" would
  // make 7 + 1 + 5 = 13 characters, so the line is stored and a new one begins.
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t space = text.find(' ', at);
    const std::string_view word = text.substr(at, space == std::string_view::npos ? text.npos : space - at);
    at = space == std::string_view::npos ? text.size() : space + 1;
    // Leading or doubled spaces give an empty word; skipping it keeps extra blanks out of the
    // lines.
    if (word.empty()) continue;
    // The test for an empty line lets an overlong word through without first storing a blank line.
    // The exchange stores the line and empties it in one step.
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, {}));
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  // The loop stores a line only when the next word does not fit, so the last one is still pending
  // here; empty text gives no lines at all.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// "Ann", "Ann and Cy", "Ann, Bo and Cy".
std::string names_list(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    // Of three names, i = 1 gets the comma and i = 2, the last, gets "and"; of two, i = 1 is
    // already the last.
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

}  // namespace

SandboxFacebookSettings facebook_settings_from(const app::Config& config) {
  return {
      .login = answer_from("sandbox_facebook_login", config.sandbox_facebook_login, true),
      .share = answer_from("sandbox_facebook_share", config.sandbox_facebook_share, true),
      .friends = answer_from("sandbox_facebook_friends", config.sandbox_facebook_friends, false),
      .invite = answer_from("sandbox_facebook_invite", config.sandbox_facebook_invite, true),
  };
}

template <typename Answer, typename Handler>
void SandboxFacebook::later(Handler handler, Answer answer) {
  // The closure owns both the handler and the answer, because it runs from the loop after the
  // caller's locals are gone. The game thus gets its answer after its own call has returned, not
  // in the middle of it.
  loop_.post([handler = std::move(handler), answer = std::move(answer)] { handler(answer); });
}

// Nothing here depends on the app id or the frictionless flag, so the other calls need no init
// first.
void SandboxFacebook::init(const std::string&, bool) {}

void SandboxFacebook::open_read_login(const std::vector<std::string>& permissions, LoginHandler on_answer) {
  // The setting is looked at before the session, so a configured failure or cancel wins even while
  // a login is open. Never returns without posting, which drops the handler uncalled.
  switch (settings_.login) {
    case SandboxAnswer::Never: return;
    case SandboxAnswer::Fail: later(std::move(on_answer), platform::FacebookLogin{false, false, "sandbox: no connection"}); return;
    case SandboxAnswer::Cancel: later(std::move(on_answer), platform::FacebookLogin{false, true, ""}); return;
    case SandboxAnswer::Ask: break;
  }
  // Like the real client, a login that is still open answers at once without asking again.
  if (session_open_) {
    later(std::move(on_answer), platform::FacebookLogin{true, false, ""});
    return;
  }
  std::string asked;
  for (const std::string& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
  OverlayDialog dialog;
  dialog.title = "Log in with Facebook (sandbox)";
  dialog.lines = {"Brightdraw would like to use:", asked};
  dialog.buttons = {"Cancel", "Continue"};
  // The numbers follow the order of the buttons: 1 is Continue, and any other index counts as
  // cancelled. The closure keeps this, so the object must outlive the dialog.
  dialog.on_choice = [this, on_answer = std::move(on_answer)](int button) {
    // Set before the answer is posted, so login_open() is already true when the handler runs.
    if (button == 1) session_open_ = true;
    later(on_answer, platform::FacebookLogin{button == 1, button != 1, ""});
  };
  overlay_.show(std::move(dialog));
}

void SandboxFacebook::share_link(const std::string& link, ShareHandler on_answer) {
  share_dialog("Share on Facebook (sandbox)", link, std::move(on_answer));
}

void SandboxFacebook::web_dialog(const std::string& name, const platform::FacebookParams& params, ShareHandler on_answer) {
  // Without a "link" parameter the dialog still opens, with an empty line under "Your post:".
  share_dialog("Facebook " + name + " (sandbox)", param(params, "link"), std::move(on_answer));
}

void SandboxFacebook::share_dialog(const std::string& title, const std::string& link, ShareHandler on_answer) {
  switch (settings_.share) {
    case SandboxAnswer::Never: return;
    // The real client's error answer carries "cancel": false, which the game takes as not posted.
    case SandboxAnswer::Fail: later(std::move(on_answer), platform::FacebookShare{false}); return;
    case SandboxAnswer::Cancel: later(std::move(on_answer), platform::FacebookShare{true}); return;
    case SandboxAnswer::Ask: break;
  }
  OverlayDialog dialog;
  dialog.title = title;
  dialog.lines = {"Your post:", link};
  dialog.buttons = {"Cancel", "Post"};
  dialog.on_choice = [this, on_answer = std::move(on_answer)](int button) {
    platform::FacebookShare share;
    // A post passes the answer on as constructed; cancel is not set to false for it, as an
    // explicit false is the failed share above.
    if (button != 1) share.cancel = true;
    later(on_answer, share);
  };
  overlay_.show(std::move(dialog));
}

void SandboxFacebook::graph_request(const std::string& path, const platform::FacebookParams&, const std::string& method,
                                    GraphHandler on_answer) {
  using Ids = std::optional<std::vector<std::string>>;
  // Cancel has no branch here because facebook_settings_from refuses it for friends.
  if (settings_.friends == SandboxAnswer::Never) return;
  // Only a GET of me/friends is served; anything else is answered like a failure, with an empty
  // optional. That differs from an empty list, which means that no friend uses the game.
  if (settings_.friends == SandboxAnswer::Fail || path != "me/friends" || method != "GET") {
    later(std::move(on_answer), Ids{});
    return;
  }
  // The graph lists only the friends who use the game.
  std::vector<std::string> ids;
  for (const SandboxFriend& f : read_friends(files_)) {
    if (f.uses_game) ids.push_back(f.id);
  }
  later(std::move(on_answer), Ids{std::move(ids)});
}

void SandboxFacebook::request_dialog(const std::string& name, const platform::FacebookParams& params,
                                     InviteHandler on_answer, bool) {
  using Invite = std::optional<platform::FacebookInvite>;
  if (settings_.invite == SandboxAnswer::Never) return;
  // Fail, Cancel and any dialog other than "apprequests" share one answer: an empty optional, for
  // nothing sent.
  if (settings_.invite != SandboxAnswer::Ask || name != "apprequests") {
    later(std::move(on_answer), Invite{});
    return;
  }
  // The message comes as a key of the game's texts; the player reads the text behind it.
  show_invite(param(params, "title"), std::string(platform::facebook_text(param(params, "message"))), {}, "",
              std::move(on_answer));
}

// One toggle button per friend, then Cancel and Send; each toggle shows the dialog again.
void SandboxFacebook::show_invite(std::string title, std::string message, std::set<std::string> picked,
                                  std::string note, InviteHandler on_answer) {
  // Read anew each time the dialog is shown. The closure below keeps this same list, so a button's
  // index still means the friend whose label was drawn, even if the file changes meanwhile.
  const std::vector<SandboxFriend> friends = read_friends(files_);
  OverlayDialog dialog;
  dialog.title = title + " (sandbox)";
  dialog.lines = wrapped(message, kDialogLineChars);
  if (friends.empty()) dialog.lines.push_back("No friends in " + files_.describe(kFriendsStore));
  if (!note.empty()) dialog.lines.push_back(note);
  for (const SandboxFriend& f : friends) {
    dialog.buttons.push_back((picked.count(f.id) ? "[x] " : "[ ] ") + f.name + (f.uses_game ? " (plays)" : ""));
  }
  // Friends take the indexes from 0, so their number is the index of Cancel and the next one is
  // Send: with four friends, Cancel is 4 and Send is 5.
  const int cancel = static_cast<int>(friends.size());
  dialog.buttons.push_back("Cancel");
  dialog.buttons.push_back("Send");
  // Mutable, so that the captured values can be moved on into the next dialog; this relies on
  // on_choice being called only once per dialog.
  dialog.on_choice = [this, friends, cancel, title = std::move(title), message = std::move(message),
                      picked = std::move(picked), on_answer = std::move(on_answer)](int button) mutable {
    if (button >= 0 && button < cancel) {
      const std::string& id = friends[static_cast<size_t>(button)].id;
      // erase returns how many ids it removed: 0 means the friend was not picked yet, so the id is
      // inserted, and otherwise the pick is now undone.
      if (!picked.erase(id)) picked.insert(id);
      // The bare title is passed on, since show_invite adds " (sandbox)" itself; handing over the
      // dialog's title would add it again at each toggle.
      show_invite(std::move(title), std::move(message), std::move(picked), "", std::move(on_answer));
    } else if (button == cancel) {
      later(std::move(on_answer), std::optional<platform::FacebookInvite>{});
    } else if (picked.empty()) {
      // Sending with nobody picked answers nothing yet: the handler travels on to the new dialog,
      // which shows the note.
      show_invite(std::move(title), std::move(message), {}, "Pick at least one friend.", std::move(on_answer));
    } else {
      platform::FacebookInvite invite{.request = "sandbox-request", .recipients = {}};
      std::vector<std::string> names;
      // Going through the friends rather than the picked set keeps recipients and names in the
      // order of the file.
      for (const SandboxFriend& f : friends) {
        if (!picked.count(f.id)) continue;
        invite.recipients.push_back(f.id);
        names.push_back(f.name);
      }
      // The answer is posted before the confirmation shows, so the game does not wait for its OK
      // button.
      later(std::move(on_answer), std::optional<platform::FacebookInvite>{std::move(invite)});
      confirm_invite(title, names);
    }
  };
  overlay_.show(std::move(dialog));
}

void SandboxFacebook::confirm_invite(const std::string& title, const std::vector<std::string>& names) {
  OverlayDialog dialog;
  dialog.title = title + " (sandbox)";
  dialog.lines = wrapped("Invitation sent to " + names_list(names) + ".", kDialogLineChars);
  dialog.buttons = {"OK"};
  // The handler was already answered, so OK has nothing to do; an empty function is set because
  // calling an unset std::function throws.
  dialog.on_choice = [](int) {};
  overlay_.show(std::move(dialog));
}

}  // namespace brightdraw::sandbox
