#include "web/frame_driver.h"

#include <SDL.h>

namespace brightdraw::web {

void FrameDriver::step(engine::Millis now) {
  ++frames_stepped_;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A resized canvas or a lost WebGL context needs a whole new picture.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      changed_ = true;
    }
  }
  if (now > loop_.now()) loop_.advance_to(now);
  loop_.run_posted();
  loop_.tweens().update();
  if (!changed_) return;
  changed_ = false;
  draw_();
  ++frames_drawn_;
}

}  // namespace brightdraw::web
