#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {

void declare_rewards_bonus_list(Catalogue& catalogue) {
  catalogue.picture("interface/bonuses/bg_bonus2.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::slate, palette::slate.darker(0.25)); });
  // The header, 0.2 of the screen height: a banner of shields over slate.
  catalogue.picture("interface/bonuses/bg_bonus.png", 1080, 384, [](Canvas& canvas) {
    const Box box = canvas.box();
    backdrop(canvas, Surface::damask, 0x2c3f5c);
    icon(canvas, box.part(0.36, 0.22, 0.28, 0.7),
         {.glyph = "upgrade", .material = material::gold, .backing = Backing::disc, .color = face::crimson});
  });
  // A row, 0.92 of the screen wide and 0.11 of its height high, over a darker band.
  catalogue.picture("interface/bonuses/bonus_slot.png", 994, 212, [](Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    rim(canvas, box, 16, 4);
  });
  // As large as the icons of the tasks that they stand beside.
  constexpr int size = 192;
  const struct {
    const char* name;
    const char* glyph;
    Color color;
  } icons[] = {{"bonus/defense.png", "checked-shield", face::blue},
               {"bonus/recruitment.png", "swordman", face::crimson},
               {"bonus/res_collect.png", "wheat", face::forest},
               {"bonus/move_army.png", "boot-prints", face::teal},
               {"bonus/def_city.png", "castle", face::purple},
               {"bonus/conversion_losse.png", "health-normal", face::crimson},
               {"bonus/resource_collect.png", "wood-pile", face::forest},
               {"bonus/vip_bonus.png", "crown", face::purple}};
  for (const auto& each : icons) {
    declare_icon(catalogue, each.name, size,
                 {.glyph = each.glyph, .material = material::gold, .backing = Backing::disc, .color = each.color});
  }
}

}  // namespace brisolt::art
