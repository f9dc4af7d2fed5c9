/*
 * Runs the main loop: each turn drains SDL's queue into the engine's input, turns the engine,
 * draws a frame if something changed, and sleeps until the next turn is due. Fingers and the mouse
 * meet in touch(), where a touch has to begin inside the content and its later phases pass only
 * while its number is in fingers_down_. Losing the focus or being suspended cancels whatever is
 * down. A loop that falls behind holds a drawn frame back and shows it during the next turn.
 */
#include "engine/window/window.h"

#include "engine/base/unhandled_errors.h"

#include "engine/window/fatal_message.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/pictures/codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/boxes.h"
#include "engine/window/keys.h"

namespace brisolt {

bool show_fatal_message(const std::string& title, const std::string& text) {
  // SDL returns 0 on success. The box gets no parent window, so it does not depend on one having
  // been created.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

namespace {

// Comes to 16,666 microseconds. While suspended, the loop turns ten times a second instead.
constexpr std::chrono::microseconds frame_time{1'000'000 / 60};
constexpr std::chrono::microseconds suspended_turn_time{100'000};
constexpr int mouse_finger = 0;

/// A fast mouse reports many times a frame, and only the last report of a run matters.
bool is_outdated(const SDL_Event& event) {
  SDL_Event next;
  // Peeking leaves the next event in the queue. Of motion, motion, button only the first is
  // dropped, so the last position before a click still arrives, and in order.
  return event.type == SDL_MOUSEMOTION && SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_MOUSEMOTION;
}

void set_icon(SDL_Window* window, const std::filesystem::path& file) {
  auto icon = decode_picture(file);
  if (!icon) return;
  constexpr int pixel_size = sizeof(Pixel);
  // The surface borrows the picture's pixels rather than copying them, so the picture must outlive
  // it, and freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->data(), icon->width(), icon->height(), pixel_size * 8,
                                                            icon->width() * pixel_size, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(Engine& engine, Renderer& renderer)
    : engine_(engine), renderer_(renderer), window_(renderer.context().window()), pinch_(engine) {
  // Otherwise SDL would also report a finger as a mouse, and one touch would arrive under two
  // numbers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  set_icon(window_, engine.settings.assets / "images" / "window_icon.png");
}

void Window::run() {
  engine_.on_system_event.emit(SystemEvent::start);
  for (auto due = std::chrono::steady_clock::now(); !engine_.quit_requested(); std::this_thread::sleep_until(due)) {
    engine_.errors.guard("the input", [this] {
      handle_events();
      pinch_.advance();
    });
    engine_.turn();
    if (!suspended_) show_frame();
    const auto now = std::chrono::steady_clock::now();
    // Measured from the time at which this turn was due, not from when it really began.
    // show_frame() reads the result in the next turn.
    behind_ = now > due + frame_time;
    // A frame held back on account of the turn before need not wait any longer once this turn has
    // kept its time.
    if (!behind_) show_drawn_frame();
    // A turn due at 0 ms that ends at 10 is followed by one at about 16.7. If it ends at 40, the
    // next is due at once, at 40, and the turns missed are not made up for in a burst.
    due = std::max(due + (suspended_ ? suspended_turn_time : frame_time), now);
  }
  engine_.on_system_event.emit(SystemEvent::exit);
}

void Window::show_frame() {
  const bool changed = renderer_.prepare(surface_size());
  // Comes before the early returns, so that a held frame goes out even when nothing new is to be
  // drawn, and before draw(), which makes the next one.
  show_drawn_frame();
  if (!renderer_.ready_to_show()) return;
  // Cleared only once the renderer is ready, so that an exposure is not forgotten while it is not.
  const bool exposed = std::exchange(exposed_, false);
  if (!exposed && !changed) return;
  renderer_.draw(exposed);
  if (!behind_) return renderer_.show();
  // A loop that cannot keep its pace lets the graphics card draw this frame while the next is made, and shows it
  // once that one is ready to be drawn: the frames come as often as the slower of the two allows, not the sum.
  renderer_.flush();
  drawn_unshown_ = true;
}

void Window::show_drawn_frame() {
  if (std::exchange(drawn_unshown_, false)) renderer_.show();
}

void Window::handle_events() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (!is_outdated(event)) handle(event);
  }
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine_.quit();
    case SDL_WINDOWEVENT: return handle_window(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return set_suspended(true);
    case SDL_APP_DIDENTERFOREGROUND: return set_suspended(false);
    case SDL_FINGERDOWN: return handle_finger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION: return handle_finger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP: return handle_finger(TouchPhase::ended, event.tfinger);
    case SDL_MOUSEMOTION: return handle_mouse(TouchPhase::moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return handle_wheel(event.wheel);
    case SDL_TEXTINPUT: return engine_.input.type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return handle_mouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                          event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = translate_key(event.key)) engine_.input.key(*key);
      return;
    default: return;
  }
}

void Window::handle_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: return engine_.quit();
    case SDL_WINDOWEVENT_FOCUS_LOST: return cancel_touches();
    case SDL_WINDOWEVENT_MINIMIZED: return set_suspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return set_suspended(false);
    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; return;
    default: return;
  }
}

void Window::handle_finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  if (phase == TouchPhase::began) {
    // Takes the lowest free number above the mouse's: with 1 and 3 down, a new finger becomes 2.
    int number = mouse_finger + 1;
    while (fingers_down_.contains(number)) ++number;
    finger_numbers_[event.fingerId] = number;
  }
  const auto known = finger_numbers_.find(event.fingerId);
  // After cancel_touches() a finger still on the glass has no number, and is ignored until it is
  // put down anew.
  if (known == finger_numbers_.end()) return;
  const int number = known->second;
  touch(phase, number, to_content({event.x, event.y}));
  // Forgets a finger that was lifted, and equally one whose touch began outside the content and
  // was therefore refused by touch().
  if (!fingers_down_.contains(number)) finger_numbers_.erase(event.fingerId);
}

