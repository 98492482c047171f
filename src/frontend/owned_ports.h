// The port objects of a run, owned in one place, and the parts every front-end assembles alike:
// the sandbox stand-ins of the outside services and the links from the game's ports to them.
#pragma once

#include <memory>

#include "app/config.h"
#include "app/ports.h"
#include "engine/event_loop.h"
#include "sandbox/leaderboard.h"
#include "sandbox/overlay.h"

namespace brightdraw::frontend {

struct OwnedPorts {
  OwnedPorts();
  OwnedPorts(OwnedPorts&&) noexcept;
  OwnedPorts& operator=(OwnedPorts&&) noexcept;
  ~OwnedPorts();

  std::unique_ptr<platform::StoreFiles> store_files;
  std::unique_ptr<platform::SecureStore> secure_store;
  std::unique_ptr<platform::Random> random;
  std::unique_ptr<platform::WallClock> wall_clock;
  std::unique_ptr<sandbox::Leaderboard> leaderboard;
  std::unique_ptr<platform::GameServicesClient> game_services;
  std::unique_ptr<platform::InterstitialAds> interstitial_ads;
  std::unique_ptr<platform::Facebook> facebook;
  std::unique_ptr<platform::RewardedVideo> video;
  std::unique_ptr<platform::Notifications> notifications;
  std::unique_ptr<platform::TimeZone> time_zone;
  std::unique_ptr<platform::Http> http;
  std::unique_ptr<platform::UrlOpener> url_opener;
  std::unique_ptr<platform::HandHistory> hand_history;  // none in the browser
  std::unique_ptr<platform::WorkAhead> work_ahead;      // none in the browser: it has no threads
  app::Ports ports;                                     // points into the above
};

// The sandbox stand-ins of the outside services, their dialogs shown in `overlay`; `out` already
// holds its store files and leaderboard.
void add_sandbox_services(OwnedPorts& out, engine::EventLoop& loop, sandbox::Overlay& overlay,
                          const app::Config& config);

// What the front-end brings itself; null random and wall clock mean the owned ones.
struct OwnPorts {
  platform::Sound* sound = nullptr;
  platform::AppHost* host = nullptr;
  platform::Random* random = nullptr;
  platform::WallClock* wall_clock = nullptr;
};

// Points `out.ports` at the owned objects and the front-end's own.
void link_ports(OwnedPorts& out, const OwnPorts& own);

}  // namespace brightdraw::frontend
