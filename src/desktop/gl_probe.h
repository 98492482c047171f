// Whether the OpenGL that SDL would draw through runs on the CPU (Mesa's llvmpipe, softpipe or
// swrast, as on an X server without a GPU). Drawing through it costs several times the memory and
// CPU of SDL's own software renderer writing the window's pixels straight to the X server, and the
// libraries and threads it brings stay in the process even once its renderer is gone. So it is
// asked in a child process, before SDL starts its video in this one.
#pragma once

namespace brightdraw::desktop {

// False when there is no telling (no X display, the video driver or renderer chosen by the player,
// a platform without fork), so the usual hardware path stays.
bool opengl_runs_on_cpu();

}  // namespace brightdraw::desktop
