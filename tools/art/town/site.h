#pragma once

#include <string>

#include "art/kit/catalogue.h"
#include "art/kit/iso/iso.h"
#include "town/rules/building_artwork.h"

namespace brisolt::art::town {

inline constexpr Color royal_red = 0xc8322e;
inline constexpr Color royal_blue = 0x2f66c0;

/// Side of the ground that an ordinary building takes up.
inline constexpr double plot_side = 134;

constexpr iso::Vec3 at(ScenePoint point) { return {point.x, point.y, point.z}; }
constexpr iso::Vec3 below(ScenePoint point) { return {point.x, point.y, 0}; }
constexpr Point to_point(TownPoint point) { return {point.x, point.y}; }

/// A model, and the picture that it will be drawn on.
class Site : public iso::Model {
 public:
  Site(Canvas& canvas, iso::View view) : canvas_(canvas), view_(view) {}

  /// Paints ground beneath the model.
  void yard(const iso::Material& material, Point size = {plot_side, plot_side}, iso::Vec3 center = {},
            double rounding = 14);
  void round_yard(const iso::Material& material, double radius, iso::Vec3 center = {});
  /// Draws the model; its shadow fades out before the picture's edge.
  void finish();

 private:
  Canvas& canvas_;
  iso::View view_;
};

using Builder = std::function<void(Site&)>;

/// A picture that covers `frame` of the town.
void declare_scene(Catalogue& catalogue, const std::string& name, artwork::Frame frame, const Builder& build);
/// The picture of a kind that every town has from the start.
void declare_fixed_building(Catalogue& catalogue, const std::string& kind, const Builder& build);
/// A kind's picture, and that of the same building in scaffolding.
void declare_building(Catalogue& catalogue, const std::string& kind, const Builder& build,
                      artwork::Frame frame = artwork::plot_frame);

}  // namespace brisolt::art::town
