// The throne room, its five title seats and the assignment panel, and the hall of fame.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

void declare_throne_room(Catalogue& catalogue) {
  // The runner widens from 0.24 of the width at its top to 0.6 at the foot, about 259 to 648
  // pixels, which makes the floor seem to run away from the viewer.
  catalogue.picture("interface/throne/background.jpg", 1080, 1920, [](Canvas& canvas) {
    backdrop(canvas, Surface::masonry, 0x3a2c2a);
    const Box box = canvas.box();
    // A crimson runner down the middle, lit from the top.
    canvas.fill(polygon({box.at(0.38, 0.3), box.at(0.62, 0.3), box.at(0.8, 1), box.at(0.2, 1)}),
                linear(box.at(0.5, 0.3), box.at(0.5, 1), Color{0x8c1c1c, 0.8}, Color{0x4a0c0c, 0.9}));
    // Comes after the runner so that it lights the cloth as well as the wall. The outer colour is
    // half opaque rather than clear, so the same fill also darkens the far parts of the room.
    canvas.fill(radial(box.at(0.5, 0.22), box.w * 0.7, Color{0xffd890, 0.3}, Color{0x0c0808, 0.5}));
  });
  // Behind the emperor's seat: 720 by 560 of the screen.
  catalogue.picture("interface/throne/central.png", 720, 560, [](Canvas& canvas) {
    const Box box = canvas.box();
    rays(canvas, box.at(0.5, 0.45), box.w * 0.48, Color{0xffe6a0, 0.25}, 18);
    canvas.layer({.opacity = 0.85}, [&] { crown(canvas, box.part(0.3, 0.02, 0.4, 0.28), material::gold); });
    // The ring starts at 0.12 of the height and the crown reaches down to 0.3, so they overlap;
    // drawn last, the ring passes in front.
    ring(canvas, box.part(0.22, 0.12, 0.56, 0.72), material::gold, 0.04);
  });
  // Returns a painter for one seat. It captures by copy, so the material outlives the reference
  // passed in. The plus sign scales with the canvas, while the frame stays 10 wide at both sizes.
  const auto seat = [](Color velvet, const Material& frame_material) {
    return [=](Canvas& canvas) {
      backdrop(canvas, Surface::damask, velvet);
      const Box box = canvas.box();
      emboss(canvas, plus_sign(box.scaled(0.4)), material::ivory);
      frame(canvas, box, 10, frame_material);
    };
  };
  // The king's seat is larger, 270 against 220, and has gold and crimson where the other has
  // silver and blue.
  catalogue.picture("interface/throne/add_king.jpg", 270, 270, seat(0x7a1a28, material::gold));
  catalogue.picture("interface/throne/add_other.jpg", 220, 220, seat(0x24406a, material::silver));
  catalogue.picture("interface/throne/reg_field.png", 360, 70, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = 0x5a1018, .rim = material::gold, .rim_width = 3, .radius = 20});
  });
  // The same shape as reg_field.png; only the colour and the rim differ, so a change of size or
  // radius belongs in both.
  catalogue.picture("interface/throne/blue_field.png", 360, 70, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = 0x1c3454, .rim = material::silver, .rim_width = 3, .radius = 20});
  });
  declare_icon(
      catalogue, "interface/throne/info_btn.png", 110,
      {.glyph = "scroll-unfurled", .material = material::ivory, .backing = Backing::disc, .color = face::blue});
  catalogue.picture("interface/throne/hall_btn.jpg", 440, 90, [](Canvas& canvas) {
    // Fills the corners that the plate's rounding leaves free, since a JPEG cannot keep them
    // clear.
    backdrop(canvas, Surface::slate, 0x1c1820);
    plate(canvas, canvas.box().inset(2), {.color = 0x2c2430, .rim = material::gold, .rim_width = 3, .radius = 14});
  });
  catalogue.picture("interface/throne/hall_of_victory.png", 220, 170, [](Canvas& canvas) {
    const Box box = canvas.box();
    rays(canvas, box.at(0.5, 0.5), 100, Color{0xfff0b0, 0.3}, 12);
    icon(canvas, box.scaled(0.95), {.glyph = "laurels-trophy", .material = material::gold});
  });
}

