// The profile settings: the chamber behind the carousel, the skins' stage, the name field and the quill.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {

void declare_profile_profile_settings(Catalogue& catalogue) {
  catalogue.picture("interface/player/profile_background.jpg", 1080, 1920, [](Canvas& canvas) {
    backdrop(canvas, Surface::masonry, 0x3c3848);
    const Box box = canvas.box();
    canvas.fill(radial(box.at(0.5, 0.4), box.w * 0.8, Color{0xffd890, 0.28}, Color{0x0c0810, 0.55}));
  });
  // The stage under the figure in the middle: 760 by 1120 of 1920. A light tint that the skin's hue turns.
  catalogue.picture("skins/background.png", 760, 1120, [](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.fill(ellipse(box.part(0.02, 0.02, 0.96, 0.9)),
                radial(box.at(0.5, 0.38), box.w * 0.55, Color{0x9fe8f0, 0.75}, Color{0x2a6a88, 0}));
    rays(canvas, box.at(0.5, 0.3), box.w * 0.5, Color{0xffffff, 0.12}, 14);
    canvas.fill(ellipse(box.part(0.12, 0.84, 0.76, 0.12)),
                radial(box.at(0.5, 0.9), box.w * 0.4, Color{0x1c2c38, 0.7}, Color{0x1c2c38, 0}));
  });
  catalogue.picture("interface/bg_edit.png", 480, 92, [](Canvas& canvas) { well(canvas, canvas.box().inset(3)); });
}

}  // namespace brisolt::art
