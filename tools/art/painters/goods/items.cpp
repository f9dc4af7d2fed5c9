// The icons of the inventory. Gems are with the resources, and skins with the heroes.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

/// The largest cell that shows an item is a sixth of the screen wide.
constexpr int item_size = 192;
// Outline width shared by the small parts of the hand-drawn subjects below, in those drawings' own
// units and not in pixels of the picture.
constexpr double line = 0.9;

using Subject = std::function<void(Canvas&, Box)>;

// Callers fill this by position, so the field order matters. Trailing fields may be left out, but
// a mark without a label needs an empty string in the label's place, as the potions do.
struct Item {
  Subject subject;
  // Used twice by declare_item: at 0.75 alpha as the light behind the subject, and darkened by 0.3
  // as the disc under the mark.
  Color aura;
  std::string label;
  std::string mark;  ///< A glyph in the top right corner that says what it acts on.
};

// The painter captures by value, so it holds its own copy of the item and does not depend on the
// temporary that callers pass in. It paints from back to front: aura, subject, mark, label.
void declare_item(Catalogue& catalogue, const std::string& key, const Item& item) {
  catalogue.picture("items/" + key + ".png", item_size, item_size, [=](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.spot(box, item.aura.alpha(0.75));
    item.subject(canvas, box.scaled(0.88));
    // The mark's box is 0.4 of the side, about 77 of 192 pixels, and ends at 0.97 of the width,
    // which leaves the same 0.03 margin at the right as at the top.
    if (!item.mark.empty()) {
      icon(canvas, box.part(0.57, 0.03, 0.4, 0.4),
           {.glyph = item.mark, .material = material::ivory, .backing = Backing::disc, .color = item.aura.darker(0.3)});
    }
    if (!item.label.empty()) emboss_text(canvas, item.label, box.part(0.14, 0.75, 0.72, 0.19), material::ivory);
  });
}

// Adapts a painter that knows nothing of its box. The box goes to still_life alone, so such
// painters use fixed coordinates, laid out around {50, 50}. The inner lambda borrows the canvas
// and the pointer by reference and is good only during that call.
Subject drawn(void (*draw)(Canvas&)) {
  return [=](Canvas& canvas, Box box) { still_life(canvas, box, [&] { draw(canvas); }); };
}

// The size scales only the box, which lets the grades of one potion differ in size as well as in
// flask.
Subject flask_of(Color liquid, Flask flask, double size = 1) {
  return [=](Canvas& canvas, Box box) { potion(canvas, box.scaled(size), liquid, flask); };
}

// Capturing by value copies the objects behind both reference parameters, so a temporary such as
// glossy(0x7050a0) may be passed.
Subject glyph_of(const std::string& name, const Material& material) {
  return [=](Canvas& canvas, Box box) { icon(canvas, box, {.glyph = name, .material = material}); };
}

void rocket(Canvas& canvas) {
  firework(canvas, {28, 28}, 26, 0.5, 0xffc040);
  canvas.placed({.at = {58, 44}, .angle = 0.6}, [&] {
    // The stick comes before the tube, which reaches down to y 26 and so hides the stick's top six
    // units.
    wire(canvas, segment({0, 20}, {0, 56}), material::wood, 3.5);
    const Box tube{-12, -20, 24, 46};
    canvas.shape(rect(tube), cylinder(tube, palette::red), line);
    // The stripes run from x -14 to 14 while the tube spans only -12 to 12; the clip trims their
    // ends to its edges.
    canvas.clipped(rect(tube), [&] {
      canvas.stroke(svg("M-14-4L14-16M-14 12L14 0M-14 28L14 16"), cylinder(tube, palette::plaster), 6);
    });
    canvas.shape(svg("M-17-19L0-46L17-19Q0-14-17-19Z"), cylinder({-17, 0, 34, 1}, palette::gold), line);
  });
}

void baubles(Canvas& canvas) {
  // The centres are about 38 apart and the radii are 26 each, so the balls overlap; the ruby one
  // comes second and lies in front.
  for (const auto& [at, glass] : {std::pair{Point{66, 40}, material::sapphire}, {{36, 64}, material::ruby}}) {
    // Hook, cap and ball overlap in this order: the cap covers the foot of the hook, and the ball
    // then covers the lower edge of the cap.
    wire(canvas, circle(at - Point{0, 32}, 4), material::gold, 1.8);
    emboss(canvas, rounded(Box::around(at - Point{0, 26}, 13, 9), 2), material::gold, {.outline = line});
    stud(canvas, at, 26, glass);
    // The garland is wider than the ball and is cut to its outline. The init-capture gives the
    // lambda a plain variable in place of a structured binding, which not every compiler lets a
    // lambda capture.
    canvas.clipped(circle(at, 26), [&, at = at] {
      canvas.stroke(svg("M-28 0L-20 9L-11 3L-2 12L8 3L18 9L28-2").moved(at), palette::trim, 3);
    });
  }
}

