// The player card: its grounds, tabs, experience bar, equipment slots and the medals.

#include <fmt/format.h>

#include "art/kit/effects.h"
#include "art/kit/hero.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

/// A slot is a sixth of the screen wide, 180 of 1080.
constexpr int slot_size = 180;

// The .jpg grounds begin with a backdrop over the whole canvas, because JPEG keeps no
// transparency. The .png ones lay none, so what lies behind them can show around the shapes.
void declare_grounds(Catalogue& catalogue) {
  // The hero tab fills the screen's width between the tabs and the lower frame: 1305 of 1920 high.
  catalogue.picture("interface/player/frame_for_personage_top.jpg", 1080, 1305, [](Canvas& canvas) {
    backdrop(canvas, Surface::masonry, 0x4a4252);
    const Box box = canvas.box();
    // A warm glow centred a little above the middle. Its radius is 0.62 of the width, about 670
    // pixels, where it has faded to nothing.
    canvas.fill(radial(box.at(0.5, 0.42), box.w * 0.62, Color{0xffe6a8, 0.38}, Color{0x000000, 0}));
    // Darkens the lowest 18 percent, from about 1070 down to 1305. The gradient starts clear at
    // the same 0.82 as the rectangle, so no edge shows; move both together.
    canvas.fill(rect(box.part(0, 0.82, 1, 0.18)),
                linear(box.at(0.5, 0.82), box.at(0.5, 1), Color{0x2a1c14, 0}, Color{0x2a1c14, 0.7}));
    // Drawn last so that the glow and the shade do not tint the frame.
    frame(canvas, box, 18);
  });
  catalogue.picture("interface/player/personage_info_background_top.jpg", 1080, 1305, [](Canvas& canvas) {
    backdrop(canvas, Surface::leather, 0x3c2c24);
    frame(canvas, canvas.box(), 18);
  });
  // Under the four buttons: 370 of 1920 high.
  catalogue.picture("interface/player/frame_for_personage_bottom.jpg", 1080, 370, [](Canvas& canvas) {
    backdrop(canvas, Surface::planks, palette::dark_wood);
    frame(canvas, canvas.box(), 14);
  });
  // The plate's colour is 0.78 opaque, so the ground under a line of text still shows faintly.
  catalogue.picture("interface/player/text_line.png", 960, 78, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = Color{0x1c1820, 0.78}, .rim_width = 2, .radius = 10});
  });
  catalogue.picture("interface/player/name_background.png", 600, 110,
                    [](Canvas& canvas) { ribbon(canvas, canvas.box().inset(4), face::crimson); });
  catalogue.picture("interface/achievements/background_tour_achieve.jpg", 960, 178, [](Canvas& canvas) {
    backdrop(canvas, Surface::parchment, palette::parchment.darker(0.35));
    frame(canvas, canvas.box(), 8, material::bronze);
  });
  // The tint belongs to the layer, so it acts on the whole hero at once and hero_figure needs no
  // colours of its own here.
  catalogue.picture("skins/skin_no_data.png", 700, 1248, [](Canvas& canvas) {
    canvas.layer({.tint = palette::slate.darker(0.4)},
                 [&] { hero_figure(canvas, canvas.box(), {.headgear = Headgear::hood}); });
  });
}

// The two tab files lie in different folders, yet one call declares them, and so they share their
// size, colour and margins.
void declare_controls(Catalogue& catalogue) {
  // The two tabs share the title strip's row: 360 by 90 each.
  declare_tabs(catalogue, "interface/player/btn_green_light.png", "interface/parade/replace_units_upper_title.png", 360,
               90, {.color = face::forest, .margin_x = 3, .margin_y = 3});
  declare_icon(catalogue, "interface/player/skill.png", 150,
               {.glyph = "open-book", .material = material::gold, .backing = Backing::disc, .color = face::purple});
  declare_icon(catalogue, "interface/mail/mails_new_letter_btn.png", 150,
               {.glyph = "envelope", .material = material::ivory, .backing = Backing::disc, .color = face::blue});
  catalogue.picture("interface/player/badge.png", 70, 70,
                    [](Canvas& canvas) { badge(canvas, canvas.box().inset(2), face::crimson); });
  catalogue.picture("interface/player/progress_bar_exp.png", 760, 96, [](Canvas& canvas) {
    const Box box = canvas.box();
    plate(canvas, box.inset(2), {.color = Color{0x1c1820, 0.85}, .rim_width = 3, .radius = 40});
    // The fractions turn pixels of the 760 by 96 picture into parts of the box: the track starts
    // at 60, 31 and is 640 by 34. That leaves 60 free at either side and 31 above and below.
    bar_track(canvas, box.part(60.0 / 760, 31.0 / 96, 640.0 / 760, 34.0 / 96));
  });
  // Exactly the size of the track in progress_bar_exp.png. If one changes, the other must follow
  // or the fill no longer covers its track.
  catalogue.picture("interface/player/progress_stripe_exp.png", 640, 34,
                    [](Canvas& canvas) { bar_fill(canvas, canvas.box(), palette::gold); });
  // Changes a slot's item, the alliance's recruiting or a new flag's look: a round button of the family's blue.
  catalogue.picture("interface/btn_thing_exch.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "cycle"});
  });
  declare_button(catalogue, "interface/btn_dress_up.png", "interface/btn_dress_up_over.png", 200, 80,
                 {.color = role::confirm});
}

