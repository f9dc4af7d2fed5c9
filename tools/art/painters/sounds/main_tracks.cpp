// The two long tracks that take turns behind the town and the map. The game counts on their exact lengths.

#include "art/audio/sound_folder.h"

namespace brisolt::art {
namespace audio {
namespace {

/// A lilting air in D dorian.
Piece pastoral() {
  // Eight bars of three beats, divided by the upright strokes, with one chord named for each bar.
  // Note lengths are in beats, one if none is written, so "C5 D5:.5 E5:.5 G5" fills a bar. An edit
  // must keep the bars full and the chords as many as the bars. The air stops on A over A minor,
  // which leaves it open.
  constexpr Theme air{
      "D5:2 A4 | C5 D5:.5 E5:.5 G5 | F5:1.5 E5:.5 D5 | E5:2 A4 | "
      "A4 C5 F5 | E5:1.5 D5:.5 C5 | D5 B4 G4 | A4:2.5 r:.5 |",
      "Dm C Dm Am F C G Am"};
  // Starts with the same two bars as the air, then climbs to A5 and comes to rest on D over D
  // minor. That makes it the reply that closes what the air leaves open, and the track ends on it.
  constexpr Theme answer{
      "D5:2 A4 | C5 D5:.5 E5:.5 G5 | A5:1.5 G5:.5 F5 | G5:2 D5 | "
      "F5 E5 D5 | E5:1.5 C5:.5 G4 | A4 C5 E5 | D5:2.5 r:.5 |",
      "Dm C F G Dm C Am Dm"};
  // Lies highest of the five themes, reaching C6 in its fifth bar, and ends unresolved on E over A
  // minor.
  constexpr Theme heights{
      "A5:2 F5 | G5 E5 C5 | D5:1.5 E5:.5 F5:.5 G5:.5 | E5:2.5 r:.5 | "
      "F5 A5 C6 | B5:1.5 A5:.5 G5 | A5 F5 D5 | E5:2.5 r:.5 |",
      "F C Dm Am F G Dm Am"};
  // The B flat chord in bar six steps outside the dorian scale, which has B natural. The melody
  // holds F and D there, both notes of that chord, so nothing clashes.
  constexpr Theme dusk{"F5:2 G5 | A5:3 | G5 E5 C5 | D5:2 r | F5 G5 A5 | F5:2 D5 | E5 G5 E5 | E5:2 r |",
                       "Dm F C G Dm Bb C Am"};
  // Moves mostly in half beats. It is played twice running, the second time with a shawm in front
  // and busier drums.
  constexpr Theme dance{
      "D5:.5 E5:.5 F5 A5 | G5:.5 F5:.5 E5 C5 | D5:.5 E5:.5 F5 D5 | C5:.5 B4:.5 A4:2 | "
      "A4:.5 B4:.5 C5 F5 | E5:.5 F5:.5 G5 E5 | D5 B4:.5 C5:.5 D5:.5 E5:.5 | D5:2 r |",
      "Dm C Dm Am F C G Dm"};
  // A figure has one character for each half beat, so six fill a bar of three beats. The drum
  // patterns of this piece are six long for the same reason.
  constexpr Figure rippling{harp, "023432"};
  constexpr Figure sparse{harp, "0.2.4."};
  constexpr Figure strummed{lute, "0.3243"};
  // Twelve sections of 8 bars and 3 beats come to 288 beats, to be played within the 180 seconds.
  // A section added or dropped changes that sum while the length stays fixed. Fields must be named
  // in the order in which their types declare them, or the code does not compile. A lead of -12
  // sounds an octave below the written notes. The last section has the lowest level, 0.65, and
  // lets the track sink away.
  return {.seconds = 180,
          .ending = 6,
          .beats_per_bar = 3,
          .sections = {
              {.theme = air, .lead = {lute, -12}, .figure = sparse, .level = 0.85},
              {.theme = answer, .lead = {flute}, .figure = rippling, .bass = harp, .level = 0.8},
              {.theme = heights, .lead = {flute}, .figure = rippling, .pad = viol, .bass = harp, .level = 0.85},
              {.theme = answer,
               .lead = {dulcimer},
               .second = {flute},
               .figure = strummed,
               .bass = viol,
               .drums = "D...t.",
               .level = 0.9},
              {.theme = dusk, .lead = {viol, -12}, .figure = sparse, .pad = choir, .level = 0.75},
              {.theme = dance, .lead = {lute}, .figure = strummed, .bass = harp, .drums = "D.t.t."},
              {.theme = dance, .lead = {shawm}, .second = {lute}, .figure = strummed, .bass = viol, .drums = "D.xtx."},
              {.theme = heights,
               .lead = {dulcimer},
               .second = {viol, -12},
               .figure = rippling,
               .bass = viol,
               .drums = "D...x.",
               .level = 0.9},
              {.theme = dusk, .lead = {horn, -12}, .figure = rippling, .pad = viol, .level = 0.75},
              {.theme = air,
               .lead = {flute},
               .second = {viol},
               .figure = rippling,
               .pad = choir,
               .bass = viol,
               .drums = "D...t.",
               .level = 0.9},
              {.theme = answer,
               .lead = {flute},
               .second = {dulcimer},
               .figure = strummed,
               .pad = viol,
               .bass = harp,
               .level = 0.85},
              {.theme = answer, .lead = {harp}, .figure = sparse, .pad = choir, .level = 0.65},
          }};
}

/// A walking ballad in A aeolian.
Piece ballad() {
  // The bars here hold four beats: 1.5 + 0.5 + 1 + 1 in the first. The verse ends on B over E
  // minor and so asks for a continuation.
  constexpr Theme verse{
      "A4:1.5 B4:.5 C5 E5 | D5:1.5 B4:.5 G4:2 | C5 D5:.5 E5:.5 G5 E5 | E5:3 r | "
      "F5:1.5 E5:.5 C5 A4 | G4 C5 E5:2 | D5 F5:.5 E5:.5 D5 A4 | B4:3 r |",
      "Am G C Em F C Dm Em"};
  // Opens like the verse, but leaps up to G5 in the second bar and finds its way to A over A
  // minor. The track can therefore finish on it.
  constexpr Theme homeward{
      "A4:1.5 B4:.5 C5 E5 | D5:1.5 B4:.5 G5:2 | A5 G5:.5 F5:.5 C5 F5 | E5:3 r | "
      "F5:1.5 E5:.5 D5 A4 | C5 E5 A5:2 | G5 E5:.5 D5:.5 B4 G4 | A4:3 r |",
      "Am G F C Dm Am Em Am"};
  // Turns to the major side, starting on C. The F sharp in bar seven belongs to the D chord and
  // leads into G. The theme ends on G, and both times the section after it begins on A minor.
  constexpr Theme refrain{
      "G5:2 E5 G5 | D5:1.5 E5:.5 D5 B4 | C5 E5 A5 G5 | E5:3 r | "
      "A5:2 F5 A5 | G5:1.5 F5:.5 E5 C5 | D5 F#5 A5 F#5 | G5:2 D5 B4 |",
      "C G Am Em F C D G"};
  constexpr Theme road{
      "E5:.5 D5:.5 C5:.5 D5:.5 E5 A4 | B4:.5 C5:.5 D5 B4 G4 | A4:.5 B4:.5 C5:.5 D5:.5 E5 A5 | G5 E5 B4:2 | "
      "C5:.5 D5:.5 E5:.5 F5:.5 G5 E5 | F5:.5 E5:.5 D5 A5 F5 | E5 G5:.5 E5:.5 D5 B4 | A4:3 r |",
      "Am G Am Em C Dm Em Am"};
  // Long notes, for a still moment in the middle. The closing E major chord has G sharp, the
  // leading note of A, and pulls towards the A minor on which the following verse opens.
  constexpr Theme vigil{"A5:3 F5 | E5:3 r | F5:2 D5:2 | E5:3 r | C5:2 F5:2 | G5:3 E5 | D5:2 F5 A5 | G#5:2 E5 r |",
                        "F C Dm Am F C Dm E"};
  // Eight characters for a bar of four beats. The six-character figures of the other track would
  // not fill it.
  constexpr Figure walking{lute, "0.232.42"};
  constexpr Figure rippling{harp, "02345432"};
  constexpr Figure sparse{harp, "0.2.4..."};
  // Ten sections of 8 bars and 4 beats make 320 beats for the 221 seconds. The beats per bar are
  // left at their default here, and the themes are written for four.
  return {.seconds = 221,
          .ending = 6,
          .sections = {
              {.theme = verse, .lead = {dulcimer}, .figure = sparse, .pad = choir, .level = 0.75},
              {.theme = homeward, .lead = {viol, -12}, .figure = walking, .bass = harp, .level = 0.85},
              {.theme = refrain,
               .lead = {flute},
               .figure = rippling,
               .pad = viol,
               .bass = harp,
               .drums = "D.....t.",
               .level = 0.9},
              {.theme = road, .lead = {lute}, .figure = walking, .bass = viol, .drums = "D..tD.t."},
              {.theme = road,
               .lead = {shawm},
               .second = {dulcimer},
               .figure = walking,
               .bass = viol,
               .drums = "D.xtD.xt",
               .level = 0.95},
              {.theme = vigil, .lead = {choir, -12}, .second = {chime}, .figure = sparse, .pad = viol, .level = 0.75},
              {.theme = verse, .lead = {flute}, .second = {lute}, .figure = rippling, .bass = harp, .level = 0.85},
              {.theme = refrain,
               .lead = {horn, -12},
               .second = {horn, -12},
               .figure = rippling,
               .pad = choir,
               .bass = viol,
               .drums = "D..tD.x."},
              {.theme = homeward,
               .lead = {flute},
               .second = {viol},
               .figure = walking,
               .pad = viol,
               .bass = harp,
               .drums = "D.....t.",
               .level = 0.9},
              {.theme = homeward, .lead = {harp}, .figure = sparse, .pad = choir, .level = 0.65},
          }};
}

void add_all(Catalogue& catalogue) {
  SoundFolder atmosphere(catalogue, "atmosphere/", hall, Level::music);
  // Takes the finished score rather than a function that makes it, as effects do, so both pieces
  // are put together while the catalogue is being filled.
  atmosphere.music("brisolt_track_1", pastoral());
  atmosphere.music("brisolt_track_2", ballad());
}

}  // namespace
}  // namespace audio

void declare_sounds_main_tracks(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
