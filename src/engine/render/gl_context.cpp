#include "engine/render/gl_context.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/numbers.h"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its globals looks leaked once the driver is unloaded. Keeping libraries loaded
// settles that without a suppression, under which real leaks could hide.
extern "C" int dlclose(void*) { return 0; }
// SDL never shuts down the desktop's message bus, which it opens along with a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// The driver's libraries, loaded after the start, keep their thread-local variables in blocks that the C library takes
// from our heap when a thread first reads them. The sanitizers' runtime watches for those blocks, to scan them for
// pointers, but it takes one that begins 16 bytes into a page for the layout of C libraries long gone and reads a
// made-up range from the 16 bytes before it: one time in some hundreds, as the heap happens to lie, the leak checker
// then reads where nothing is mapped and falls over at exit. Without the watch, it still counts what those blocks
// point to as held, since the dynamic linker made them; it only no longer reads a range beside them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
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

bool lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

/// A function of a library that the window has loaded already, or null.
template <typename Function>
Function* loaded_function(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto* function = reinterpret_cast<Function*>(dlsym(handle, name));
  dlclose(handle);
  return function;
}

}  // namespace

/// Asks whichever of the two desktop interfaces the window drew with for the age of its back buffer, where that
/// interface can tell.
struct GlContext::AgeQuery {
  static constexpr int egl_draw = 0x3059, egl_extensions = 0x3055, egl_buffer_age = 0x313D;
  static constexpr int egl_swap_behavior = 0x3093, egl_buffer_preserved = 0x3094;
  static constexpr int glx_back_buffer_age = 0x20F4;

  using EglCurrent = void*();
  using EglCurrentSurface = void*(int);
  using EglQueryString = const char*(void*, int);
  using EglQuerySurface = unsigned(void*, void*, int, int*);
  using EglSurfaceAttrib = unsigned(void*, void*, int, int);
  using GlxCurrent = void*();
  using GlxCurrentDrawable = unsigned long();
  using GlxQueryExtensions = const char*(void*, int);
  using GlxQueryDrawable = void(void*, unsigned long, int, unsigned*);

  static std::unique_ptr<AgeQuery> find() {
    auto query = std::make_unique<AgeQuery>();
    const auto egl_context = loaded_function<EglCurrent>("libEGL.so.1", "eglGetCurrentContext");
    const auto egl_display = loaded_function<EglCurrent>("libEGL.so.1", "eglGetCurrentDisplay");
    const auto egl_strings = loaded_function<EglQueryString>("libEGL.so.1", "eglQueryString");
    query->egl_surface = loaded_function<EglCurrentSurface>("libEGL.so.1", "eglGetCurrentSurface");
    query->egl_query = loaded_function<EglQuerySurface>("libEGL.so.1", "eglQuerySurface");
    const auto egl_set = loaded_function<EglSurfaceAttrib>("libEGL.so.1", "eglSurfaceAttrib");
    if (egl_context && egl_display && egl_strings && query->egl_surface && query->egl_query && egl_context()) {
      query->display = egl_display();
      void* surface = query->egl_surface(egl_draw);
      int behavior = 0;
      // Where the display can keep the last frame through a swap, it is asked to.
      if (egl_set && egl_set(query->display, surface, egl_swap_behavior, egl_buffer_preserved) &&
          query->egl_query(query->display, surface, egl_swap_behavior, &behavior) && behavior == egl_buffer_preserved) {
        query->preserved = true;
        return query;
      }
      return lists(egl_strings(query->display, egl_extensions), "EGL_EXT_buffer_age") ? std::move(query) : nullptr;
    }
    const auto glx_context = loaded_function<GlxCurrent>("libGLX.so.0", "glXGetCurrentContext");
    const auto glx_display = loaded_function<GlxCurrent>("libGLX.so.0", "glXGetCurrentDisplay");
    const auto glx_strings = loaded_function<GlxQueryExtensions>("libGLX.so.0", "glXQueryExtensionsString");
    query->glx_drawable = loaded_function<GlxCurrentDrawable>("libGLX.so.0", "glXGetCurrentDrawable");
    query->glx_query = loaded_function<GlxQueryDrawable>("libGLX.so.0", "glXQueryDrawable");
    // SDL opens its windows on the display's default screen.
    const auto default_screen = loaded_function<int(void*)>("libX11.so.6", "XDefaultScreen");
    if (glx_context && glx_display && glx_strings && query->glx_drawable && query->glx_query && default_screen &&
        glx_context()) {
      query->display = glx_display();
      // Asked for unheard of, the age would be an error of the display, which ends the program.
      const char* extensions = glx_strings(query->display, default_screen(query->display));
      return lists(extensions, "GLX_EXT_buffer_age") ? std::move(query) : nullptr;
    }
    return nullptr;
  }

  int age() const {
    if (preserved) return 1;
    if (egl_query) {
      int age = 0;
      return egl_query(display, egl_surface(egl_draw), egl_buffer_age, &age) ? age : 0;
    }
    unsigned age = 0;
    glx_query(display, glx_drawable(), glx_back_buffer_age, &age);
    return static_cast<int>(age);
  }

  void* display = nullptr;
  bool preserved = false;
  EglCurrentSurface* egl_surface = nullptr;
  EglQuerySurface* egl_query = nullptr;
  GlxCurrentDrawable* glx_drawable = nullptr;
  GlxQueryDrawable* glx_query = nullptr;
};

std::unique_ptr<GlContext> GlContext::start_video() {
  // A driver without a graphics card keeps its textures and its frames' commands in our heap, as we keep decoded
  // pictures. Once a few such large blocks have been freed, the allocator would take the following ones from its
  // heap, and then keep them there after they are freed; mapped apart, they go back to the system. The blocks of a
  // frame's commands, a little over 64 KB each and a score of them a frame, stay in the heap: mapped apart, each would
  // be mapped, zeroed and unmapped again at every frame.
  constexpr int mapped_apart_from = 72 << 10, kept_free_at_top = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, mapped_apart_from);
  mallopt(M_TRIM_THRESHOLD, kept_free_at_top);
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
  if (context && context->open("", width, height, SDL_WINDOW_HIDDEN)) {
    // Nothing swaps its pixels away.
    context->offscreen_ = true;
    return context;
  }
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
  const auto open = [&] {
    return context->open(title, round_to_int(content.width * scale), round_to_int(content.height * scale),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  // On X, EGL can keep the last frame through a swap where GLX cannot say what it keeps, so that a frame may draw only
  // what changed. Without EGL, GLX it is.
  const bool on_x = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  if (on_x) SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  bool opened = open();
  if (!opened && on_x) {
    context->close();
    SDL_GL_UnloadLibrary();
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    opened = open();
  }
  SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
  if (!opened) {
    logging::error("Cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(context->window_, shortest_window_side, shortest_window_side);
  context->age_query_ = AgeQuery::find();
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

std::optional<int> GlContext::buffer_age() const {
  if (offscreen_) return 1;
  if (age_query_) return age_query_->age();
  return std::nullopt;
}

void GlContext::close() {
  if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
  if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

GlContext::~GlContext() {
  close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size GlContext::surface_size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

void GlContext::flush() const { glFlush(); }
void GlContext::swap() const { SDL_GL_SwapWindow(window_); }

void GlContext::make_current() const { SDL_GL_MakeCurrent(window_, context_); }

}  // namespace brisolt