void declare_assignment(Catalogue& catalogue) {
  catalogue.picture("interface/throne/panel_list.jpg", 920, 1340, [](Canvas& canvas) {
    backdrop(canvas, Surface::leather, 0x3a2418);
    frame(canvas, canvas.box(), 22, material::gold);
  });
  // Sets no radius, so the plate's default applies. At 0.85 opaque it lets a little of the ground
  // through.
  catalogue.picture("interface/throne/tab.png", 780, 122, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = Color{0x1a1014, 0.85}, .rim = material::bronze, .rim_width = 3});
  });
  catalogue.picture("interface/throne/assign_btn.jpg", 360, 100, [](Canvas& canvas) {
    // The same leather and colour as panel_list.jpg, so on that panel the corners around the
    // button blend in. Change the two together.
    backdrop(canvas, Surface::leather, 0x3a2418);
    button(canvas, canvas.box().inset(3), {.color = role::confirm});
  });
  catalogue.picture("interface/throne/info_panel.png", 900, 1300,
                    [](Canvas& canvas) { scroll(canvas, canvas.box().inset(6)); });
}

void declare_hall(Catalogue& catalogue) {
  catalogue.picture("interface/throne/hall_of_fame.jpg", 1080, 1920, [](Canvas& canvas) {
    backdrop(canvas, Surface::masonry, 0x4a3a30);
    const Box box = canvas.box();
    // The centres of two hanging strips, each 0.1 wide: they cover 0.03 to 0.13 and 0.87 to 0.97
    // of the width, and so mirror each other.
    for (const double x : {0.08, 0.92}) {
      // The gradient runs across the strip between its own two edges, so both ends of the colour
      // show in full.
      canvas.fill(rect(box.part(x - 0.05, 0, 0.1, 1)),
                  linear(box.at(x - 0.05, 0), box.at(x + 0.05, 0), Color{0x8c1c1c, 0.8}, Color{0x4a0c0c, 0.8}));
    }
    // Laid over the strips too, which dims them towards the corners along with the wall.
    canvas.fill(radial(box.at(0.5, 0.3), box.w * 0.8, Color{0xffe0a0, 0.22}, Color{0x0c0808, 0.45}));
  });
  catalogue.picture("interface/throne/upper_picture.jpg", 1080, 300, [](Canvas& canvas) {
    backdrop(canvas, Surface::damask, 0x5a1420);
    const Box box = canvas.box();
    // Centred, as 0.42 plus half of 0.16 is 0.5. It ends at 0.54 of the height, which leaves the
    // lower part of the damask free.
    icon(canvas, box.part(0.42, 0.04, 0.16, 0.5), {.glyph = "laurels-trophy", .material = material::gold});
    frame(canvas, box, 12, material::gold);
  });
  catalogue.picture("interface/throne/bar_main.png", 990, 236, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(3),
          {.surface = Surface::parchment, .rim = material::bronze, .rim_width = 4, .ornate = true});
  });
  catalogue.picture("interface/throne/field_clan.png", 500, 66, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = 0xd8c08a, .rim = material::bronze, .rim_width = 2, .radius = 16});
  });
  catalogue.picture("interface/throne/field_emperor.png", 500, 66, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = 0xe8cc70, .rim = material::gold, .rim_width = 2, .radius = 16});
  });
}

}  // namespace

// Each group adds its own files and reads nothing from the others.
void declare_profile_throne(Catalogue& catalogue) {
  declare_throne_room(catalogue);
  declare_assignment(catalogue);
  declare_hall(catalogue);
}

}  // namespace brisolt::art
