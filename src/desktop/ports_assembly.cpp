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
#include "host/sqlite_hand_history.h"
#include "host/system_clock.h"
#include "host/system_random.h"
#include "host/system_time_zone.h"
#include "host/thread_work_ahead.h"

namespace brightdraw::desktop {

// Settles where the profile files live and builds the set of ports for a run. assemble_ports makes
// the host services first, adds the sandbox services to them, and links the result with the
// objects the front-end passed in. The loop, config and overlay pointers are dereferenced
// unchecked, so they must be set.
std::string data_directory(const std::string& requested) {
  if (!requested.empty()) {
    host::ensure_directory(requested);
    return requested;
  }
  char* pref = SDL_GetPrefPath("brightdraw", "brightdraw");
  if (!pref) throw std::runtime_error(std::string("no user data directory: ") + SDL_GetError());
  std::string dir(pref);
  // The buffer is the caller's to free, with SDL's own function, so it is copied into dir first.
  SDL_free(pref);
  return dir;
}

frontend::OwnedPorts assemble_ports(const FrontEndParts& parts) {
  engine::EventLoop& loop = *parts.loop;
  const app::Config& config = *parts.config;
  frontend::OwnedPorts out;
  out.store_files = std::make_unique<host::DirectoryStoreFiles>(parts.data_dir);
  out.secure_store = std::make_unique<host::SodiumSecureStore>(parts.data_dir);
  // Made only when the caller brought none; a supplied generator also means the seed is not used.
  if (!parts.random) {
    out.random =
        parts.seed ? std::make_unique<host::SystemRandom>(*parts.seed) : std::make_unique<host::SystemRandom>();
  }
  if (!parts.wall_clock) out.wall_clock = std::make_unique<host::SystemWallClock>();
  out.notifications = std::make_unique<host::FileReminderScheduler>(parts.data_dir, loop);
  out.time_zone = std::make_unique<host::SystemTimeZone>();
  out.http = std::make_unique<host::CurlHttp>(loop);
  out.url_opener = std::make_unique<host::ProcessUrlOpener>();
  out.hand_history = std::make_unique<host::SqliteHandHistory>(parts.data_dir);
  out.work_ahead = std::make_unique<host::ThreadWorkAhead>();

  out.leaderboard = host::open_sandbox_leaderboard(parts.data_dir);
  frontend::add_sandbox_services(out, loop, *parts.overlay, config);
  // Comes last, when the owned ports exist. A null random or wall_clock here means that out holds
  // one made above.
  frontend::link_ports(out, {parts.sound, parts.host, parts.random, parts.wall_clock});
  return out;
}

}  // namespace brightdraw::desktop
