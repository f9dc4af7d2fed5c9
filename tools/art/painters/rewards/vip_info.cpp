/*
 * Registers the pictures of a VIP screen in the catalogue, giving a path, a pixel size and a
 * painter for the canvas. Widths follow from the 1080-pixel backdrop: a bar 0.68 of the screen
 * wide needs 734 pixels and is drawn at 740.
 */
#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {

void declare_rewards_vip_info(Catalogue& catalogue) {
  catalogue.picture("interface/vip/background.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::damask, 0x3a2c52); });
  // The two boxes beside the badge, 0.36 of the screen wide.
  catalogue.picture("interface/vip/value_strip.png", 400, 84, [](Canvas& canvas) {
    well(canvas, canvas.box().inset(3), {0x141a26, 0.85}, 16);
  });
  // The points bar, 0.68 of the screen wide.
  catalogue.picture("interface/vip/progress_bar_dark.png", 740, 60,
                    [](Canvas& canvas) { bar_track(canvas, canvas.box()); });
  // Smaller than the dark track by 20 pixels across and 18 down, so a centred fill leaves 10 and 9
  // pixels of track showing at its edges. Change the two sizes together.
  catalogue.picture("interface/vip/progress_bar_light.png", 720, 42,
                    [](Canvas& canvas) { bar_fill(canvas, canvas.box(), face::purple.lighter(0.3)); });
  declare_icon(
      catalogue, "interface/vip/vip_points2.png", 100,
      {.glyph = "cut-diamond", .material = material::amethyst, .backing = Backing::disc, .color = face::purple});
  catalogue.picture("interface/vip/_field_vip.png", 440, 116, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(4),
          {.surface = Surface::slate, .color = face::purple, .rim_width = 4, .radius = 20});
  });
  catalogue.picture("interface/vip/_new_arrow.png", 90, 116, [](Canvas& canvas) {
    emboss(canvas, chevron_sign(canvas.box(), 0).fitted(canvas.box().inset(12)), material::gold, {.shadow = 3});
  });
  // A row of the levels' bonuses, 0.9 of the screen wide.
  catalogue.picture("interface/vip/_new_strip.jpg", 980, 96, [](Canvas& canvas) {
    // JPEG stores no transparency, so a solid colour covers the canvas before the band goes over
    // it.
    canvas.fill(Paint(Color(0x2a2140)));
    band(canvas, canvas.box(), {0x4a3a6e, 0.9});
  });
}

}  // namespace brisolt::art
