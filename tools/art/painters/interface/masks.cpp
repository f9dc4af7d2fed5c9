// Masks: pictures that say where a node shows, white, and where it does not, black.

#include "art/kit/canvas.h"
#include "art/kit/catalogue.h"

namespace brisolt::art {

void declare_interface_masks(Catalogue& catalogue) {
  // The hole of a dimmed screen, with a soft rim so that the light seems to fall on what it shows. Scaled by the
  // dimmer to the size of its target; the white margin beyond it keeps the rest of the screen dark.
  catalogue.picture("mask/circle.png", 256, 256, [](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.fill(Paint(palette::white));
    canvas.soft(circle(box.center(), box.w * 0.36), palette::black, box.w * 0.05);
  });
}

}  // namespace brisolt::art
