// The page's program: the game on the canvas, stepped on the browser's animation frames.
#include <SDL.h>
#include <emscripten.h>

#include <exception>

#include "web/page_status.h"
#include "web/web_app.h"

namespace {

using namespace brightdraw;

struct Page {
  web::WebApp app;
  double started_at = emscripten_get_now();
  bool first_frame_marked = false;
};

// A mark in the page's performance timeline when the first frame is drawn, which measurements of
// the page's load read (tests/web/measure.js).
EM_JS(void, mark_first_frame, (), { performance.mark('brightdraw-first-frame'); });

Page* running = nullptr;

void on_animation_frame(void* page_pointer) {
  auto& page = *static_cast<Page*>(page_pointer);
  page.app.step(static_cast<engine::Millis>(emscripten_get_now() - page.started_at));
  web::report_frames(page.app.frames_stepped(), page.app.frames_drawn());
  if (!page.first_frame_marked && page.app.frames_drawn() > 0) {
    mark_first_frame();
    page.first_frame_marked = true;
  }
}

}  // namespace

int main() {
  try {
    static Page page;
    running = &page;
    web::report_ready();
    // Never returns: the browser calls on_animation_frame before each repaint.
    emscripten_set_main_loop_arg(on_animation_frame, &page, 0, true);
  } catch (const std::exception& e) {
    SDL_Log("the game could not start: %s", e.what());
    return 1;
  }
}

// The browser's Back button, as boot.js hands it on.
extern "C" EMSCRIPTEN_KEEPALIVE void brightdraw_back_key() {
  if (running) running->app.back_key();
}

// The strings the last frame shows, into `Module.status.texts` (for the tests' measurements).
extern "C" EMSCRIPTEN_KEEPALIVE void brightdraw_report_texts() {
  if (running) web::report_texts(running->app.drawn_texts());
}
