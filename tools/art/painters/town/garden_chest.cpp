/*
 * Draws the garden chest as two pictures to be laid over each other, the filled body and an
 * opening lid, and adds the sheets of light and sparkles that go with it. Body and lid are
 * modelled from the same dimensions and seen through the same `view`; changing either for one of
 * them alone would make the lid miss the box.
 */
#include "art/kit/effects.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;

constexpr int side = 256;
constexpr double half_length = 19, half_depth = 12, body_height = 16;
constexpr Material panels = planks(0xa8402c, 1.2);
constexpr View view{.origin = {122, 190}, .scale = 2.1, .outline = 1.5};

// The lid's hinge runs along y at the back, and the whole chest is turned so that its lock faces +y.

void paint_body(Canvas& canvas) {
  Model model;
  model.placed({{}, quarter}, [&] {
    model.box({}, {2 * half_depth, 2 * half_length, body_height}, panels);
    for (const double z : {0.0, body_height - 2.6})
      model.box({0, 0, z}, {2 * half_depth + 1.4, 2 * half_length + 1.4, 2.4}, stuff::gold);
    // Posts 3.4 wide, centred 1 inside the edges, stand out by 0.7, exactly as far as the gold
    // bands.
    for (const double y : {1 - half_length, half_length - 1}) {
      for (const double x : {1 - half_depth, half_depth - 1})
        model.box({x, y, 0}, {3.4, 3.4, body_height}, stuff::gold);
    }
    model.box({half_depth, 0, 6}, {2.4, 8, 9}, stuff::gold);
    model.ball({half_depth + 1, 0, 10.5}, 2.2, metal(0x40d8e8));
    for (const double y : {-8, 0, 8}) heap(model, {0, y, body_height - 3}, 9, stuff::gold, 1.8);
  });
  draw(canvas, model, view);
}

void paint_lid(Canvas& canvas, double open) {
  const auto vault = [](double radius, double y) {
    std::vector<Vec3> outline;
    // Half an ellipse from x = 24 to x = 0 for a radius of 12, so the back edge lies on the hinge.
    // The gold hoops grow around the same centre.
    for (int step = 0; step <= 10; ++step)
      outline.push_back({half_depth + std::cos(pi * step / 10) * radius, y, std::sin(pi * step / 10) * radius * 0.9});
    return outline;
  };
  Model model;
  // The last pose value tips the lid about its hinge by up to 1.9 radians, roughly 109 degrees.
  // `smoothstep` reaches its end at 0.8, so the lid rests open for the final fifth.
  model.placed({{0, -half_depth, body_height}, quarter, 1, -1.9 * smoothstep(0, 0.8, open)}, [&] {
    model.prism(vault(half_depth, -half_length), {0, 2 * half_length, 0}, planks(panels.color, 1.2));
    for (const double y : {-half_length - 0.6, -1.7, half_length - 2.8})
      model.prism(vault(half_depth + 0.9, y), {0, 3.4, 0}, stuff::gold);
    // Starting at -19.8, this end panel reaches 0.2 beyond the gold hoop at -19.6 and so stays
    // visible in front of it.
    model.prism(vault(half_depth - 2.4, -half_length - 0.8), {0, 1, 0}, panels);
  });
  View unshadowed = view;
  unshadowed.shadow = 0;
  draw(canvas, model, unshadowed);
}

}  // namespace

void declare_town_garden_chest(Catalogue& catalogue) {
  catalogue.picture("interface/port/chest_bottom.png", side, side, paint_body);
  catalogue.sheet("town_port.chest_top", [](Canvas& canvas, Frame frame) { paint_lid(canvas, frame.progress()); });
  // The chest plays the first frames of this sheet, and the collect buttons all of them.
  catalogue.sheet("town.collect", [](Canvas& canvas, Frame frame) {
    sparkles(canvas, Box::around({128, 136}, 150, 150), frame.phase(), {.count = 7, .radius = 22});
  });
  catalogue.sheet("town_port.chest_light", [](Canvas& canvas, Frame frame) {
    rays(canvas, {128, 140}, 112, Color{0xffe070, 0.7}, 10, frame.phase());
    glow(canvas, {128, 148}, 56, 0xffe890);
    sparkles(canvas, {60, 50, 136, 110}, frame.phase(), {.count = 6, .radius = 14});
  });
}

}  // namespace brisolt::art
