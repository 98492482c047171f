// The ports the game talks to, handed to the screen controller by whoever runs it (the desktop game,
// the headless driver, a test). The controller never owns them.
#pragma once

#include "platform/app_host.h"
#include "platform/random.h"
#include "platform/secure_store.h"
#include "platform/sound.h"
#include "platform/store_files.h"
#include "platform/wall_clock.h"

namespace brightdraw::app {

struct Ports {
  platform::StoreFiles& store_files;
  platform::SecureStore& secure_store;
  platform::Random& random;
  platform::WallClock& wall_clock;
  platform::Sound& sound;
  platform::AppHost& host;
};

}  // namespace brightdraw::app
