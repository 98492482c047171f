// The advert timer of the tables and the two advert events the game acts on.
#include "services/interstitials.h"

#include <exception>

#include "app/game_context.h"
#include "app/named_handler.h"

namespace brightdraw::services {

// The interstitials' handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (Interstitials::*)()> request_advert_and_restart_timer{
    "full_mob_tim_fn", &Interstitials::request_advert_and_restart_timer};
}  // namespace handler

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
  app::attach(timer.on_tick, *this, handler::request_advert_and_restart_timer);
}

void Interstitials::leave_table() {
  engine::Timer* timer = timer_.find();
  if (timer && timer->running()) {
    timer->stop();
    app::detach(timer->on_tick, handler::request_advert_and_restart_timer);
  }
}

void Interstitials::request_advert_and_restart_timer() {
  request_advert();
  engine::Timer& timer = timer_.get();
  timer.stop();
  app::detach(timer.on_tick, handler::request_advert_and_restart_timer);
  timer.reset();
  timer.start();
  app::attach(timer.on_tick, *this, handler::request_advert_and_restart_timer);
}

void Interstitials::request_advert() {
  if (advt_loaded) return;
  // The shared service object (created here if the sign-in never ran) carries the advert client.
  game_.links.leaderboard->client();
  platform::InterstitialAds& ads = *game_.ports().interstitial_ads;
  try {
    ads.set_event_handler([this](platform::AdEvent event) { on_advert_event(event); });
    ads.init(ad_unit_id, "", false);
    ads.load();
  } catch (const std::exception&) {
    // A missing or refusing client: no advert this time; the next tick asks again.
  }
}

void Interstitials::on_advert_event(platform::AdEvent event) {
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
