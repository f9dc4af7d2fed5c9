#include "art/kit/effects.h"
#include "art/kit/interface.h"

namespace brisolt::art {

void declare_rewards_gift_cards(Catalogue& catalogue) {
  // The card of a one-off gift, 0.365 of the screen height wide: a sheet of parchment on a framed slate.
  catalogue.picture("interface/gift/canvas_reward.png", 700, 820, [](Canvas& canvas) {
    const Box box = canvas.box().inset(8);
    plate(canvas, box, {.surface = Surface::slate, .rim_width = 6, .radius = 28, .ornate = true});
    ribbon(canvas, box.part(0.06, 0.05, 0.88, 0.2), face::crimson);
  });
  declare_button(catalogue, "interface/gift/btn_rewards.png", "interface/gift/btn_rewards_hit.png", 350, 98,
                 {.color = role::confirm});

  // The level-up card, as wide and a little taller, with a burst of light behind the level.
  catalogue.picture("interface/gift/canvas.png", 700, 860, [](Canvas& canvas) {
    const Box box = canvas.box().inset(8);
    plate(canvas, box, {.surface = Surface::slate, .color = 0x2c3f5c, .rim_width = 6, .radius = 28, .ornate = true});
    const Box burst = box.part(0.2, 0.02, 0.6, 0.3);
    rays(canvas, burst.center(), burst.w * 0.55, {0xffd86a, 0.35}, 16);
    glow(canvas, burst.center(), burst.w * 0.4, {0xffd86a, 0.5});
  });
  declare_button(catalogue, "interface/gift/btn_normal.png", "interface/gift/btn_hit.png", 350, 98,
                 {.color = role::neutral});
  // The level card's strip under its skill points, and the spring event's under its title, 0.8 of the screen wide.
  catalogue.picture("interface/bg_title_pvp.png", 560, 70, [](Canvas& canvas) {
    band(canvas, canvas.box(), {0x141a26, 0.85});
  });
}

}  // namespace brisolt::art
