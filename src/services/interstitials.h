// Interstitial adverts while a table shows: `full_mob_tim` asks for one every seven minutes, and a
// loaded advert is shown once; nothing more is asked for until the client reports it closed.
#pragma once

#include <string>

#include "app/component.h"
#include "engine/timer.h"
#include "platform/interstitial_ads.h"

namespace brightdraw::services {

inline constexpr engine::Millis kAdvertPeriod = 420000;

// The tables' advert timer, made afresh by every title set-up.
inline constexpr const char* kFullMobTimer = "full_mob_tim";

class Interstitials final : public app::Component {
 public:
  explicit Interstitials(app::GameContext& game);

  void dump(nlohmann::json& fields) const override;

  void create_timer();  // title set-up
  void setup_lobby();   // the ad unit from configuration, `advt_loaded` cleared
  void setup_table();   // `full_mob_tim` reset, started and its handler armed
  void leave_table();   // `full_mob_tim` stopped and its handler disarmed

  void request_advert_and_restart_timer();        // `full_mob_tim_fn`
  void request_advert();                          // `addmob_function`
  void on_advert_event(platform::AdEvent event);  // `onAdEvent`

  bool advt_loaded = false;
  std::string ad_unit_id;

 private:
  engine::TimerHandle timer_;
};

}  // namespace brightdraw::services
