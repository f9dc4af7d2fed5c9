// The creatures of the map. Each has a call for when it is tapped, and fights with the same call over its blows.

#include "art/audio/foley.h"
#include "art/audio/sound_folder.h"
#include "art/audio/sources.h"
#include "art/audio/voices.h"

namespace brisolt::art {
namespace audio {
namespace {

using Noise = Sound (*)();

// Steps fall at 0, 0.42 and 0.84 seconds, and the rumble of 1.4 seconds ties them together.
Sound stomps() { return mix({{repeat(3, 0.42, mix({{thud(70)}, {rubble(0.3), 0, 0.5}}))}, {rumble(1.4), 0, 0.4}}); }
Sound blades() { return melee(4, 1.2); }
// The hit at 0.14 comes before the 0.18-second swish is over, so the two are heard as one stroke.
// Strokes are 0.33 seconds apart.
Sound claws() {
  return repeat(3, 0.33,
                mix({{whoosh(0.18, {2600, 700}), 0, 0.7}, {thud(140), 0.14}, {rustle(0.12, 1900), 0.14, 0.6}}));
}
// The same build as the claws, but slower and lower: the club lands 0.2 seconds into a swing of
// 0.25.
Sound clubs() { return repeat(3, 0.4, mix({{whoosh(0.25, {300, 900}), 0, 0.5}, {knock(190), 0.2}, {thud(95), 0.2}})); }
Sound flames() { return mix({{whoosh(1.2, {300, 1500, 500})}, {fire(1.6)}}); }

// Sets the peaks of both layers before mixing, so a quiet call and a loud one stand in the same
// balance to the blows. The blows wait 0.25 seconds to let the call be recognised first.
Sound fight(const Sound& call, Noise blows) { return mix({{call.peaking(0.8)}, {blows().peaking(), 0.25}}); }

// Higher takes laugh longer and higher: take 1 is laugh(4, 225) over a knock at 230, take 3 is
// laugh(6, 335) over one at 290.
Sound pumpkin(int take) { return mix({{laugh(3 + take, 170 + 55 * take)}, {knock(200 + 30 * take), 0, 0.5}}); }
Sound demon(int take) {
  return mix({{laugh(3 + take, 70 + 8 * take)}, {growl(1.4, 48 + 5 * take), 0, 0.6}, {fire(1.5), 0, 0.3}});
}

// Names and recipes for one creature's pair of sounds. The recipes are plain function pointers,
// which lets the table be constexpr but means that a lambda in it cannot capture.
struct Creature {
  // Both names are written out because the second cannot be derived from the first: "tree_idle"
  // goes with "tree_attack", "atlants" with "atlants_battle".
  const char* call_name;
  const char* fight_name;
  Noise call;
  Noise blows;
};

// One row gives two sounds, so a new creature needs nothing but a row here. The blows are chosen
// from the shared sets above, except for the gnome, who brings his own pickaxe. Creatures whose
// calls depend on a take do not fit this shape and are added separately.
constexpr Creature creatures[] = {
    {"giants", "giants_attack",
     [] {
       return mix({{grunt(75)}, {roar(1.1, 72), 0.3}});
     },
     stomps},
    {"atlants", "atlants_battle",
     [] {
       return mix({{howl(1.4, 82)}, {rubble(0.9), 0, 0.4}});
     },
     stomps},
    {"monster_1", "monster_1_attack",
     [] {
       return mix({{growl(0.6, 95), 0, 0.7}, {roar(0.7, 135), 0.4}});
     },
     claws},
    {"monster_2", "monster_2_attack", [] { return repeat(2, 0.45, roar(0.5, 190)); }, claws},
    {"snake", "snake_attack",
     [] {
       return mix({{hiss(1)}, {hiss(0.7).fluttering(26, 1), 0.5, 0.6}});
     },
     claws},
    {"dragon", "dragon_attack",
     [] {
       // A second, higher roar starts 0.1 seconds behind the first and gives the voice its rough
       // edge, while two slow wingbeats pass at 0 and 0.6.
       return mix({{roar(1.7, 88)}, {roar(1.4, 260), 0.1, 0.45}, {repeat(2, 0.6, whoosh(0.4, {350, 160})), 0, 0.6}});
     },
     flames},
    {"sargels", "sargels_attack",
     [] {
       return mix({{roar(0.6, 480)}, {roar(0.4, 570), 0.5, 0.7}, {repeat(4, 0.2, whoosh(0.16, 500)), 0, 0.5}});
     },
     claws},
    {"tree_idle", "tree_attack",
     [] {
       return mix({{creak(1.2, {22, 55, 30})}, {rustle(1.2, 2600), 0, 0.4}, {howl(1.1, 70), 0.1, 0.4}});
     },
     clubs},
    {"leshiy", "leshiy_attack",
     [] {
       return mix({{repeat(2, 0.5, howl(0.55, 210))}, {rustle(1, 2100), 0, 0.4}});
     },
     clubs},
    {"gnome_idle", "gnome_attack", [] { return laugh(6, 360); }, [] { return pickaxe(3, 2100); }},
    {"worms", "worms_attack",
     [] {
       return mix({{rubble(1), 0, 0.7}, {bubbles(9, 1, 140), 0, 0.7}, {growl(1, 62), 0.2}});
     },
     stomps},
    {"creep", "creep_attack",
     [] {
       return mix({{ratchet(11, 1700), 0, 0.7}, {roar(0.45, 390), 0.5, 0.7}, {hiss(0.7), 0.2, 0.3}});
     },
     claws},
    {"bandits", "bandits_attack",
     [] {
       return mix({{laugh(4, 150)}, {sword_drawn(), 0.5, 0.6}});
     },
     blades},
    {"rhino", "rhino_attack",
     [] {
       // The two snorts end at about 0.48 seconds, just ahead of the roar at 0.55.
       return mix({{repeat(2, 0.28, whoosh(0.2, {900, 450}).fluttering(38, 0.8))}, {roar(0.8, 100), 0.55}});
     },
     stomps},
    {"ringleader", "ringleader_attack",
     [] {
       return mix({{sword_drawn(), 0, 0.6}, {laugh(5, 115), 0.3}});
     },
     blades},
    {"leader", "leader_attack",
     [] {
       return mix({{horn(50, 0.7)}, {cheer(0.8, 125), 0.5}});
     },
     blades},
    {"boss_big", "boss_big_attack",
     [] {
       return mix({{roar(1.9, 56)}, {roar(1.6, 115), 0.1, 0.5}, {rumble(2), 0, 0.5}});
     },
     stomps},
    {"berserk", "berserk_attack",
     [] {
       return mix({{repeat(2, 0.2, drum(100, 0.3)), 0, 0.7}, {roar(1.1, 165), 0.3}});
     },
     blades},
};

void add_all(Catalogue& catalogue) {
  SoundFolder map(catalogue, "map/", outdoors);
  for (const Creature& creature : creatures) {
    map.effect(creature.call_name, creature.call);
    // The lambda keeps a reference to the row. It stays valid after the loop because the table has
    // static storage; a local table would leave it dangling.
    map.effect(creature.fight_name, [&creature] { return fight(creature.call(), creature.blows); });
  }
  map.variants("pumpkin_", 3, pumpkin);
  // There are three pumpkin calls but two fights. A fight uses the call of its own number, so the
  // third call has no fight to match.
  map.variants("pumpkin_attack_", 2, [](int take) { return fight(pumpkin(take), clubs); });
  map.variants("Demonclick", 2, demon);
  map.variants("Demonfight", 2, [](int take) { return fight(demon(take), flames); });
}

}  // namespace
}  // namespace audio

void declare_sounds_monsters(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
