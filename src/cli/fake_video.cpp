// Recording the rewarded-video client's calls and sending its events when told.
#include "cli/fake_video.h"

#include <charconv>

#include "cli/harness.h"
#include "cli/verb_table.h"

namespace brightdraw::cli {

// Plays the part of a rewarded-video client: calls from the game are logged and answered from
// plain state, while start, finish, reward and availability act as the network. Those four post a
// copy of the handler on the event loop instead of calling it, so the game hears of an event only
// when the loop runs. The verbs at the end of the file turn script words into calls on the same
// object. Events reach the game only after set_events, and a start or finish also needs an earlier
// show_video.
bool FakeVideo::supported() {
  calls_.add("video.supported");
  return supported_;
}

bool FakeVideo::is_ios() {
  calls_.add("video.is_ios");
  return ios_;
}

void FakeVideo::set_events(platform::RewardedVideoEvents events) {
  calls_.add("video.set_events");
  events_ = std::move(events);
  handlers_set_ = true;
}

void FakeVideo::configure(const std::string& app_version, const std::string& app_id, const std::string& video_zone,
                          const std::string& reward_zone) {
  calls_.add("video.configure " + app_version + " " + app_id + " " + video_zone + " " + reward_zone);
}

bool FakeVideo::video_ready(const std::string& zone) {
  calls_.add("video.ready " + zone);
  // An unsupported client has no video, whatever the map says. Otherwise a zone missing from the
  // map counts as ready, so only a stored false holds a video back.
  if (!supported_) return false;
  auto it = ready_.find(zone);
  return it == ready_.end() || it->second;
}

void FakeVideo::show_video(const std::string& zone) {
  calls_.add("video.show " + zone);
  playing_ = true;
}

std::string FakeVideo::reward_name(const std::string& zone) {
  calls_.add("video.reward_name " + zone);
  return reward_name_;
}

bool FakeVideo::start(bool success) {
  // playing_ is left set, whatever success says, so that a finish can still follow.
  if (!handlers_set_ || !playing_) return false;
  loop_.post([on_start = events_.on_start, success] { on_start(success); });
  return true;
}

bool FakeVideo::finish(bool success) {
  if (!handlers_set_ || !playing_) return false;
  // Cleared before the handler runs: a second finish is refused, and a handler that calls
  // show_video again keeps the flag it sets.
  playing_ = false;
  loop_.post([on_finish = events_.on_finish, success] { on_finish(success); });
  return true;
}

bool FakeVideo::reward(bool success, const std::string& name, std::int32_t amount) {
  if (!handlers_set_) return false;
  // A failed reward leaves the earlier name in place, so reward_name goes on giving the last
  // successful one, or "credits" at first.
  if (success) reward_name_ = name;
  loop_.post([on_reward = events_.on_reward, success, name, amount] { on_reward(success, name, amount); });
  return true;
}

bool FakeVideo::availability(bool available, const std::string& zone) {
  // Stored before the handler check, so a script can set a zone's readiness ahead of the game's
  // set-up; video_ready sees it even though this call then returns false.
  ready_[zone] = available;
  if (!handlers_set_) return false;
  loop_.post([on_availability = events_.on_availability, available, zone] { on_availability(available, zone); });
  return true;
}

namespace {

using Args = std::span<const std::string>;

void started_or_finished(bool started, Harness& h, Args a) {
  const bool ok = yes_or_no(a[0], "ok", "fail");
  if (!(started ? h.video().start(ok) : h.video().finish(ok))) throw HarnessError("no video is playing");
}

void reward(Harness& h, Args a) {
  bool sent = false;
  // "fail" is taken as the outcome and not as a name, so it must stand alone, while a named reward
  // needs its amount.
  if (a[0] == "fail") {
    if (a.size() != 1) throw WrongWords{};
    sent = h.video().reward(false, "", 0);
  } else {
    if (a.size() != 2) throw WrongWords{};
    std::int32_t amount = 0;
    const std::string& text = a[1];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // from_chars stops at the first character it cannot use, so the end test refuses "12x"; ec
    // covers an empty word and a number too large for 32 bits.
    if (ec != std::errc() || end != text.data() + text.size()) throw HarnessError("bad reward amount '" + text + "'");
    sent = h.video().reward(true, a[0], amount);
  }
  if (!sent) throw HarnessError("the video client has not been set up");
}

constexpr Verb<Harness> kVideoAnswers[] = {
    {"started", 1, 1, "ok|fail", "the playing video starts, with success or not",
     [](Harness& h, Args a) { started_or_finished(true, h, a); }},
    {"finished", 1, 1, "ok|fail", "the playing video ends, with success or not",
     [](Harness& h, Args a) { started_or_finished(false, h, a); }},
    {"reward", 1, 2, "NAME AMOUNT | reward fail",
     "the network announces a reward (NAME becomes the zone's reward name)", reward},
    {"available", 2, 2, "ZONE yes|no", "a video becomes ready or not in ZONE (ready at first)",
     [](Harness& h, Args a) { h.video().availability(yes_or_no(a[1], "yes", "no"), a[0]); }},
    {"supported", 1, 1, "yes|no", "what the client reports at the next set-up (supported at first)",
     [](Harness& h, Args a) { h.video().set_supported(yes_or_no(a[0], "yes", "no")); }},
    {"ios", 1, 1, "yes|no", "what the client reports at the next set-up (not iOS at first)",
     [](Harness& h, Args a) { h.video().set_ios(yes_or_no(a[0], "yes", "no")); }},
};

}  // namespace

void register_video_answers(Harness& harness) { register_answer_verbs(harness, "video", kVideoAnswers); }

}  // namespace brightdraw::cli
