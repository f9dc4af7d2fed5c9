/*
 * Registers the marks that lie over the world map: a shield dome, a burning town, a bobbing arrow
 * and a set of title icons. The painters only draw; declare_world_marks hands them to the
 * catalogue under the names by which the pictures are filed. The two animated ones take all their
 * motion from the frame's phase and keep nothing from one frame to the next.
 */
#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/icon.h"

namespace brisolt::art {
namespace {

/// A glassy dome that stands on a ring of light.
void paint_shield(Canvas& canvas) {
  constexpr Color magic = 0x6cd0ff;
  const Point foot = canvas.box().at(0.5, 0.66);
  // Both ellipses take the same half-width, so the arcs below meet at the ring's left and right
  // ends. On the 720 by 645 picture that is 338.4, with half-heights of about 174 for the ring and
  // 406 for the vault.
  const Point ring{0.47 * canvas.width(), 0.27 * canvas.height()}, vault{ring.x, 0.63 * canvas.height()};
  Path dome;
  dome.arc(foot, vault, pi, tau).arc(foot, ring, 0, pi).close();
  canvas.fill(dome, magic.alpha(0.1));
  canvas.inner_shadow(dome, {46, {}, magic.alpha(0.8)});
  canvas.inner_shadow(dome, {9, {}, {0xe8faff, 0.9}});
  // Each rib is lifted by the sine and narrowed by the cosine of one angle, which keeps it on the
  // dome's curve. At 0.55 it sits 0.47 of the vault's height up and is 0.85 of the ring's width.
  for (const double rise : {0.25, 0.55, 0.85}) {
    canvas.stroke(Path().arc(foot - Point{0, 0.9 * vault.y * std::sin(rise)}, ring * std::cos(rise), 0, pi),
                  magic.lighter(0.5).alpha(0.2), 2);
  }
  canvas.layer({.shadow = {12, {}, magic}}, [&] {
    canvas.stroke(Path().arc(foot, ring, 0, pi), Color{0xe8faff, 0.9}, 4);
  });
  canvas.layer({.blur = 4}, [&] {
    canvas.stroke(Path().arc(foot, vault * 0.87, 1.13 * pi, 1.33 * pi), palette::white.alpha(0.6), 17);
    canvas.stroke(Path().arc(foot, vault * 0.87, 1.38 * pi, 1.4 * pi), palette::white.alpha(0.6), 14);
  });
}

/// The sheet's centre lies half a cell above the castle's point, so the flames stand in its lower part.
void paint_town_fire(Canvas& canvas, Frame frame) {
  const Box box = canvas.box();
  smoke(canvas, box.part(0.15, 0.02, 0.7, 0.7), frame.phase(), {.color = {0x4a4448, 0.8}, .drift = 0.15});
  glow(canvas, box.at(0.5, 0.76), 74, {0xff7a20, 0.5});
  fire(canvas, box.part(0.34, 0.38, 0.32, 0.4), frame.phase(), 1);
  // The offsets keep the three fires out of step, and fmod wraps the sum so that it stays below 1:
  // phase 0.7 gives 0.1 here and 0.4 in the next call.
  fire(canvas, box.part(0.1, 0.62, 0.24, 0.3), std::fmod(frame.phase() + 0.4, 1), 2);
  fire(canvas, box.part(0.64, 0.64, 0.25, 0.32), std::fmod(frame.phase() + 0.7, 1), 3);
}

void paint_arrow(Canvas& canvas, Frame frame) {
  // The shift is 0 at phase 0, 18 pixels down at 0.5 and 0 again at 1, so the loop closes without
  // a jump.
  const Path arrow = svg("M34 14h28v40h22L48 96 12 54h22z").moved({0, 9 - 9 * std::cos(frame.phase() * tau)});
  canvas.layer({.bevel = 5, .outline = 3, .shadow = {4, {2, 3}}},
               [&] { canvas.fill(arrow, vertical(arrow.bounds(), 0xffe680, 0xf09a20)); });
}

}  // namespace

void declare_world_marks(Catalogue& catalogue) {
  // 480 by 430 map pixels, drawn at 0.68 over a small castle and 0.85 over a large one.
  catalogue.picture("building/shield/shield.png", 720, 645, paint_shield);
  catalogue.sheet("town_fire", paint_town_fire);
  catalogue.sheet("arrow_there", paint_arrow);

  // The titles that the throne bestows, 118 map pixels square over their holders' castles.
  const std::pair<int, Icon> titles[]{{101, {"imperial-crown", material::gold, Backing::halo, palette::gold}},
                                      {102, {"crossed-swords", material::silver, Backing::shield, palette::red}},
                                      {103, {"bow-arrow", material::ivory, Backing::shield, palette::green}},
                                      {104, {"wheat", material::gold, Backing::disc, palette::foliage}},
                                      {105, {"anvil", material::silver, Backing::disc, palette::blue}},
                                      {200, {"jester-hat", material::amethyst, Backing::disc, palette::slate}}};
  // The number becomes part of the file name, 101 giving effect101.png, so changing a code renames
  // its picture.
  for (const auto& [code, style] : titles)
    declare_icon(catalogue, "building/effects/effect" + std::to_string(code) + ".png", 192, style);
}

}  // namespace brisolt::art
