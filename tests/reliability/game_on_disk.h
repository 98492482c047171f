// The real game on virtual time over a chosen file layer: the headless fakes for every other port,
// the real directory store on top of `ops`, and a record of every store write and its outcome.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_controller.h"
#include "cli/fakes.h"
#include "desktop/host/json_file_store.h"
#include "engine/event_loop.h"

namespace brightdraw::reliability {

// A store write as the game asked for it.
struct WriteAttempt {
  std::string store;
  std::string bytes;
  bool done = false;
};

class RecordingStoreFiles final : public platform::StoreFiles {
 public:
  explicit RecordingStoreFiles(platform::StoreFiles& inner) : inner_(inner) {}
  std::optional<std::string> read(const std::string& store) override { return inner_.read(store); }
  bool write(const std::string& store, const std::string& bytes) override {
    const bool done = inner_.write(store, bytes);
    attempts.push_back({store, bytes, done});
    return done;
  }
  std::optional<std::string> set_aside(const std::string& store) override { return inner_.set_aside(store); }
  std::string describe(const std::string& store) override { return inner_.describe(store); }

  std::vector<WriteAttempt> attempts;

 private:
  platform::StoreFiles& inner_;
};

class GameOnDisk {
 public:
  GameOnDisk(const std::string& dir, host::FileOps& ops, std::uint64_t seed = 1);

  void wait(engine::Millis ms) { loop_->advance_by(ms); }
  // Press and release at the centre of `element` on the screen showing; false if it is not there.
  bool tap(const std::string& element);
  void deactivate() { game_->input().on_deactivate.call(); }
  void activate() { game_->input().on_activate.call(); }

  app::ScreenController& game() { return *game_; }
  RecordingStoreFiles& files() { return recording_; }

 private:
  host::DirectoryStoreFiles disk_;
  RecordingStoreFiles recording_;
  cli::ScriptedRandom random_;
  cli::FakeWallClock clock_{1798761600000};
  cli::FakeSound sound_;
  cli::FakeHost host_;
  cli::MemorySecureStore secure_;
  std::unique_ptr<engine::EventLoop> loop_;
  std::unique_ptr<app::ScreenController> game_;
};

}  // namespace brightdraw::reliability
