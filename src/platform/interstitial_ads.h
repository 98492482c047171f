// The interstitial advertising client: full-screen adverts loaded on request and shown when ready.
// Calls return at once (or throw when the client is missing or refuses); events come later, on the
// game's thread.
#pragma once

#include <functional>
#include <string>

namespace brightdraw::platform {

enum class AdEvent { Loaded, FailedToLoad, Opened, LeftApp, Closed };

class InterstitialAds {
 public:
  using EventHandler = std::function<void(AdEvent)>;

  virtual ~InterstitialAds() = default;

  // Replaces the handler set before, so each event reaches the game once however often it is set.
  virtual void set_event_handler(EventHandler handler) = 0;
  virtual void init(const std::string& ad_unit, const std::string& test_device, bool test_mode) = 0;
  virtual void load() = 0;
  [[nodiscard]] virtual bool is_loaded() = 0;
  // Shows the loaded advert; it reports opened and, once the player dismisses it, closed.
  virtual void show() = 0;
};

}  // namespace brightdraw::platform
