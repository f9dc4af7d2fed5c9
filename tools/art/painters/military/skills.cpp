// The commander's skill trees: a full-screen window whose icons are 0.085 of the screen's height.

#include <fmt/format.h>

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

struct SkillIcon {
  const char* stem;
  const char* glyph;
  Color backing;
  Material material;
};

// Archers green, infantry blue, cavalry red, sieges and the economy in their own colours; attacks in steel, defences
// in bronze, health in ruby and critical blows in gold.
constexpr SkillIcon skill_icons[] = {
    {"archers_att", "bow-arrow", face::forest, material::iron},
    {"archers_def", "arrows-shield", face::forest, material::bronze},
    {"archers_hp", "heart-plus", face::forest, material::ruby},
    {"archers_crit", "target-arrows", face::forest, material::gold},
    {"infantry_att", "sword-brandish", face::blue, material::iron},
    {"infantry_def", "shield", face::blue, material::bronze},
    {"infantry_hp", "heart-plus", face::blue, material::ruby},
    {"infantry_crit", "broad-dagger", face::blue, material::gold},
    {"cavalry_att", "mounted-knight", face::crimson, material::iron},
    {"cavalry_def", "spiked-shield", face::crimson, material::bronze},
    {"cavalry_hp", "heart-plus", face::crimson, material::ruby},
    {"cavalry_crit", "horse-head", face::crimson, material::gold},
    {"siege_town", "catapult", face::purple, material::stone},
    {"boost_build", "claw-hammer", face::teal, material::iron},
    {"boost_guild", "mining", face::teal, material::iron},
    {"boost_farm", "wheat", face::teal, material::gold},
    {"boost_prod", "gears", face::teal, material::bronze},
    {"boost_wood", "wood-pile", face::teal, material::wood},
    {"boost_gold", "gold-stack", face::teal, material::gold},
    {"boost_ore", "stone-pile", face::teal, material::stone},
    {"boost_recruite", "knight-banner", face::slate, material::trim},
    {"trade_boost", "swap-bag", face::slate, material::gold},
    {"recruite_price", "coins", face::slate, material::gold},
    {"rss_protection", "padlock", face::slate, material::iron},
};

}  // namespace

void declare_military_skills(Catalogue& catalogue) {
  catalogue.picture("skills/background.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::damask, palette::slate.darker(0.35)); });
  for (const SkillIcon& icon : skill_icons) {
    declare_icon(catalogue, fmt::format("interface/skills/{}.png", icon.stem), 164,
                 {.glyph = icon.glyph, .material = icon.material, .backing = Backing::seal, .color = icon.backing});
  }
  catalogue.picture("interface/skills/selection.png", 214, 214,
                    [](Canvas& canvas) { ring(canvas, canvas.box().inset(6), material::gold, 0.07); });
  // Stretched between two icons; 0.008 of the screen's height thick.
  for (const bool light : {true, false}) {
    catalogue.picture(light ? "interface/skills/polosa_light.png" : "interface/skills/polosa_dark.png", 256, 16,
                      [light](Canvas& canvas) { bar_fill(canvas, canvas.box(), light ? 0xf2c450 : 0x3a4254); });
  }
  // The tabs are those of the tasks window.
  catalogue.picture("interface/desc.png", 1016, 384, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1c2230, .rim_width = 8, .radius = 24, .ornate = true});
  });
}

}  // namespace brisolt::art
