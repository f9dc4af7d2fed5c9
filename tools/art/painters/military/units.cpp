// Every kind of unit: a framed icon, and a large picture of it standing.

#include <fmt/format.h>

#include "art/kit/figures/beast.h"
#include "art/kit/figures/siege_engines.h"
#include "art/kit/figures/view.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

using namespace figures;
using Build = std::function<void(Model&)>;

/// A unit's colours tell how good it is, whatever its school.
struct Rank {
  // Dress also decides the horse's trapping: a rider's mount wears the rank's cloth only when this
  // is armour.
  Dress dress;
  Hat hat;
  // Used for the clothes, the hat, the accent, a horse's trapping and the cloth of a siege engine,
  // so one change recolours them together.
  Color cloth;
  Color steel;
  Color cape;
  Color light;  ///< Behind it on its icon.
};
// Values go by position: dress, hat, cloth, steel, cape, light. The two lower ranks leave the cape
// at a default Color.
constexpr Rank kLevy{Dress::tunic, Hat::cap, 0x9a7442, 0xa4a8ae, {}, 0x7f9c6a};
constexpr Rank kRegular{Dress::armour, Hat::kettle, 0x2f6fc4, 0xb9c4d2, {}, 0x7fa4c4};
constexpr Rank kHeavy{Dress::armour, Hat::great_helm, 0xa82c2c, 0x8d97a6, 0x5c1c1c, 0xc48a62};
constexpr Rank kRoyal{Dress::armour, Hat::helmet, 0x7a3cb0, 0xf0c24a, 0xf2ead8, 0xe6c878};

// The rank stays beside the builder because the icon still needs its light after the model is
// built.
struct Unit {
  Rank rank;
  Build build;
};

Person man_of(const Rank& rank, Gear right, Gear left) {
  return {.dress = rank.dress,
          .cloth = rank.cloth,
          .head = {.hat = rank.hat, .hat_color = rank.cloth},
          .right = right,
          .left = left,
          .accent = rank.cloth,
          .cape = rank.cape,
          .steel = rank.steel};
}

// The closure copies the rank and the gear, so it can be run again for each picture without the
// caller's objects.
Unit footman(const Rank& rank, Gear right, Gear left) {
  return {rank, [=](Model& model) { add_person(model, man_of(rank, right, left), {}); }};
}

// Takes the rank by value: the new hat changes this copy alone, and man_of later reads it from
// there.
Unit archer(Rank rank, Hat hat) {
  rank.hat = hat;
  return footman(rank, Gear::none, Gear::bow);
}

// The hands get no gear, since the crossbow is built from parts on its own tilted placement. Every
// rank wears the kettle hat here.
Unit crossbowman(Rank rank) {
  rank.hat = Hat::kettle;
  return {rank, [=](Model& model) {
            add_person(model, man_of(rank, Gear::none, Gear::none), {});
            model.on({.at = {0.3, 0.3, 0.9}, .pitch = -0.35, .yaw = -0.7}, [&] {
              model.box({0, 0.2, 0}, {0.09, 0.95, 0.1}, palette::wood);
              // The bow is thickest in the middle, 0.05, and thins to 0.025 at tips 0.45 out and
              // 0.4 up.
              model.tube({{{-0.45, 0.4, 0}, 0.025}, {{0, 0.62, 0}, 0.05}, {{0.45, 0.4, 0}, 0.025}}, metal(rank.steel));
              // Each half of the string starts at a bow tip, so its 0.45 and 0.4 must follow the
              // tube's ends.
              both_sides([&](double s) { model.limb({{0.45 * s, 0.4, 0}, 0.012}, {{0, 0.1, 0.06}, 0.012}, kBone); });
            });
          }};
}

Unit rider(const Rank& rank, Gear weapon, Color coat) {
  Beast mount = horse(coat);
  if (rank.dress == Dress::armour) mount.trapping = rank.cloth;
  return {rank, [=](Model& model) { add_rider(model, man_of(rank, weapon, Gear::shield), mount, {}); }};
}

