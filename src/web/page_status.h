// What the program tells the page: `Module.status` (set up by boot.js) is read by the page's own
// script and by the browser tests.
#pragma once

namespace brightdraw::web {

// The program is running; `starts` counts the page's starts in this browser, itself included.
void report_ready(int starts);
void report_frames(int stepped, int drawn);

}  // namespace brightdraw::web
