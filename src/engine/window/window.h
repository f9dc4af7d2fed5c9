#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/events.h"
#include "engine/input/wheel_pinch.h"

namespace brisolt {

class Engine;
class Renderer;

/// The main loop: feeds the window's events to the engine, turns it, and shows the frames that differ.
/// Its icon is the picture "window_icon.png", if there is one.
class Window {
 public:
  Window(Engine& engine, Renderer& renderer);

  /// From the start event to the exit event.
  void run();

 private:
  void handle_events();
  void handle(const SDL_Event& event);
  void handle_window(const SDL_WindowEvent& event);
  void handle_finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void handle_mouse(TouchPhase phase, int x, int y);
  void handle_wheel(const SDL_MouseWheelEvent& event);
  void touch(TouchPhase phase, int finger, Point position);
  void cancel_touches();
  void set_suspended(bool suspended);
  void show_frame();
  /// The frame that was drawn last, if it has not been shown yet.
  void show_drawn_frame();

  /// In the units of the mouse, which at high DPI are larger than pixels.
  Size window_size() const;
  Size surface_size() const;
  /// From fractions of the window to content units.
  Point to_content(Point fractions) const;
  Point mouse_to_content(int x, int y) const;

  Engine& engine_;
  Renderer& renderer_;
  SDL_Window* window_;
  WheelPinch pinch_;
  std::map<int, Point> fingers_down_;
  std::map<SDL_FingerID, int> finger_numbers_;
  bool suspended_ = false;
  bool exposed_ = true;  ///< The desktop has lost the last frame.
  bool behind_ = false;  ///< The last turn took longer than a frame's time.
  bool drawn_unshown_ = false;
};

}  // namespace brisolt