void declare_slots(Catalogue& catalogue) {
  // Pairs of file name and glyph: the first names the picture, the second picks the faint icon in
  // it.
  const std::pair<const char*, const char*> frames[] = {
      {"box_crown", "crown"}, {"box_necklace", "gem-pendant"}, {"box_ring", "diamond-ring"}, {"box_cloak", "cape"},
      {"box_boots", "boots"}, {"box_weapon", "broadsword"},    {"box_armor", "breastplate"}};
  for (const auto& [name, glyph] : frames) {
    catalogue.picture(fmt::format("interface/player/{}.png", name), slot_size, slot_size,
                      [glyph = std::string(glyph)](Canvas& canvas) {
                        slot(canvas, canvas.box().inset(4));
                        // Only the icon is inside the layer, so the slot keeps its full strength
                        // while the silver glyph fades to 0.35. At 0.6 of the box the glyph is 108
                        // pixels wide.
                        canvas.layer({.opacity = 0.35}, [&] {
                          icon(canvas, canvas.box().scaled(0.6), {.glyph = glyph, .material = material::silver});
                        });
                      });
  }
  // Has no glyph: a gold rim and a soft yellow spot over 0.8 of the box set it apart from the
  // seven slots above.
  catalogue.picture("interface/player/box_item_installed.png", slot_size, slot_size, [](Canvas& canvas) {
    slot(canvas, canvas.box().inset(4), 0x6a5a3c, material::gold);
    canvas.spot(canvas.box().scaled(0.8), Color{0xffe08a, 0.35});
  });
}

// Each tournament gives two pictures from one name, ending in _top and _shade.
void declare_medals(Catalogue& catalogue) {
  // A medal row is 178 of 1920 high.
  const std::pair<const char*, Material> tournaments[] = {
      {"spring_cup", material::emerald}, {"harvest_siege", material::gold}, {"winter_crown", material::sapphire}};
  for (const auto& [name, metal] : tournaments) {
    catalogue.picture(fmt::format("interface/achievements/{}_top.png", name), 160, 160,
                      [metal = metal](Canvas& canvas) {
                        // A radius of 80 is half of the 160 canvas, so the rays just reach its
                        // sides.
                        rays(canvas, canvas.box().center(), 80, Color{0xfff0b0, 0.3}, 12);
                        // The medal is gold for every tournament; the tournament's own material
                        // colours only the laurels on it.
                        icon(canvas, canvas.box().scaled(0.9),
                             {.glyph = "medal", .material = material::gold, .mark = "laurels", .mark_material = metal});
                      });
    // Captures nothing from the loop, so the three shade files hold the same faded iron medal
    // under different names.
    catalogue.picture(fmt::format("interface/achievements/{}_shade.png", name), 160, 160, [](Canvas& canvas) {
      canvas.layer({.opacity = 0.55},
                   [&] { icon(canvas, canvas.box().scaled(0.9), {.glyph = "medal", .material = material::iron}); });
    });
  }
}

}  // namespace

// The four groups share nothing but the catalogue, and no file name appears in two of them.
void declare_profile_player_card(Catalogue& catalogue) {
  declare_grounds(catalogue);
  declare_controls(catalogue);
  declare_slots(catalogue);
  declare_medals(catalogue);
}

}  // namespace brisolt::art
