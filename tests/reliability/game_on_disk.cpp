// Building the game over a chosen file layer.
#include "reliability/game_on_disk.h"

namespace brightdraw::reliability {

// Wires the game to the recording store over `disk_` and to fakes held as members, then starts it
// at once; the ports are pointers, so those members must outlive `game_`, which is declared last
// and destroyed first.
GameOnDisk::GameOnDisk(const std::string& dir, host::FileOps& ops, std::uint64_t seed)
    : disk_(dir, ops), recording_(disk_), random_(seed) {
  loop_ = std::make_unique<engine::EventLoop>();
  app::Ports ports;
  ports.store_files = &recording_;
  ports.secure_store = &secure_;
  ports.random = &random_;
  ports.wall_clock = &clock_;
  ports.sound = &sound_;
  ports.host = &host_;
  game_ = std::make_unique<app::ScreenController>(*loop_, ports, app::Config{});
  game_->start();
}

bool GameOnDisk::tap(const std::string& element) {
  engine::Element* e = game_->current_stage().find(element);
  if (!e) return false;
  const engine::Point at = e->absolute_centre();
  // Press and release share one point, with no virtual time passing between them.
  game_->input().press(game_->current_stage(), at);
  game_->input().release(game_->current_stage(), at);
  return true;
}

}  // namespace brightdraw::reliability
