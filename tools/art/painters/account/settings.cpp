// The settings, the feedback form and the screen that asks for an update.

#include "art/kit/hero.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"

namespace brisolt::art {
namespace {

// Each tooth takes an equal share of the turn and adds four points: up the flank between 0 and
// 0.14, along the tip to 0.4 and down to 0.54, with the rest left as the gap. With 15 teeth a
// tooth has 24 degrees, and its tip spans 3.4 to 9.6 of them. Teeth are 22 deep whatever the
// radius, so the radius must be well above 22.
void cogwheel(Canvas& canvas, Point center, double radius, int teeth, const Material& metal) {
  Path rim_outline;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    for (const auto& [share, depth] : {Point{0, 22}, {0.14, 0}, {0.4, 0}, {0.54, 22}}) {
      rim_outline.line(center + polar(tau * (tooth + share) / teeth, radius - depth));
    }
  }
  const double opening = (radius - 22) * 0.74;
  canvas.layer({.shadow = {8, {5, 8}, {0x000000, 0.6}}}, [&] {
    for (int spoke = 0; spoke < 5; ++spoke) {
      // Spokes run 4 units under the rim, which is painted next and hides their ends. Adding
      // `teeth` as an angle turns the spokes differently on wheels with different counts.
      wire(canvas, segment(center, center + polar(tau * spoke / 5 + teeth, opening + 4)), metal, radius * 0.14);
    }
    emboss(canvas, rim_outline.close().with_hole(circle(center, opening)), metal, {.depth = 6, .outline = 2});
    stud(canvas, center, radius * 0.22, metal);
  });
  stud(canvas, center, radius * 0.09, material::ruby);
}

/// The works of a tower clock. The title bar hides the top third, and a tall phone sees the middle 860.
void clockwork(Canvas& canvas) {
  cover(canvas, rect(canvas.box()), Surface::masonry, 0x4a4450);
  canvas.spot({220, -20, 1000, 620}, {0xffc070, 0.55}, Blend::add);
  // Positions and radii go together. The gold wheel and the silver one at (496, 350) are about 237
  // apart while their radii add up to 250, so the teeth reach 13 into each other's gaps; moving or
  // resizing one wheel spoils this. Later wheels overlap earlier ones.
  cogwheel(canvas, {118, 330}, 150, 15, material::iron);
  cogwheel(canvas, {1326, 250}, 170, 17, material::iron);
  cogwheel(canvas, {330, 226}, 104, 11, material::bronze);
  cogwheel(canvas, {1096, 356}, 100, 10, material::bronze);
  cogwheel(canvas, {496, 350}, 116, 12, material::silver);
  cogwheel(canvas, {938, 234}, 112, 12, material::silver);
  cogwheel(canvas, {724, 284}, 134, 14, material::gold);
  vignette(canvas, canvas.box(), 0.55);
}

/// Bands of equal height, from the top.
void bands(Canvas& canvas, Box cloth, const std::vector<Color>& colors) {
  const double share = 1.0 / static_cast<double>(colors.size());
  double top = 0;
  for (const Color& color : colors) {
    // Fills on down past its own band, and the next colour paints over the excess, so rounding
    // leaves no gap between bands. Filling from the bottom up would hide the lower colours.
    canvas.fill(rect(cloth.part(0, top, 1, 1)), color);
    top += share;
  }
}

void stars_and_stripes(Canvas& canvas, Box cloth) {
  std::vector<Color> stripes(13, palette::white);
  // Red goes to the even indexes, 0 to 12, which makes seven red stripes and six white.
  for (std::size_t i = 0; i < stripes.size(); i += 2) stripes[i] = 0xc8283c;
  bands(canvas, cloth, stripes);
  // Ends level with the seventh stripe.
  const Box canton = cloth.part(0, 0, 0.46, 7.0 / 13);
  canvas.fill(rect(canton), Color{0x283c80});
  for (int row = 0; row < 9; ++row) {
    // Even rows hold six stars and odd rows five: 5 * 6 + 4 * 5 = 50.
    for (int column = row % 2; column < 11; column += 2) {
      canvas.fill(star(canton.at((column + 1) / 12.0, (row + 1) / 10.0), 5, 3.4, 1.5), palette::white);
    }
  }
}

// The design paints a plain rectangle of cloth; the rounded corners, folds and rim are added here.
// `design` is copied into the painter, so that the painter can run after this call has returned.
void declare_flag(Catalogue& catalogue, const std::string& code, std::function<void(Canvas&, Box)> design) {
  catalogue.picture("flags/" + code + ".png", 180, 126, [design](Canvas& canvas) {
    const Box cloth = canvas.box().inset(6);
    canvas.clipped(rounded(cloth, 8), [&] {
      design(canvas, cloth);
      const Color sheen{0xffffff, 0.18};
      const Color fold{0x000000, 0.16};
      // Goes over the design, since the alternating light and dark bands stand for folds in the
      // cloth.
      canvas.fill(linear(cloth.at(0, 0.2), cloth.at(1, 0.8), {{0, sheen}, {0.3, fold}, {0.6, sheen}, {1, fold}}));
    });
    rim(canvas, cloth.inset(-3), 10, 5);
  });
}

void declare_banded_flag(Catalogue& catalogue, const std::string& code, const std::vector<Color>& colors) {
  declare_flag(catalogue, code, [colors](Canvas& canvas, Box cloth) { bands(canvas, cloth, colors); });
}

void declare_languages(Catalogue& catalogue) {
  declare_flag(catalogue, "US", stars_and_stripes);
  declare_banded_flag(catalogue, "RU", {palette::white, 0x1c48a8, 0xd42c24});
  declare_banded_flag(catalogue, "UA", {0x1460c0, 0xffd420});
  declare_banded_flag(catalogue, "IR", {0x249c44, palette::white, 0xd82020});
  // Lies over a flag that is 180 of its 232 wide.
  catalogue.picture("interface/lng.png", 232, 180, [](Canvas& canvas) {
    // The flag's 180 by 126 plus 4 on each side.
    const Box edge = Box::around(canvas.box().center(), 188, 134);
    canvas.layer({.shadow = {8, {}, {0xffd860, 0.9}}}, [&] { rim(canvas, edge, 14, 8, material::gold); });
    // Centred at about (201, 146), the 60 wide seal ends near x 231 and y 176, just inside the
    // picture.
    const Box seal = Box::around(edge.at(0.95, 0.92), 60, 60);
    badge(canvas, seal, face::forest);
    emboss(canvas, tick_sign(seal.scaled(0.52)), material::ivory);
  });
}

// The painter captures copies, because callers pass temporary Hero values that are gone once the
// call ends.
void declare_member(Catalogue& catalogue, const std::string& name, Color ground, const Hero& hero) {
  catalogue.picture("about/" + name + ".jpg", 200, 200, [=](Canvas& canvas) {
    canvas.fill(radial(canvas.box().at(0.4, 0.35), 170, ground.lighter(0.4), ground.darker(0.5)));
    hero_portrait(canvas, canvas.box(), hero);
  });
}

void declare_team(Catalogue& catalogue) {
  declare_member(catalogue, "steward", face::blue,
                 {.hair_color = 0xc8c8cc, .hair = Hair::shoulders, .beard = Beard::pointed, .cloth = face::purple});
  declare_member(catalogue, "smith", 0xa8582c,
                 {.skin = 0xb87c54, .hair_color = 0x2c2020, .beard = Beard::full, .cloth = palette::dark_wood});
  declare_member(catalogue, "painter", face::teal,
                 {.woman = true, .hair_color = 0xc0582c, .hair = Hair::flowing, .garb = Garb::gown});
  declare_member(catalogue, "bard", face::purple,
                 {.hair_color = 0xe0b858, .hair = Hair::shoulders, .cloth = face::crimson, .cape = palette::gold});
  declare_member(catalogue, "scout", face::forest,
                 {.woman = true, .skin = 0xd8a070, .headgear = Headgear::hood, .cloth = face::slate, .cape = 0x3c5c34});
  declare_icon(catalogue, "about/all_right.png", 192,
               {.glyph = "castle", .backing = Backing::seal, .color = face::crimson});
}

/// Builders at work, fading into the black around the picture.
void building_works(Canvas& canvas) {
  constexpr Daylight light = daylight::evening;
  // Painted from far to near, so moving a call changes what hides what.
  sky(canvas, {0, 0, 1080, 520}, {250, 300}, light);
  mountain(canvas, {520, 230, 700, 300}, light, 0.5, 3);
  mountain(canvas, {-160, 310, 600, 220}, light, 0.7, 6);
  woods(canvas, {0, 505}, {1080, 500}, {.trees = 90, .height = 70, .color = 0x2c5040, .sun = light.sun});
  hill(canvas, {{0, 530}, {540, 495}, {1080, 535}}, 700, 0x8c9c48, 0x2c4430);
  building_site_view(canvas, {.at = {560, 540}, .scale = 1.15}, light);
  // Black without opacity, so the fade passes through no other colour. At a height of 700 the top
  // fade ends at 175 and the bottom one starts at 560.
  const Color clear{0x000000, 0};
  canvas.fill(vertical(canvas.box(), {{0, palette::black}, {0.25, clear}, {0.8, clear}, {1, palette::black}}));
}

void declare_store(Catalogue& catalogue, const std::string& name, const Button& style) {
  // JPEG has no transparency, so names with that ending get a black ground beneath the button. The
  // test is for exactly ".jpg"; a name ending in ".jpeg" would go without the ground.
  catalogue.picture(name, 432, 130, [style, opaque = name.ends_with(".jpg")](Canvas& canvas) {
    if (opaque) canvas.fill(palette::black);
    button(canvas, canvas.box(), style);
  });
}

void declare_community(Catalogue& catalogue, const std::string& name, const std::string& glyph, Color color) {
  declare_icon(catalogue, name, 160,
               {.glyph = glyph, .material = material::ivory, .backing = Backing::tile, .color = color});
}

}  // namespace

