// Building the desktop run and its frame loop.
#include "desktop/desktop_app.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "app/config.h"
#include "desktop/fonts.h"
#include "desktop/gl_probe.h"
#include "desktop/sound_library_quiet.h"

namespace brightdraw::desktop {

namespace {
// While something tweens, frames come at about the display's rate.
constexpr engine::Millis kSmoothFrame = 16;
}  // namespace

SdlRuntime::SdlRuntime() {
#if defined(__GLIBC__)
  // The rasters that artwork is painted in are large and short-lived: mapped on their own, they go
  // back to the system when freed. (After the first large free glibc would otherwise serve blocks
  // of that size from the heap, which keeps them.)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // One pointer: touches are handled as touches, never also as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android: the back key comes to the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A GPU draws through OpenGL; without one, SDL's software renderer with the window's own pixels.
  if (opengl_runs_on_cpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  // Without audio the mixer fails to open, and SdlSound says so.
  quiet_sound_library();
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
}

SdlRuntime::~SdlRuntime() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  // The font lookup's caches, so that a run ends with nothing left allocated.
  FcFini();
}

DesktopApp::DesktopApp(const DesktopOptions& options, TestHooks hooks) {
  const std::string data_dir = data_directory(options.data_dir);
  // Before the window: a second game on the directory is refused without showing one.
  data_dir_lock_.emplace(data_dir);
  window_ = std::make_unique<Window>(options.windowed);
  text_ = std::make_unique<frontend::TextRenderer>(window_->renderer(), find_font_files());
  canvas_ = std::make_unique<frontend::Canvas>(window_->renderer(), *text_);
  art_ = std::make_unique<frontend::ArtCache>(window_->renderer());
  renderer_ =
      std::make_unique<frontend::StageRenderer>(*canvas_, *art_, *text_, frontend::LookOptions{.keyboard_keys = true});
  painter_ = std::make_unique<frontend::FramePainter>(
      frontend::FrameTools{text_.get(), canvas_.get(), art_.get(), renderer_.get(), &overlay_});
  sound_ = std::make_unique<SdlSound>();
  host_ = std::make_unique<DesktopHost>(*window_, options.windowed.has_value());

  if (!options.config_file.empty()) config_ = app::load_config(options.config_file);
  FrontEndParts parts;
  parts.data_dir = data_dir;
  parts.loop = &loop_;
  parts.config = &config_;
  parts.sound = sound_.get();
  parts.host = host_.get();
  parts.overlay = &overlay_;
  parts.seed = options.seed;
  parts.random = hooks.random;
  ports_ = assemble_ports(parts);

  game_ = std::make_unique<app::ScreenController>(loop_, ports_.ports, config_);
  input_ = std::make_unique<InputMapper>(*game_, *window_, overlay_);

  wake_event_ = SDL_RegisterEvents(1);
  const Uint32 wake = wake_event_;
  loop_.set_wake([wake] {
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  });
  game_->start();
}

DesktopApp::~DesktopApp() {
  loop_.set_wake({});
  // The game goes before the ports it holds.
  game_.reset();
}

bool DesktopApp::finished() const { return input_->quit() || host_->quit_asked() || game_->quit_requested(); }

std::optional<engine::Millis> DesktopApp::next_frame_due() const {
  std::optional<engine::Millis> due = loop_.next_due();
  auto consider = [&](std::optional<engine::Millis> t) {
    if (t && (!due || *t < *due)) due = t;
  };
  if (const_cast<engine::EventLoop&>(loop_).tweens().active()) consider(loop_.now() + kSmoothFrame);
  if (renderer_->animating()) consider(loop_.now() + kSmoothFrame);
  consider(overlay_.next_due());
  return due;
}

void DesktopApp::step(engine::Millis now) {
  SDL_Event event;
  // The window shown again, resized or exposed needs a whole new picture.
  bool redraw = false;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) text_->clear_textures();
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      redraw = true;
    }
    input_->handle(event);
  }
  if (now > loop_.now()) loop_.advance_to(now);
  loop_.run_posted();
  loop_.tweens().update();
  overlay_.update();
  // A frame in which nothing changed is neither drawn nor presented.
  if (draw_frame(!redraw)) {
    SDL_RenderPresent(window_->renderer());
    ++frames_presented_;
  }
}

void DesktopApp::draw() { draw_frame(false); }

bool DesktopApp::draw_frame(bool only_if_changed) {
  const auto [w, h] = window_->output_size();
  return painter_->paint(*game_, input_->pointer_down(), loop_.now(), w, h, only_if_changed);
}

int DesktopApp::run() {
  const Uint64 start = SDL_GetTicks64();
  auto game_time = [&] { return static_cast<engine::Millis>(SDL_GetTicks64() - start); };
  step(game_time());
  while (!finished()) {
    const std::optional<engine::Millis> due = next_frame_due();
    // Sleep until the next input, or until something is due; never spin when nothing moves.
    const engine::Millis wait = due ? std::max<engine::Millis>(0, *due - game_time()) : 60 * 60 * 1000;
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<engine::Millis>(wait, 60 * 60 * 1000)));
    step(game_time());
  }
  return 0;
}

DesktopApp::Picture DesktopApp::capture() {
  draw();
  Picture picture;
  std::tie(picture.width, picture.height) = window_->output_size();
  picture.rgba.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
  // The whole window, bars and all.
  SDL_RenderSetScale(window_->renderer(), 1, 1);
  SDL_RenderSetViewport(window_->renderer(), nullptr);
  if (SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                           picture.width * 4) != 0) {
    picture.rgba.clear();
  }
  return picture;
}

bool DesktopApp::save_png(const std::string& path) {
  Picture picture = capture();
  if (picture.rgba.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "brightdraw: cannot save %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace brightdraw::desktop
