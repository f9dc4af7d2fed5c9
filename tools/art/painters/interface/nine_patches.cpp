// Frames in nine pieces, for what takes any size: text fields, the number box, the captcha, the system alert and
// the value slider. Each family paints one frame three corners wide and high, and cuts it into a grid of nine.

#include <functional>
#include <string>

#include "art/kit/interface.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

using Frame = std::function<void(Canvas&, Box)>;

/// `family_0.png` to `family_8.png`, each `corner` pixels square, row by row from the top left.
void nine(Catalogue& catalogue, const std::string& family, int corner, const Frame& frame) {
  for (int piece = 0; piece < 9; ++piece) {
    const Box whole{-(piece % 3) * double(corner), -(piece / 3) * double(corner), 3.0 * corner, 3.0 * corner};
    catalogue.picture(family + "_" + std::to_string(piece) + ".png", corner, corner,
                      [=](Canvas& canvas) { frame(canvas, whole); });
  }
}

/// Paper without grain inside a frame's rim: its middle piece stretches, and grain would stretch with it.
void smooth_paper(Canvas& canvas, Box box, double radius) {
  const Path sheet = rounded(box, radius);
  canvas.fill(sheet, palette::parchment);
  canvas.inner_shadow(sheet, {7, {0, 2}, Color{0x5a3818, 0.4}});
}

}  // namespace

void declare_interface_nine_patches(Catalogue& catalogue) {
  // A sunken slate field with a gold rim, as the sign-in fields: for light text.
  nine(catalogue, "interface/nine/field", 36, [](Canvas& canvas, Box box) {
    plate(canvas, box, {.surface = Surface::slate, .color = 0x1c2230, .rim_width = 3, .radius = 12});
    well(canvas, box.inset(7), {0x10141e, 0.7}, 8);
  });
  // The same in parchment: for dark text.
  nine(catalogue, "interface/nine/paper_field", 36, [](Canvas& canvas, Box box) {
    plate(canvas, box, {.surface = Surface::parchment, .rim_width = 3, .radius = 12});
    smooth_paper(canvas, box.inset(8), 8);
  });
  // A dark slate plate in a gold frame: the captcha's board.
  nine(catalogue, "interface/nine/slate", 40, [](Canvas& canvas, Box box) {
    plate(canvas, box, {.surface = Surface::slate, .color = 0x141820, .rim_width = 5, .radius = 14});
  });
  // A parchment card with gold trim and scrollwork: the system alert.
  nine(catalogue, "interface/nine/card", 64, [](Canvas& canvas, Box box) {
    plate(canvas, box, {.surface = Surface::parchment, .rim_width = 5, .radius = 20});
    smooth_paper(canvas, box.inset(12), 14);
    corner_ornaments(canvas, box.inset(3).moved({0, -1}), 52);
  });
  // The alert's keys, raised and pressed.
  nine(catalogue, "interface/nine/key", 40,
       [](Canvas& canvas, Box box) { button(canvas, box, {.color = face::blue}); });
  nine(catalogue, "interface/nine/key_hit", 40,
       [](Canvas& canvas, Box box) { button(canvas, box, {.color = face::blue, .pressed = true}); });
  // A choice among a few, as an army's formations: a button's pale face and its pale rim, which the game tints for
  // the chosen one and the others, and for the one in force.
  nine(catalogue, "interface/nine/choice_face", 40,
       [](Canvas& canvas, Box box) { button_face(canvas, box, 0xf4f4f4); });
  nine(catalogue, "interface/nine/choice_rim", 40,
       [](Canvas& canvas, Box box) { button_rim(canvas, box, material::silver); });
  // The value slider's groove and the liquid in it, pale so that the slider's own colours tint them.
  nine(catalogue, "interface/nine/groove", 24,
       [](Canvas& canvas, Box box) { well(canvas, box.inset(1.5), 0xf4f4f4, box.w / 6); });
  nine(catalogue, "interface/nine/liquid", 24,
       [](Canvas& canvas, Box box) { bar_fill(canvas, box.inset(3), 0xf0f0f0); });
  // The groove of every time left, whose bar the game lays in it.
  nine(catalogue, "interface/nine/time", 24, [](Canvas& canvas, Box box) { time_plate(canvas, box); });
  // Its knob: a pale gem in a gold setting, tinted by the slider's plate colour.
  catalogue.picture("interface/slider_knob.png", 96, 96,
                    [](Canvas& canvas) { round_button(canvas, canvas.box(), {.color = 0xf8f8f8}); });
}

}  // namespace brisolt::art
