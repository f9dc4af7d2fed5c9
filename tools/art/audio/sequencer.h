#pragma once

#include <string_view>
#include <vector>

#include "art/audio/instruments.h"

namespace brisolt::art::audio {

/// A melody with one chord to each of its bars, both as `notation.h` reads them.
struct Theme {
  std::string_view melody;
  std::string_view chords;
};

/// An instrument that follows the melody, `transpose` semitones from where it is written.
struct Player {
  Instrument instrument = nullptr;
  int transpose = 0;
};

/// Broken chords. The pattern spans a bar; each digit is a tone of the chord (0 is its root) and "." a pause.
struct Figure {
  Instrument instrument = nullptr;
  std::string_view pattern;
};

/// One pass through a theme. Whoever is left out rests.
struct Section {
  Theme theme;
  Player lead;
  /// Plays a chord tone below each of the melody's longer notes.
  Player second;
  Figure figure;
  /// Holds the chords.
  Instrument pad = nullptr;
  Instrument bass = nullptr;
  /// Spans a bar: "D" is the deep drum, "t" the tabor, "x" the tambourine and "." a pause.
  std::string_view drums;
  double level = 1;
};

struct Piece {
  /// The whole length. The tempo follows from it.
  double seconds = 0;
  /// How much of that is left after the last bar, for the closing chord to ring out.
  double ending = 5;
  int beats_per_bar = 4;
  std::vector<Section> sections;
};

/// The piece played in a hall, in stereo.
Recording perform(const Piece& piece);

}  // namespace brisolt::art::audio
