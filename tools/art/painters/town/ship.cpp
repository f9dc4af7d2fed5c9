/*
 * Paints one sailing ship in three pictures: at rest with furled sails, and coming in and going
 * out under sail, where the outward heading is the homeward one turned by pi. The hull faces,
 * rails, shrouds and foam line all take their points from hull_point, so a change to its formula
 * moves them together. Foam and wake go straight onto the canvas before the model is drawn, so
 * that the ship covers them.
 */
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr double half_length = 66;

/// A point of the hull: `along` runs from the stern (-1) to the bow (1), `up` from the water (0) to the rail (1).
Vec3 hull_point(double along, double up, double side) {
  // The sides close to nothing at the bow but keep 60 percent of their width at the stern. Both
  // formulas give 1 at along 0 and so meet amidships; the split also keeps negative numbers away
  // from the power 2.6, which has no real result for them. Because of the square root below, up
  // must not be negative.
  const double beam = 22 * (along > 0 ? 1 - std::pow(along, 2.6) : 1 - 0.4 * along * along);
  return {along * half_length * mix(0.84, 1, up), side * beam * mix(0.7, 1, std::sqrt(up)),
          up * (20 + 11 * along * along)};
}

void hull(Model& model) {
  constexpr int frames = 16;
  const Color strakes[] = {0x5c3a20, 0x8a5630, 0x9c6638, 0x8a5630, 0xf2c040, royal_blue};
  for (int frame = 0; frame < frames; ++frame) {
    const double aft = 2.0 * frame / frames - 1, fore = 2.0 * (frame + 1) / frames - 1;
    for (int strake = 0; strake < 6; ++strake) {
      const double low = strake / 6.0, high = (strake + 1) / 6.0;
      const Material paint = mottled(strakes[strake]);
      for (const double side : {-1, 1}) {
        model.face({hull_point(aft, low, side), hull_point(fore, low, side), hull_point(fore, high, side),
                    hull_point(aft, high, side)},
                   paint);
      }
      // At the rail the stern is still 13.2 units wide to each side, so the first frame adds a
      // flat panel across it; the bow closes by itself.
      if (frame == 0)
        model.face({hull_point(-1, low, -1), hull_point(-1, low, 1), hull_point(-1, high, 1), hull_point(-1, high, -1)},
                   paint);
    }
    for (const double side : {-1, 1}) model.beam(hull_point(aft, 1, side), hull_point(fore, 1, side), 2, stuff::wood);
    model.face({hull_point(aft, 0.8, -1), hull_point(aft, 0.8, 1), hull_point(fore, 0.8, 1), hull_point(fore, 0.8, -1)},
               planks(0xd8ac6c));
  }
  const Vec3 cabin{-50, 0, 20}, size{28, 29, 19};
  model.box(cabin, size, stuff::boards);
  model.box(cabin.raised(size.z), {32, 33, 2}, planks(0xd8ac6c));
  fence(model, {{-35, 15, 37}, {-65, 15, 37}, {-65, -15, 37}, {-35, -15, 37}});
  for (const double turn : {0.0, quarter, pi, -quarter}) {
    windows(model, {cabin + around(turn + quarter, 14.4), turn, 26}, 2, 10,
            {.size = {5, 6}, .frame = stuff::gold, .glass = stuff::lamplight});
  }
  model.rod({58, 0, 27}, {92, 0, 42}, 1.4, stuff::timber);
  stores(model, {18, 2, 16});
}

void sail(Model& model, Vec3 yard, double width, double drop) {
  constexpr int cloths = 7, rows = 6;
  const auto vertex = [&](int cloth, int row) {
    const double across = 2.0 * cloth / cloths - 1, down = 1.0 * row / rows;
    // The sail hangs flat at the yard and swells most at about two thirds of its drop; the outer
    // edges swell 55 percent as much as the middle.
    const double belly = std::sin(down * 2.4) * (1 - 0.45 * across * across) * drop * 0.32;
    return Vertex{
        yard + Vec3{2 + belly, across * width / 2, -down * drop}, Vec3{1, across * 0.6, 0.9 - down}.unit(), {}};
  };
  for (int cloth = 0; cloth < cloths; ++cloth) {
    const Material dye{cloth % 2 == 0 ? Color{0xfffaea} : Color{0xe04a3c}};
    for (int row = 0; row < rows; ++row) {
      model.triangle({vertex(cloth, row), vertex(cloth + 1, row), vertex(cloth + 1, row + 1)}, dye);
      model.triangle({vertex(cloth, row), vertex(cloth + 1, row + 1), vertex(cloth, row + 1)}, dye);
    }
  }
}

