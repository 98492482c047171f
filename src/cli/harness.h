// The headless harness: the real screen controller on virtual time, with recording fakes for every
// outside service and the real file stores (the profile's, the hand history) in a data directory. The
// script driver and the scenario tests both drive the game through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config.h"
#include "cli/fake_facebook.h"
#include "cli/fake_game_services.h"
#include "cli/fake_http.h"
#include "cli/fake_interstitial_ads.h"
#include "cli/fake_notifications.h"
#include "cli/fake_time_zone.h"
#include "cli/fake_url_opener.h"
#include "cli/fake_video.h"
#include "cli/fakes.h"
#include "engine/event_loop.h"
#include "host/file_ops.h"
#include "host/sqlite_hand_history.h"
#include "platform/store_files.h"
#include "shell/screen_controller.h"

namespace brightdraw::cli {

struct HarnessOptions {
  std::string data_dir;
  std::uint64_t seed = 1;
  std::int64_t now_ms = 1798761600000;  // 2027-01-01 00:00 UTC
  app::Config config{};
  int utc_offset_minutes = 0;         // the local time zone of the run
  host::FileOps* file_ops = nullptr;  // the stores' system calls; null = the real ones (tests inject faults)
  // Draw tables and analyses worked out ahead (a benchmark's thread); null = at first use, so a run
  // stays the same step for step.
  platform::WorkAhead* work_ahead = nullptr;
};

// A bad step of a script or a test: unknown element, bad argument, a card not in the deck.
class HarnessError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest virtual time one wait may ask for: a day, so that no single step runs on for ever.
inline constexpr engine::Millis kLongestWait = 86'400'000;

class Harness {
 public:
  explicit Harness(HarnessOptions options);
  ~Harness();

  // The app's process ends as if killed (nothing more is written) and a new run starts from the splash.
  void restart();

  // Refused (HarnessError) when negative or longer than kLongestWait.
  void wait(engine::Millis ms);
  // Sets the wall clock; refused outside the calendar range.
  void set_wall_clock(std::int64_t epoch_ms);
  void tap(const std::string& element);
  void down(const std::string& element);
  void up(const std::string& element);
  void press(engine::Point at);
  void move(engine::Point at);
  void release(engine::Point at);
  void key(engine::Key key);
  void deactivate();
  void activate();

  // An outside service answers: `service` and its words, as each fake registers them (with their help
  // text). The fakes hand the answer to the game through the loop, as a real client does.
  using AnswerHandler = std::function<void(const std::vector<std::string>& words)>;
  void register_answer(const std::string& service, std::string help, AnswerHandler handler);
  void answer(const std::string& service, const std::vector<std::string>& words);
  [[nodiscard]] std::vector<std::string> answer_help() const;

  // One JSON object: t, screen, fields, profile, disk, elements, timers, sounds, calls. A pure read of
  // the game: only the journals of sounds and calls, which start afresh after each dump, change.
  nlohmann::json dump(const std::vector<std::string>& element_names = {});

  app::ScreenController& game() { return *game_; }
  engine::EventLoop& loop() { return *loop_; }
  ScriptedRandom& random() { return random_; }
  FakeWallClock& wall_clock() { return clock_; }
  FakeHost& host() { return *host_; }
  CallLog& calls() { return calls_; }
  FakeGameServices& game_services() { return *game_services_; }
  FakeInterstitialAds& interstitial_ads() { return *interstitial_ads_; }
  FakeHttp& http() { return *http_; }
  FakeNotifications& notifications() { return notifications_; }
  FakeUrlOpener& url_opener() { return url_opener_; }
  platform::HandHistory& hand_history() { return *hand_history_; }
  FixedOffsetTimeZone& time_zone() { return time_zone_; }
  FakeFacebook& facebook() { return *facebook_; }
  FakeVideo& video() { return *video_; }
  MemorySecureStore& secure_store() { return secure_; }
  platform::StoreFiles& store_files() { return *files_; }
  [[nodiscard]] const std::string& data_dir() const { return options_.data_dir; }
  [[nodiscard]] bool ended() const { return game_->quit_requested(); }

 private:
  void boot();
  engine::Point centre_of(const std::string& element);

  HarnessOptions options_;
  ScriptedRandom random_;
  FakeWallClock clock_;
  FakeSound sound_;
  MemorySecureStore secure_;
  CallLog calls_;
  FixedOffsetTimeZone time_zone_;
  FakeNotifications notifications_;  // the device's scheduler outlives a run
  FakeUrlOpener url_opener_{calls_};
  // Made anew with each run, since they hold the old run's handlers.
  std::unique_ptr<FakeGameServices> game_services_;
  std::unique_ptr<FakeInterstitialAds> interstitial_ads_;
  std::unique_ptr<FakeHttp> http_;
  std::unique_ptr<platform::StoreFiles> files_;
  std::unique_ptr<host::SqliteHandHistory> hand_history_;  // the data directory's, opened by each run
  std::unique_ptr<FakeHost> host_;
  std::unique_ptr<FakeFacebook> facebook_;  // made anew with each run, so no answer outlives it
  std::unique_ptr<FakeVideo> video_;
  std::unique_ptr<engine::EventLoop> loop_;
  std::unique_ptr<app::ScreenController> game_;
  struct Answer {
    std::string help;
    AnswerHandler handler;
  };
  std::map<std::string, Answer> answers_;
};

}  // namespace brightdraw::cli
