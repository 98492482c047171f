// The one place where the page's ports are made: the stores on /data (their file calls through
// `file_ops`, so that each change is saved), the browser's fetch and window.open, and the sandbox
// stand-ins of the outside services with the leaderboard as one more store.
#pragma once

#include "frontend/owned_ports.h"
#include "web/saving_file_ops.h"

namespace brightdraw::web {

struct PageParts {
  engine::EventLoop* loop = nullptr;
  const app::Config* config = nullptr;
  platform::Sound* sound = nullptr;
  platform::AppHost* host = nullptr;
  sandbox::Overlay* overlay = nullptr;
  SavingFileOps* file_ops = nullptr;
};

frontend::OwnedPorts assemble_web_ports(const PageParts& parts);

}  // namespace brightdraw::web
