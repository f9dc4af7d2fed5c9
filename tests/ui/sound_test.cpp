/*
 * Checks the sound service by asking the audio engine what each channel plays after calls to play,
 * pause, change the volume or log out. The tests share the Offline game's single service, engine
 * and options, and they move time on by waiting or skipping, so a sound's end and the delayed
 * saving come about without real delay.
 */
#include "core/lib_player.h"
#include "core/state/options.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "support/journey.h"
#include "ui/svc_music.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr auto click = "ui/click.mp3";
constexpr auto ambience = "atmosphere/city_2.mp3";

class Sound : public Offline {
 protected:
  std::string playing(Channel channel) const { return audio.playing(static_cast<int>(channel)); }

  // These three are the game's own objects, not copies: a change to options here is what the
  // service sees.
  svcSound& sound = game().sound;
  Audio& audio = game().engine.audio;
  Options& options = game().OPTIONS;
};

// Each round switches one option on and the other off. With music on, the click stays silent while
// the ambience plays, and the second round turns this round. Everything is stopped first, so that
// nothing from the round before is still heard.
TEST_F(Sound, EachOptionSilencesItsOwnChannels) {
  for (const bool music : {true, false}) {
    sound.stop_all();
    options.music = music;
    options.sound = !music;
    sound.click();
    sound.play({.file = ambience, .channel = Channel::main_music});
    EXPECT_EQ(playing(Channel::sound), music ? "" : click);
    EXPECT_EQ(playing(Channel::main_music), music ? ambience : "");
  }
}

// The second sound cuts off the first, whose event is lost. The third is started with on_stop
// false and leaves the second to finish, so "a" comes before "b". Two loops still give a single
// "b", and a loop of 0 goes on without end, so its event never runs.
TEST_F(Sound, OnlyASoundThatPlaysToItsEndRunsItsEvent) {
  std::string ended;
  sound.play({.file = click, .event = [&] { ended += "replaced"; }});
  sound.play({.file = click, .event = [&] { ended += 'a'; }});
  sound.play({.file = click, .loop = 2, .event = [&] { ended += 'b'; }, .on_stop = false});
  sound.play({.file = click, .channel = Channel::effect, .loop = 0, .event = [&] { ended += "endless"; }});
  player.wait(5000);
  EXPECT_EQ(ended, "ab");
  EXPECT_EQ(playing(Channel::effect), click);
}

// Another play call on the paused channel doesn't wipe what it remembers. The click was started as
// endless, yet from memory it plays once and the channel is silent 5 seconds later.
TEST_F(Sound, APausedLoopComesBackFromMemoryForOnePlay) {
  sound.play({.file = click, .channel = Channel::background, .loop = endless});
  sound.pause(Channel::background);
  sound.play({.file = "", .channel = Channel::background});
  sound.play_from_memory(Channel::background);
  EXPECT_EQ(playing(Channel::background), click);
  player.wait(5000);
  EXPECT_EQ(playing(Channel::background), "");
}

TEST_F(Sound, TheVolumeIsSavedASecondAfterItsLastChange) {
  // Loads the stored options over the live ones, then puts the live ones back and returns the
  // volume that was loaded.
  const auto saved_volume = [&] {
    const Options current = options;
    game().DATA.load_options();
    return std::exchange(options, current).volume;
  };
  // Gives the storage a known 100 to compare with.
  game().DATA.save_options();
  // The steps come 700 ms apart, so the one-second delay starts anew each time and nothing is
  // saved yet. Going up from 100 changes nothing, and two steps down of 10 leave 80.
  for (const auto step : {svcSound::Step::up, svcSound::Step::down, svcSound::Step::down}) {
    sound.set_indicator(step);
    player.wait(700);
  }
  EXPECT_DOUBLE_EQ(audio.master_volume(), 0.8);
  EXPECT_EQ(saved_volume(), 100);

  player.tap({555, 250});  // On the indicator, at 52.
  // The 52 under the finger is rounded to 50.
  EXPECT_DOUBLE_EQ(audio.master_volume(), 0.5);
  player.wait(1500);
  EXPECT_EQ(saved_volume(), 50);
  EXPECT_FALSE(player.shows_picture("interface/slider.png"));
}

// Neither hiding the scenes nor restarting the session stops the music. In each of four rounds the
// track has ended after its skip, which is shorter for the first track, and another is playing a
// second later.
TEST_F(Sound, TheMusicRotatesWithAPauseAndOutlastsALogout) {
  game().SCENES.get<svcMusic>().brisol_music();
  game().SCENES.hide_all();
  game().session.restart();
  for (int round = 0; round < 4; ++round) {
    const std::string track = playing(Channel::main_music);
    ASSERT_THAT(track, testing::StartsWith("atmosphere/brisolt_track_"));
    driver.skip(track.ends_with("1.mp3") ? 269'000 : 310'000);
    EXPECT_EQ(playing(Channel::main_music), "");
    driver.skip(1000);
  }
}

}  // namespace
}  // namespace brisolt
