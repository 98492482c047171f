// The pop-up animations panels share: the pop-open and pop-close of a page (free-chips page, help
// page) and the plain 0.5 s pop-up of the small reward and message panels.
#pragma once

#include <functional>

#include "engine/stage.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace brightdraw::app {

inline constexpr engine::Millis kPopOpenGrowMs = 300;    // scale 0 -> 1.2
inline constexpr engine::Millis kPopOpenSettleMs = 220;  // scale 1.2 -> 1
inline constexpr double kPopOpenOvershoot = 1.2;
inline constexpr engine::Millis kPopCloseMs = 300;  // scale -> 0, then hidden
inline constexpr engine::Millis kPopUpMs = 500;     // scale 0 -> 1

// `animation_open_fun`: the panel shown at scale 0 grows to 1.2, and `settle_pop_open`
// (`animation_open_comp_fun`) settles it to 1.
void pop_open(engine::Tweens& tweens, engine::Element& panel);
void settle_pop_open(engine::Tweens& tweens, engine::Element& panel);

// `animation_close_fun`: the panel shrinks to scale 0; `finish_pop_close` (`animation_close_comp_fun`)
// hides it and then runs `after_hide` (the free-chips page blinks the balance there).
void pop_close(engine::Tweens& tweens, engine::Element& panel, std::function<void()> after_hide = {});
void finish_pop_close(engine::Element& panel, const std::function<void()>& after_hide);

// The reward and message panels' pop-up: shown at scale 0, both scales to 1 over 0.5 s.
void pop_up(engine::Tweens& tweens, engine::Element& panel, std::function<void()> on_complete = {});

}  // namespace brightdraw::app
