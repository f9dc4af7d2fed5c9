/*
 * Declares the daily gifts calendar: its panel and title ribbon, a gift's card in a coloured and a
 * grey form, a burst of light, a padlock and a green button.
 */
#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {

// The calendar is 640 by 840 units, drawn at 0.9 of the screen's width: a unit is about 1.5 pixels at 1080 across.
void declare_rewards_daily_gifts(Catalogue& catalogue) {
  // The 640 by 840 units at 1.5 pixels each give 960 by 1260.
  catalogue.picture("daily_gifts/main_bkg.png", 960, 1260, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(8), {.surface = Surface::slate, .rim_width = 7, .radius = 30, .ornate = true});
  });
  catalogue.picture("daily_gifts/title_bkg.png", 705, 144,
                    [](Canvas& canvas) { ribbon(canvas, canvas.box().inset(4), face::crimson); });
  catalogue.picture("daily_gifts/gift_bkg.png", 264, 324, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(5), {.surface = Surface::parchment, .color = 0xc9a66b, .rim_width = 4});
  });
  // The same size, inset and rim width as gift_bkg.png, so the two can be swapped without the card
  // shifting.
  catalogue.picture("daily_gifts/gift_bkg_grey.png", 264, 324, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(5),
          {.surface = Surface::slate, .color = 0x55585e, .rim = material::iron, .rim_width = 4});
  });
  catalogue.picture("daily_gifts/anim_fg.png", 300, 300, [](Canvas& canvas) {
    const Box box = canvas.box();
    // The rays reach 150, the edge of the canvas; the glow, 90, covers their middle.
    rays(canvas, box.center(), box.w * 0.5, {0xfff0a0, 0.6}, 14);
    glow(canvas, box.center(), box.w * 0.3, {0xffe27a, 0.7});
  });
  declare_icon(catalogue, "daily_gifts/lock.png", 96, {.glyph = "padlock", .material = material::iron});
  declare_button(catalogue, "daily_gifts/green_btn.png", "daily_gifts/green_btn_down.png", 240, 88,
                 {.color = face::green});
}

}  // namespace brisolt::art
