// Dropping ALSA's own error reports, where the game is built with ALSA.
#include "desktop/sound_library_quiet.h"

#if defined(BRIGHTDRAW_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif

namespace brightdraw::desktop {

#if defined(BRIGHTDRAW_HAVE_ALSA)
namespace {
void ignore_report(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quiet_sound_library() { snd_lib_error_set_handler(ignore_report); }
#else
void quiet_sound_library() {}
#endif

}  // namespace brightdraw::desktop
