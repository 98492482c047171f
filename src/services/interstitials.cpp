// The advert timer of the tables and the two advert events the game acts on.
#include "services/interstitials.h"

#include <exception>

#include "app/game_context.h"

namespace brightdraw::services {

namespace {
constexpr const char* kTick = "full_mob_tim_fn";
}  // namespace

Interstitials::Interstitials(app::GameContext& game) : Component(game), timer_(game.timers().handle(kFullMobTimer)) {}

void Interstitials::create_timer() { game_.timers().create(kFullMobTimer, 420000, 1); }

void Interstitials::setup_lobby() {
  ad_unit_id = game_.config().interstitial_ad_unit;
  advt_loaded = false;
}

void Interstitials::setup_table() {
  engine::Timer& timer = timer_.get();
  timer.reset();
  timer.start();
  timer.on_tick.attach(kTick, [this] { full_mob_tim_fn(); });
}

void Interstitials::leave_table() {
  engine::Timer* timer = timer_.find();
  if (timer && timer->running()) {
    timer->stop();
    timer->on_tick.detach(kTick);
  }
}

void Interstitials::full_mob_tim_fn() {
  addmob_function();
  engine::Timer& timer = timer_.get();
  timer.stop();
  timer.on_tick.detach(kTick);
  timer.reset();
  timer.start();
  timer.on_tick.attach(kTick, [this] { full_mob_tim_fn(); });
}

void Interstitials::addmob_function() {
  if (advt_loaded) return;
  // The shared service object (created here if the sign-in never ran) carries the advert client.
  game_.links.leaderboard->client();
  platform::InterstitialAds& ads = *game_.ports().interstitial_ads;
  try {
    ads.set_event_handler([this](platform::AdEvent event) { onAdEvent(event); });
    ads.init(ad_unit_id, "", false);
    ads.load();
  } catch (const std::exception&) {
    // A missing or refusing client: no advert this time; the next tick asks again.
  }
}

void Interstitials::onAdEvent(platform::AdEvent event) {
  if (event == platform::AdEvent::Loaded) {
    // Shown wherever the player is by now, even if the table was left while it loaded.
    platform::InterstitialAds& ads = *game_.ports().interstitial_ads;
    try {
      if (!advt_loaded && ads.is_loaded()) {
        ads.show();
        advt_loaded = true;
      }
    } catch (const std::exception&) {
      // Nothing shown; `advt_loaded` stays as it was.
    }
  } else if (event == platform::AdEvent::Closed) {
    advt_loaded = false;
  }
}

void Interstitials::dump(nlohmann::json& fields) const {
  fields["advt_loaded"] = advt_loaded;
  fields["ad_unit_id"] = ad_unit_id;
}

}  // namespace brightdraw::services
