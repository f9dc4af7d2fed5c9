#pragma once

#include "art/kit/canvas.h"
#include "art/kit/figures/model.h"

namespace brisolt::art::figures {

/// How a model is seen: from above at the angle of the isometric buildings, lit from the top left.
struct View {
  Point at;            ///< Where its origin comes, in pixels.
  double scale = 30;   ///< Pixels to a unit.
  double heading = 0;  ///< Where it faces on the screen, in degrees clockwise from up.
  double outline = 1.2;
  double shadow = 0.32;  ///< The opacity of its shadow on the ground.
};

/// Draws in the canvas's own pixels, so not inside a placement that scales or turns. Nothing below the ground shows.
void draw(Canvas& canvas, const Model& model, const View& view);

/// What the model covers when it is drawn.
Box bounds(const Model& model, const View& view);

/// The yaw that makes a model seen with heading 0 face this heading on the screen.
double yaw_for(double heading);

}  // namespace brisolt::art::figures
