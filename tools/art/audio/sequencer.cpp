/*
 * Renders a piece by synthesising its notes and mixing them into a left and a right channel. The
 * number of chords fixes the length of a bar, and sections are laid end to end by a running clock
 * that stands at the start of the current bar. Melody, accompaniment and drums pass through one
 * mixing step that draws on a shared random source, so the order of calls affects the result.
 * Reverb and the final fade come last, over the finished channels.
 */
#include "art/audio/sequencer.h"

#include <cmath>
#include <map>

#include "art/audio/notation.h"
#include "art/audio/reverb.h"
#include "art/kit/random.h"

namespace brisolt::art::audio {
namespace {

/// A place in the band: how loud, and from 0 (left) to 1 (right).
struct Seat {
  double gain = 1;
  double pan = 0.5;
};

constexpr Seat lead_seat{1, 0.45};
constexpr Seat second_seat{0.45, 0.7};
constexpr Seat figure_seat{0.42, 0.3};
constexpr Seat pad_seat{0.2, 0.62};
constexpr Seat bass_seat{0.42, 0.5};
constexpr Seat drum_seat{0.45, 0.55};

// Each accompanying part keeps within the octave above its note here, so it moves little from chord to chord.
constexpr int lowest_bass = 38;
constexpr int lowest_figure = 45;
constexpr int lowest_pad = 55;

// The second remainder keeps the offset from 0 to 11 when the first is negative: for C (0) above
// 38, -38 % 12 is -2, which becomes 10 and gives 48.
int placed_above(int lowest, int pitch_class) { return lowest + ((pitch_class - lowest) % 12 + 12) % 12; }

// Takes the nearest chord tone at least three semitones down: under D5 (74) in D minor, 71 and 70
// fail and 69 is taken.
int harmony_below(int pitch, const Chord& chord) {
  int harmony = pitch - 3;
  while (!chord.holds(harmony)) --harmony;
  return harmony;
}

// One chord is one bar, so 65 seconds with an ending of 5 and 30 chords give bars of 2 seconds.
// The piece needs at least one chord.
double bar_seconds(const Piece& piece) {
  std::size_t bars = 0;
  for (const Section& section : piece.sections) bars += read_chords(section.theme.chords).size();
  return (piece.seconds - piece.ending) / static_cast<double>(bars);
}

class Performance {
 public:
  explicit Performance(const Piece& piece)
      : piece_(piece), bar_(bar_seconds(piece)), channels_(2, Sound::silence(piece.seconds)) {}

  // Bound to an rvalue because it gives its channels away.
  Recording record() && {
    for (const Section& section : piece_.sections) play(section);
    // The clock now stands after the last bar, which leaves exactly the ending for this chord.
    play_closing_chord(read_chords(piece_.sections.back().theme.chords).back());
    for (std::size_t ear = 0; ear < channels_.size(); ++ear) {
      Sound heard = reverberate(std::move(channels_[ear]), hall, ear);
      heard.samples.resize(sample_count(piece_.seconds));
      channels_[ear] = heard.faded(0.005, piece_.ending / 2);
    }
    return std::move(channels_);
  }

 private:
  void play(const Section& section) {
    level_ = section.level;
    const std::vector<Chord> chords = read_chords(section.theme.chords);
    // Goes before the loop, since note times count from the section's start and the loop moves the
    // clock on.
    play_melody(section, chords);
    for (const Chord& chord : chords) {
      play_figure(section.figure, chord);
      for (int tone = 0; tone < 3; ++tone) {
        play_note(section.pad, placed_above(lowest_pad, chord.root + chord.interval(tone)), 0, bar_, pad_seat);
      }
      play_note(section.bass, placed_above(lowest_bass, chord.root), 0, bar_, bass_seat);
      play_drums(section.drums);
      now_ += bar_;
    }
  }

  void play_melody(const Section& section, const std::vector<Chord>& chords) {
    const double beat = bar_ / piece_.beats_per_bar;
    for (const Note& note : read_tune(section.theme.melody, piece_.beats_per_bar)) {
      const double start = note.start * beat;
      const double seconds = note.beats * beat;
      // Each phrase of four bars swells towards its middle.
      const double swell = 0.8 + 0.2 * std::abs(std::sin(std::numbers::pi * start / (4 * bar_)));
      play_note(section.lead.instrument, note.pitch + section.lead.transpose, start, seconds, lead_seat, swell);
      if (note.beats < 1) continue;
      // The chord is that of the bar in which the note starts: beat 9 in four-beat bars takes
      // index 2. A long note past the last chord makes at() throw.
      const int harmony =
          harmony_below(note.pitch, chords.at(static_cast<std::size_t>(note.start / piece_.beats_per_bar)));
      play_note(section.second.instrument, harmony + section.second.transpose, start, seconds, second_seat, swell);
    }
  }

  void play_figure(const Figure& figure, const Chord& chord) {
    for_each_step(figure.pattern, [&](char tone, double start) {
      const int pitch = placed_above(lowest_figure, chord.root) + chord.interval(tone - '0');
      // Notes last a quarter of the bar whatever the number of steps, so with eight steps
      // neighbours overlap.
      play_note(figure.instrument, pitch, start, bar_ / 4, figure_seat, start == 0 ? 1 : 0.75);
    });
  }

  void play_drums(std::string_view pattern) {
    for_each_step(pattern, [&](char stroke, double start) { place(drums_.at(stroke), start, drum_seat, 1); });
  }

  void play_closing_chord(const Chord& chord) {
    constexpr double strum = 0.07;
    for (int tone = 0; tone < 7; ++tone) {
      play_note(harp, placed_above(lowest_figure, chord.root) + chord.interval(tone), tone * strum, piece_.ending,
                figure_seat, 0.8);
    }
  }

  void for_each_step(std::string_view pattern, auto play_step) const {
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      if (pattern[step] != '.')
        play_step(pattern[step], bar_ * static_cast<double>(step) / static_cast<double>(pattern.size()));
    }
  }

  void play_note(Instrument instrument, int pitch, double start, double seconds, const Seat& seat, double accent = 1) {
    if (!instrument) return;
    // An exact match of pitch and seconds reuses the stored sound; a new key starts empty and is
    // filled below.
    auto [note, is_new] = notes_[instrument].try_emplace({pitch, seconds});
    if (is_new) note->second = instrument(pitch, seconds);
    place(note->second, start, seat, accent);
  }

  /// Mixes a sound in `start` seconds from now, a little off in time and level as a person would be.
  void place(const Sound& sound, double start, const Seat& seat, double accent) {
    const double time = now_ + start + random_.between(0, 0.012);
    const double gain = seat.gain * level_ * accent * random_.between(0.88, 1);
    // The squares of the two gains add up to 1, so the power is the same wherever the seat is: a
    // pan of 0.3 gives about 0.84 left and 0.55 right.
    channels_.front().add(sound, time, gain * std::sqrt(1 - seat.pan));
    channels_.back().add(sound, time, gain * std::sqrt(seat.pan));
  }

  const Piece& piece_;
  const double bar_;
  const std::map<char, Sound> drums_{
      {'D', drum(73, 0.7)}, {'t', drum(165, 0.25).peaking(0.55)}, {'x', tambourine().peaking(0.25)}};
  Recording channels_;
  /// Notes by pitch and length, each synthesised once.
  std::map<Instrument, std::map<std::pair<int, double>, Sound>> notes_;
  Random random_{1};
  double now_ = 0;
  double level_ = 1;
};

}  // namespace

Recording perform(const Piece& piece) { return Performance(piece).record(); }

}  // namespace brisolt::art::audio
