// The stand-in video card and its events.
#include "sandbox/sandbox_video.h"

#include <charconv>
#include <stdexcept>

namespace brightdraw::sandbox {

// Checks the configured answer and reward, then plays a view according to them. A view runs from
// show_video, which sets playing_, through posted start and finish events, to the finish task that
// clears playing_ and, for a full view, announces the reward. Answers other than the known five
// throw here, so a misspelt setting stops at start-up reading and not in the middle of a view.
SandboxVideoSettings video_settings_from(const app::Config& config) {
  SandboxVideoSettings settings;
  const std::string& answer = config.sandbox_video;
  if (answer == "ask") settings.answer = SandboxVideoAnswer::Ask;
  else if (answer == "fail") settings.answer = SandboxVideoAnswer::Fail;
  else if (answer == "cancel") settings.answer = SandboxVideoAnswer::Cancel;
  else if (answer == "never") settings.answer = SandboxVideoAnswer::Never;
  else if (answer == "unavailable") settings.answer = SandboxVideoAnswer::Unavailable;
  else throw std::invalid_argument("configuration: \"sandbox_video\" must be ask, fail, cancel, never or unavailable, not \"" + answer + "\"");
  settings.reward_name = config.sandbox_video_reward_name;
  const std::string& amount = config.sandbox_video_reward_amount;
  auto [end, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), settings.reward_amount);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" parses
  // as 12 but stops short and is refused. Empty text and 2147483648, one past the range, set ec.
  if (ec != std::errc() || end != amount.data() + amount.size()) {
    throw std::invalid_argument("configuration: \"sandbox_video_reward_amount\" must be a 32-bit whole number, not \"" +
                                amount + "\"");
  }
  return settings;
}

void SandboxVideo::configure(const std::string&, const std::string&, const std::string& video_zone,
                             const std::string& reward_zone) {
  // Only the video zone is kept, so video_ready refuses the reward zone unless both have the same
  // id.
  video_zone_ = video_zone;
  const bool ready = settings_.answer != SandboxVideoAnswer::Unavailable;
  // The zones are captured by value, since the caller's strings may be gone when the task runs.
  loop_.post([this, ready, video_zone, reward_zone] {
    if (!events_.on_availability) return;
    events_.on_availability(ready, video_zone);
    // One id used for both zones is announced once.
    if (reward_zone != video_zone) events_.on_availability(ready, reward_zone);
  });
}

bool SandboxVideo::video_ready(const std::string& zone) {
  return zone == video_zone_ && !playing_ && settings_.answer != SandboxVideoAnswer::Unavailable;
}

void SandboxVideo::started(bool success) {
  loop_.post([this, success] {
    if (events_.on_start) events_.on_start(success);
  });
}

// A completed view is followed by the network's reward announcement.
void SandboxVideo::finished(bool success) {
  loop_.post([this, success] {
    // Cleared before the callbacks, so that a finish or reward handler already finds video_ready
    // true and can start the next video.
    playing_ = false;
    if (events_.on_finish) events_.on_finish(success);
    if (success && events_.on_reward) events_.on_reward(true, settings_.reward_name, settings_.reward_amount);
  });
}

void SandboxVideo::show_video(const std::string& zone) {
  // A zone that is not ready, or a second request during a view, is dropped without an event.
  if (!video_ready(zone)) return;
  playing_ = true;
  switch (settings_.answer) {
    // video_ready has already turned this answer away; the case keeps the switch covering every
    // answer.
    case SandboxVideoAnswer::Unavailable: return;
    case SandboxVideoAnswer::Fail:
      started(false);
      finished(false);
      return;
    case SandboxVideoAnswer::Cancel:
      started(true);
      finished(false);
      return;
    case SandboxVideoAnswer::Never:
      started(true);  // and then nothing: the video never ends, and no other can start
      return;
    case SandboxVideoAnswer::Ask: break;
  }
  started(true);
  OverlayDialog card;
  card.title = "Rewarded video (sandbox)";
  card.lines = {"A short video would play here.", "Watch to the end for your chips."};
  card.buttons = {"Skip", "Finish now"};
  card.countdown_ms = kVideoCountdownMs;
  card.timeout_button = 1;
  // Button 1 is "Finish now" and counts as a full view; "Skip", button 0, finishes without a
  // reward.
  card.on_choice = [this](int button) { finished(button == 1); };
  overlay_.show(std::move(card));
}

}  // namespace brightdraw::sandbox