void fairy_lights(Canvas& canvas) {
  constexpr Material glass[] = {material::ruby, material::gold, material::sapphire, material::emerald};
  // Runs through 0.95 of a turn from an angle of 2 radians. Eight bulbs at i / 8 stand 42.75
  // degrees apart, which leaves a wider gap of about 61 degrees between the last and the first.
  const auto course = [](double t) { return Point{50, 50} + polar(t * tau * 0.95 + 2, 30); };
  wire(canvas, circle({50, 50}, 27), matte(palette::foliage), 3.5);
  for (int i = 0; i < 8; ++i) {
    // Repeats the angle of course, less a quarter turn because the bulb is drawn pointing down;
    // its tip thus points away from the centre. A change to the angle in one place must be made in
    // the other.
    const Path bulb = svg("M-3-4H3C10 3 8 12 0 19C-8 12-10 3-3-4Z").rotated(i / 8.0 * tau * 0.95 + 2 - pi / 2);
    emboss(canvas, bulb.moved(course(i / 8.0)), glass[i % 4], {.depth = 4, .outline = line});
  }
}

void tree_star(Canvas& canvas) {
  emboss(canvas, svg("M46 60H54L60 96H40Z"), material::gold);
  emboss(canvas, star({50, 48}, 5, 46, 21), material::gold, {.depth = 5});
  // The same centre and nearly the same proportions as the gold star, at two thirds of its size,
  // so an even gold border stays visible.
  emboss(canvas, star({50, 48}, 5, 31, 14), material::ruby, {.depth = 12, .outline = line});
}

void tulips(Canvas& canvas) {
  // The upright red flower is last, so that it stands in front of the two leaning ones.
  for (const auto& [angle, color] : {std::pair{-0.42, Color{0xf4c838}}, {0.42, 0xf078a8}, {0.0, 0xe03838}}) {
    canvas.placed({.at = {50, 76}, .angle = angle}, [&, color = color] {
      wire(canvas, segment({0, 18}, {0, -44}), matte(palette::green), 3.5);
      emboss(canvas, svg("M0-2C14-10 18-22 17-36C6-28 1-16 0-2Z"), matte(palette::green), {.outline = line});
      emboss(canvas, svg("M-12-68L-6-61L0-72L6-61L12-68C18-34-18-34-12-68Z"), glossy(color),
             {.depth = 5, .outline = line});
    });
  }
  // The stems cross at their shared pivot {50, 76}, the middle of this tie, which is drawn last to
  // cover the crossing.
  emboss(canvas, rounded({42, 72, 16, 8}, 3), material::ivory, {.outline = line});
}

void pumpkin(Canvas& canvas) {
  wire(canvas, svg("M50 28Q48 14 58 10"), matte(palette::foliage), 8);
  // The ribs go from the outside inwards, so each nearer one overlaps its neighbours and the
  // middle one covers the foot of the stem. Height falls with distance from the centre: 68 at x
  // 50, 63.8 at 38 and 59.6 at 26.
  for (const double x : {26, 74, 38, 62, 50}) {
    const Box rib = Box::around({x, 58}, 40, 68 - std::abs(x - 50) * 0.35);
    canvas.shape(ellipse(rib), ball(rib, 0xf08420), 0.7, 0x7a3410);
  }
  // Eyes and mouth are one path, so a single glow centred at {50, 62} shades them together.
  canvas.shape(
      svg("M24 54L34 40L43 55ZM76 54L66 40L57 55ZM22 64L35 68L39 73L45 69H55L61 73L65 68L78 64C68 90 32 90 22 64Z"),
      radial({50, 62}, 30, 0xfff4a0, 0xffb020), 1.4);
}

