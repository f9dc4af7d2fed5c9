/*
 * Checks that sounds keep time, end and fail alike with and without an audio device. Time comes
 * from a virtual clock, and `update` turns its passing into ends, which the tests collect in
 * `ends`: true for a sound that ran out, false for one that was stopped.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "engine/base/temporary_folder.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Silent frames of 24 ms each: MPEG 1, 32 kbit/s, 48 kHz, mono.
std::string silence(Millis length) {
  std::string frame = "\xff\xfb\x14\xc0", bytes;
  // 32 kbit/s for 24 ms is 768 bits, or 96 bytes; what follows the four header bytes is filled
  // with zeros.
  frame.resize(96);
  for (; length > 0; length -= 24) bytes += frame;
  return bytes;
}

/// The parameter says whether there is a device: the game must not be able to tell.
class Sounds : public testing::TestWithParam<bool> {
 protected:
  // Has to be set before the first fixture opens its audio.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  void SetUp() override {
    ASSERT_TRUE(files::replace(root / "short.mp3", silence(240)) && files::replace(root / "long.mp3", silence(12'000)));
  }

  bool play(std::string_view file, int channel, int repeats = 0) {
    return audio.play(file, {channel, repeats, [this](bool finished) { ends.push_back(finished); }});
  }

  void wait(Millis time) {
    clock.advance(time);
    audio.update();
  }

  // `audio` is built from these members, so they must stay declared before it.
  TemporaryFolder root;
  VirtualClock clock;
  MissingAssets missing;
  Audio audio{clock, missing, root.path(), GetParam()};
  std::vector<bool> ends;
};

TEST_P(Sounds, EndAfterTheirRepeatsAndPauses) {
  ASSERT_TRUE(play("short.mp3", 1, 1));
  // Channel 1 is still busy, and a second sound does not replace the first.
  EXPECT_FALSE(play("long.mp3", 1));
  audio.pause(1);
  wait(5000);
  audio.resume(1);
  // One repeat makes two runs of 240 ms, 480 in all. The 5000 ms of the pause do not count, so 1
  // ms is left.
  wait(479);
  EXPECT_EQ(audio.playing(1), "short.mp3");
  wait(1);
  EXPECT_THAT(ends, ElementsAre(true));
  EXPECT_EQ(audio.playing(1), "");
}

TEST_P(Sounds, StoppedOnesSaySoOnALaterTurn) {
  // With -1 repeats a sound goes on until it is stopped, here for more than an hour.
  ASSERT_TRUE(play("long.mp3", 1, -1) && play("long.mp3", 2, -1));
  wait(3'600'000);
  audio.stop_all();
  EXPECT_THAT(ends, IsEmpty());
  wait(0);
  EXPECT_THAT(ends, ElementsAre(false, false));
}

TEST_P(Sounds, MissingDamagedAndOutsideFilesAreSilentAndListed) {
  ASSERT_TRUE(files::replace(root / "damaged.mp3", "ID3 and then nothing of use"));
  // The last path would resolve to a file that exists, yet it is refused for its `..`.
  for (const char* file : {"absent.mp3", "damaged.mp3", "x/../short.mp3"}) EXPECT_FALSE(play(file, 1));
  wait(1000);
  EXPECT_THAT(ends, IsEmpty());
  EXPECT_THAT(missing.list(), ElementsAre("sound absent.mp3", "sound damaged.mp3", "sound x/../short.mp3"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, Sounds, testing::Bool());

}  // namespace
}  // namespace brisolt
