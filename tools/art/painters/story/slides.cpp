// The story that a new player is told: a people leaves home, crosses the sea, lands, builds, and is not alone.

#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/landmarks.h"
#include "art/kit/random.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

/// Slides are shown 1.63 times as large, which makes this the height of the screen; a phone sees 662 of their width.
constexpr int slide_height = 1178;
constexpr int last_slide_width = 1200;

/// Darkens the foot of the slide, where its caption stands.
void finish(Canvas& canvas) {
  canvas.fill(vertical(canvas.box(), {{0.8, {0x0c0a14, 0}}, {1, {0x0c0a14, 0.8}}}));
  vignette(canvas, canvas.box(), 0.35);
}

/// The rows of waves between two shares of the way from the horizon to the foot of the slide.
void sea(Canvas& canvas, double horizon, double from, double to, Color color, const Daylight& light) {
  constexpr int rows = 18;
  for (int row = static_cast<int>(from * rows); row < static_cast<int>(to * rows); ++row) {
    const double nearness = std::pow(1.0 * row / rows, 2);
    const Box box{0, mix(horizon, slide_height, nearness), 1.0 * canvas.width(), slide_height};
    waves(canvas, box, 4 + 66 * nearness, mix(color, light.haze, 0.6 * std::pow(1 - nearness, 5)), row);
  }
}

/// Who walks in the column: the cloak, the skin, the beard (transparent for none) and the hair under the hood.
struct Wayfarer {
  Color cloak;
  Color skin = palette::skin;
  Color beard;
  Color hair = 0x5a3a22;
};

/// A hooded wayfarer walking right with a staff and a bundle on the back, the face in profile under the hood.
void traveller(Canvas& canvas, Point foot, double scale, const Wayfarer& who) {
  canvas.placed({.at = foot, .scale = scale}, [&] {
    canvas.stroke(svg("M-4-14L-8 0M4-14L8 0M20 0L17-70"), palette::ink, 3.5);
    canvas.shape(circle({-13, -42}, 10), ball({-23, -52, 20, 20}, palette::soil), 1);
    const Path body = svg("M-16-10C-12-30-12-46-6-54C-10-72 12-76 13-58C12-50 9-48 18-42L12-36L14-10Q0-5-16-10Z");
    canvas.shape(body, cylinder(body.bounds(), who.cloak), 1);
    // The face in the hood's opening: brow, nose, lips and chin look ahead.
    const Path face =
        svg("M4-63C7-66 11-65 12-62L13.5-58.5L12.6-57.8L13.2-55.4L12-54.6C12-52 10-50.6 7-51C4-52 2-57 4-63Z");
    canvas.shape(face, vertical(face.bounds(), who.skin.lighter(0.15), who.skin.darker(0.15)), 0.8);
    canvas.fill(svg("M3.2-64C5-67 9-67.5 12-64.5L11-63.4C8-65 6-64.6 4.6-62Z"), who.hair);
    if (who.beard.a > 0)
      canvas.shape(svg("M5.5-55C7-53 10-53.2 12.2-54.4C12-50.5 9.5-48 6.5-48.6C4.5-50 4.2-53 5.5-55Z"), who.beard, 0.6);
    canvas.fill(ellipse({9.6, -60.4}, 0.9, 1.1), palette::ink);
    canvas.stroke(svg("M8.4-62.4L11-62.8"), who.hair.darker(0.3), 0.7);
    // The hood's rim over the back of the head, and the hand on the staff.
    canvas.stroke(svg("M3.6-64.5C1.5-60 2-54 5.2-50.4"), who.cloak.darker(0.45), 1.6);
    canvas.stroke(svg("M8-44Q13-43 17.5-42"), who.cloak.darker(0.2), 4.2);
    canvas.shape(circle({18, -42.5}, 2.8), who.skin.darker(0.05), 0.8);
  });
}