void declare_potions(Catalogue& catalogue) {
  constexpr Color healing = 0xe02840;
  constexpr Color warding = 0x2f84e8;
  declare_item(catalogue, "potion_heal_s", {flask_of(healing, Flask::vial, 0.88), healing, "", "health-normal"});
  declare_item(catalogue, "potion_heal_m", {flask_of(healing, Flask::heart), healing, "", "health-normal"});
  declare_item(catalogue, "elixir_def_s", {flask_of(warding, Flask::vial, 0.85), warding, "", "shield"});
  declare_item(catalogue, "elixir_def_m", {flask_of(warding, Flask::cone, 0.93), warding, "", "shield"});
  declare_item(catalogue, "elixir_def_l", {flask_of(warding, Flask::round), warding, "", "shield"});
  // Plain character pointers keep this a literal type, which the constexpr table below requires.
  struct Brew {
    const char* key;
    Color color;
    Flask flask;
    const char* mark;
  };
  constexpr Brew brews[] = {
      {"potion_morale", 0xf0a020, Flask::round, "hunting-horn"}, {"potion_teleport", 0x9c48e0, Flask::round, "vortex"},
      {"potion_rename", 0x28b8b0, Flask::vial, "quill-ink"},     {"elixir_run", 0x58c030, Flask::cone, "wingfoot"},
      {"potion_avatar", 0xf070b0, Flask::vial, "drama-masks"},   {"potion_reskill", 0x5860e0, Flask::cone, "cycle"},
      {"acid_liquid", 0x98e018, Flask::cone, "death-skull"},
  };
  for (const auto& [key, color, flask, mark] : brews)
    declare_item(catalogue, key, {flask_of(color, flask), color, "", mark});
}

// Each grade yields five pictures. Chests, gifts and crowns are keyed by the grade's number,
// attack and defence by its bonus: the first grade gives chest_1 but attack25.
void declare_graded(Catalogue& catalogue) {
  struct Grade {
    Material metal;
    Color color;
    // Kept without sign or percent because it goes into the key as it is; the label adds both,
    // making "+25%".
    std::string bonus;
  };
  const Grade grades[] = {{material::bronze, palette::green, "25"},
                          {material::silver, palette::blue, "50"},
                          {material::gold, palette::red, "100"}};
  int number = 0;
  for (const Grade& grade : grades) {
    const std::string suffix = std::to_string(++number);
    const std::string percent = '+' + grade.bonus + '%';
    // Only the first chest has plain wood; the others take their grade's colour, darkened.
    const Color wood = number == 1 ? palette::wood : grade.color.darker(0.2);
    declare_item(catalogue, "chest_" + suffix, {[=](Canvas& canvas, Box box) {
                   chest(canvas, box, {wood, grade.metal});
                 }});
    declare_item(catalogue, "gift_" + suffix, {[=](Canvas& canvas, Box box) { gift_box(canvas, box, grade.color); }});
    declare_item(catalogue, "vip_" + suffix,
                 {[=](Canvas& canvas, Box box) {
                    // Raised by ten pixels to make room for the label at the foot.
                    crown(canvas, box.moved({0, -10}), grade.metal, grade.color);
                  },
                  palette::gold, "VIP"});
    declare_item(catalogue, "attack" + grade.bonus,
                 {[=](Canvas& canvas, Box box) { crossed_swords(canvas, box, grade.metal); }, palette::red, percent});
    const Subject shield = [=](Canvas& canvas, Box box) {
      icon(canvas, box,
           {.glyph = "white-tower",
            .material = grade.metal,
            .backing = Backing::shield,
            .color = face::blue,
            .rim = grade.metal});
    };
    declare_item(catalogue, "defence" + grade.bonus, {shield, palette::blue, percent});
  }
}

void declare_vip_points(Catalogue& catalogue) {
  for (const auto& [points, color] :
       {std::pair{"100", face::forest}, {"500", face::blue}, {"2500", face::purple}, {"10000", face::crimson}}) {
    const Subject medal = [color = color](Canvas& canvas, Box box) {
      icon(canvas, box, {.glyph = "crown", .backing = Backing::seal, .color = color, .rim = material::gold});
    };
    // The closing p keeps these keys apart from the crowns' vip_1 to vip_3. The same digits serve
    // as key and label.
    declare_item(catalogue, std::string("vip_") + points + 'p', {medal, {}, points});
  }
}

