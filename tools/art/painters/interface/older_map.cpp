// The older map screen's own buttons. Its coordinates bar and bookmarks button are those of the world map.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// A compass of bronze with a rose and a needle that points north, in red, and south, in silver.
void older_compass(Canvas& canvas) {
  const Box box = canvas.box();
  const Point center = box.center();
  round_button(canvas, box, {.color = face::slate});
  emboss(canvas, circle(center, box.w * 0.36).with_hole(circle(center, box.w * 0.31)), material::bronze,
         {.outline = 1.5});
  emboss(canvas, star(center, 8, box.w * 0.29, box.w * 0.08).rotated(pi / 8, center), material::ivory,
         {.outline = 1.2});
  const double reach = box.w * 0.3;
  const double half = box.w * 0.07;
  const auto needle = [&](double tip_y) {
    Path path;
    path.move({center.x, center.y + tip_y});
    path.line({center.x + half, center.y});
    path.line({center.x, center.y - tip_y * 0.08});
    path.line({center.x - half, center.y});
    path.close();
    return path;
  };
  emboss(canvas, needle(-reach), material::ruby, {.depth = 4, .outline = 1.5, .shadow = 2});
  emboss(canvas, needle(reach), material::silver, {.depth = 4, .outline = 1.5, .shadow = 2});
  stud(canvas, center, box.w * 0.045, material::gold);
}

/// A chest that overflows with gold. It bears no writing, so the Persian screen's form is the same.
void older_bonuses(Canvas& canvas) {
  const Box box = canvas.box();
  glow(canvas, box.center(), box.w * 0.5, 0xffd060);
  round_button(canvas, box.scaled(0.92),
               {.color = role::neutral, .glyph = "open-treasure-chest", .glyph_material = material::gold});
}

/// The older ring menu's buttons, round like those of the live rings. Shown 69 to 89 wide, on a map seen at its own
/// scale.
void declare_ring_buttons(Catalogue& catalogue) {
  struct Face {
    const char* name;
    Color color;
    const char* glyph;
  };
  const Face faces[] = {
      {"marker/goto_there", role::neutral, "boot-prints"},
      {"marker/put_marker", role::neutral, "position-marker"},
      {"marker/attack", role::destructive, "crossed-swords"},
      {"marker/emotion", role::neutral, "drama-masks"},
      {"marker/spy_btn", role::neutral, "spyglass"},
      {"marker/in_town", role::neutral, "castle"},
      {"marker/fireworks", role::neutral, "firework-rocket"},
      {"marker/loot", role::neutral, "swap-bag"},
      {"marker/gohome_btn", role::neutral, "hunting-horn"},
      {"marker/btn_hide", role::neutral, "hood"},
      {"marker/info", role::neutral, "info"},
      {"army/btn_teleport", role::neutral, "magic-portal"},
      {"army/btn_group", role::neutral, "rally-the-troops"},
      {"army/btn_boost", role::neutral, "flying-flag"},
      {"army/btn_camp", role::neutral, "camping-tent"},
  };
  for (const Face& button : faces) {
    const Button style{.color = button.color, .glyph = button.glyph};
    catalogue.picture(std::string("interface/") + button.name + ".png", 128, 128,
                      [style](Canvas& canvas) { round_button(canvas, canvas.box(), style); });
  }
}

}  // namespace

void declare_interface_older_map(Catalogue& catalogue) {
  declare_ring_buttons(catalogue);
  // 0.08 of the screen's height, and the interface's factor: shown 137 wide.
  catalogue.picture("interface/btn_compas_comp.png", 160, 160, older_compass);
  // Shown 0.6 times as large, 120 wide.
  for (const char* name : {"interface/bonuses.png", "interface/bonuses_arab.png"}) {
    catalogue.picture(name, 200, 200, older_bonuses);
  }
}

}  // namespace brisolt::art
