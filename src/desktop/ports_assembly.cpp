// Making the ports of a desktop run.
#include "desktop/ports_assembly.h"

#include <SDL.h>

#include <stdexcept>

#include "host/curl_http.h"
#include "host/file_reminder_scheduler.h"
#include "host/json_file_store.h"
#include "host/leaderboard_opening.h"
#include "host/process_url_opener.h"
#include "host/secure_store.h"
#include "host/system_clock.h"
#include "host/system_random.h"
#include "host/system_time_zone.h"
#include "sandbox/sandbox_facebook.h"
#include "sandbox/sandbox_game_services.h"
#include "sandbox/sandbox_interstitials.h"
#include "sandbox/sandbox_video.h"
#include "sandbox/sqlite_leaderboard.h"

namespace brightdraw::desktop {

DesktopPorts::DesktopPorts() = default;
DesktopPorts::DesktopPorts(DesktopPorts&&) noexcept = default;
DesktopPorts& DesktopPorts::operator=(DesktopPorts&&) noexcept = default;
DesktopPorts::~DesktopPorts() = default;

std::string data_directory(const std::string& requested) {
  if (!requested.empty()) {
    host::ensure_directory(requested);
    return requested;
  }
  char* pref = SDL_GetPrefPath("brightdraw", "brightdraw");
  if (!pref) throw std::runtime_error(std::string("no user data directory: ") + SDL_GetError());
  std::string dir(pref);
  SDL_free(pref);
  return dir;
}

DesktopPorts assemble_ports(const FrontEndParts& parts) {
  engine::EventLoop& loop = *parts.loop;
  const app::Config& config = *parts.config;
  DesktopPorts out;
  out.store_files = std::make_unique<host::DirectoryStoreFiles>(parts.data_dir);
  out.secure_store = std::make_unique<host::SodiumSecureStore>(parts.data_dir);
  if (!parts.random) {
    out.random = parts.seed ? std::make_unique<host::SystemRandom>(*parts.seed) : std::make_unique<host::SystemRandom>();
  }
  if (!parts.wall_clock) out.wall_clock = std::make_unique<host::SystemWallClock>();
  out.notifications = std::make_unique<host::FileReminderScheduler>(parts.data_dir, loop);
  out.time_zone = std::make_unique<host::SystemTimeZone>();
  out.http = std::make_unique<host::CurlHttp>(loop);
  out.url_opener = std::make_unique<host::ProcessUrlOpener>();

  // Sandbox stand-ins of the outside services; their dialogs show in the overlay.
  out.leaderboard = host::open_sandbox_leaderboard(parts.data_dir);
  out.game_services = std::make_unique<sandbox::SandboxGameServices>(loop, *parts.overlay, *out.leaderboard,
                                                                     config.sandbox_sign_in == "succeed");
  out.interstitial_ads =
      std::make_unique<sandbox::SandboxInterstitials>(loop, *parts.overlay, sandbox::ad_fill_from(config.sandbox_ad));
  // The Facebook stand-in reads its friends list from the data directory through the store files.
  out.facebook = std::make_unique<sandbox::SandboxFacebook>(loop, *parts.overlay, *out.store_files,
                                                            sandbox::facebook_settings_from(config));
  out.video = std::make_unique<sandbox::SandboxVideo>(loop, *parts.overlay, sandbox::video_settings_from(config));

  app::Ports& p = out.ports;
  p.store_files = out.store_files.get();
  p.secure_store = out.secure_store.get();
  p.random = parts.random ? parts.random : out.random.get();
  p.wall_clock = parts.wall_clock ? parts.wall_clock : out.wall_clock.get();
  p.sound = parts.sound;
  p.host = parts.host;
  p.facebook = out.facebook.get();
  p.video = out.video.get();
  p.game_services = out.game_services.get();
  p.interstitial_ads = out.interstitial_ads.get();
  p.notifications = out.notifications.get();
  p.time_zone = out.time_zone.get();
  p.http = out.http.get();
  p.url_opener = out.url_opener.get();
  return out;
}

}  // namespace brightdraw::desktop
