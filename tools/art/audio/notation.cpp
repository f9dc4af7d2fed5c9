/*
 * Reads tunes and chords from text word by word, and plays a tune on one instrument. Notes and
 * chords share one reading of letter and accidental, and time is a running count of beats. Beats
 * become seconds in phrase, which multiplies them by the length of a beat.
 */
#include "art/audio/notation.h"

#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace brisolt::art::audio {
namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

/// Semitones above C of the note that `word` starts with.
int pitch_class(const std::string& word) {
  // The position in the string is the number of semitones, with blanks for the black keys: F is at
  // 5, so F# gives 6.
  const std::size_t natural = std::string_view("C D EF G A B").find(word[0]);
  if (natural == std::string_view::npos) throw std::invalid_argument("unknown note " + word);
  return static_cast<int>(natural) + (word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0);
}

// The octave is the last character, a single digit; Bb4 gives 10 + 12 * 5 = 70.
int pitch_of(const std::string& name) { return pitch_class(name) + 12 * (std::stoi(name.substr(name.size() - 1)) + 1); }

}  // namespace

std::vector<Note> read_tune(std::string_view text, int beats_per_bar) {
  std::vector<Note> notes;
  double now = 0;
  for (const std::string& word : words_of(text)) {
    if (word == "|") {
      // The comparison is exact, so the lengths in a bar must add up without rounding.
      if (std::fmod(now, beats_per_bar) != 0) throw std::invalid_argument("uneven bar in " + std::string(text));
      continue;
    }
    const std::size_t colon = word.find(':');
    const double beats = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
    if (word[0] != 'r') notes.push_back({pitch_of(word.substr(0, colon)), now, beats});
    now += beats;
  }
  return notes;
}

int Chord::interval(int index) const {
  const std::array triad{0, minor ? 3 : 4, 7};
  // Index 4 of a major chord gives 4 + 12 = 16, the third an octave up.
  return triad[static_cast<std::size_t>(index % 3)] + 12 * (index / 3);
}

bool Chord::holds(int pitch) const {
  // Below the root the remainder can be negative, which matches no tone.
  const int above_root = (pitch - root) % 12;
  return above_root == interval(0) || above_root == interval(1) || above_root == interval(2);
}

std::vector<Chord> read_chords(std::string_view text) {
  std::vector<Chord> chords;
  for (const std::string& word : words_of(text)) chords.push_back({pitch_class(word), word.ends_with('m')});
  return chords;
}

Sound phrase(Instrument instrument, double beat, std::string_view tune) {
  Sound sound;
  for (const Note& note : read_tune(tune)) sound.add(instrument(note.pitch, note.beats * beat), note.start * beat);
  return sound.peaking();
}

}  // namespace brisolt::art::audio
