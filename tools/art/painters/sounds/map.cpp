// Armies, mines and celebrations on the world map.

#include "art/audio/foley.h"
#include "art/audio/notation.h"
#include "art/audio/sound_folder.h"
#include "art/audio/sources.h"
#include "art/audio/voices.h"

namespace brisolt::art {
namespace audio {
namespace {

// The climb sets the timing: the burst starts at the moment the whistle ends, and the sparks
// follow 0.2 seconds later. Take 1 climbs for 0.24 seconds to a pitch of 1900 and throws 27
// sparks. Take 5 climbs for 0.4 seconds to 2700 and throws 47, after a longer explosion.
Sound firework(int take) {
  const double climb = 0.2 + 0.04 * take;
  const Sound whistle = tone(climb, {900, 1700 + 200.0 * take}).faded(0.08, 0.08);
  // Each spark draws its own pitch, so the crackle does not sound like one click repeated.
  const Sound sparks = scatter(22 + 5 * take, 0.9, [](Random& random) { return latch(random.between(1800, 4500)); });
  return mix({{whistle, 0, 0.1}, {explosion(0.7 + 0.1 * take), climb}, {sparks.shaped({1, 0.2}), climb + 0.2, 0.35}});
}

void add_armies(Catalogue& catalogue) {
  SoundFolder map(catalogue, "map/", outdoors);
  map.effect("battle_1", [] { return mix({{melee(9, 2.2)}, {cheer(2, 150), 0, 0.5}}); });
  // The drums beat at 0, 0.3 and 0.6 seconds, and the cheer breaks out on the third beat, while
  // the horn still holds its A3.
  map.effect("pvp", [] {
    return mix({{phrase(horn, 0.2, "D3 A3:4")}, {repeat(3, 0.3, drum(73, 0.6)), 0, 0.7}, {cheer(1.1, 145), 0.6, 0.7}});
  });
  map.effect("pvp_2", [] { return mix({{sword_drawn()}, {cheer(0.9, 155), 0.2, 0.8}}); });
  map.effect("rebels", [] { return mix({{cheer(1.2, 165)}, {repeat(3, 0.25, knock(210)), 0, 0.6}}); });
  map.effect("lair", [] {
    return mix({{wind(1.8, {220, 380, 200}), 0, 0.6}, {growl(1.3, 58), 0.3}, {bubbles(3, 1.5, 900), 0, 0.25}});
  });
  // The explosion at 0.42 overlaps the end of the half-second whoosh, so the shot and its impact
  // join without a gap.
  map.effect("siege_lair", [] {
    return mix(
        {{whoosh(0.5, {1000, 300}), 0, 0.5}, {explosion(1.1), 0.42}, {rubble(1), 0.5, 0.6}, {melee(4, 1.3), 0.6, 0.5}});
  });

  // Heard again at every step of a march, so it keeps in the background.
  SoundFolder(catalogue, "map/", outdoors, Level::subtle).effect("moving_1", [] {
    // The short fade in and the long fade out soften both ends, so that repeats follow each other
    // without a hard edge.
    return mix({{marching(5)}, {gallop(4, 0.48), 0.1, 0.3}}).faded(0.2, 0.9);
  });
}

void add_mines(Catalogue& catalogue) {
  SoundFolder map(catalogue, "map/", outdoors);
  map.variants("gold_mine_", 2, [](int take) {
    return mix({{pickaxe(2, 1900 + 250 * take)}, {coins(3 + 2 * take, 0.35), 0.6, 0.5}});
  });
  // Here the take adds a blow as well as raising the pitch: two at 1220, then three at 1390. The
  // gold mine keeps two blows and adds coins instead.
  map.variants("iron_mine_", 2, [](int take) {
    return mix({{pickaxe(1 + take, 1050 + 170 * take)}, {rubble(0.6), 0.55, 0.5}});
  });
  map.effect("sawmill_1", [] { return sawing(3, 0.46); });
  map.effect("sawmill_2", [] {
    return mix({{repeat(2, 0.4, knock(260))}, {creak(0.6, {30, 80}), 0.55, 0.5}, {clatter(4, 0.25, 200), 1.1}});
  });
  map.effect("wheat_field", [] { return mix({{repeat(2, 0.55, rustle(0.45, 3000))}, {birdsong(4, 3300), 0.5, 0.3}}); });
  // Eight beats of 0.17 seconds, begun at 0.1, end at 1.46, inside the 1.9 seconds of wind.
  map.effect("pyramid", [] {
    return mix({{wind(1.9, {300, 520, 260}), 0, 0.4}, {phrase(shawm, 0.17, "D4 Eb4 F#4 G4:.5 F#4:.5 Eb4 D4:3"), 0.1}});
  });
}

void add_all(Catalogue& catalogue) {
  add_armies(catalogue);
  add_mines(catalogue);

  SoundFolder emotion(catalogue, "emotion/", outdoors);
  emotion.effect("horn", [] { return phrase(horn, 0.2, "A3:1.5 E4:5"); });
  emotion.variants("fireworks_", 5, firework);

  SoundFolder(catalogue, "", hall, Level::subtle).effect("ice_effects", [] {
    // The clinks are scattered over five seconds and start half a second in, so the 6.5 seconds of
    // wind frame them on both sides.
    const Sound frost = scatter(45, 5, [](Random& random) { return clink(random.between(2800, 6000)); });
    return mix({{wind(6.5, {500, 1100, 700, 900})}, {frost.faded(1.5, 2), 0.5, 0.4}, {creak(1.2, {18, 45}), 2, 0.25}});
  });
}

}  // namespace
}  // namespace audio

void declare_sounds_map(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
