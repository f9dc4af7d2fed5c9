#pragma once

#include "art/kit/canvas.h"
#include "art/kit/mask.h"

namespace brisolt::art::town {

/// Which part of the town's ground something covers. It is kept as seen from above, so that widths and blurs are
/// foreshortened in the picture like everything else that lies flat.
class GroundMask {
 public:
  /// Takes shapes in design units, and widths in the scene's units.
  class Pen {
   public:
    explicit Pen(Canvas& canvas) : canvas_(canvas) {}
    void fill(const Path& path);
    void stroke(const Path& path, double width);

   private:
    Canvas& canvas_;
  };

  GroundMask(double blur, const std::function<void(Pen&)>& draw);

  /// From 0 to 1; a half on the edge of what was drawn.
  double at(Point point) const;

 private:
  Mask mask_;
};

}  // namespace brisolt::art::town
