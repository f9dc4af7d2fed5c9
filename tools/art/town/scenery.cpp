/*
 * Fills the open ground of the town picture with grass, flowers, trees, bushes and stones, and
 * paints the landmarks among them from back to front. Grass and flowers go straight onto the
 * canvas; larger plants are only recorded, then sorted by foot and stamped from canvases drawn
 * once per variant. Masks made from the town plan and the landmarks decide where a plant may
 * stand. All planting has to be done before the first landmark is painted.
 */
#include <limits>

#include "art/kit/iso/iso.h"
#include "art/kit/random.h"
#include "art/town/ground_mask.h"
#include "art/town/landmarks.h"
#include "art/town/landscape.h"
#include "art/town/town_plan.h"

namespace brisolt::art::town {
namespace {

using namespace iso;

/// Plants are drawn once at this many pixels to a unit, and stamped in all sizes.
constexpr double stamp_scale = 1.25;
// In units: scaled to 212.5 by 187.5 and cut to whole numbers, a stamp's canvas is 212 by 187
// pixels.
constexpr Point stamp_size{170, 150};
// Where the foot lies within a stamp, in units from its top left corner. Drawing and stamping both
// use it, which keeps a plant on its recorded foot.
constexpr Point stamp_foot{55, 122};

using Species = std::vector<Canvas>;

Species species(int variants, const std::function<void(Model&, int)>& build) {
  Species stamps;
  for (int variant = 0; variant < variants; ++variant) {
    Model model;
    build(model, variant);
    const Point size = stamp_size * stamp_scale;
    draw(stamps.emplace_back(static_cast<int>(size.x), static_cast<int>(size.y)), model,
         {stamp_foot * stamp_scale, stamp_scale});
  }
  return stamps;
}

// Serves both `taken_` and `verge_`, so a shape added here bars plants from its ground and also
// draws undergrowth to its edge.
void mark_taken_ground(GroundMask::Pen& pen) {
  for (const auto& shapes : {waters(), squares(), plots()}) {
    for (const Path& shape : shapes) pen.fill(shape);
  }
  for (const Line& street : paved_streets()) pen.stroke(polyline(street), 48);
  for (const Line& road : dirt_roads()) pen.stroke(spline(road), 38);
  for (const Line& path : footpaths()) pen.stroke(polyline(path), 22);
  pen.stroke(polyline(wall_line()), 40);
  for (const Field& field : fields()) pen.fill(ground_rect(field.ground));
  pen.stroke(spline(river()), 70);
  pen.fill(polygon(pasture_fence()));
}

class Planter {
 public:
  explicit Planter(Canvas& canvas) : canvas_(canvas) {}

  // Trees come before undergrowth so that bushes and stones fill the gaps that trees leave, not
  // the reverse. All steps draw from one generator, so changing an attempt count also changes what
  // the later steps plant.
  void plant_all() {
    for (int attempt = 0; attempt < 26000; ++attempt) tuft(random_.in(canvas_.box()));
    for (int attempt = 0; attempt < 520; ++attempt) flower_patch(random_.in(canvas_.box()));
    // The negative inset widens the box, so trees rooted just outside the picture can still reach
    // into it.
    for (int attempt = 0; attempt < 12000; ++attempt) try_tree(random_.in(canvas_.box().inset(-40, -70)));
    for (int attempt = 0; attempt < 2600; ++attempt) try_undergrowth(random_.in(canvas_.box()));
    std::ranges::stable_sort(plants_, {}, [](const Plant& plant) { return plant.foot.y; });
  }

  /// Stamps the plants not yet painted that stand behind the line at `y`.
  void paint_down_to(double y) {
    // `painted_` only moves forward, so calls must come with rising `y`. A plant level with the
    // line waits for a later call and lands in front.
    for (; painted_ < plants_.size() && plants_[painted_].foot.y < y; ++painted_) {
      const Plant& plant = plants_[painted_];
      // Puts the stamp's foot on the plant's foot: at size 0.8 the corner lies 44 left of it and
      // 97.6 above.
      const Point corner = plant.foot - stamp_foot * plant.size;
      canvas_.draw(*plant.stamp, {corner.x, corner.y, stamp_size.x * plant.size, stamp_size.y * plant.size});
    }
  }

 private:
  struct Plant {
    // Points into one of the Planter's species, which must not grow or move while plants are
    // recorded.
    const Canvas* stamp;
    Point foot;
    double size;
  };

  bool open(Point point) const { return taken_.at(point) < 0.3 && built_.at(point) < 0.3; }

  /// A plant must not hide a road or a plot either, since all that stands or walks there is drawn over it.
  bool has_room(Point foot, double width, double height) const {
    // Samples three columns in rows 12 apart. A tree of size 1 is 84 high, which gives eight rows
    // and 24 samples; landmarks count only at the foot.
    for (double up = 0; up <= height; up += 12) {
      for (const double x : {-width / 2, 0.0, width / 2}) {
        if (taken_.at(foot + Point{x, -up}) > 0.4) return false;
      }
    }
    return open(foot);
  }

  bool crowded(Point foot, double spacing) const {
    return std::ranges::any_of(plants_, [&](const Plant& other) {
      const Point apart = other.foot - foot;
      // Weighting y makes the reach an ellipse, to suit ground seen at a slant: spacing 40 keeps
      // plants 40 apart sideways but only about 23 up and down.
      return apart.x * apart.x + 3 * apart.y * apart.y < spacing * spacing;
    });
  }