void travellers(Canvas& canvas, Point from, Point to, int count, double scale) {
  constexpr Color cloaks[] = {0x8c3c34, 0x3c5878, 0x5c6c3c, 0x8c6c44};
  constexpr Color skins[] = {palette::skin, 0xd8a070, 0xf2c8a0, 0xb07850};
  constexpr Color hair[] = {0x5a3a22, 0x2a1e18, 0x9a6a34, 0x8a8a84};
  Random random(count);
  for (int i = 0; i < count; ++i) {
    const Point foot = mix(from, to, (i + random.spread(0.3)) / count);
    const int look = random.below(4);
    const Color beard = i % 3 == 1 ? hair[look].darker(0.1) : Color{};
    traveller(canvas, foot, scale * random.between(0.78, 1.05),
              {.cloak = cloaks[i % 4], .skin = skins[(i + look) % 4], .beard = beard, .hair = hair[look]});
  }
}

void departure(Canvas& canvas) {
  constexpr Daylight light = daylight::embers;
  sky(canvas, {0, 0, 1400, 720}, {1120, 590}, light);
  cloud(canvas, {620, 190, 640, 170}, light, 2);
  mountain(canvas, {-200, 330, 1000, 400}, light, 0.3, 4);
  lake(canvas, {0, 720, 1400, 460}, 0x241c38);
  for (const double x : {170, 330, 450})
    smoke(canvas, {x - 200, 0, 440, 560}, x / 700, {.color = {0x30242c, 0.9}, .puffs = 16});
  crag(canvas, {{-20, 640}, {560, 640}, {620, 760}, {720, 900}, {-20, 900}}, light);
  glow(canvas, {310, 520}, 330, {0xff7020, 0.6});
  for (const Box blaze : {Box{120, 370, 150, 190}, {340, 340, 160, 220}}) fire(canvas, blaze, blaze.x / 500);
  canvas.layer({.tint = {0x381420, 0.4}}, [&] { castle_view(canvas, {.at = {300, 650}, .scale = 0.8}, light); });
  for (const Box blaze : {Box{70, 570, 130, 96}, {380, 560, 150, 106}}) fire(canvas, blaze, blaze.x / 300);
  ship_view(canvas, {.at = {1290, 770}, .scale = 0.45}, light);
  ship_view(canvas, {.at = {1060, 900}, .scale = 1.1}, light);
  mist(canvas, {880, 885, 380, 50}, light.sun);
  hill(canvas, {{0, 880}, {350, 890}, {700, 930}, {980, 960}, {1400, 1090}}, slide_height, 0x6c4c38, 0x20161c);
  for (const double y : {990, 1060}) grass(canvas, {0, y}, {1400, y + 70}, 44, 0x54402c);
  travellers(canvas, {90, 950}, {960, 1000}, 14, 1.55);
}

void crossing(Canvas& canvas) {
  constexpr Daylight light = daylight::storm;
  constexpr double horizon = 640;
  constexpr Color water = 0x24607c;
  sky(canvas, {0, 0, 1000, horizon + 20}, {790, 330}, light);
  cloud(canvas, {-140, 90, 760, 260}, light, 6);
  cloud(canvas, {560, 380, 560, 150}, light, 1);
  birds(canvas, {640, 200, 260, 160}, 5, palette::snow);
  sea(canvas, horizon, 0, 0.35, water, light);
  ship_view(canvas, {.at = {130, 712}, .scale = 0.5, .angle = 0.06}, light);
  ship_view(canvas, {.at = {860, 712}, .scale = 0.42, .angle = -0.08}, light);
  sea(canvas, horizon, 0.35, 0.7, water, light);
  ship_view(canvas, {.at = {480, 905}, .scale = 1.6, .angle = -0.1}, light);
  sea(canvas, horizon, 0.7, 1, water, light);
}

