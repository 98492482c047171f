// A frame of the game: the current stage, the balance plate and the sandbox's dialogs over it,
// drawn only when the picture would differ from the last one.
#pragma once

#include <optional>

#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "frontend/overlay_dialogs.h"
#include "frontend/stage_renderer.h"
#include "frontend/text.h"
#include "shell/screen_controller.h"

namespace brightdraw::frontend {

struct FrameTools {
  TextRenderer* text = nullptr;
  Canvas* canvas = nullptr;
  ArtCache* art = nullptr;
  StageRenderer* renderer = nullptr;
  OverlayDialogs* overlay = nullptr;
};

class FramePainter {
 public:
  explicit FramePainter(FrameTools tools) : tools_(tools) {}

  // Draws the frame at game time `now` into `width` x `height` pixels (without presenting it),
  // unless `only_if_changed` and it would be the last one again; true when it drew.
  bool paint(app::ScreenController& game, std::optional<engine::Point> pointer_down, engine::Millis now, int width,
             int height, bool only_if_changed);

 private:
  FrameTools tools_;
  bool overlay_shown_ = false;
};

}  // namespace brightdraw::frontend
