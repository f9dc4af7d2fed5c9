// The title and loading screens.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/lettering.h"
#include "art/kit/random.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

constexpr Daylight light = daylight::evening;
// The waterline. The sky, both long hills and the crag end here and the lake begins here, but the
// peaks, the castle and the road stand at written-out heights and do not follow a change.
constexpr double shore = 1040;
constexpr Color evergreen = 0x2c5040;

void distance(Canvas& canvas) {
  sky(canvas, {0, 0, 1440, shore}, {350, 590}, light);
  cloud(canvas, {820, 170, 620, 190}, light, 3);
  cloud(canvas, {20, 250, 520, 150}, light, 8);
  // The four boxes end between y 980 and 1020, lower than the points of the far hill at 880 to
  // 950, so the hill painted after them hides the feet of the mountains.
  mountain(canvas, {180, 640, 760, 340}, light, 0.7, 2);
  mountain(canvas, {700, 440, 900, 560}, light, 0.35, 5);
  mountain(canvas, {-340, 560, 860, 440}, light, 0.45, 11);
  mountain(canvas, {1020, 560, 760, 460}, light, 0.15, 7);
  const Color far_green = mix(evergreen, light.haze, 0.5);
  hill(canvas, {{0, 930}, {220, 905}, {520, 950}, {1000, 920}, {1440, 880}}, shore, far_green,
       mix(far_green, light.shade, 0.3));
  woods(canvas, {0, 945}, {1440, 925},
        {.trees = 230, .height = 44, .depth = 50, .color = mix(evergreen, light.haze, 0.36), .sun = light.sun});
  mist(canvas, {-300, 900, 2000, 150}, light.horizon.alpha(0.8));
  birds(canvas, {300, 400, 240, 110}, 7, light.shade.darker(0.3));
}

void castle_rock(Canvas& canvas) {
  crag(canvas, {{455, 800}, {1030, 800}, {1075, 900}, {1170, shore}, {350, shore}, {410, 905}}, light);
  hill(canvas, {{440, 822}, {480, 792}, {740, 786}, {1010, 792}, {1044, 824}}, 826, 0x9ca848, 0x50683c);
  castle_view(canvas, {.at = {742, 796}, .scale = 1.04}, light);
  const Path road = svg("M742 806C744 850 660 850 640 880C624 910 760 910 780 945C790 975 660 985 600 1020");
  // The darker, wider stroke goes first. Where the road runs level, its lower edge lies 11 + 7
  // below the middle and that of the pale one only 8.5, so 9.5 of shade shows beneath and none
  // above.
  canvas.stroke(road.moved({2, 7}), light.shade.darker(0.5), 22);
  canvas.stroke(road, vertical({0, 800, 1, 220}, 0xf0c888, 0xa88468), 17);
  const Woods grove{.trees = 14, .height = 46, .depth = 12, .color = 0x486834, .sun = light.sun, .oaks = 0.7};
  woods(canvas, {445, 832}, {690, 828}, grove);
  woods(canvas, {800, 828}, {1046, 834}, grove);
}

void village(Canvas& canvas) {
  hill(canvas, {{150, shore}, {300, 1004}, {560, 1002}, {860, 1012}, {1150, 990}, {1440, 1000}}, shore, 0x8c9c48,
       0x3c5438);
  woods(canvas, {900, 1010}, {1440, 1000},
        {.trees = 46, .height = 96, .depth = 28, .color = evergreen, .sun = light.sun, .oaks = 0.25});
  woods(canvas, {250, 1012}, {560, 1002},
        {.trees = 14, .height = 74, .depth = 8, .color = 0x486834, .sun = light.sun, .oaks = 0.6});
  // A fixed seed and a fixed order of draws settle the village. One more draw inside the loop
  // shifts the place, size, smoke and roof of the houses after it.
  Random random(9);
  for (const double x : {330, 404, 474, 548, 694, 768, 846, 930}) {
    const Placement place{.at = {x, random.between(1022, 1034)}, .scale = random.between(0.7, 0.92)};
    // Painted before its cottage, so that the house covers the foot of the smoke. The offset
    // follows the size of the house: at scale 0.8 it is (14.4, -88).
    smoke(canvas, Box::around(place.at + Point{18, -110} * place.scale, 50, 80), random.unit(),
          {.color = {0xf4dcd0, 0.4}});
    cottage_view(canvas, place, light, random.chance(0.6) ? palette::roof : palette::thatch);
  }
}