void landfall(Canvas& canvas) {
  constexpr Daylight light = daylight::morning;
  constexpr double shore = 780;
  sky(canvas, {0, 0, 1000, shore}, {170, 300}, light);
  cloud(canvas, {380, 110, 560, 170}, light, 4);
  mountain(canvas, {-60, 450, 700, 320}, light, 0.6, 3);
  mountain(canvas, {280, 270, 900, 500}, light, 0.2, 9);
  crag(canvas, {{690, 600}, {1010, 570}, {1010, shore}, {600, shore}, {650, 680}}, light);
  woods(canvas, {690, 606}, {1000, 580}, {.trees = 26, .height = 84, .oaks = 0.5});
  canvas.stroke(svg("M800 624Q794 690 796 776"),
                horizontal({782, 0, 30, 1}, {{0, 0xa8dcf0}, {0.4, 0xffffff}, {1, 0x88c0e0}}), 26);
  hill(canvas, {{120, shore}, {300, 738}, {560, 722}, {770, 764}}, shore, palette::grass, palette::sand);
  woods(canvas, {270, 742}, {690, 730}, {.trees = 34, .height = 70, .oaks = 0.5});
  mist(canvas, {700, 730, 200, 70}, palette::white);
  lake(canvas, {0, shore, 1000, slide_height - shore}, 0x1c7898);
  birds(canvas, {250, 330, 300, 130}, 8, palette::white);
  ship_view(canvas, {.at = {600, 860}, .scale = 0.5}, light);
  ship_view(canvas, {.at = {270, 990}, .scale = 1.15}, light);
  for (const Box wake : {Box{100, 975, 340, 50}, {530, 852, 150, 24}}) mist(canvas, wake, palette::white);
}

void settlement(Canvas& canvas) {
  constexpr Daylight light = daylight::morning;
  sky(canvas, {0, 0, last_slide_width, 720}, {620, 190}, light);
  cloud(canvas, {720, 200, 480, 140}, light, 7);
  cloud(canvas, {20, 120, 500, 160}, light, 9);
  mountain(canvas, {-220, 320, 860, 400}, light, 0.3, 6);
  mountain(canvas, {380, 420, 900, 300}, light, 0.6, 12);
  hill(canvas, {{0, 670}, {400, 690}, {860, 660}, {1200, 690}}, 900, mix(palette::grass, light.haze, 0.35),
       palette::foliage);
  woods(canvas, {0, 690}, {1200, 690},
        {.trees = 110, .height = 66, .depth = 36, .color = mix(palette::foliage, light.haze, 0.2), .oaks = 0.3});
  hill(canvas, {{0, 800}, {420, 790}, {860, 742}, {1200, 780}}, slide_height, palette::grass.lighter(0.15),
       palette::foliage);
  canvas.fill(svg("M860 790C800 880 560 900 420 1178H760C760 960 900 900 920 790Z"),
              vertical({0, 790, 1, 400}, palette::sand, palette::soil));
  for (const double y : {940, 1010, 1090}) grass(canvas, {0, y}, {1470 - y * 0.92, y}, 30, palette::grass);
  for (const double y : {960, 1050}) grass(canvas, {840, y}, {1200, y}, 30, palette::grass);
  building_site_view(canvas, {.at = {870, 796}, .scale = 1.15}, light);
  for (const Placement place : {Placement{{520, 830}, 1.3}, {{1100, 900}, 1.8}, {{380, 880}, 1.7}, {{590, 900}, 1.6}}) {
    canvas.spot(Box::around(place.at + Point{14, 0}, 130 * place.scale, 24 * place.scale), palette::shade);
    cottage_view(canvas, place, light, palette::thatch);
  }
  woods(canvas, {-20, 860}, {250, 850}, {.trees = 10, .height = 260, .depth = 90, .color = 0x306038, .oaks = 0.3});
  travellers(canvas, {660, 1010}, {900, 850}, 4, 1.3);
}

