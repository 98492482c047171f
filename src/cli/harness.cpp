// Building a run, driving it and dumping what it shows.
#include "cli/harness.h"

#include <fstream>
#include <sstream>

#include "cli/service_answers.h"
#include "host/json_file_store.h"
#include "platform/calendar_range.h"

namespace brightdraw::cli {

namespace {

// Assembles a game run on fakes and virtual time, drives it with input, waits and service answers,
// and reports its state as JSON. The constructor makes what outlives a run, such as the random
// source, the clock and the stores; boot makes the rest, and restart boots again. The service
// fakes made by boot share one call log and post on the run's loop, so answer runs the posted work
// once the service's handler has returned. Requests that cannot be met, such as an unknown element
// or a time out of range, end in HarnessError.
std::int64_t checked_epoch(std::int64_t epoch_ms) {
  if (!platform::in_calendar_range(epoch_ms)) {
    throw HarnessError("wall-clock time " + std::to_string(epoch_ms) + " is outside " +
                       std::to_string(platform::kEarliestEpochMs) + " to " + std::to_string(platform::kLatestEpochMs) +
                       " (years 1 to 9999)");
  }
  return epoch_ms;
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      clock_(checked_epoch(options_.now_ms)),
      time_zone_(options_.utc_offset_minutes) {
  files_ = std::make_unique<host::DirectoryStoreFiles>(
      options_.data_dir, options_.file_ops ? *options_.file_ops : host::system_file_ops());
  // The closure looks up game_ when a queued card is drawn, because game_ is still null here and
  // is replaced by each boot.
  random_.set_deck_source([this] {
    // The deck is the table's `shufle_arr`, read as the dumps show it.
    std::vector<int> deck;
    const nlohmann::json fields = game_->dump_fields();
    // If the field is missing the deck stays empty, and ScriptedRandom then throws CardNotInDeck
    // before it would divide by the deck's size.
    if (auto it = fields.find("shufle_arr"); it != fields.end()) deck = it->get<std::vector<int>>();
    return deck;
  });
  boot();
  // Registered once for all runs. This works as long as a handler asks the harness for its fake at
  // each call, as the video verbs do with h.video(); a fake captured here would dangle after a
  // restart.
  register_service_answers(*this);
}

Harness::~Harness() = default;

void Harness::boot() {
  // The controller goes first, since it was given the loop and plain pointers to the objects
  // replaced below.
  game_.reset();
  // Each run opens the history afresh, as a new process would.
  hand_history_.reset();
  // The reset above is needed as well: assignment alone would construct the new history while the
  // old one still existed on the same directory.
  hand_history_ = std::make_unique<host::SqliteHandHistory>(options_.data_dir);
  // The old run's loop goes first, with any answer still posted on it.
  loop_ = std::make_unique<engine::EventLoop>();
  host_ = std::make_unique<FakeHost>();
  // These fakes are built on a reference to the loop, so the new loop has to exist before them.
  game_services_ = std::make_unique<FakeGameServices>(calls_, *loop_);
  interstitial_ads_ = std::make_unique<FakeInterstitialAds>(calls_, *loop_);
  http_ = std::make_unique<FakeHttp>(calls_, *loop_);
  facebook_ = std::make_unique<FakeFacebook>(calls_, *loop_);
  video_ = std::make_unique<FakeVideo>(calls_, *loop_);
  app::Ports ports;
  ports.store_files = files_.get();
  ports.secure_store = &secure_;
  ports.random = &random_;
  ports.wall_clock = &clock_;
  ports.sound = &sound_;
  ports.host = host_.get();
  ports.game_services = game_services_.get();
  ports.interstitial_ads = interstitial_ads_.get();
  ports.notifications = &notifications_;
  ports.time_zone = &time_zone_;
  ports.http = http_.get();
  ports.url_opener = &url_opener_;
  ports.hand_history = hand_history_.get();
  ports.work_ahead = options_.work_ahead;
  ports.facebook = facebook_.get();
  ports.video = video_.get();
  game_ = std::make_unique<app::ScreenController>(*loop_, ports, options_.config);
  game_->start();
}

void Harness::restart() { boot(); }

void Harness::wait(engine::Millis ms) {
  if (ms < 0) throw HarnessError("cannot wait a negative time");
  // A wait of exactly kLongestWait is still allowed.
  if (ms > kLongestWait)
    throw HarnessError("cannot wait more than " + std::to_string(kLongestWait) + " ms in one step");
  loop_->advance_by(ms);
}

void Harness::set_wall_clock(std::int64_t epoch_ms) { clock_.set(checked_epoch(epoch_ms)); }

engine::Point Harness::centre_of(const std::string& element) {
  engine::Element* e = game_->current_stage().find(element);
  if (!e) throw HarnessError("no element '" + element + "' on screen " + std::to_string(app::number(game_->screen())));
  return e->absolute_centre();
}

void Harness::press(engine::Point at) { game_->input().press(game_->current_stage(), at); }
void Harness::move(engine::Point at) { game_->input().move(game_->current_stage(), at); }
void Harness::release(engine::Point at) { game_->input().release(game_->current_stage(), at); }

void Harness::tap(const std::string& element) {
  // The point is taken once, so the release lands where the press did even if the press moves or
  // removes the element. The release goes to whichever stage is current by then.
  const engine::Point at = centre_of(element);
  press(at);
  release(at);
}

void Harness::down(const std::string& element) { press(centre_of(element)); }
void Harness::up(const std::string& element) { release(centre_of(element)); }

void Harness::key(engine::Key key) {
  // The system's default for a back key that the game did not take: the app goes away.
  if (!game_->input().key_down(key) && key == engine::Key::Back) host_->quit();
}

void Harness::deactivate() { game_->input().on_deactivate.call(); }
void Harness::activate() { game_->input().on_activate.call(); }

void Harness::register_answer(const std::string& service, std::string help, AnswerHandler handler) {
  // Registering a service again replaces its help and handler.
  answers_[service] = Answer{std::move(help), std::move(handler)};
}

void Harness::answer(const std::string& service, const std::vector<std::string>& words) {
  auto it = answers_.find(service);
  if (it == answers_.end()) throw HarnessError("unknown service '" + service + "'");
  it->second.handler(words);
  // The video fake, for one, only posts its events, so this is the step that delivers them before
  // answer returns. A handler that throws skips it.
  loop_->run_posted();
}

std::vector<std::string> Harness::answer_help() const {
  std::vector<std::string> out;
  for (const auto& [service, answer] : answers_) out.push_back(answer.help);
  return out;
}

namespace {

nlohmann::json element_json(const engine::Element& e) {
  // Made an array explicitly, so that an element without handlers shows [] and not null.
  nlohmann::json handlers = nlohmann::json::array();
  for (const auto& name : e.on_tap.names()) handlers.push_back("tap:" + name);
  for (const auto& name : e.on_down.names()) handlers.push_back("down:" + name);
  for (const auto& name : e.on_up.names()) handlers.push_back("up:" + name);
  return {{"visible", e.visible},
          {"frame", e.frame()},
          {"playing", e.playing()},
          {"scale_x", e.scale_x},
          {"scale_y", e.scale_y},
          {"x", e.x},
          {"y", e.y},
          {"text", e.text},
          {"handlers", handlers}};
}

}  // namespace

// Elements are looked up before the journals are taken, so a dump that fails on an unknown name
// loses no recorded call or sound.
nlohmann::json Harness::dump(const std::vector<std::string>& element_names) {
  nlohmann::json out;
  out["t"] = loop_->now();
  out["screen"] = app::number(game_->screen());
  out["fields"] = game_->dump_fields();
  out["profile"] = game_->profile_open() ? game_->profile().contents() : nlohmann::json(nullptr);
  const std::optional<std::string> disk = files_->read(app::kProfileStore);
  // With exceptions off, broken JSON parses to a discarded value, which the next step replaces by
  // the raw text; a damaged profile is thus shown as it is and does not stop the dump. null stands
  // for a read that returned nothing.
  out["disk"] = disk ? nlohmann::json::parse(*disk, nullptr, false) : nlohmann::json(nullptr);
  if (out["disk"].is_discarded()) out["disk"] = *disk;

  nlohmann::json elements = nlohmann::json::object();
  engine::Stage& stage = game_->current_stage();
  // No names means the whole stage. The result is keyed by name, so of two elements with the same
  // name the later one in the drawing order is kept.
  if (element_names.empty()) {
    for (const engine::Element* e : stage.in_drawing_order()) elements[e->name()] = element_json(*e);
  } else {
    for (const auto& name : element_names) {
      const engine::Element* e = stage.find(name);
      if (!e) throw HarnessError("no element '" + name + "' on screen " + std::to_string(app::number(game_->screen())));
      elements[name] = element_json(*e);
    }
  }
  out["elements"] = elements;

  nlohmann::json timers = nlohmann::json::object();
  for (const engine::Timer* t : loop_->timers().all()) {
    timers[t->name()] = {
        {"running", t->running()}, {"delay", t->delay()}, {"repeat", t->repeat()}, {"count", t->count()}};
  }
  out["timers"] = timers;
  out["sounds"] = game_->sounds().take_journal();
  out["calls"] = calls_.take();
  out["reminders"] = notifications_.dump(time_zone_);
  out["opened"] = url_opener_.opened();
  // Either way out counts: the game's own request, or the host's flag, which key also sets when
  // the game leaves Back untaken. boot makes a new host, so that flag is false again after a
  // restart.
  out["quit"] = game_->quit_requested() || host_->quit_called();
  return out;
}

}  // namespace brightdraw::cli