// Takes the adding function as a pointer, so one engine can serve several ranks: the ram of kLevy
// and that of kHeavy differ only in colours.
Unit engine(const Rank& rank, void (*add)(Model&, const SiegeEngine&)) {
  return {rank, [=](Model& model) { add(model, {.fittings = rank.steel, .cloth = rank.cloth}); }};
}

/// As large as fits in the box.
void paint_unit(Canvas& canvas, const Unit& unit, Box room, double heading) {
  Model model;
  unit.build(model);
  // A first view at scale 100 only measures. If the model measures 200 by 400 and the room is 188
  // by 188, zoom is the smaller of 0.94 and 0.47, and the scale becomes 47.
  View view{.scale = 100, .heading = heading, .outline = room.h / 170, .shadow = 0};
  const Box measured = bounds(model, view);
  const double zoom = std::min(room.w / measured.w, room.h / measured.h);
  view.scale *= zoom;
  // The measured centre grows with the zoom too, so it is multiplied before it is taken from the
  // room's centre.
  view.at = room.center() - measured.center() * zoom;
  draw(canvas, model, view);
}

// A unit's place in the list makes its file names: the third warrior becomes _warrior3.png for the
// icon and warrior3.png for the large picture. Inserting a unit renumbers those after it.
void declare_school(Catalogue& catalogue, std::string_view folder, std::string_view stem, double heading,
                    const std::vector<Unit>& units) {
  int tier = 0;
  for (const Unit& unit : units) {
    ++tier;
    // Over a building it rises at 0.0003 of the screen's height to a pixel.
    catalogue.picture(fmt::format("units/{}/_{}{}.png", folder, stem, tier), 224, 224, [=](Canvas& canvas) {
      // The slot goes first, as the figure must stand over it. The large picture has no slot.
      slot(canvas, canvas.box(), unit.rank.light);
      paint_unit(canvas, unit, canvas.box().inset(18), heading);
    });
    catalogue.picture(fmt::format("units/{}/{}{}.png", folder, stem, tier), 560, 560,
                      [=](Canvas& canvas) { paint_unit(canvas, unit, canvas.box().inset(12), heading); });
  }
}

}  // namespace

void declare_military_units(Catalogue& catalogue) {
  constexpr double facing = 160, passing = 125;
  constexpr Color bay = 0x8a5630, dun = 0xc49a5c, black = 0x443a3c, grey = 0xeee8dc;
  using enum Gear;

  // From the third place on, sword and spear alternate within each rank.
  declare_school(
      catalogue, "barracks", "warrior", facing,
      {footman(kLevy, club, none), footman(kLevy, pitchfork, round_shield), footman(kRegular, sword, shield),
       footman(kRegular, spear, round_shield), footman(kHeavy, sword, shield), footman(kHeavy, spear, round_shield),
       footman(kRoyal, sword, shield), footman(kRoyal, spear, round_shield)});
  declare_school(
      catalogue, "shooting", "shooting", facing,
      {archer(kLevy, Hat::cap), archer(kRegular, Hat::hood), crossbowman(kRegular), archer(kHeavy, Hat::helmet),
       crossbowman(kHeavy), archer(kRoyal, Hat::feathered), crossbowman(kRoyal)});
  declare_school(
      catalogue, "stables", "knight", passing,
      {rider(kLevy, axe, bay), rider(kRegular, sword, bay), rider(kRegular, spear, dun), rider(kHeavy, sword, black),
       rider(kHeavy, spear, bay), rider(kRoyal, sword, grey), rider(kRoyal, spear, black)});
  declare_school(catalogue, "siege", "siege", passing,
                 {engine(kLevy, add_ram), engine(kRegular, add_catapult), engine(kHeavy, add_ram),
                  engine(kHeavy, add_catapult), engine(kRoyal, add_siege_tower), engine(kRoyal, add_catapult)});
}

}  // namespace brisolt::art
