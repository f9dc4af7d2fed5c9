#include "engine/render/gl_context.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/scene/numbers.h"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its globals looks leaked once the driver is unloaded. Keeping libraries loaded
// settles that without a suppression, under which real leaks could hide.
extern "C" int dlclose(void*) { return 0; }
// SDL never shuts down the desktop's message bus, which it opens along with a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace brisolt {

namespace {

/// Leaves room for the title bar.
constexpr double share_of_desktop = 0.92;
constexpr int shortest_window_side = 200;

bool video_shows_nothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::unique_ptr<GlContext> GlContext::start_video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  return std::unique_ptr<GlContext>(new GlContext());
}

std::unique_ptr<GlContext> GlContext::offscreen(int width, int height) {
  // Nobody reads the events here, so an interrupt must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  auto context = start_video();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  if (context && context->open("", width, height, SDL_WINDOW_HIDDEN)) return context;
  logging::error("Cannot draw: {}", SDL_GetError());
  return nullptr;
}

std::unique_ptr<GlContext> GlContext::in_window(const std::string& title, Size content) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  auto context = start_video();
  SDL_Rect desktop{};
  if (!context || video_shows_nothing() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    logging::error("There is no display to open a window on.");
    return nullptr;
  }
  const double scale =
      std::min({1.0, share_of_desktop * desktop.w / content.width, share_of_desktop * desktop.h / content.height});
  if (!context->open(title, round_to_int(content.width * scale), round_to_int(content.height * scale),
                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    logging::error("Cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(context->window_, shortest_window_side, shortest_window_side);
  return context;
}

bool GlContext::open(const std::string& title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  return context_ != nullptr;
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::make_current() const { SDL_GL_MakeCurrent(window_, context_); }

}  // namespace brisolt
