// The endless backgrounds of the town and the map.
//
// Each is built of swells that ebb together at the loop's end, so even a decoder that leaves a gap there is not heard.

#include "art/audio/foley.h"
#include "art/audio/sound_folder.h"
#include "art/audio/sources.h"
#include "art/audio/voices.h"

namespace brisolt::art {
namespace audio {
namespace {

constexpr double loop_seconds = 36;

Sound birds(int songs, double lowest_hertz) {
  return scatter(songs, loop_seconds - 3, [=](Random& random) {
    const int chirps = 2 + random.below(6);
    return birdsong(chirps, lowest_hertz * random.between(1, 1.6));
  });
}

Sound breeze() { return wind(loop_seconds, {300, 420, 280, 460, 340, 300}).shaped({1, 0.6, 1, 0.5, 0.9, 0.6, 1}); }

Sound quiet_town() {
  return mix({{breeze(), 0, 0.18},
              {birds(13, 2500), 1, 0.15},
              {repeat(7, 5.1, wave(5.5)), 0, 0.16},
              {gull(), 12, 0.12},
              {bell(62, 1.5), 22, 0.2}});
}

Sound busy_town() {
  return mix({{quiet_town()},
              {murmur(loop_seconds - 2), 1, 0.2},
              {hammering(5, 330), 5, 0.14},
              {gallop(7, 0.6).faded(1.5, 1.5), 15, 0.16},
              {repeat(4, 0.6, anvil(980)), 28, 0.08},
              {moo(), 9, 0.08}});
}

Sound open_country() {
  return mix({{breeze(), 0, 0.8},
              {wind(13, {350, 700, 400}), 0, 0.7},
              {wind(14, {420, 560, 820, 380}), 10, 0.8},
              {wind(14, {300, 640, 330}), 22, 0.7},
              {birds(4, 2200), 4, 0.07}});
}

void add_all(Catalogue& catalogue) {
  SoundFolder atmosphere(catalogue, "atmosphere/", outdoors, Level::ambience);
  atmosphere.loop("city_1", loop_seconds, quiet_town);
  atmosphere.loop("city_2", loop_seconds, busy_town);
  atmosphere.loop("wind_map", loop_seconds, open_country);
}

}  // namespace
}  // namespace audio

void declare_sounds_ambience(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
