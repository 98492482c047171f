// The ports the game talks to, handed to the screen controller by whoever runs it (the desktop game,
// the headless driver, a test). The controller never owns them.
#pragma once

#include "platform/app_host.h"
#include "platform/facebook.h"
#include "platform/game_services_client.h"
#include "platform/hand_history.h"
#include "platform/http.h"
#include "platform/interstitial_ads.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/rewarded_video.h"
#include "platform/secure_store.h"
#include "platform/sound.h"
#include "platform/store_files.h"
#include "platform/time_zone.h"
#include "platform/url_opener.h"
#include "platform/wall_clock.h"
#include "platform/work_ahead.h"

namespace brightdraw::app {

// Filled by name (`ports.random = &my_random;`); every port but the hand history and the work ahead
// must be set before the controller is made.
struct Ports {
  platform::StoreFiles* store_files = nullptr;
  platform::SecureStore* secure_store = nullptr;
  platform::Random* random = nullptr;
  platform::WallClock* wall_clock = nullptr;
  platform::Sound* sound = nullptr;
  platform::AppHost* host = nullptr;
  platform::Facebook* facebook = nullptr;
  platform::RewardedVideo* video = nullptr;
  platform::GameServicesClient* game_services = nullptr;
  platform::InterstitialAds* interstitial_ads = nullptr;
  platform::Notifications* notifications = nullptr;
  platform::TimeZone* time_zone = nullptr;
  platform::Http* http = nullptr;
  platform::UrlOpener* url_opener = nullptr;
  platform::HandHistory* hand_history = nullptr;  // may stay null: no history is kept (the browser)
  platform::WorkAhead* work_ahead = nullptr;      // may stay null: each piece worked out at first use
};

}  // namespace brightdraw::app
