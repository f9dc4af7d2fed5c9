// What the town's buildings, builders, soldiers and ship sound like.

#include <array>

#include "art/audio/foley.h"
#include "art/audio/notation.h"
#include "art/audio/sound_folder.h"
#include "art/audio/sources.h"
#include "art/audio/voices.h"

namespace brisolt::art {
namespace audio {
namespace {

// Takes count from 1, as tunes.at(take - 1) further down relies on. So barracks take 1 is
// marching(3) with melee(2) and a grunt at 135, and take 2 is marching(4) with melee(3) and a
// grunt at 150.
Sound drill(int take) {
  return mix({{marching(2 + take), 0, 0.7}, {melee(1 + take, 0.7), 0.2, 0.8}, {grunt(120 + 15 * take), 0.1, 0.6}});
}

Sound loom() {
  return repeat(3, 0.45, mix({{whoosh(0.2, {900, 1900}), 0, 0.4}, {knock(430), 0.18}, {knock(290), 0.29, 0.7}}));
}

// Only the ratchet follows hertz; the rest is the same for both callers. Thud and knock share the
// start 0.85, just past the creak's 0.8, so they land together as one stop.
Sound winch(double hertz) {
  return mix({{ratchet(10, hertz), 0, 0.6}, {creak(0.8, {35, 70, 50}), 0, 0.6}, {thud(85), 0.85}, {knock(170), 0.85}});
}

Sound hens() { return repeat(5, 0.17, voice({0.09, {520, 380}, {800, 1100}, 0.4})); }

// The coins enter later as the murmur grows: take 1 has murmur(1.8) with coins(4) at 0.4, take 2
// has murmur(2) with coins(5) at 0.8.
Sound bazaar(int take) { return mix({{murmur(1.6 + 0.2 * take)}, {coins(3 + take, 0.3), 0.4 * take, 0.5}}); }

// Lays the same two chime notes over whatever was picked up, so cloth, cotton, food and ore share
// one signal and differ only in the material.
Sound gathered(const Sound& goods) { return mix({{goods}, {phrase(chime, 0.08, "A5 D6"), 0.22, 0.35}}); }

void add_buildings(Catalogue& catalogue) {
  SoundFolder town(catalogue, "town/", outdoors);
  town.effect("castle_1", [] {
    // Both horn lines use the same lengths, 1, 0.5, 0.5 and 4 steps of 0.15, so they must be
    // changed together. The drum falls on the long last note: 2 steps of 0.15 make 0.3.
    return mix({{phrase(horn, 0.15, "D4 D4:.5 D4:.5 A4:4")},
                {phrase(horn, 0.15, "A3 A3:.5 A3:.5 F#4:4"), 0, 0.6},
                {drum(73, 0.8), 0.3, 0.7}});
  });
  town.effect("town_center", [] { return mix({{repeat(3, 0.22, bell(86, 0.1))}, {murmur(1.6), 0, 0.4}}); });
  town.effect("cathedral", [] { return phrase(bell, 0.6, "A4 F#4 D4:3"); });
  town.variants("barracks_", 2, drill);
  town.variants("horse_", 2, [](int take) {
    return mix({{neigh(620 + 110 * take)}, {gallop(1 + take, 0.45), 0.3, 0.5}});
  });
  town.variants("shooting_", 2, [](int take) {
    // Take 1 looses two arrows and take 2 three; the first leaves at 0.25, just before the creak
    // of 0.3 is over.
    return mix({{creak(0.3, {70, 150}), 0, 0.3}, {repeat(take + 1, 0.3, arrow(0.28)), 0.25}});
  });
  town.effect("machinefactory", [] { return mix({{winch(700)}, {hammering(2, 300), 0.3, 0.5}}); });
  town.effect("traning_siege", [] { return mix({{winch(520)}, {whoosh(0.6, {900, 300}), 0.9, 0.6}}); });
  town.effect("foundry", [] { return mix({{fire(1.5)}, {bubbles(7, 1, 150), 0.1, 0.5}, {hiss(0.8), 0.7, 0.4}}); });
  town.effect("forge", [] {
    return mix({{anvil(980)}, {anvil(990), 0.2, 0.35}, {anvil(980), 0.55}, {fire(1.3), 0, 0.25}});
  });
  town.effect("workshop", loom);
  town.effect("hospital", [] {
    return mix({{repeat(2, 0.16, clink(1900)), 0, 0.5},
                {bubbles(6, 0.5, 520), 0.25, 0.5},
                {phrase(harp, 0.16, "F4 A4 C5"), 0.2}});
  });
  town.effect("militarycenter", [] {
    // The roll's last stroke starts at 6 * 0.07 = 0.42, right before the big drum at 0.5. The
    // horn's long C4 comes one step of 0.16 after 0.35, at 0.51, and so falls on that drum.
    return mix(
        {{repeat(7, 0.07, drum(210, 0.15)), 0, 0.6}, {drum(85, 0.6), 0.5}, {phrase(horn, 0.16, "G3 C4:3"), 0.35}});
  });
  town.effect("guild_of_miners_1", [] { return mix({{pickaxe(3, 1700)}, {rumble(1.4), 0, 0.35}}); });
  town.effect("cotton_farm", [] { return mix({{repeat(2, 0.45, rustle(0.5, 1300))}, {birdsong(4, 3100), 0.4, 0.3}}); });
  town.effect("food_farm", [] { return mix({{hens()}, {repeat(2, 0.55, rustle(0.35, 2800)), 0, 0.5}}); });
  town.variants("market_", 2, bazaar);
  town.effect("mysticalgarden", [] { return mix({{sparkle(8, 76)}, {choir(64, 1)}, {birdsong(3, 3400), 0.7, 0.3}}); });
  town.effect("tavern", [] {
    // The tune runs for six steps of 0.16 from 0.4 to 1.36, so the laugh at 1 cuts in before it
    // ends.
    return mix({{door(), 0, 0.6},
                {murmur(2), 0.2, 0.7},
                {phrase(lute, 0.16, "G4 B4 D5 C5 B4 G4"), 0.4, 0.7},
                {laugh(4, 150), 1, 0.4}});
  });
  town.effect("cow", moo);
}

void add_work(Catalogue& catalogue) {
  // The same prefix as in add_buildings: both functions fill one set of names, so a name added
  // here should not repeat one from there.
  SoundFolder town(catalogue, "town/", outdoors);
  town.variants("s_build_0", 3, [](int take) {
    return mix({{hammering(2 + take, 290 + 45 * take)}, {sawing(2, 0.36 + 0.05 * take), 0.3, 0.45}});
  });
  town.variants("f_build_h_0", 3, [](int take) {
    // One tune for each take. The count of 3 above and this list must grow together, because at()
    // throws for a take without a tune.
    constexpr std::array tunes{"D4 F#4 A4 D5:4", "A3 D4 F#4 A4:4", "D4 A4 F#4 D5:4"};
    // The horn's last note starts at 0.4 + 3 * 0.14 = 0.82, and the sparkle at 0.85 follows right
    // on it.
    return mix(
        {{hammering(2, 340), 0, 0.7}, {phrase(horn, 0.14, tunes.at(take - 1)), 0.4}, {sparkle(5, 86), 0.85, 0.25}});
  });
  town.variants("f_build_l_0", 3, [](int take) {
    return mix({{hammering(1, 300 + 30 * take), 0, 0.7}, {sparkle(2 + take, 74), 0.2}});
  });
  town.effect("get_cloth", [] { return gathered(repeat(2, 0.15, rustle(0.2, 800))); });
  town.effect("get_cotton", [] { return gathered(rustle(0.35, 1400)); });
  town.effect("get_food", [] { return gathered(mix({{rustle(0.3, 3000)}, {thud(140), 0.18, 0.7}})); });
  town.effect("ore_collect_1", [] { return gathered(repeat(3, 0.11, clink(1150))); });
  town.effect("ore_collect_2", [] { return gathered(rubble(0.5)); });
  town.effect("unit_collect", [] { return mix({{marching(2)}, {cheer(0.7, 150), 0.5}}); });
}

void add_parade(Catalogue& catalogue) {
  SoundFolder parade(catalogue, "town/parade/", outdoors);
  parade.effect("swordsman", [] { return mix({{sword_drawn()}, {cheer(0.7, 135), 0.3}}); });
  parade.effect("archers", [] { return mix({{repeat(3, 0.08, arrow(0.35))}, {cheer(0.65, 170), 0.4, 0.8}}); });
  parade.effect("riders", [] {
    return mix({{gallop(2, 0.4), 0, 0.6}, {neigh(800), 0.1}, {cheer(0.75, 150), 0.4, 0.6}});
  });
}

void add_ship(Catalogue& catalogue) {
  SoundFolder ship(catalogue, "ship/", outdoors, Level::subtle);
  ship.effect("send", [] { return repeat(2, 0.28, bell(83, 0.3)); });
  ship.effect("going", [] {
    // Each wave lasts 2.6 but the next starts after 1.3, so neighbours overlap by half and the sea
    // does not pause between them.
    return mix({{repeat(3, 1.3, wave(2.6))}, {creak(1, {28, 55, 35}), 0.6, 0.3}, {gull(), 2.2, 0.25}});
  });
}

void add_all(Catalogue& catalogue) {
  // The braced list compiles only while all its functions have the same signature, since one
  // pointer type is deduced for them.
  for (const auto add : {add_buildings, add_work, add_parade, add_ship}) add(catalogue);
}

}  // namespace
}  // namespace audio

void declare_sounds_town(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
