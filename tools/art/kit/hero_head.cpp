/*
 * Paints a head in two passes, with the body painted in between: first the hair and hood that hang
 * behind the shoulders, then the face and what covers it. Coordinates are the head's own, with y =
 * 0 at the eyes, and the caller's placement scales them to the body. In the front pass the order
 * is face, mouth, beard, fringe and headgear, each over the last, and a great helm takes the place
 * of the first four. Nothing is kept between calls; the hero's fields choose the shapes and
 * colours.
 */
#include "art/kit/hero_parts.h"

namespace brisolt::art {
namespace {

// The grain has to follow the piece, whose paint would otherwise cover it.
void locks(Canvas& canvas, const Path& shape, Color color) {
  hero_piece(canvas, shape, matte(color), 3.5);
  canvas.grain(shape, 0.13, {0.9, 16});
}

void eyes(Canvas& canvas, const Hero& hero) {
  const Path whites = symmetric("M4.5 0C6-4.6 13-5 15.5-.8C13 2.6 7.5 2.8 4.5 0Z");
  canvas.soft(whites.moved({0, -1.6}), hero.skin.darker(0.4).alpha(0.6), 2.5);
  canvas.fill(whites, 0xfdf8f0);
  // The clip lets the lids cut the irises, which would otherwise spill over the whites. The
  // highlight sits 1 unit to the left in both eyes instead of being mirrored, as if both caught
  // the same light.
  canvas.clipped(whites, [&] {
    for (const double x : {-9.6, 9.6}) {
      canvas.shape(circle({x, -0.9}, 2.7), vertical({0, -3, 1, 5}, hero.eyes.darker(0.4), hero.eyes.lighter(0.2)), 0.3);
      canvas.fill(circle({x, -0.9}, 1.3), palette::ink);
      canvas.fill(circle({x - 1, -1.8}, 0.75), palette::white);
    }
  });
  canvas.stroke(symmetric(hero.woman ? "M4.5 0C6-4.6 13-5 15.5-.8L17.3-2.4" : "M4.5 0C6-4.6 13-5 15.5-.8"),
                palette::ink, hero.woman ? 1.2 : 0.9);
  canvas.fill(symmetric(hero.woman ? "M4.5-7Q12-11.5 17.5-6.5Q12-9.3 4.5-5.8Z" : "M3.5-7.5Q12-11.5 18-6Q12-8 3.5-4.6Z"),
              hero.hair_color.darker(0.35));
}

void face(Canvas& canvas, const Hero& hero) {
  const Color shade = mix(hero.skin, 0x8c3c30, 0.5);
  const Path outline = symmetric(hero.woman ? "M0-28C14-28 21-20 21-4C21 12 12 26 0 28Z"
                                            : "M0-28C14-28 22-20 22-4C22 10 19 19 10 27Q5 30 0 30Z");
  // The ears come first, so that the face hides their inner edge at x = 19.
  canvas.shape(symmetric("M19-3C27-8 27 8 19 10Z"), mix(hero.skin, shade, 0.4), 0.7);
  canvas.soft(outline.moved({1, 4}), shade.darker(0.4).alpha(0.6), 2, Blend::atop);
  // The fill that follows covers the inner half of this stroke, which leaves 0.7 of its 1.4 units
  // showing.
  canvas.stroke(outline, palette::ink, 1.4);
  canvas.fill(outline,
              radial({-6, -2}, 36, {{0, hero.skin.lighter(0.3)}, {0.55, hero.skin}, {1, mix(hero.skin, shade, 0.7)}}));
  for (const double x : {-12.5, 12.5}) canvas.spot(Box::around({x, 9}, 15, 12), {0xe85848, hero.woman ? 0.34 : 0.2});
  eyes(canvas, hero);
  canvas.soft(svg("M1.5-2L4.6 9.5L0 12L-3.5 10L1.5 8.5Z"), shade.alpha(0.65), 1);
  canvas.stroke(svg("M-3.4 10Q0 12.6 3.4 10").scaled(hero.woman ? 0.8 : 1, {0, 10}), shade.darker(0.3), 0.8);
}

// Without a beard it returns before the moustache, which the three other styles share. It runs
// after `mouth`, so that the moustache overlaps the upper lip.
void beard(Canvas& canvas, const Hero& hero) {
  switch (hero.beard) {
    case Beard::none: return;
    case Beard::pointed: locks(canvas, symmetric("M0 22Q5 24 8 20Q9 32 0 40Z"), hero.hair_color); break;
    case Beard::trimmed:
      locks(canvas, symmetric("M0 23C8 24 8 15 12 15Q19 13 22-2C24 18 16 33 0 35Z"), hero.hair_color);
      break;
    case Beard::full:
      locks(canvas, symmetric("M0 22C7 23 8 14 12 13Q19 11 22-2C28 16 24 30 19 40L16 37Q13 50 7 54L5 51L0 60Z"),
            hero.hair_color);
  }
  locks(canvas, symmetric("M0 13.4C5 11 11 14 14 20C9 19 4 18 0 16Z"), hero.hair_color.lighter(0.06));
}

void mouth(Canvas& canvas, const Hero& hero) {
  if (hero.woman)
    canvas.fill(symmetric("M0 16Q2.5 14.6 6.8 16.6Q4 21.4 0 21.2Z"), vertical({0, 15, 1, 6}, 0xb03840, 0xe47070));
  canvas.stroke(hero.woman ? svg("M-6.8 16.6Q0 19.4 6.8 16.6") : svg("M-7 18Q0 21.4 7 18"), 0x6a2820, 0.9);
}

// Cropped hair is swept to one side and ends at y = 2; both longer styles get the parted shape,
// which hangs down to 26 and covers the ears.
void fringe(Canvas& canvas, const Hero& hero) {
  const Path parted = symmetric("M0-34C18-36 28-22 26-2C26 8 28 18 24 26C19 14 21-2 17-10Q6-14 0-24Z");
  const Path swept = svg("M-22 2C-30-20-20-36 0-35C20-38 30-18 22 2L19-12Q12-14 9-20Q-4-12-18-14Z");
  locks(canvas, hero.hair == Hair::cropped ? swept : parted, hero.hair_color);
}

// The cheek guards go under the dome and the trim goes over it, since the trim's band hides the
// dome's straight lower edge at y = -12.
void helmet(Canvas& canvas, const Hero& hero) {
  hero_piece(canvas, symmetric("M19-12H26C28 2 26 14 18 22Q21 6 19-12Z"), hero.metal, 2);
  const Path dome = symmetric("M0-44C14-40 26-30 26-12H0Z");
  hero_piece(canvas, dome, hero.metal, 9);
  hero_piece(canvas, symmetric("M0-45L2.5-43V-17L27-19V-11L3-10L2.2 3L0 5Z"), hero.trim, 1.4);
  for (const double x : {-20, -11, 11, 20}) stud(canvas, {x, -14.4}, 1.2, hero.metal);
}

void great_helm(Canvas& canvas, const Hero& hero) {
  hero_piece(canvas, symmetric("M0-40C16-38 26-28 26-10L25 20L0 36Z"), hero.metal, 9);
  // No face is painted under this helm, so the eyes are two spots of their colour inside the dark
  // slit.
  const Path slit = symmetric("M0-1L21-8V-1L4 5V24L0 27Z");
  canvas.shape(slit, 0x140a10, 1.4, hero.trim.base);
  for (const double x : {-11, 11}) canvas.spot(Box::around({x, -1.4}, 15, 7), hero.eyes);
  hero_piece(canvas, symmetric("M0-50L4-36L2.5-8L0-5Z"), hero.trim, 2);
}

// Must be called before the helm is painted, whose edge at x = 26 then covers the horns' roots.
void horns(Canvas& canvas, const Material& horn) {
  hero_piece(canvas, symmetric("M20-32C34-32 38-42 36-58C50-42 46-20 24-17Z"), horn, 4);
}

void headgear(Canvas& canvas, const Hero& hero) {
  switch (hero.headgear) {
    case Headgear::none: return;
    case Headgear::helmet:
      locks(canvas, svg("M-3-42C-12-60 10-68 26-58C34-52 37-42 35-32C28-46 14-50 4-42Z"), hero.cape);
      return helmet(canvas, hero);
    case Headgear::horned_helmet: horns(canvas, material::ivory); return helmet(canvas, hero);
    case Headgear::great_helm: horns(canvas, hero.trim); return great_helm(canvas, hero);
    case Headgear::crown:
      hero_piece(canvas, symmetric("M0-54L8-37L16-50L20-35L29-45L24-17Q12-21 0-21Z"), material::gold, 2.5);
      for (const double x : {-15, 15}) stud(canvas, {x, -25}, 2.3, material::sapphire);
      return stud(canvas, {0, -29}, 3.8, material::ruby);
    case Headgear::tiara:
      hero_piece(canvas, symmetric("M0-50L5-37L11-43L14-33L22-36L22-22Q12-28 0-27Z"), material::gold, 2);
      return stud(canvas, {0, -33}, 3.2, material::sapphire);
    case Headgear::hood:
      return hero_piece(canvas, symmetric("M0-46C22-42 36-16 33 12Q31 32 10 42C24 26 28 8 24-8Q16-26 0-30Z"),
                        matte(hero.cape));
    case Headgear::turban:
      hero_piece(canvas, ellipse({0, -34}, 23, 16), material::ivory, 6);
      // A side of -1 mirrors the fold, so one path serves for both. The unmirrored one comes
      // second and overlaps the other at the front.
      for (const double side : {-1, 1})
        hero_piece(canvas, svg("M-25-6C-36-26-14-40 22-44C34-30 8-18-25-6Z").stretched({side, 1}), material::ivory, 5);
      hero_piece(canvas, svg("M0-28C-8-42-4-54 6-62C8-50 6-38 0-28Z"), matte(hero.cape), 2);
      stud(canvas, {0, -25}, 6, material::gold);
      return stud(canvas, {0, -25}, 3.8, material::ruby);
    case Headgear::pointed_hat:
      hero_piece(canvas, svg("M-48-12C-30-34 30-36 48-18C30-12 20-20 0-19C-20-18-30-8-48-12Z"), matte(hero.cape));
      hero_piece(canvas, svg("M-23-24C-16-44-10-62 8-68Q24-70 32-56Q20-60 15-55C16-44 20-36 23-27Q0-32-23-24Z"),
                 matte(hero.cape), 6);
      hero_piece(canvas, svg("M-23-24L-20-32Q0-39 20-34L23-27Q0-31-23-24Z"), hero.trim, 1.5);
  }
}

}  // namespace

void back_of_head(Canvas& canvas, const Hero& hero) {
  // The dark lining goes first, so that the hair lies inside the hood.
  if (hero.headgear == Headgear::hood) hero_piece(canvas, ellipse({0, 4}, 31, 42), matte(hero.cape.darker(0.5)));
  if (hero.hair == Hair::shoulders)
    locks(canvas, symmetric("M0-30C30-32 28 10 33 34Q20 44 0 40Z"), hero.hair_color.darker(0.2));
  if (hero.hair == Hair::flowing)
    locks(canvas, symmetric("M0-32C34-34 26 10 36 36C42 56 30 70 0 70Z"), hero.hair_color.darker(0.2));
}

void front_of_head(Canvas& canvas, const Hero& hero) {
  // These locks reach y = 82, which is about 155 on the body, and so fall over the shoulders. The
  // face comes after them and covers their upper inner edge.
  if (hero.hair == Hair::flowing)
    locks(canvas, symmetric("M20 4C32 20 24 34 30 50C34 64 26 74 20 82C22 66 14 58 15 44C16 30 18 20 20 4Z"),
          hero.hair_color);
  if (hero.headgear != Headgear::great_helm) {
    face(canvas, hero);
    mouth(canvas, hero);
    beard(canvas, hero);
    fringe(canvas, hero);
  }
  headgear(canvas, hero);
}

}  // namespace brisolt::art