/// The label is hours and minutes in digits alone, so that it serves every language.
void declare_boosts(Catalogue& catalogue) {
  // The labels are written by hand and must agree with the minutes, which make the key: 180 goes
  // with "3:00".
  const std::pair<int, const char*> spans[] = {{5, "0:05"},  {10, "0:10"},  {20, "0:20"},
                                               {60, "1:00"}, {180, "3:00"}, {480, "8:00"}};
  for (const auto& [minutes, label] : spans) {
    // The limits are exclusive: 5 and 10 minutes get bronze, 20 and 60 silver, 180 and 480 gold.
    const Material stand = minutes < 20 ? material::bronze : minutes < 180 ? material::silver : material::gold;
    // The outer lambda borrows the stand and is called only within this pass of the loop; the one
    // it returns copies sand and stand, so it can outlive the pass.
    const auto glass_of = [&](Color sand) {
      return [=](Canvas& canvas, Box box) { hourglass(canvas, box.moved({-10, 0}), sand, stand); };
    };
    declare_item(catalogue, "boost_b" + std::to_string(minutes),
                 {glass_of(palette::orange), palette::orange, label, "claw-hammer"});
    declare_item(catalogue, "boost_r" + std::to_string(minutes),
                 {glass_of(palette::green), palette::green, label, "visored-helm"});
  }
}

/// The glass spire that crowns the New Year tree.
void tree_top(Canvas& canvas) {
  const Path spire = svg("M50 4C56 22 60 34 60 46C60 54 56 58 50 60C44 58 40 54 40 46C40 34 44 22 50 4Z");
  emboss(canvas, spire, material::sapphire, {.depth = 5, .outline = line});
  // Covers the spire's lower end at y 60, and its own bottom edge at 81 goes under the foot, which
  // starts at 80.
  stud(canvas, {50, 68}, 13, material::ruby);
  emboss(canvas, svg("M38 80H62L58 96H42Z"), material::gold, {.outline = line});
  sparkle(canvas, {44, 26}, 10);
}

// Registers its pictures directly, since they have their own folder and a medal in place of the
// aura, label and mark of declare_item.
void declare_artefacts(Catalogue& catalogue) {
  struct Artefact {
    const char* key;
    const char* glyph;
    Color color;
  };
  constexpr Artefact artefacts[] = {
      {"rss", "gold-mine", 0xb87820},
      {"food", "cornucopia", face::forest},
      {"recruit", "hunting-horn", face::purple},
      {"attack", "winged-sword", face::crimson},
      {"def", "templar-shield", face::blue},
      {"heal", "holy-grail", 0xb83878},
      {"move", "wingfoot", face::teal},
  };
  for (const Artefact& artefact : artefacts) {
    catalogue.picture(
        std::string("artefacts/artefact_") + artefact.key + ".png", item_size, item_size, [=](Canvas& canvas) {
          const Box box = canvas.box();
          emboss(canvas, star(box.center(), 8, box.w * 0.48, box.w * 0.34), material::gold,
                 {.depth = 10, .outline = 2.5});
          // The box reaches 0.4 of the width from the centre, between the star's inner radius of
          // 0.34 and its outer 0.48, so the points show around the disc.
          icon(canvas, box.scaled(0.8),
               {.glyph = artefact.glyph, .backing = Backing::disc, .color = artefact.color, .rim = material::gold});
          // Four studs a quarter turn apart, centred at 0.37 of the width, just inside the disc's
          // edge.
          for (int i = 0; i < 4; ++i)
            stud(canvas, box.center() + polar(i * pi / 2, box.w * 0.37), 7, glossy(artefact.color.lighter(0.15)));
          sparkle(canvas, box.at(0.27, 0.25), 22);
        });
  }
}

}  // namespace

void declare_goods_items(Catalogue& catalogue) {
  declare_potions(catalogue);
  declare_graded(catalogue);
  declare_vip_points(catalogue);
  declare_boosts(catalogue);
  declare_artefacts(catalogue);
  // Declared apart from the graded chests because it carries an aura and a mark, which they do
  // not.
  declare_item(catalogue, "chest_traveler",
               {[](Canvas& canvas, Box box) {
                  chest(canvas, box, {face::teal, material::bronze});
                },
                face::teal, "", "compass"});
  declare_item(catalogue, "salute", {drawn(rocket), palette::purple});
  declare_item(catalogue, "ny_toys", {drawn(baubles), palette::sky});
  declare_item(catalogue, "ny_lights", {drawn(fairy_lights), palette::gold});
  declare_item(catalogue, "ny_star", {drawn(tree_star), palette::gold});
  declare_item(catalogue, "ny_top", {drawn(tree_top), palette::sky});
  declare_item(catalogue, "flower_spring", {drawn(tulips), palette::grass});
  declare_item(catalogue, "hlw_it1", {drawn(pumpkin), palette::purple});
  declare_item(catalogue, "hlw_it2", {glyph_of("bat", glossy(0x7050a0)), palette::orange});
  declare_item(catalogue, "hlw_it3", {glyph_of("candle-skull", material::ivory), palette::green});
}

}  // namespace brisolt::art
