/*
 * Assembles an army's figure from a mounted knight and two pairs of foot soldiers. All are dressed
 * from one livery and moved by one motion, with the phase shifted from man to man.
 */
#include "art/world/squad.h"

namespace brisolt::art {

using namespace figures;

void add_squad(Model& model, const Livery& livery, Motion motion) {
  const Person swordsman{.dress = Dress::armour,
                         .cloth = livery.cloth,
                         .head = {.hat = Hat::helmet},
                         .right = Gear::sword,
                         .left = Gear::shield,
                         .accent = livery.flag,
                         .steel = livery.steel};
  // Copied from the swordsman so that cloth, shield and steel stay alike.
  Person spearman = swordsman;
  spearman.head.hat = Hat::kettle;
  spearman.right = Gear::spear;
  Person knight = swordsman;
  knight.head = {.hat = Hat::great_helm, .hat_color = livery.flag};
  knight.right = Gear::banner;
  knight.cape = livery.flag;
  Beast mount = horse(livery.horse, 0x6a5a4c);
  mount.trapping = livery.cloth;

  model.on({.at = {0, 0.45, 0}, .scale = 1.12}, [&] { add_rider(model, knight, mount, motion); });
  both_sides([&](double side) {
    // Men march in step but do not strike in step.
    const double lag = motion.action == Action::walk ? 0.04 : 0.23;
    model.on({{1.4 * side, 0.35, 0}}, [&] {
      add_person(model, swordsman, {motion.action, motion.phase + lag * side});
    });
    model.on({{0.85 * side, -1.35, 0}}, [&] {
      add_person(model, spearman, {motion.action, motion.phase + lag * (2 + side / 2)});
    });
  });
}

}  // namespace brisolt::art
