// The player's skins: each has a figure, an avatar and an item icon.

#include "art/kit/effects.h"
#include "art/kit/hero.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

// What tells one skin from another: the hero, drawn in all three pictures, and the colour behind
// the hero in the two that show a portrait.
struct Skin {
  Hero hero;
  Color background;
};

// Builds the list of skins in the order that numbers their files: the knight is 1, the queen 8.
// Inserting or moving an entry gives later skins other file names, so a new one belongs at the
// end.
std::vector<Skin> skins() {
  // Fields that aren't named keep the defaults of Hero. Those that are must follow the order in
  // which Hero declares them, or the code won't compile.
  const Hero knight{.beard = Beard::trimmed,
                    .headgear = Headgear::helmet,
                    .garb = Garb::armour,
                    .weapon = Weapon::sword,
                    .shield = "lion"};
  const Hero huntress{.woman = true,
                      .eyes = 0x48984c,
                      .hair_color = 0xb85424,
                      .hair = Hair::flowing,
                      .headgear = Headgear::hood,
                      .cloth = 0x8c7444,
                      .cape = 0x3c7438,
                      .trim = material::bronze,
                      .weapon = Weapon::bow};
  const Hero king{.hair_color = 0xc8c4c0,
                  .hair = Hair::shoulders,
                  .beard = Beard::full,
                  .headgear = Headgear::crown,
                  .garb = Garb::armour,
                  .cloth = 0x782888,
                  .fur = 0xf4f0e8,
                  .metal = material::trim,
                  .weapon = Weapon::sceptre};
  const Hero raider{.hair_color = 0xd08830,
                    .hair = Hair::shoulders,
                    .beard = Beard::full,
                    .headgear = Headgear::horned_helmet,
                    .cloth = 0x406878,
                    .cape = 0x704430,
                    .fur = 0x8c7c6c,
                    .metal = material::iron,
                    .trim = material::bronze,
                    .weapon = Weapon::axe,
                    .shield = "raven"};
  const Hero sorceress{.woman = true,
                       .skin = 0xf4cfb4,
                       .eyes = 0x9858d0,
                       .hair_color = 0x342c48,
                       .hair = Hair::flowing,
                       .headgear = Headgear::pointed_hat,
                       .garb = Garb::gown,
                       .cloth = 0x6c40a8,
                       .cape = 0x383480,
                       .weapon = Weapon::staff};
  const Hero prince{.skin = 0xcc9060,
                    .eyes = 0x6a4020,
                    .hair_color = 0x30241e,
                    .beard = Beard::pointed,
                    .headgear = Headgear::turban,
                    .cloth = 0x20908c,
                    .cape = 0xc8582c,
                    .weapon = Weapon::sabre};
  // The metal is spelled out here in place of a ready-made material, and the trim is made from a
  // plain colour by glossy().
  const Hero dark_knight{.eyes = 0xff5020,
                         .headgear = Headgear::great_helm,
                         .garb = Garb::armour,
                         .cloth = 0x342c38,
                         .cape = 0x801c24,
                         .metal = {0x8c90a4, 0x484a5c, 0x1c1a28, 0.9},
                         .trim = glossy(0xa83030),
                         .weapon = Weapon::sword,
                         .shield = "spiked-dragon-head"};
  const Hero queen{.woman = true,
                   .hair_color = 0xe8bc58,
                   .hair = Hair::flowing,
                   .headgear = Headgear::tiara,
                   .garb = Garb::gown,
                   .cloth = 0xb82c40,
                   .cape = 0x2c509c,
                   .weapon = Weapon::sceptre};
  return {{knight, 0x5484b8},    {huntress, 0xa8a858}, {king, 0x8c4470},        {raider, 0x6898a8},
          {sorceress, 0x48889c}, {prince, 0xd8a050},   {dark_knight, 0xa84828}, {queen, 0x589888}};
}

// Paints background, rays and portrait in that order, with sizes taken from the canvas. The same
// code therefore serves the 240 avatar and the 192 item icon.
void avatar(Canvas& canvas, const Skin& skin) {
  const Box box = canvas.box();
  // The light sits off centre, up and to the left: at {100.8, 91.2} in a picture of 240.
  canvas.fill(radial(box.at(0.42, 0.38), box.w * 0.75, skin.background.lighter(0.35), skin.background.darker(0.55)));
  // The reach of 0.8 of the width exceeds the half diagonal of about 0.71, so the rays run past
  // the corners: 192 against 170 in a picture of 240.
  rays(canvas, box.center(), box.w * 0.8, palette::white.alpha(0.1), 16);
  hero_portrait(canvas, box, skin.hero);
}

}  // namespace

// Enters three pictures for each skin, then two portraits outside the numbering: the one for
// missing data and the adviser. The painters capture by value because the vector from skins() is
// gone once the loop ends.
void declare_goods_skins(Catalogue& catalogue) {
  constexpr int avatar_size = 240;
  int number = 0;
  for (const Skin& skin : skins()) {
    // Raised before use, so numbers start at 1 and the first files are skin1.png and avatar1.png.
    // The figure's height of 1248 is 0.65 of 1920.
    const std::string ending = std::to_string(++number) + ".png";
    // 0.65 of the screen high.
    catalogue.picture("skins/skin" + ending, 700, 1248,
                      [=](Canvas& canvas) { hero_figure(canvas, canvas.box(), skin.hero); });
    catalogue.picture("skins/avatar" + ending, avatar_size, avatar_size, [=](Canvas& canvas) { avatar(canvas, skin); });
    catalogue.picture("items/skin" + ending, 192, 192, [=](Canvas& canvas) {
      // The avatar is cut to a circle 168 across. The gold ring starts 8 farther out, so it must
      // be drawn after the clip has ended, or its outer part would be cut away.
      canvas.clipped(ellipse(canvas.box().inset(12)), [&] { avatar(canvas, skin); });
      ring(canvas, canvas.box().inset(4), material::gold, 0.06);
    });
  }
  catalogue.picture("skins/avatar_no_data.png", avatar_size, avatar_size, [](Canvas& canvas) {
    backdrop(canvas, Surface::slate, palette::slate_light);
    // A layer of its own confines the dark tint to the hooded figure. The backdrop before it and
    // the question mark after it keep their colours.
    canvas.layer({.tint = palette::slate.darker(0.5)},
                 [&] { hero_portrait(canvas, canvas.box(), {.headgear = Headgear::hood}); });
    emboss_text(canvas, "?", canvas.box().scaled(0.26), material::trim);
  });
  // Kept out of skins(), since an entry there would take a number and gain a figure and an item
  // icon.
  const Hero adviser{
      .hair_color = 0xe4e0dc, .hair = Hair::shoulders, .beard = Beard::full, .garb = Garb::gown, .cape = face::purple};
  catalogue.picture("icon/adviser.jpg", avatar_size, avatar_size, [=](Canvas& canvas) {
    avatar(canvas, {adviser, 0xa88c58});
  });
}

}  // namespace brisolt::art