void Window::handle_mouse(TouchPhase phase, int x, int y) { touch(phase, mouse_finger, mouse_to_content(x, y)); }

void Window::handle_wheel(const SDL_MouseWheelEvent& event) {
  if (!fingers_down_.empty() || event.preciseY == 0) return;
  const Point pointer = mouse_to_content(event.mouseX, event.mouseY);
  const bool forced = (SDL_GetModState() & KMOD_CTRL) != 0;
  // With Ctrl the wheel always pinches. Otherwise the input is asked first, and only a turn that
  // it declines becomes a pinch.
  if (forced || !engine_.input.wheel(pointer, event.preciseY)) pinch_.turn(pointer, event.preciseY, forced);
}

void Window::touch(TouchPhase phase, int finger, Point position) {
  const Size content = engine_.settings.content;
  // Only the beginning has to lie inside the content; a finger already down may leave it and is
  // still followed.
  const bool counts = phase == TouchPhase::began ? Bounds{0, 0, content.width, content.height}.contains(position)
                                                 : fingers_down_.contains(finger);
  if (!counts) return;
  pinch_.end();
  fingers_down_[finger] = position;
  // The finger is gone from the map before the input hears of the end.
  if (phase == TouchPhase::ended) fingers_down_.erase(finger);
  engine_.input.touch(phase, finger, position);
}

void Window::cancel_touches() {
  pinch_.end();
  finger_numbers_.clear();
  // The map is emptied before the input is called, so whatever that sets off finds no finger down.
  for (const auto& [finger, position] : std::exchange(fingers_down_, {})) {
    engine_.input.touch(TouchPhase::cancelled, finger, position);
  }
}

void Window::set_suspended(bool suspended) {
  // Several window events can announce the same state, such as shown and then restored; only a
  // real change emits a system event.
  if (std::exchange(suspended_, suspended) == suspended) return;
  // Makes the first frame after resuming be drawn even if the scene has not changed.
  exposed_ = true;
  cancel_touches();
  engine_.on_system_event.emit(suspended ? SystemEvent::suspend : SystemEvent::resume);
}

Size Window::window_size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // At least 1, since mouse_to_content() divides by these.
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

Size Window::surface_size() const { return renderer_.context().surface_size(); }

Point Window::to_content(Point fractions) const {
  const Size content = engine_.settings.content, surface = surface_size();
  // A point on the bars beside the content comes out beyond its bounds, where touch() lets nothing
  // begin.
  const Affine from_pixels = Affine::between(letterbox(content, surface), {0, 0, content.width, content.height});
  return from_pixels(point_in({0, 0, surface.width, surface.height}, fractions));
}

Point Window::mouse_to_content(int x, int y) const {
  const Size size = window_size();
  // Fractions make the two units agree: 400 in a window 800 wide is 0.5, whether the surface has
  // 800 pixels or 1600.
  return to_content({x / size.width, y / size.height});
}

}  // namespace brisolt
