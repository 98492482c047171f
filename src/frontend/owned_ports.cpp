/*
 * Creates the sandbox services and fills the table of plain pointers through which the app reaches
 * its ports. The owning object keeps the services alive, while the table only borrows them. The
 * leaderboard and store files must exist before the sandbox services are added, and linking comes
 * last, since it copies the address each owner holds at that moment.
 */
#include "frontend/owned_ports.h"

#include "sandbox/sandbox_facebook.h"
#include "sandbox/sandbox_game_services.h"
#include "sandbox/sandbox_interstitials.h"
#include "sandbox/sandbox_video.h"

namespace brightdraw::frontend {

OwnedPorts::OwnedPorts() = default;
OwnedPorts::OwnedPorts(OwnedPorts&&) noexcept = default;
// Moving passes on ownership without moving the services themselves, so their addresses in `ports`
// still hold.
OwnedPorts& OwnedPorts::operator=(OwnedPorts&&) noexcept = default;
OwnedPorts::~OwnedPorts() = default;

void add_sandbox_services(OwnedPorts& out, engine::EventLoop& loop, sandbox::Overlay& overlay,
                          const app::Config& config) {
  // Any setting other than exactly "succeed" passes false.
  out.game_services = std::make_unique<sandbox::SandboxGameServices>(loop, overlay, *out.leaderboard,
                                                                     config.sandbox_sign_in == "succeed");
  out.interstitial_ads =
      std::make_unique<sandbox::SandboxInterstitials>(loop, overlay, sandbox::ad_fill_from(config.sandbox_ad));
  // The Facebook stand-in reads its friends list from the data directory through the store files.
  out.facebook = std::make_unique<sandbox::SandboxFacebook>(loop, overlay, *out.store_files,
                                                            sandbox::facebook_settings_from(config));
  out.video = std::make_unique<sandbox::SandboxVideo>(loop, overlay, sandbox::video_settings_from(config));
}

// Replacing an owned service afterwards means linking again. An owner left empty gives a null
// port.
void link_ports(OwnedPorts& out, const OwnPorts& own) {
  app::Ports& p = out.ports;
  p.store_files = out.store_files.get();
  p.secure_store = out.secure_store.get();
  // The caller's own source wins over the owned one.
  p.random = own.random ? own.random : out.random.get();
  p.wall_clock = own.wall_clock ? own.wall_clock : out.wall_clock.get();
  // Sound and host have no owned fallback, so they are null when the caller gives none.
  p.sound = own.sound;
  p.host = own.host;
  p.facebook = out.facebook.get();
  p.video = out.video.get();
  p.game_services = out.game_services.get();
  p.interstitial_ads = out.interstitial_ads.get();
  p.notifications = out.notifications.get();
  p.time_zone = out.time_zone.get();
  p.http = out.http.get();
  p.url_opener = out.url_opener.get();
  p.hand_history = out.hand_history.get();
  p.work_ahead = out.work_ahead.get();
}

}  // namespace brightdraw::frontend