void mast(Model& model, double x, double height, bool under_sail) {
  model.rod({x, 0, 14}, {x, 0, height}, 1.7, stuff::wood);
  flag(model, {x, 0, height + 12}, height, royal_blue, 20);
  model.lathe({x, 0, height * 0.72}, {{3, 0}, {5.4, 5}, {4.4, 5}}, stuff::boards, 12);
  for (const double side : {-1, 1}) {
    for (const double aft : {4, 12})
      model.rod(hull_point((x - aft) / half_length, 1, side), {x, 0, height * 0.72}, 0.25, {0x4a3424, Texture::leaves});
  }
  // A tier holds the yard's height and length as fractions of the mast. For a mast of 112 the
  // lower yard hangs at about 76 and is 58 long, and its sail drops 36.
  for (const Point tier : {Point{0.68, 0.52}, {0.96, 0.34}}) {
    const Vec3 yard{x + 1.5, 0, height * tier.x}, arm{0, height * tier.y / 2, 0};
    model.rod(yard - arm * 1.1, yard + arm * 1.1, 1, stuff::timber);
    if (under_sail) {
      sail(model, yard, 2 * arm.y, height * tier.y * 0.62);
    } else {
      model.rod(yard - arm - Vec3{0, 0, 2.6}, yard + arm - Vec3{0, 0, 2.6}, 2.2, stuff::linen);
    }
  }
}

void paint_ship(Canvas& canvas, double heading, bool under_sail) {
  // At 1080 by 1920 a pixel of this picture is a little under half a design unit.
  const View view{.origin = canvas.box().center() + Point{-20, 24}, .scale = 2, .shadow = 0.25};
  std::vector<Point> waterline;
  for (int step = 0; step < 16; ++step) {
    // The outline runs from the bow along one side to the stern and back along the other; the side
    // value of 1.2 keeps the foam outside the hull.
    const Vec3 point = hull_point(std::cos(step * tau / 16), 0.25, step < 8 ? 1.2 : -1.2);
    waterline.push_back(view.to_canvas(around(heading, point.x * 1.05) + around(heading + quarter, point.y)));
  }
  canvas.soft(blob(waterline), palette::white.alpha(0.8), 6);
  // A ship at rest gets no wake, since the condition ends the loop at once. Under sail the spots
  // run from 30 ahead to 100 behind, spreading from 18 to 33.6 and fading from 0.6 to 0.08.
  for (int ripple = 0; under_sail && ripple < 14; ++ripple) {
    for (const double side : {-1, 1}) {
      const Vec3 place = around(heading, 30 - ripple * 10) + around(heading + quarter, side * (18 + ripple * 1.2));
      canvas.spot(Box::around(view.to_canvas(place), 44, 16), palette::white.alpha(0.6 - ripple * 0.04));
    }
  }
  Model model;
  model.placed({{}, heading}, [&] {
    hull(model);
    mast(model, -10, 112, under_sail);
    mast(model, 34, 88, under_sail);
  });
  draw(canvas, model, view);
}

}  // namespace

void declare_town_ship(Catalogue& catalogue) {
  constexpr double homeward = 0.3;
  catalogue.picture("ship/ship_stay.png", 480, 640, [](Canvas& canvas) { paint_ship(canvas, 0, false); });
  catalogue.picture("ship/ship_in.png", 480, 640, [](Canvas& canvas) { paint_ship(canvas, homeward, true); });
  catalogue.picture("ship/ship_out.png", 480, 640, [](Canvas& canvas) { paint_ship(canvas, homeward + pi, true); });
}

}  // namespace brisolt::art
