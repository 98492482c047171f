// The start of the web front-end, and for now all of it: it opens the canvas through SDL2, keeps a
// count of the page's starts in /data (the first file kept in the browser's storage) and runs the
// engine's event loop on animation frames. The game's screens are not drawn yet: they come with the
// stage renderer, once the desktop shares it.
#include <SDL.h>
#include <emscripten.h>

#include <fstream>
#include <string>

#include "engine/event_loop.h"
#include "engine/stage.h"
#include "web/data_files.h"
#include "web/frame_driver.h"
#include "web/page_status.h"

namespace {

using namespace brightdraw;

// Reads the count of earlier starts (none when the file is missing or unreadable), stores it plus
// this one and saves it to the browser's storage.
int count_start() {
  const std::string path = std::string(web::kDataDir) + "/starts";
  int starts = 0;
  std::ifstream(path) >> starts;
  ++starts;
  std::ofstream(path) << starts << '\n';
  web::save_data_files();
  return starts;
}

struct Page {
  web::FrameDriver driver;
  double started_at;
};

void on_animation_frame(void* page_pointer) {
  auto& page = *static_cast<Page*>(page_pointer);
  page.driver.step(static_cast<engine::Millis>(emscripten_get_now() - page.started_at));
  web::report_frames(page.driver.frames_stepped(), page.driver.frames_drawn());
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Brightdraw", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       static_cast<int>(engine::kDesignWidth), static_cast<int>(engine::kDesignHeight), 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    SDL_Log("no canvas renderer: %s", SDL_GetError());
    return 1;
  }
  engine::EventLoop loop;
  const auto clear_canvas = [renderer] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  Page page{web::FrameDriver(loop, clear_canvas), emscripten_get_now()};
  web::report_ready(count_start());
  // Never returns: the browser calls on_animation_frame before each repaint, and main's locals stay.
  emscripten_set_main_loop_arg(on_animation_frame, &page, 0, true);
}