  void try_tree(Point foot) {
    const bool in_town = town_.at(foot) > 0.5;
    // Trees shrink towards the top of the picture, to 0.6 of their size at y 100 and above, and
    // reach full size from y 520.
    const double size = random_.between(0.72, 1.1) * mix(0.6, 1, smoothstep(100, 520, foot.y));
    if (!random_.chance(0.02 + woodland(foot) * (in_town ? 0.2 : 1))) return;
    if (!has_room(foot, 36 * size, 84 * size) || crowded(foot, (in_town ? 56 : 40) * size)) return;
    // The limit rises with y, so conifers thin out down the picture.
    const bool conifer = !in_town && noise(foot / 170, {.seed = 12}) + random_.spread(0.15) > foot.y / 1500;
    const Species& kind = conifer ? pines_ : random_.chance(in_town ? 0.3 : 0.14) ? bright_trees_ : trees_;
    plants_.push_back({&random_.pick(kind), foot, size});
  }

  void try_undergrowth(Point foot) {
    const bool on_verge = verge_.at(foot) > 0.16;
    // The mask made with 40 spots ground near roads and plots, while `has_room` still keeps the
    // plant off them.
    if (!random_.chance(on_verge ? 0.8 : 0.2) || !has_room(foot, 18, 14) || crowded(foot, 24)) return;
    const bool stony = random_.chance(town_.at(foot) > 0.5 ? 0.1 : 0.35);
    plants_.push_back({&random_.pick(stony ? stones_ : bushes_), foot, random_.between(0.6, 1.1)});
  }

  void tuft(Point root) {
    if (!open(root) || noise(root / 60, {.seed = 13}) < 0.45) return;
    const Color color = random_.chance(0.5) ? Color{0x35742f, 0.6} : Color{0xc8e070, 0.6};
    Path blades;
    for (const double lean : {-2.6, 0.2, 2.8}) {
      blades.move(root + Point{lean * 0.4, 0}).line(root + Point{lean + random_.spread(1), -random_.between(3, 7)});
    }
    canvas_.stroke(blades, color, 1.1);
  }

  void flower_patch(Point middle) {
    // White is listed twice and so comes up twice as often as the others.
    const Color colors[] = {0xfffbea, 0xffe04a, 0xf0685a, 0xb898f0, 0xfffbea, 0xf8a0c0};
    const Color color = random_.pick(colors);
    for (int bloom = random_.below(16) + 4; bloom > 0; --bloom) {
      const Point offset = polar(random_.between(0, tau), random_.between(0, 28));
      // Halving y flattens the round patch to match the slanted ground.
      const Point place = middle + Point{offset.x, offset.y / 2};
      if (!open(place)) continue;
      canvas_.fill(circle(place + Point{0.7, 1.6}, 1.8), Color{0x2c6430, 0.6});
      canvas_.fill(circle(place, random_.between(1.1, 1.9)), color);
    }
  }

  Canvas& canvas_;
  Random random_{8};
  std::vector<Plant> plants_;
  std::size_t painted_ = 0;
  GroundMask taken_{6, mark_taken_ground};
  GroundMask verge_{40, mark_taken_ground};
  GroundMask town_{6, [](GroundMask::Pen& pen) { pen.fill(walled_area()); }};
  GroundMask built_{6, [](GroundMask::Pen& pen) {
                      for (const Landmark& one : landmarks()) pen.fill(ground_circle(one.at, one.radius + 6));
                    }};
  Species trees_ = species(5, [](Model& model, int variant) {
    tree(model, {}, 76, mix(Color{0x3f803c}, 0x76a438, variant / 4.0), variant);
  });
  // Indexed by variant, so the count must not exceed the colours listed; `variant + 7` never
  // repeats a number used by `trees_`.
  Species bright_trees_ = species(4, [](Model& model, int variant) {
    const Color colors[] = {0xe0a434, 0xe890b4, 0xa8bc38, 0xd87434};
    tree(model, {}, 68, colors[variant], variant + 7);
  });
  Species pines_ = species(4, [](Model& model, int variant) {
    pine(model, {}, 78, mix(Color{0x2c7050}, 0x4c8c44, variant / 3.0), variant);
  });
  Species bushes_ = species(6, [](Model& model, int variant) {
    const Color blossoms[] = {{}, {}, {}, 0xf06a7a, 0xfffbea, 0xffd84a};
    bush(model, {}, 11, blossoms[variant], variant);
  });
  Species stones_ = species(3, [](Model& model, int variant) {
    rock(model, {}, {11, 9, 10}, variant);
    rock(model, around(variant * 2, 13), {5, 5, 4}, variant + 5);
  });
};

}  // namespace

void paint_scenery(Canvas& canvas) {
  Planter planter(canvas);
  planter.plant_all();
  std::vector<Landmark> all = landmarks();
  std::ranges::stable_sort(all, {}, [](const Landmark& one) { return one.at.y; });
  for (const Landmark& landmark : all) {
    planter.paint_down_to(landmark.at.y);
    paint_landmark(canvas, landmark);
  }
  // Stamps what stands level with or in front of the last landmark.
  planter.paint_down_to(std::numeric_limits<double>::max());
}

}  // namespace brisolt::art::town