// Registers the pictures with the catalogue under their paths; the drawing itself happens when the
// painters passed along are called.
void declare_account_settings(Catalogue& catalogue) {
  catalogue.picture("interface/settings/background.jpg", 1080, 1920, [](Canvas& canvas) { backdrop(canvas); });
  // 0.225 of the screen high, and wide enough for a tablet.
  catalogue.picture("interface/bg_settings.png", 1440, 432, clockwork);
  catalogue.picture("interface/settings/stripe.png", 1036, 76, [](Canvas& canvas) { band(canvas, canvas.box()); });
  declare_button(catalogue, "interface/btn_guide_norm.png", "interface/btn_guide_hit.png", 614, 116,
                 {.color = role::neutral});
  declare_icon(catalogue, "interface/btn_tutorial_norm.png", 144,
               {.glyph = "open-book", .material = material::ivory, .backing = Backing::disc, .color = face::blue});
  declare_community(catalogue, "interface/btn_vk.png", "scroll-quill", face::blue);
  declare_community(catalogue, "interface/btn_fb.png", "three-friends", face::teal);
  declare_community(catalogue, "interface/btn_discord.png", "conversation", face::purple);
  declare_languages(catalogue);
  declare_team(catalogue);

  // Stretched to one line or to many, so it has no corners to distort.
  catalogue.picture("interface/alliance/frame_description.png", 800, 300, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::parchment);
    // The shadow falls inwards because the parchment fills the whole picture. The ink line comes
    // after it and so stays unshaded; being centred on the edge, it shows 2 of its 4 units.
    canvas.inner_shadow(rect(canvas.box()), {10, {0, 3}, {0x3c2010, 0.7}});
    canvas.stroke(rect(canvas.box()), palette::ink, 4);
  });
  declare_icon(catalogue, "interface/feedback.png", 192,
               {.glyph = "quill-ink", .backing = Backing::disc, .color = face::blue});

  catalogue.picture("interface/update_bg.jpg", 1080, 700, building_works);
  declare_store(catalogue, "interface/update_gp.png", {.color = role::neutral, .glyph = "cloud-download"});
  declare_store(catalogue, "interface/update_ns.jpg", {.color = face::blue, .glyph = "shop"});
  declare_store(catalogue, "interface/update_rm.jpg", {.color = role::neutral, .glyph = "shopping-bag"});
}

}  // namespace brisolt::art