/// Dark and quiet, because the logo, the buttons and the loading bar lie over it. A phone shows 180 to 1260 of its
/// width and a tall phone 288 to 1152: the nearer fir on the right keeps its trunk inside both, so that a cut one never
/// shows as loose boughs.
void foreground(Canvas& canvas) {
  const Color dusk = 0x16282c;
  const Color rim_light = 0x8c8850;
  hill(canvas, {{0, 1400}, {300, 1450}, {720, 1530}, {1140, 1460}, {1440, 1390}}, 1920, 0x34503c, dusk);
  for (const Point side : {Point{300, 1440}, {1140, 1450}}) grass(canvas, side, {720, 1526}, 30, 0x34503c);
  woods(canvas, {0, 1420}, {380, 1490}, {.trees = 12, .height = 210, .color = 0x203c38, .sun = rim_light});
  woods(canvas, {1080, 1490}, {1440, 1410}, {.trees = 12, .height = 220, .color = 0x203c38, .sun = rim_light});
  hill(canvas, {{0, 1660}, {360, 1700}, {800, 1760}, {1440, 1670}}, 1920, 0x22382e, dusk.darker(0.4));
  // On each side the second fir stands lower and is painted later, so it overlaps the taller one.
  // The foot at x 1150 is just 2 inside the tall phone's edge of 1152.
  for (const auto& [foot, height] :
       {std::pair{Point{30, 1760}, 960.0}, {{190, 1800}, 660.0}, {{1330, 1770}, 900.0}, {{1150, 1830}, 600.0}}) {
    pine(canvas, foot, height, dusk, 0x5c7048);
  }
  for (const double y : {1690, 1770, 1850}) grass(canvas, {0, y}, {1440, y}, 64, 0x243e30);
  Random random(4);
  for (int i = 0; i < 46; ++i) {
    const Point firefly = random.in({120, 1440, 1200, 400});
    // Behind the words of the title screen one would pass for an accent.
    if (firefly.y > 1590 && firefly.x > 460 && firefly.x < 980) continue;
    // The size is drawn after the test, so a skipped firefly uses up fewer random numbers, and
    // moving the gap rearranges the ones that follow.
    glow(canvas, firefly, random.between(4, 11), {0xffdc70, 0.7});
  }
}

// Back to front, since each layer paints over the last. The lake reaches down to 1560 and needs
// the foreground after it, whose first hill has its top points at 1390 to 1530, to hide its lower
// edge.
void background(Canvas& canvas) {
  distance(canvas);
  castle_rock(canvas);
  village(canvas);
  lake(canvas, {0, shore, 1440, 520}, 0x1c3050);
  mist(canvas, {-200, shore - 30, 1800, 80}, light.sun.alpha(0.5), 2);
  foreground(canvas);
  vignette(canvas, canvas.box(), 0.3);
}

// The space in which the logo is drawn. Fitted into 0.64 of a picture of 1360 by 576, about 870 by
// 369, it grows by 1.36, and the width is what limits it.
constexpr Point logo_size{640, 250};

