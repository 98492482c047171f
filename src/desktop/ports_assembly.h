// The one place where the desktop game's ports are made: the host services of src/host,
// the sandbox stand-ins of the outside services (with the overlay for their dialogs), and the
// front-end's own sound and app host. A service's sandbox plugs in by replacing its stand-in here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/config.h"
#include "app/ports.h"
#include "engine/event_loop.h"
#include "frontend/owned_ports.h"
#include "sandbox/overlay.h"

namespace brightdraw::desktop {

// What the ports need from the front-end itself.
struct FrontEndParts {
  std::string data_dir;  // where the profile files live
  engine::EventLoop* loop = nullptr;
  const app::Config* config = nullptr;
  platform::Sound* sound = nullptr;
  platform::AppHost* host = nullptr;
  sandbox::Overlay* overlay = nullptr;  // for the sandbox services' dialogs
  std::optional<std::uint64_t> seed;
  // Tests replace these; null means the system's own.
  platform::Random* random = nullptr;
  platform::WallClock* wall_clock = nullptr;
};

frontend::OwnedPorts assemble_ports(const FrontEndParts& parts);

// The data directory: `requested` if given (created if missing), else SDL's per-user directory.
std::string data_directory(const std::string& requested);

}  // namespace brightdraw::desktop
