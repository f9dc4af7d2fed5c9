/*
 * Checks the sound tools by measuring the samples they produce: pitch, peak, loudness, joins and
 * length. The early tests feed short synthetic tones to one tool at a time, and the last two read
 * a written tune and perform a whole piece. Tolerances stand where filtering or fading leaves
 * small errors, and exact equality where samples must stay untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numeric>

#include "art/audio/mastering.h"
#include "art/audio/notation.h"
#include "art/audio/sequencer.h"
#include "art/audio/sources.h"

namespace brisolt::art::audio {
namespace {

// Sums the samples against a rotating unit vector of the given frequency. Parts of other
// frequencies largely cancel, and the absolute value drops the phase. The sum is not divided by
// the length, so compare results from one sound.
double strength_at(const Sound& sound, double hertz) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sum += static_cast<double>(sound.samples[i]) * std::polar(1.0, turn * hertz * static_cast<double>(i) / sample_rate);
  }
  return std::abs(sum);
}

TEST(Audio, PluckedStringIsInTuneWithinFiveCents) {
  for (const double note : {45, 69, 81, 88}) {
    const Sound string = plucked_string(1, hertz_of(note), 0.6);
    // A shift of 0.1 note is 10 cents. If the true pitch were more than about 5 cents off, one of
    // these neighbours would measure stronger.
    for (const double off : {-0.1, 0.1}) {
      EXPECT_GT(strength_at(string, hertz_of(note)), strength_at(string, hertz_of(note + off))) << note;
    }
  }
}

TEST(Audio, LimiterHoldsTheCeilingAndLeavesQuietPartsAlone) {
  // A burst from 0.5 to 0.55 seconds lies over a quiet tone. The limiter must be fully at rest
  // 0.09 seconds before it and 0.36 seconds after it, hence the exact comparison.
  const Sound loud = mix({{tone(1, 440), 0, 0.2}, {tone(0.05, 300), 0.5, 3}});
  const Sound held = limited({loud}).front();
  EXPECT_NEAR(held.peak(), ceiling, 1e-4);
  for (const double seconds : {0.41, 0.91}) {
    EXPECT_EQ(held.samples[sample_count(seconds)], loud.samples[sample_count(seconds)]);
  }
}

TEST(Audio, LevellingMatchesLoudnessAndRemovesOffset) {
  const Sound offset{std::vector<float>(sample_rate, 0.01F)};
  for (const Sound& sound : {tone(1, 1000).peaking(5), mix({{tone(1, 1000), 0, 0.02}, {offset}})}) {
    const std::vector<float> samples = levelled({sound}, -20).front().samples;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // A target of -20 decibels is an RMS of 10^(-20/20) = 0.1. Each sound lasts one second, so
    // sample_rate is also the number of samples.
    EXPECT_NEAR(std::sqrt(energy / sample_rate), 0.1, 0.002);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / sample_rate, 0, 1e-4);
  }
}

TEST(Audio, LoopRunsFromItsEndIntoItsStart) {
  // A quarter of a cycle is left over at one second, so a plain cut would jump from a crest to zero.
  const Sound loop = looped(tone(1.5, 50.25).faded(0.2, 0.2), 1);
  ASSERT_EQ(loop.samples.size(), sample_count(1));
  EXPECT_GT(loop.samples.back(), 0.9);
  EXPECT_NEAR(loop.samples.front(), loop.samples.back(), 0.01);
}

TEST(Audio, TunesAreReadAndMistakesRefused) {
  // The rest fills half a beat and yields no note, so Bb3 starts at 1.5 + 0.5 = 2 and lasts the
  // default one beat. That completes the bar of 3, and F#5 starts at 3.
  const std::vector<Note> notes = read_tune("A4:1.5 r:.5 Bb3 | F#5:3 |", 3);
  ASSERT_EQ(notes.size(), 3U);
  EXPECT_EQ(std::tuple(notes[0].pitch, notes[1].pitch, notes[2].pitch), std::tuple(69, 58, 78));
  EXPECT_EQ(std::tuple(notes[1].start, notes[2].start, notes[2].beats), std::tuple(2, 3, 3));
  // The first bar holds 2 beats of 3 and is refused.
  EXPECT_THROW(read_tune("A4 B4 | C5", 3), std::invalid_argument);
  EXPECT_THROW(read_tune("H4"), std::invalid_argument);
}

TEST(Audio, PieceHasItsExactLengthEndsInSilenceAndRepeats) {
  const Piece piece{
      .seconds = 2, .ending = 1, .sections = {{.theme = {"D5:2 A4:2 |", "Dm"}, .lead = {flute}, .drums = "D.x."}}};
  const Sound left = perform(piece).front();
  EXPECT_EQ(left.samples.size(), sample_count(2));
  EXPECT_GT(left.peak(), 0.1);
  EXPECT_NEAR(left.samples.back(), 0, 1e-4);
  // Performing the piece twice must give identical samples, so no state may carry over between
  // calls.
  EXPECT_TRUE(left.samples == perform(piece).front().samples);
}

}  // namespace
}  // namespace brisolt::art::audio
