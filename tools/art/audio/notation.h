#pragma once

#include <string_view>
#include <vector>

#include "art/audio/instruments.h"

namespace brisolt::art::audio {

struct Note {
  int pitch = 0;
  /// In beats from the start of the tune.
  double start = 0;
  double beats = 1;
};

/// Reads a tune such as "D5:2 F#5 | r:.5 Bb4:2.5": name, octave and, unless it is 1, length in beats; "r" is a rest.
/// Throws `std::invalid_argument` on an unknown note, or on a bar line that does not fall after a whole bar.
std::vector<Note> read_tune(std::string_view text, int beats_per_bar = 4);

struct Chord {
  /// In semitones above C.
  int root = 0;
  bool minor = false;

  /// Semitones from the root to the chord's tone number `index`: root, third, fifth, octave, tenth and so on.
  int interval(int index) const;
  bool holds(int pitch) const;
};

/// Reads chords such as "Dm C Bb F#m".
std::vector<Chord> read_chords(std::string_view text);

/// A tune on one instrument, `beat` seconds to the beat, peaking at 1: a jingle or a horn call.
Sound phrase(Instrument instrument, double beat, std::string_view tune);

}  // namespace brisolt::art::audio
