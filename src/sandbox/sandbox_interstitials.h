// The desktop's stand-in for the interstitial client: a full-screen house advert with a close button,
// reporting loaded, opened and closed. Configured to fill every request, to find no fill (the load
// fails), or to refuse requests with an error.
#pragma once

#include "engine/event_loop.h"
#include "platform/interstitial_ads.h"
#include "sandbox/overlay.h"

namespace brightdraw::sandbox {

enum class AdFill { Fill, NoFill, Error };

// "fill", "no_fill" or "error", as the configuration file names them; Fill for anything else.
[[nodiscard]] AdFill ad_fill_from(const std::string& setting);

class SandboxInterstitials final : public platform::InterstitialAds {
 public:
  SandboxInterstitials(engine::EventLoop& loop, Overlay& overlay, AdFill fill)
      : loop_(loop), overlay_(overlay), fill_(fill) {}

  void set_event_handler(EventHandler handler) override { handler_ = std::move(handler); }
  // Throws std::runtime_error when configured to refuse.
  void init(const std::string& ad_unit, const std::string& test_device, bool test_mode) override;
  void load() override;
  bool is_loaded() override { return loaded_; }
  void show() override;

 private:
  void report(platform::AdEvent event);

  engine::EventLoop& loop_;
  Overlay& overlay_;
  AdFill fill_;
  bool loaded_ = false;
  EventHandler handler_;
};

}  // namespace brightdraw::sandbox