/// A horned brute with claws and an axe, black against the night but for a rim of firelight and its eyes. The path
/// is its left half, from the top of the head around to the crotch.
void raider(Canvas& canvas, Placement placement) {
  const Path half =
      svg("M0-150C-20-150-30-138-32-124C-48-126-56-144-52-168C-72-146-64-110-33-104L-28-86"
          "C-50-92-66-88-80-96L-84-80L-100-86L-96-66C-110-40-114 0-116 40C-118 60-118 72-116 82"
          "L-124 96L-112 90L-114 106L-104 94L-100 108L-94 90C-92 60-90 20-82-14"
          "C-76 6-66 28-62 54L-76 112L-62 104L-64 124L-48 116L-44 128"
          "C-50 150-54 176-56 190L-74 200L-20 200C-22 176-20 146-12 124L0 118Z");
  canvas.placed(placement, [&] {
    canvas.layer({.outline = 1.2, .outline_color = 0xc8482c, .shadow = {14, {}, {0xe83818, 0.5}}}, [&] {
      canvas.stroke(segment({108, 200}, {126, -190}), 0x140c14, 8);
      const Path axe = svg("M126-196C150-190 166-204 176-218C194-180 190-140 170-116C164-138 148-156 124-154L96-174Z");
      canvas.fill(Path(half).add(half.mirrored(0)).add(axe), vertical({0, -170, 1, 300}, 0x2c1c28, 0x0c0810));
    });
    // Firelight on the left of the horns, the shoulders and the belt picks out the shape inside the outline.
    canvas.stroke(svg("M-52-166C-66-146-62-114-34-106M-80-94L-96-66C-108-40-112 0-114 40"), Color{0xe0603a, 0.55}, 2.4);
    canvas.stroke(svg("M-62 56Q0 70 62 56"), Color{0x6a2a20, 0.8}, 6);
    canvas.fill(svg("M-10 52L10 52L8 68L-8 68Z"), Color{0x8a5a30, 0.85});
    for (const double side : {-1, 1}) {
      glow(canvas, {side * 13, -112}, 16, {0xff3010, 0.8});
      canvas.fill(svg("M5-109L22-117L19-108Z").stretched({side, 1}), 0xffe070);
      canvas.fill(svg("M4-96L9-88L14-96Z").stretched({side, 1}), 0xf0e0c8);  // A tusk.
    }
  });
}

/// Laid over the last slide: night falls, and something watches from the wood.
void watchers(Canvas& canvas) {
  canvas.fill(vertical(canvas.box(), {{0, {0x140c28, 0.88}}, {0.6, {0x581420, 0.72}}, {1, {0x10080e, 0.92}}}));
  glow(canvas, {470, 250}, 150, {0xf06038, 0.6});
  canvas.fill(circle({470, 250}, 56), ball({414, 194, 112, 112}, 0xf8b080));
  for (const Placement place : {Placement{{70, 800}, 0.9}, {{560, 830}, 0.85}, {{300, 770}, 1.3}})
    raider(canvas, place);
  hill(canvas, {{0, 960}, {300, 1000}, {700, 970}, {1200, 1040}}, slide_height, 0x20121c, 0x08060a);
  mist(canvas, {-200, 880, 1300, 200}, {0xa04848, 0.5});
}

}  // namespace

void declare_story_slides(Catalogue& catalogue) {
  struct Slide {
    int width;  ///< The longer it is shown, the further it pans.
    void (*paint)(Canvas&);
  };
  int number = 0;
  for (const Slide slide :
       {Slide{1400, departure}, {1000, crossing}, {1000, landfall}, {last_slide_width, settlement}}) {
    catalogue.picture("prehistory/slide" + std::to_string(++number) + ".jpg", slide.width, slide_height,
                      [slide](Canvas& canvas) {
                        slide.paint(canvas);
                        finish(canvas);
                      });
  }
  catalogue.picture("prehistory/slide4_add.png", last_slide_width, slide_height, watchers);
}

}  // namespace brisolt::art
