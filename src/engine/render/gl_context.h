#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace brisolt {

/// An OpenGL ES 2.0 context and the surface that it draws on. Both makers log the reason and give null when they fail.
class GlContext {
 public:
  /// Needs no display.
  static std::unique_ptr<GlContext> offscreen(int width, int height);
  /// A resizable window in the proportions of the content that fits the desktop.
  static std::unique_ptr<GlContext> in_window(const std::string& title, Size content);

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  /// Each engine has its own context, so this comes before any drawing.
  void make_current() const;
  SDL_Window* window() const { return window_; }
  /// In pixels, which at high DPI outnumber the window's units.
  Size surface_size() const;
  /// Sets the graphics card drawing what has been asked of it, without waiting for it to end.
  void flush() const;
  /// Shows what has been drawn.
  void swap() const;

  /// How many frames ago the surface's pixels were drawn: 1 for the last one, 0 when they are undefined. Nothing when
  /// the platform does not say, and then only a copy of our own keeps the last frame.
  std::optional<int> buffer_age() const;

 private:
  struct AgeQuery;

  GlContext() = default;
  static std::unique_ptr<GlContext> start_video();
  bool open(const std::string& title, int width, int height, unsigned flags);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  std::unique_ptr<AgeQuery> age_query_;
};

}  // namespace brisolt
