#include <fmt/format.h>

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// Drawn at 0.58 of its size when selected.
void declare_portrait(Catalogue& catalogue, const std::string& name, Color color, const Material& metal) {
  declare_icon(catalogue, "interface/army/" + name + ".png", 224,
               {.glyph = "mounted-knight", .material = metal, .backing = Backing::disc, .color = color, .rim = metal});
}

void declare_state_signs(Catalogue& catalogue) {
  struct Sign {
    const char* name;
    const char* glyph;
    Color color;
  };
  const Sign signs[] = {
      {"attack", "broadsword", face::crimson},  {"battle", "crossed-swords", face::crimson},
      {"camp", "camping-tent", face::forest},   {"collect", "war-pick", face::teal},
      {"escape", "run", face::purple},          {"gohome", "return-arrow", face::blue},
      {"goto", "walking-boot", face::blue},     {"home", "house", face::forest},
      {"invite", "hunting-horn", face::purple}, {"reinforce", "checked-shield", face::teal},
      {"wait", "hourglass", face::slate},       {"process", "cog", face::slate},
  };
  // Drawn at 0.66 of their size.
  for (const Sign& sign : signs) {
    declare_icon(catalogue, fmt::format("interface/armystatus/{}.png", sign.name), 92,
                 {.glyph = sign.glyph, .material = material::ivory, .backing = Backing::disc, .color = sign.color});
  }
}

/// A gauge of four bars, drawn at 1.3 times its size.
void declare_load_sign(Catalogue& catalogue, int percent, int bars, Color color) {
  catalogue.picture(fmt::format("interface/armystatus/load{}.png", percent), 26, 42, [=](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1c2330, .rim_width = 2, .radius = 5});
    for (int bar = 0; bar < 4; ++bar) {
      canvas.fill(rect({7, 28.0 - 7 * bar, 12, 5}), bar < bars ? color : Color{0x3a4456});
    }
  });
}

/// Drawn at 1.4 times its size, with the count on its left part.
void declare_wounded_badge(Catalogue& catalogue, const std::string& name, Color color) {
  catalogue.picture("interface/army/" + name + ".png", 136, 58, [=](Canvas& canvas) {
    plate(canvas, {0, 6, 112, 46}, {.color = color, .rim_width = 2.5, .radius = 14});
    icon(canvas, {78, 0, 58, 58},
         {.glyph = "health-normal", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});
  });
}

/// The older panel's two buttons beside an army's wounded, one opening its potions and one closing them. Shown 68 wide.
void declare_older_wounded_buttons(Catalogue& catalogue) {
  for (const bool pressed : {false, true}) {
    const char* ending = pressed ? "_hit.png" : "_normal.png";
    const Button open{.color = role::neutral, .pressed = pressed, .glyph = "health-potion"};
    catalogue.picture(std::string("interface/army/btn_wounded") + ending, 96, 96,
                      [open](Canvas& canvas) { round_button(canvas, canvas.box(), open); });
    const Button close{.color = role::cancel, .pressed = pressed, .glyph = "contract"};
    catalogue.picture(std::string("interface/army/btn_hide") + ending, 96, 96,
                      [close](Canvas& canvas) { round_button(canvas, canvas.box(), close); });
  }
}

}  // namespace

void declare_world_army_panel(Catalogue& catalogue) {
  declare_portrait(catalogue, "army_active", face::crimson, material::gold);
  declare_portrait(catalogue, "army_inactive", face::slate, material::silver);
  // The bar of an army's time left, laid into the game's time plate as the builders' time is.
  catalogue.picture("interface/army/add_info.png", 160, 48, [](Canvas& canvas) {
    const Box box = canvas.box();
    bar_fill(canvas, box.inset(box.h * 0.05, box.h * 0.05), 0x2c3a56);
  });
  // Light, since the game tints it.
  catalogue.picture("items/frame.png", 160, 160,
                    [](Canvas& canvas) { slot(canvas, canvas.box(), 0xe8e8e8, material::silver); });
  declare_state_signs(catalogue);
  declare_load_sign(catalogue, 25, 1, 0x8cc650);
  declare_load_sign(catalogue, 50, 2, 0xd6d04a);
  declare_load_sign(catalogue, 75, 3, 0xf2a63c);
  declare_load_sign(catalogue, 95, 4, 0xea5038);
  declare_wounded_badge(catalogue, "old_wounded_normal", 0x252e3e);
  declare_wounded_badge(catalogue, "old_wounded_hit", 0x5a2428);
  declare_older_wounded_buttons(catalogue);
}

}  // namespace brisolt::art
