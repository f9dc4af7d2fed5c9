#pragma once

// What the two halves of Canvas share. Painters have no use for it.

#include <cairo.h>

#include "art/kit/canvas.h"

namespace brisolt::art {

/// A rectangle of whole pixels, whatever the placement.
struct Canvas::Area {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
};

/// Puts the context's placement, clip and operator back at the end of the scope.
class SavedState {
 public:
  explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState() { cairo_restore(context_); }

 private:
  cairo_t* context_;
};

void set_blend(cairo_t* context, Blend blend);

}  // namespace brisolt::art
