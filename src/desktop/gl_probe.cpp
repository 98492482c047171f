// The child opens a hidden OpenGL window, reads the GL renderer's name and reports one byte.
#include "desktop/gl_probe.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#if defined(__linux__)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace brightdraw::desktop {

#if defined(__linux__)
namespace {

bool cpu_renderer_name(std::string_view gl) {
  for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (gl.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

// In the child: '1' when the GL runs on the CPU, '0' when not, nothing when it cannot tell.
[[noreturn]] void probe_and_exit(int out) {
  char answer = 0;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
      if (SDL_GL_CreateContext(window) != nullptr) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
        if (name) answer = cpu_renderer_name(reinterpret_cast<const char*>(name)) ? '1' : '0';
      }
    }
  }
  if (answer != 0) (void)!write(out, &answer, 1);
  // Straight out: the parent's SDL, atexit handlers and buffers are not the child's to touch.
  _exit(0);
}

}  // namespace

bool opengl_runs_on_cpu() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!std::getenv("DISPLAY") || std::getenv("SDL_RENDER_DRIVER") || (driver && std::string_view(driver) != "x11")) {
    return false;
  }
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    probe_and_exit(ends[1]);
  }
  close(ends[1]);
  char answer = 0;
  const bool told = child > 0 && read(ends[0], &answer, 1) == 1;
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return told && answer == '1';
}
#else
bool opengl_runs_on_cpu() { return false; }
#endif

}  // namespace brightdraw::desktop
