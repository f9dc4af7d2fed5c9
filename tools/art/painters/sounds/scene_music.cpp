// Music that belongs to one moment: the title, the story, a battle, Halloween.

#include "art/audio/sound_folder.h"

namespace brisolt::art {
namespace audio {
namespace {

// The game's own tune, in D mixolydian. The intro quotes its opening and the story ends on its close.
constexpr Theme banner{
    "D5:1.5 D5:.5 A5:2 | G5 F#5:.5 E5:.5 D5 B4 | C5:1.5 D5:.5 E5 G5 | F#5:3 r | "
    "B5:1.5 A5:.5 G5 D5 | F#5 A5 D5:2 | E5 G5:.5 E5:.5 C5 E5 | E5:3 r |",
    "D G C D G D C Am"};
// The warmer second half of the menu's tune. It comes to rest on D, whereas the banner breaks off
// on E over A minor and needs this to follow.
constexpr Theme hearth{
    "B4 D5 F#5:2 | G5:1.5 F#5:.5 D5:2 | A4 D5 F#5 A5 | E5:3 r | "
    "G5:1.5 F#5:.5 E5 B4 | D5 G5 B5:2 | G5 E5 C5 E5 | D5:3 r |",
    "Bm G D Am Em G C D"};
// Three bars: the first is the banner's opening bar, note for note, and the last a held D. It
// stands outside the functions because both the intro and the story use it.
constexpr Theme motto{"D5:1.5 D5:.5 A5:2 | G5 E5:.5 D5:.5 C5 E5 | D5:4 |", "D C D"};
constexpr Figure rippling{harp, "02345432"};

// One pass through the motto, 12 beats in 9 seconds, with horns on both melody lines an octave
// below the written notes.
Piece intro() {
  return {.seconds = 9,
          .ending = 2.5,
          .sections = {
              {.theme = motto,
               .lead = {horn, -12},
               .second = {horn, -12},
               .figure = rippling,
               .pad = viol,
               .bass = viol,
               .drums = "D..tD.tt"},
          }};
}

// Banner and hearth alternate, 4 sections of 32 beats or 128 beats in 90 seconds. The last bar and
// the first share the chord of D, so the end leads straight back to the start. No ending is set,
// unlike in the other pieces here.
Piece menu() {
  return {
      .seconds = 90,
      .sections = {
          {.theme = banner, .lead = {flute}, .figure = {harp, "0.2.3.2."}, .bass = harp, .level = 0.8},
          {.theme = hearth, .lead = {dulcimer}, .figure = {lute, "0.232.42"}, .pad = viol, .bass = harp, .level = 0.85},
          {.theme = banner,
           .lead = {horn, -12},
           .second = {viol, -12},
           .figure = rippling,
           .pad = choir,
           .bass = viol,
           .drums = "D..tD.x."},
          {.theme = hearth, .lead = {flute}, .second = {lute}, .figure = rippling, .pad = viol, .level = 0.8},
      }};
}

/// Follows the slides: the farewell, the hard crossing, the new home.
Piece story(Instrument teller) {
  // In D minor, with F natural, so that the major chord of the motto comes as a relief later.
  constexpr Theme farewell{"A4 D5 F5:1.5 E5:.5 | D5:3 F5 | E5 G5 E5 C5 | A4:3 r |", "Dm Bb C Am"};
  // Stops on A major with C sharp, the leading note of D, which makes the motto's first chord its
  // resolution. The order of the sections depends on this.
  constexpr Theme crossing{"D5 D5:.5 E5:.5 F5 A5 | Bb5:1.5 A5:.5 G5 D5 | F5 D5 F5 Bb5 | A5:2 E5 C#5 |", "Dm Gm Bb A"};
  // Four, four and three bars, 44 beats in all. The teller carries the farewell, is silent in the
  // crossing and returns as the second voice beside the horn.
  return {.seconds = 35,
          .ending = 4,
          .sections = {
              {.theme = farewell, .lead = {teller}, .figure = {harp, "0.2.4.2."}, .pad = choir, .level = 0.7},
              {.theme = crossing,
               .lead = {viol, -12},
               .figure = {lute, "00200232"},
               .pad = viol,
               .bass = viol,
               .drums = "D.ttD.tt",
               .level = 0.9},
              {.theme = motto,
               .lead = {horn, -12},
               .second = {teller},
               .figure = rippling,
               .pad = choir,
               .bass = viol,
               .drums = "D...D.x."},
          }};
}

Piece battle() {
  // Seven bars instead of eight: the final D comes a bar early and is held for four beats.
  constexpr Theme charge{
      "D4:1.5 D4:.5 A4:2 | G4 E4:.5 G4:.5 C5:2 | Bb4 A4:.5 G4:.5 F4 D4 | E4:2 A4:2 | "
      "D5:1.5 C5:.5 A4 F4 | G4 E4 C4 E4 | D4:4 |",
      "Dm C Bb Am Dm C Dm"};
  // The drum pattern has 16 characters and spans two bars, while the lute figure has eight and
  // repeats in every bar. With seven bars the drums finish on the first half of their pattern.
  return {.seconds = 15,
          .ending = 3,
          .sections = {
              {.theme = charge,
               .lead = {horn},
               .second = {horn},
               .figure = {lute, "00200232"},
               .bass = viol,
               .drums = "D.ttD.txD.ttDtDt"},
          }};
}

/// A crooked waltz in E harmonic minor. It is looped, and dies away before it starts again.
Piece halloween() {
  // D sharp is the raised seventh that makes the minor harmonic, and B major is the chord that
  // carries it. The A sharp in bar two lies outside the scale and slides up to B.
  constexpr Theme tiptoe{"E5 G5 B5 | A#5 B5 r | C6 A5 E5 | D#5:2 B4 | E5 G5 B5 | C6 G5 E5 | F#5 D#5 B4 | E5:2 r |",
                         "Em Em Am B Em C B Em"};
  constexpr Theme ghosts{"A5:2 C6 | B5:2 G5 | A5 F5 C5 | B4:2 r | C5 E5 A5 | G5:2 E5 | D#5 F#5 A5 | G5:2 r |",
                         "Am Em F Em Am C B Em"};
  // The digits stand on the three beats and the half beats between them are empty, which leaves
  // the waltz its hollow step.
  constexpr Figure waltz{lute, "0.4.5."};
  // Four sections of 24 beats make 96 beats in the 56 seconds. The figure of the last section has
  // six characters too, as the three-beat bar demands.
  return {.seconds = 56,
          .ending = 2.5,
          .beats_per_bar = 3,
          .sections = {
              {.theme = tiptoe, .lead = {chime}, .figure = waltz, .bass = harp, .level = 0.8},
              {.theme = ghosts, .lead = {choir, -12}, .second = {chime}, .figure = waltz, .bass = viol},
              {.theme = tiptoe,
               .lead = {shawm, -12},
               .second = {dulcimer},
               .figure = waltz,
               .bass = harp,
               .drums = "D.t.t."},
              {.theme = ghosts, .lead = {chime}, .figure = {harp, "023432"}, .pad = choir, .level = 0.8},
          }};
}

void add_all(Catalogue& catalogue) {
  SoundFolder root(catalogue, "", hall, Level::music);
  root.music("intro", intro());
  // The two trailers are the same piece and differ in the teller's instrument alone, so a change
  // to the story alters both.
  root.music("trailer_ru", story(dulcimer));
  root.music("trailer_int", story(flute));
  root.music("map/battle_music", battle());
  root.music("atmosphere/helloween_2", halloween());
  // The game plays the menu's melody at a quarter of full volume.
  SoundFolder(catalogue, "", hall, Level::loud).music("main_menu", menu());
}

}  // namespace
}  // namespace audio

void declare_sounds_scene_music(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
