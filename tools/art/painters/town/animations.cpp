/*
 * Paints the small looping effects of the town frame by frame. The function at the end registers a
 * sheet for each effect, and the sheet hands every frame's phase to a painter that derives the
 * whole picture from it, so no state passes from one frame to the next. Flags and smoke share one
 * painter each and differ only in colour. Motion has to arrive at phase 1 where it began at phase
 * 0, or the loop jumps.
 */
#include "art/kit/effects.h"
#include "art/kit/lettering.h"
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

/// A streamer fixed at the left edge of the frame.
void paint_streamer(Canvas& canvas, double phase, Color color, Color stripe) {
  const Box box = canvas.box();
  // 1.6 waves lie along the cloth. Subtracting the phase sends them away from the fixed edge, by
  // exactly one wave per loop, which closes it.
  const auto swing = [&](double along) { return (along * 1.6 - phase) * tau; };
  const auto band = [&](double share) {
    std::vector<Point> upper, lower;
    // Twenty steps of 0.05 may not add up to exactly 1. The limit of 1.01 still takes in the tip
    // and stops before 1.05.
    for (double along = 0; along < 1.01; along += 0.05) {
      // The square root is 0 at the left edge, so the cloth does not move where it is fixed, and
      // the swing widens towards the tip.
      const Point middle = box.at(0.01 + along * 0.8, 0.5 + std::sin(swing(along)) * 0.26 * std::sqrt(along));
      const Point half{0, box.h * 0.42 * share * (1 - along * 0.95)};
      upper.push_back(middle - half);
      lower.push_back(middle + half);
    }
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    return polygon(upper);
  };
  canvas.shape(band(1), color, 0.8);
  canvas.fill(band(0.3), stripe);
  // Dividing x by the 0.8 of the width that the cloth covers gives back its place along the wave,
  // so the shade travels with the folds. Blending atop keeps it off the empty part of the frame.
  canvas.shade(
      rect(box), [&](Point point) { return palette::shade.alpha(0.4 * (1 + std::cos(swing(point.x / box.w / 0.8)))); },
      Blend::atop);
}

void paint_hammer(Canvas& canvas, double phase) {
  // Down until 0.15, up by 0.7, held to 0.78 and down again at 1, so the blow falls where the loop
  // restarts and the sparks below begin.
  const double raised = smoothstep(0.15, 0.7, phase) - smoothstep(0.78, 1, phase);
  canvas.layer({.outline = 2.2, .shadow = {3, {1, 2}}}, [&] {
    canvas.placed({{102, 92}, 1, mix(-1.35, -0.3, raised)}, [&] {
      const Box handle{-5, -70, 10, 76}, head{-25, -78, 48, 25};
      canvas.fill(rounded(handle, 4), cylinder(handle, 0xc08a48));
      canvas.fill(rounded({-6, -16, 12, 22}, 3), cylinder(handle, 0x8a3428));
      canvas.shape(rounded(head, 4), lit(head, palette::steel, 0.45), 1);
      canvas.bevel(rounded(head, 4), 3);
      canvas.fill(rect({-6, -78, 12, 25}), lit(head, palette::gold));
    });
  });
  for (int spark = 0; phase < 0.3 && spark < 4; ++spark) {
    sparkle(canvas, Point{42, 104} + polar(pi + spark * 0.95, 14 + phase * 60), 11 * (1 - phase * 2.5));
  }
}

void paint_sails(Canvas& canvas, double phase) {
  constexpr double lift = 60;  // Clear of the ground, below which nothing is drawn.
  Model model;
  mill_sails(model, {0, 0, lift}, phase);
  // The hub is lifted, so its projected height is taken off the origin again to keep it in the
  // middle of the frame.
  draw(canvas, model,
       {.origin = canvas.box().center() - project(Vec3{0, 0, lift}) * artwork::resolution,
        .scale = artwork::resolution,
        .shadow = 0});
}

void paint_snores(Canvas& canvas, double phase) {
  for (int letter = 0; letter < 3; ++letter) {
    // The letters are a third of a life apart. At phase 1 each has the age at which the next one
    // started, and the oldest has faded out just as a new one appears at age 0.
    const double age = (letter + phase) / 3, size = mix(12, 30, age);
    const Box box = Box::around({mix(22, 70, age) + std::sin(age * 8) * 4, mix(82, 20, age)}, size, size);
    canvas.layer({.opacity = smoothstep(0, 0.15, age) * smoothstep(1, 0.75, age)},
                 [&] { canvas.shape(lettering("Z", box), vertical(box, 0xffffff, 0xa8d4ff), 2, 0x23386a); });
  }
}

void paint_attention(Canvas& canvas, double phase) {
  const double hop = std::abs(std::sin(phase * pi));
  const Point middle{64, 70 - hop * 12};
  glow(canvas, middle, 50 + hop * 4, Color{0xffd040, 0.7});
  const Path mark = svg("M-14-42Q0-50 14-42L7 12Q0 16-7 12Z").add(circle({0, 32}, 11)).moved(middle);
  canvas.shape(mark, vertical(mark.bounds(), 0xffec70, 0xf08a18), 3);
  canvas.bevel(mark, 4);
}

void declare_smoke(Catalogue& catalogue, const std::string& key, Color color) {
  catalogue.sheet(key, [=](Canvas& canvas, Frame frame) {
    const Point source = canvas.box().center() + to_point(artwork::smoke_source);
    smoke(canvas, {source.x - 80, 2, 160, source.y}, frame.phase(), {.color = color, .puffs = 12});
  });
}

}  // namespace

void declare_town_animations(Catalogue& catalogue) {
  const auto loop = [&](const std::string& key, const std::function<void(Canvas&, double)>& paint) {
    // Copies the painter into the frame function, because the reference to it ends with this call.
    catalogue.sheet("town." + key, [=](Canvas& canvas, Frame frame) { paint(canvas, frame.phase()); });
  };
  loop("flag", [](Canvas& canvas, double phase) { paint_streamer(canvas, phase, 0xe03a30, palette::gold); });
  loop("flagsmall", [](Canvas& canvas, double phase) { paint_streamer(canvas, phase, 0x3a80e8, palette::white); });
  loop("flag_orange", [](Canvas& canvas, double phase) { paint_streamer(canvas, phase, 0xff9020, 0xffe070); });
  loop("hammer", paint_hammer);
  loop("food_farm_vint", paint_sails);
  loop("work_zzz", paint_snores);
  loop("exclamation_mark", paint_attention);
  loop("window_light", [](Canvas& canvas, double phase) {
    canvas.spot(canvas.box(), Color{0xffd060, 0.85 + 0.12 * std::sin(phase * tau * 2)});
    canvas.spot(canvas.box().scaled(0.6), Color{0xfff6c0, 0.8});
  });
  declare_smoke(catalogue, "town.smoke_single", {0x9a949a, 0.8});
  declare_smoke(catalogue, "town.pipe_smoke", {0xe4e0da, 0.8});
  declare_smoke(catalogue, "town.foundry_smoke", {0xffdcae, 0.4});
}

}  // namespace brisolt::art
