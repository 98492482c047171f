// The desktop game: SDL set up, the ports assembled, the screen controller started, and a loop
// that advances game time to real time, draws the current screen and sleeps while nothing moves.
// Tests drive the same object frame by frame on a clock of their own.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/input_mapper.h"
#include "desktop/options.h"
#include "desktop/ports_assembly.h"
#include "desktop/sdl_sound.h"
#include "desktop/window.h"
#include "engine/event_loop.h"
#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/frame_painter.h"
#include "frontend/overlay_dialogs.h"
#include "frontend/stage_renderer.h"
#include "frontend/text.h"
#include "host/data_directory_lock.h"
#include "shell/screen_controller.h"

namespace brightdraw::desktop {

// Owns SDL's subsystems for the life of the app.
class SdlRuntime {
 public:
  SdlRuntime();
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

struct TestHooks {
  platform::Random* random = nullptr;  // replaces the system's random source
};

class DesktopApp {
 public:
  explicit DesktopApp(const DesktopOptions& options, TestHooks hooks = {});
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Runs on real time until the game quits; returns the exit status.
  int run();

  // One frame at game time `now`: handles the queued SDL events, advances the game, draws.
  void step(engine::Millis now);
  // When the next frame is needed (game time), or nullopt when only input can change anything.
  [[nodiscard]] std::optional<engine::Millis> next_frame_due() const;
  [[nodiscard]] bool finished() const;

  // Draws the current frame again and reads it back: RGBA bytes, `width` x `height`.
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Uint8> rgba;
  };
  Picture capture();
  // Saves the current frame as a PNG; false with a message on stderr when it cannot.
  bool save_png(const std::string& path);

  app::ScreenController& game() { return *game_; }
  engine::EventLoop& loop() { return loop_; }
  Window& window() { return *window_; }
  SdlSound& sound() { return *sound_; }
  frontend::OverlayDialogs& overlay() { return overlay_; }
  DesktopHost& host() { return *host_; }
  frontend::ArtCache& art() { return *art_; }
  InputMapper& input() { return *input_; }
  [[nodiscard]] Uint32 wake_event() const { return wake_event_; }

  // Draws the current screen and the overlay (without presenting), for benchmarks.
  void draw();
  frontend::StageRenderer& renderer() { return *renderer_; }
  // Frames drawn and presented by step() so far (a frame with nothing changed is skipped).
  [[nodiscard]] long frames_presented() const { return frames_presented_; }

 private:
  // Draws unless `only_if_changed` and the picture would be the last one; true when it drew.
  bool draw_frame(bool only_if_changed);

  SdlRuntime sdl_;
  // Held from before the first store opens until after the game has gone.
  std::optional<host::DataDirectoryLock> data_dir_lock_;
  engine::EventLoop loop_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<frontend::TextRenderer> text_;
  std::unique_ptr<frontend::Canvas> canvas_;
  std::unique_ptr<frontend::ArtCache> art_;
  std::unique_ptr<frontend::StageRenderer> renderer_;
  std::unique_ptr<frontend::FramePainter> painter_;
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<DesktopHost> host_;
  frontend::OverlayDialogs overlay_{loop_};
  app::Config config_;
  frontend::OwnedPorts ports_;
  std::unique_ptr<app::ScreenController> game_;
  std::unique_ptr<InputMapper> input_;
  Uint32 wake_event_ = 0;
  long frames_presented_ = 0;
};

}  // namespace brightdraw::desktop
