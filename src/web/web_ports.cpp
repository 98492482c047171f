/*
 * Fills one OwnedPorts with the objects the page runs on and returns it. The file stores and the
 * reminders share the data directory and the caller's file operations, and the leaderboard is
 * built on top of those stores.
 */
#include "web/web_ports.h"

#include "host/file_reminder_scheduler.h"
#include "host/json_file_store.h"
#include "host/secure_store.h"
#include "host/system_clock.h"
#include "host/system_random.h"
#include "host/system_time_zone.h"
#include "sandbox/stored_leaderboard.h"
#include "web/browser_http.h"
#include "web/browser_url_opener.h"
#include "web/data_files.h"

namespace brightdraw::web {

// `loop`, `file_ops`, `overlay` and `config` are dereferenced unchecked, so the caller must set
// all four.
frontend::OwnedPorts assemble_web_ports(const PageParts& parts) {
  engine::EventLoop& loop = *parts.loop;
  host::FileOps& ops = *parts.file_ops;
  frontend::OwnedPorts out;
  out.store_files = std::make_unique<host::DirectoryStoreFiles>(kDataDir, ops);
  out.secure_store = std::make_unique<host::SodiumSecureStore>(kDataDir, ops);
  out.random = std::make_unique<host::SystemRandom>();
  out.wall_clock = std::make_unique<host::SystemWallClock>();
  out.notifications = std::make_unique<host::FileReminderScheduler>(kDataDir, loop, ops);
  out.time_zone = std::make_unique<host::SystemTimeZone>();
  out.http = std::make_unique<BrowserHttp>(loop);
  out.url_opener = std::make_unique<BrowserUrlOpener>();
  // Dereferences store_files, so the stores must be made before this line.
  out.leaderboard = std::make_unique<sandbox::StoredLeaderboard>(*out.store_files);
  frontend::add_sandbox_services(out, loop, *parts.overlay, *parts.config);
  frontend::link_ports(out, {parts.sound, parts.host, nullptr, nullptr});
  return out;
}

}  // namespace brightdraw::web
