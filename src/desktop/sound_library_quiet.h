// The sound library under SDL reports every device it fails to open on stderr, several lines for
// a machine without sound. The game says so itself in one line, so those reports are dropped.
#pragma once

namespace brightdraw::desktop {

void quiet_sound_library();

}  // namespace brightdraw::desktop
