// The ring menus of the world map.

#include <bitset>

#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

struct RingButton {
  std::string stem;
  Color color;
  std::string glyph;
  std::string normal_ending = "_normal.png";
};

/// They are shown 92 to 127 wide.
void declare_buttons(Catalogue& catalogue) {
  constexpr int side = 160;
  // One family with every other button: an attack destroys, and the rest lead on.
  const RingButton buttons[] = {
      {"goto", role::neutral, "boot-prints"},
      {"teleport", role::neutral, "magic-portal"},
      {"new_marker", role::neutral, "star-flag"},
      {"attack", role::destructive, "crossed-swords"},
      {"info", role::neutral, "info"},
      {"smile", role::neutral, "drama-masks"},
      {"castle", role::neutral, "return-arrow"},
      {"home", role::neutral, "hunting-horn"},
      {"my_castle", role::neutral, "castle"},
      {"moral", role::neutral, "flying-flag"},
      {"create_group", role::neutral, "rally-the-troops"},
      {"connect_group", role::neutral, "three-friends"},
      {"scouting", role::neutral, "spyglass"},
      {"reinforce", role::neutral, "checked-shield", ".png"},
      {"salute", role::neutral, "firework-rocket"},
      {"hide", role::neutral, "hood"},
      {"loot", role::neutral, "swap-bag"},
  };
  for (const auto& [stem, color, glyph, normal_ending] : buttons) {
    for (const bool pressed : {false, true}) {
      const Button style{.color = color, .pressed = pressed, .glyph = glyph};
      catalogue.picture("interface/menu_world/btn_" + stem + (pressed ? "_hit.png" : normal_ending), side, side,
                        [style](Canvas& canvas) { round_button(canvas, canvas.box(), style); });
    }
  }
}

/// A cell's four quarters, green where an army may stand and red where not. `flags` has a digit each for left, top,
/// bottom and right. The colours are strong, as the picture is shown nearly transparent.
void access(Canvas& canvas, const std::string& flags) {
  const Box box = canvas.box();
  const Point across{canvas.width() / 4.0, 0};
  const Point down{0, canvas.height() / 4.0};
  const Point centres[] = {box.center() - across, box.center() - down, box.center() + down, box.center() + across};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Point at = centres[quarter];
    const Path diamond = polygon({at - across, at - down, at + across, at + down}).scaled(0.94, at);
    canvas.shape(diamond, Color(flags[quarter] == '1' ? 0xa8ff90 : 0xff1808), 5, 0xffffff);
  }
}

}  // namespace

void declare_interface_ring_menus(Catalogue& catalogue) {
  // Shown 230 wide, and 269 around a fort.
  catalogue.picture("interface/marker/ring.png", 280, 280,
                    [](Canvas& canvas) { ring(canvas, canvas.box(), material::trim, 0.05); });
  declare_buttons(catalogue);

  for (unsigned mask = 0; mask < 16; ++mask) {
    const std::string flags = std::bitset<4>(mask).to_string();
    catalogue.picture("area/access/" + flags + ".png", 639, 369, [flags](Canvas& canvas) { access(canvas, flags); });
  }

  // What is left in a mine. It is shown 1.04 times as large.
  catalogue.picture("markers/background.png", 176, 60, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 3, .radius = 18});
  });
}

}  // namespace brisolt::art
