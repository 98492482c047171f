#include "web/page_status.h"

#include <emscripten.h>

namespace brightdraw::web {
namespace {

EM_JS(void, set_ready, (int starts), {
  Module.status.ready = true;
  Module.status.starts = starts;
});

EM_JS(void, set_frames, (int stepped, int drawn), {
  Module.status.framesStepped = stepped;
  Module.status.framesDrawn = drawn;
});

}  // namespace

void report_ready(int starts) { set_ready(starts); }
void report_frames(int stepped, int drawn) { set_frames(stepped, drawn); }

}  // namespace brightdraw::web
