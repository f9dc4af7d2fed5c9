#include "ui/svc_music.h"

#include "core/game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

struct Track {
  const char* file;
  Millis length;
};

constexpr Track tracks[] = {{"atmosphere/brisolt_track_1.mp3", 180'000}, {"atmosphere/brisolt_track_2.mp3", 221'000}};
constexpr Millis silence_between_tracks = 90'000;

}  // namespace

svcMusic::svcMusic(Game& owner) : Screen(owner), rotation_(owner.engine.scheduler) {}

void svcMusic::brisol_music() {
  skip = true;
  const Track& track = game.engine.random.pick(tracks);
  game.sound.play({.file = track.file, .channel = Channel::main_music});
  game.sound.setVolume(1, Channel::main_music);

  // A start from outside leaves the earlier timer running; whichever fires first ends the newer one.
  TIMER_START_MUSIC = rotation_.after(track.length + silence_between_tracks, [this] {
    TIMER_START_MUSIC.cancel();
    brisol_music();
  });
}

void svcMusic::hide() { rotation_.restart(); }

}  // namespace brisolt
