// Recording the rewarded-video client's calls and sending its events when told.
#include "cli/fake_video.h"

#include <charconv>

#include "cli/harness.h"

namespace brightdraw::cli {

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
  if (!handlers_set_ || !playing_) return false;
  events_.on_start(success);
  return true;
}

bool FakeVideo::finish(bool success) {
  if (!handlers_set_ || !playing_) return false;
  playing_ = false;
  events_.on_finish(success);
  return true;
}

bool FakeVideo::reward(bool success, const std::string& name, std::int32_t amount) {
  if (!handlers_set_) return false;
  if (success) reward_name_ = name;
  events_.on_reward(success, name, amount);
  return true;
}

bool FakeVideo::availability(bool available, const std::string& zone) {
  ready_[zone] = available;
  if (!handlers_set_) return false;
  events_.on_availability(available, zone);
  return true;
}

void register_video_answers(Harness& harness) {
  const std::string usage =
      "video started ok|fail | finished ok|fail\n"
      "                          the playing video starts or ends, with success or not\n"
      "  answer video reward NAME AMOUNT | reward fail\n"
      "                          the network announces a reward (NAME becomes the zone's reward name)\n"
      "  answer video available ZONE yes|no   a video becomes ready or not in ZONE (ready at first)\n"
      "  answer video supported yes|no | ios yes|no\n"
      "                          what the client reports at the next set-up (supported, not iOS at first)";
  harness.register_answer("video", usage, [&harness](const std::vector<std::string>& words) {
    FakeVideo& video = harness.video();
    auto fail = [](const std::string& message) { throw HarnessError(message); };
    auto yes_no = [&](const std::string& word, const char* yes, const char* no) {
      if (word != yes && word != no) fail("expected '" + std::string(yes) + "' or '" + no + "', not '" + word + "'");
      return word == yes;
    };
    if (words.empty()) fail("usage: answer video started|finished|reward|available|supported|ios ...");
    const std::string& what = words[0];
    if (what == "started" || what == "finished") {
      if (words.size() != 2) fail("usage: answer video " + what + " ok|fail");
      const bool ok = yes_no(words[1], "ok", "fail");
      if (!(what == "started" ? video.start(ok) : video.finish(ok))) fail("no video is playing");
    } else if (what == "reward") {
      bool sent = false;
      if (words.size() == 2 && words[1] == "fail") {
        sent = video.reward(false, "", 0);
      } else {
        if (words.size() != 3) fail("usage: answer video reward NAME AMOUNT | reward fail");
        std::int32_t amount = 0;
        const std::string& text = words[2];
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
        if (ec != std::errc() || end != text.data() + text.size()) fail("bad reward amount '" + text + "'");
        sent = video.reward(true, words[1], amount);
      }
      if (!sent) fail("the video client has not been set up");
    } else if (what == "available") {
      if (words.size() != 3) fail("usage: answer video available ZONE yes|no");
      video.availability(yes_no(words[2], "yes", "no"), words[1]);
    } else if (what == "supported" || what == "ios") {
      if (words.size() != 2) fail("usage: answer video " + what + " yes|no");
      const bool yes = yes_no(words[1], "yes", "no");
      what == "supported" ? video.set_supported(yes) : video.set_ios(yes);
    } else {
      fail("unknown video answer '" + what + "' (started, finished, reward, available, supported, ios)");
    }
  });
}

}  // namespace brightdraw::cli
