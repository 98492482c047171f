// The game in the page: the canvas through SDL, the shared renderer and looks with the fonts the
// page ships, the ports on /data, and one step a browser animation frame that draws only when the
// picture changed.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/event_loop.h"
#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/frame_painter.h"
#include "frontend/input_router.h"
#include "frontend/overlay_dialogs.h"
#include "frontend/owned_ports.h"
#include "frontend/stage_arranger.h"
#include "frontend/stage_renderer.h"
#include "frontend/text.h"
#include "shell/screen_controller.h"
#include "web/page_host.h"
#include "web/page_input.h"
#include "web/saving_file_ops.h"
#include "web/web_sound.h"

namespace brightdraw::web {

// Where the page's data holds the font of each face (DejaVu, from Debian's fonts-dejavu-core).
std::array<std::string, frontend::kFaceCount> shipped_font_files();

class WebApp {
 public:
  WebApp();
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // One animation frame at `now`, the page's time in milliseconds since the start.
  void step(engine::Millis now);
  // The browser's Back button.
  void back_key() { input_->back(); }
  // Every string the last frame drawn shows.
  [[nodiscard]] std::vector<frontend::DrawnText> drawn_texts() const { return painter_.drawn_texts(); }

  [[nodiscard]] int frames_stepped() const { return frames_stepped_; }
  [[nodiscard]] int frames_drawn() const { return frames_drawn_; }

 private:
  struct Sdl {
    Sdl();
    ~Sdl();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
  };

  Sdl sdl_;
  engine::EventLoop loop_;
  frontend::TextRenderer text_;
  frontend::Canvas canvas_;
  frontend::ArtCache art_;
  frontend::StageRenderer renderer_;
  frontend::OverlayDialogs overlay_{loop_};
  frontend::FramePainter painter_;
  // The arrangement follows the canvas's shape: upright when taller than wide, sideways when short.
  frontend::StageArranger arranger_;
  WebSound sound_;
  PageHost host_;
  SavingFileOps file_ops_;
  app::Config config_;
  frontend::OwnedPorts ports_;
  std::unique_ptr<app::ScreenController> game_;
  std::unique_ptr<frontend::InputRouter> router_;
  std::unique_ptr<PageInput> input_;
  int frames_stepped_ = 0;
  int frames_drawn_ = 0;

  // Arranges the screens for a canvas of `width` x `height` CSS pixels.
  void arrange(int width, int height);
};

}  // namespace brightdraw::web
