// The house advert and its events.
#include "sandbox/sandbox_interstitials.h"

#include <stdexcept>

namespace brightdraw::sandbox {

using platform::AdEvent;

// Turns a setting into a fill mode and acts it out: load posts its outcome, show uses up the
// loaded advert and posts Opened, and the dialog's choice callback posts Closed.
AdFill ad_fill_from(const std::string& setting) {
  if (setting == "no_fill") return AdFill::NoFill;
  if (setting == "error") return AdFill::Error;
  return AdFill::Fill;
}

void SandboxInterstitials::report(AdEvent event) {
  loop_.post([this, event] {
    if (handler_) handler_(event);
  });
}

void SandboxInterstitials::init(const std::string& ad_unit, const std::string&, bool) {
  if (fill_ == AdFill::Error) throw std::runtime_error("sandbox adverts: ad unit " + ad_unit + " refused");
}

void SandboxInterstitials::load() {
  // Error mode also ends here as FailedToLoad, should load be called after init has thrown.
  loaded_ = fill_ == AdFill::Fill;
  report(loaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void SandboxInterstitials::show() {
  if (!loaded_) return;
  // One load pays for one show: a second show without a new load returns at the test above.
  loaded_ = false;
  OverlayDialog advert;
  advert.title = "Brightdraw";
  advert.lines = {"House advert", "Deuces Wild: four deuces pay 200 to 1.", "Spin the daily wheel in the lobby!"};
  advert.buttons = {"Close"};
  advert.on_choice = [this](int) { report(AdEvent::Closed); };
  overlay_.show(std::move(advert));
  report(AdEvent::Opened);
}

}  // namespace brightdraw::sandbox
