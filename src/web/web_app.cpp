#include "web/web_app.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/turn_notice.h"
#include "web/data_files.h"
#include "web/page_status.h"
#include "web/web_ports.h"

namespace brightdraw::web {

std::array<std::string, frontend::kFaceCount> shipped_font_files() {
  return {"/fonts/DejaVuSans.ttf",       "/fonts/DejaVuSans-Bold.ttf", "/fonts/DejaVuSansCondensed-Bold.ttf",
          "/fonts/DejaVuSerif-Bold.ttf", "/fonts/DejaVuSansMono.ttf",  "/fonts/DejaVuSansMono-Bold.ttf"};
}

WebApp::Sdl::Sdl() {
  // One pointer: touches are handled as touches, never also as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  // The canvas follows the size the page gives it, in the screen's own pixels (its device pixel ratio).
  window = SDL_CreateWindow("Brightdraw", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            static_cast<int>(engine::kDesignWidth), static_cast<int>(engine::kDesignHeight),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) throw std::runtime_error(std::string("no canvas renderer: ") + SDL_GetError());
}

WebApp::Sdl::~Sdl() {
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
}

WebApp::WebApp()
    : text_(sdl_.renderer, shipped_font_files()),
      canvas_(sdl_.renderer, text_),
      art_(sdl_.renderer),
      // Touch first: the help page lists no keyboard keys.
      renderer_(canvas_, art_, text_, frontend::LookOptions{.keyboard_keys = false}),
      painter_({&text_, &canvas_, &art_, &renderer_, &overlay_}) {
  PageParts parts;
  parts.loop = &loop_;
  parts.config = &config_;
  parts.sound = &sound_;
  parts.host = &host_;
  parts.overlay = &overlay_;
  parts.file_ops = &file_ops_;
  ports_ = assemble_web_ports(parts);
  game_ = std::make_unique<app::ScreenController>(loop_, ports_.ports, config_);
  router_ = std::make_unique<frontend::InputRouter>(*game_, overlay_);
  // The notice to turn the phone covers the game: its touches reach only the notice's button, which
  // closes the panel under it as the back key does.
  router_->set_cover([this] { return frontend::needs_turning(game_->current_stage(), arranger_.arrangement()); },
                     [this](engine::Point at) {
                       const frontend::Box close =
                           frontend::turn_notice_close_button(frontend::design_area(arranger_.arrangement()));
                       if (std::abs(at.x - close.cx) <= close.w / 2 && std::abs(at.y - close.cy) <= close.h / 2)
                         input_->back();
                     });
  input_ = std::make_unique<PageInput>(*game_, *router_, sound_);
  game_->start();
}

void WebApp::arrange(int width, int height) {
  const frontend::Arrangement arrangement = frontend::arrangement_for(width, height);
  arranger_.arrange(game_->stages(), arrangement);
  overlay_.set_arrangement(arrangement);
}

WebApp::~WebApp() {
  // The game goes before the ports it holds.
  game_.reset();
}

void WebApp::step(engine::Millis now) {
  ++frames_stepped_;
  int width = 0;
  int height = 0;
  // Touches are taken in the arrangement of the picture they were made on.
  SDL_GetWindowSize(sdl_.window, &width, &height);
  const frontend::DesignArea touched = frontend::design_area(arranger_.arrangement());
  // A resized canvas or a lost WebGL context needs a whole new picture.
  bool whole = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) text_.clear_textures();
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      whole = true;
    }
    input_->handle(event, width, height, touched);
  }
  // A phone turned since shows its new shape in this frame.
  SDL_GetWindowSize(sdl_.window, &width, &height);
  arrange(width, height);
  if (now > loop_.now()) loop_.advance_to(now);
  loop_.run_posted();
  loop_.tweens().update();
  overlay_.update();
  if (file_ops_.take_changed()) save_data_files();

  int pixels_wide = 0;
  int pixels_high = 0;
  SDL_GetRendererOutputSize(sdl_.renderer, &pixels_wide, &pixels_high);
  const frontend::Arrangement arrangement = arranger_.arrangement();
  if (!painter_.paint(*game_, router_->pointer_down(), loop_.now(), pixels_wide, pixels_high, !whole, arrangement))
    return;
  SDL_RenderPresent(sdl_.renderer);
  ++frames_drawn_;
  report_game(*game_, overlay_, arrangement, frontend::needs_turning(game_->current_stage(), arrangement));
}

}  // namespace brightdraw::web
