#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {

void declare_rewards_task_cards(Catalogue& catalogue) {
  // A card is 0.396 of the screen height wide and 0.115 high, then drawn at 0.85: 760 by 220 at a height of 1920.
  const auto card = [](Color color) {
    return [color](Canvas& canvas) {
      const Box box = canvas.box().inset(6);
      plate(canvas, box, {.surface = Surface::slate, .color = color, .rim_width = 5, .radius = 22, .ornate = true});
      band(canvas, box.part(0.12, 0.56, 0.76, 0.34), {0x141a26, 0.55});
    };
  };
  catalogue.picture("interface/tasks/new_box.png", 760, 220, card(palette::slate_light));
  catalogue.picture("interface/tasks/cmpt_box.png", 760, 220, card(0x2f6a2c));

  // The badges of a task: handed out, finished with its reward waiting, done. They sit on a card's corner and at the
  // start of a row of the tasks window, about 0.07 of the screen height.
  constexpr int badge_size = 136;
  declare_icon(
      catalogue, "interface/tasks/actv.png", badge_size,
      {.glyph = "scroll-unfurled", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});
  declare_icon(
      catalogue, "interface/tasks/rwrd.png", badge_size,
      {.glyph = "open-treasure-chest", .material = material::gold, .backing = Backing::disc, .color = face::blue});
  declare_icon(catalogue, "interface/tasks/cmpt.png", badge_size,
               {.glyph = "check-mark", .material = material::gold, .backing = Backing::disc, .color = face::forest});
}

}  // namespace brisolt::art