void logo(Canvas& canvas) {
  constexpr Box box{0, 0, logo_size.x, logo_size.y};
  const Path initial = lettering("B", 150);
  // The letters are joined before they are fitted, so 150 and 118 count only as a ratio: the B
  // stays about a quarter larger than the rest.
  const Path word = Path(initial)
                        .add(lettering("RISOLT", 118, Face::serif_bold, 0.01).moved({initial.bounds().right() + 3, 0}))
                        .fitted({36, 62, 568, 124});
  const double underline = word.bounds().bottom() + 26;
  // The sword is drawn upright around the origin and turned by a quarter. It reaches 290 one way
  // and 288 the other, which fits a width of 640 from the middle at 320.
  canvas.placed({.at = {box.w / 2, underline}, .angle = pi / 2}, [&] {
    canvas.layer({.outline = 2, .shadow = {4, {3, 0}}}, [&] {
      emboss(canvas, svg("M0-290L11-256V196H-11V-256Z"), material::silver, {.depth = 10, .outline = 0});
      wire(canvas, segment({0, 205}, {0, 268}), matte(face::crimson), 14);
      emboss(canvas, svg("M-24 188Q0 200 24 188L27 200Q0 214-27 200Z"), material::gold, {.depth = 4, .outline = 1});
      stud(canvas, {0, 276}, 12, material::gold);
    });
  });
  // Painted before the word, whose box starts at y 62, so the letters overlap the lower part of
  // the crown, which reaches down to 98.
  crown(canvas, Box::around({box.w / 2 + 14, 48}, 100, 100));
  canvas.layer({.outline = 2.5, .shadow = {7, {2, 6}, {0x0c0810, 0.8}}}, [&] {
    // From the farthest drop to none: the two darker copies show below the last one as the
    // thickness of the letters.
    for (const double drop : {5.0, 2.5, 0.0})
      canvas.stroke(word.moved({drop * 0.3, drop}), drop > 0 ? 0x3c1410 : 0x6c2014, 9);
    canvas.fill(word, vertical(word.bounds(), {{0, 0xfffbdc}, {0.5, 0xffd860}, {0.62, 0xe8a028}, {1, 0xfcd468}}));
    canvas.bevel(word, 5, 1.1);
  });
  sparkle(canvas, word.bounds().at(0.03, 0.04), 22);
  sparkle(canvas, word.bounds().at(0.985, 0.26), 15);
}

void window_icon(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box.inset(2), {.color = face::crimson, .rim_width = 7, .radius = 26});
  emboss(canvas, lettering("B", 150).fitted(box.part(0.25, 0.42, 0.5, 0.44)), material::gold,
         {.depth = 4, .outline = 2});
  crown(canvas, Box::around(box.at(0.5, 0.27), 62, 62));
}

/// The red fill runs from 0.13 to 0.895 of the width and is half the height.
Box loading_groove(const Canvas& canvas) { return canvas.box().part(0.13, 0.25, 0.765, 0.5); }

void loading_frame(Canvas& canvas) {
  const Box groove = loading_groove(canvas);
  // Drawn around the origin and reaching 92 to the left. The groove starts at 0.13 of 1140, about
  // 148, so the tip stays inside the picture at about 56.
  const Path finial =
      svg("M0-30C-16-44-40-36-38-20C-37-10-24-10-22-17C-14-12-20-6-34-6C-52-16-70-6-92 0C-70 6-52 16-34 6"
          "C-20 6-14 12-22 17C-24 10-37 10-38 20C-40 36-16 44 0 30Z")
          .moved(groove.at(0, 0.5));
  // Each colour is translucent, because the fill of the bar has to show through: a white gloss
  // fades out above the middle and shade grows below it.
  canvas.fill(rect(groove),
              vertical(groove, {{0, {0xffffff, 0.3}}, {0.45, {0xffffff, 0.04}}, {0.55, {0, 0}}, {1, {0, 0.3}}}));
  for (const Path& end : {finial, finial.mirrored(groove.center().x)})
    emboss(canvas, end, material::gold, {.depth = 6, .outline = 2, .shadow = 3});
  rim(canvas, groove.inset(-9), 14, 11, material::gold);
}

}  // namespace

void declare_story_title(Catalogue& catalogue) {
  // As high as the screen and wide enough for a tablet. A tall phone sees the middle 860.
  catalogue.picture("interface/bg.jpg", 1440, 1920, background);
  // The logo just fits a 20:9 phone. The clear margin is room for the rays of its blurred copy.
  catalogue.picture("interface/brisolt_title.png", 1360, 576,
                    [](Canvas& canvas) { canvas.fitted(canvas.box().scaled(0.64), logo_size, [&] { logo(canvas); }); });
  catalogue.picture("window_icon.png", 128, 128, window_icon);
  // Shown 0.84 times as large: the ground of the loading bar, and the frame that lies over its fill.
  catalogue.picture("interface/pb2.png", 1140, 116,
                    [](Canvas& canvas) { well(canvas, loading_groove(canvas).inset(-6), 0x3a2c28); });
  catalogue.picture("interface/pb1.png", 1140, 116, loading_frame);
  // Shown 1.9 times as large, in front of everything.
  catalogue.picture("interface/player/fog.png", 760, 240, [](Canvas& canvas) {
    // 6.0 keeps the division in floating point; 6 / 255 would be 0.
    mist(canvas, canvas.box(), {0xdce4f4, 0.36}, 0, 6.0 / 255);
  });
}

}  // namespace brisolt::art
