// Taps, purchases, rewards and other answers of the interface.

#include "art/audio/foley.h"
#include "art/audio/notation.h"
#include "art/audio/sound_folder.h"
#include "art/audio/sources.h"
#include "art/audio/voices.h"

namespace brisolt::art {
namespace audio {
namespace {

// The bag rustles first and the coins follow 0.05 seconds later. Purchases, gold, donations and
// the arrival in town share this sound, so a change here is heard in all of them.
Sound purse(int count, double seconds) { return mix({{rustle(0.15, 900), 0, 0.4}, {coins(count, seconds), 0.05}}); }

// Size drives both the number of coins and the time they take: size 1 is 5 coins in 0.25 seconds
// with a sparkle of 3, size 3 is 15 coins in 0.75 seconds with a sparkle of 7.
Sound donation(int size) { return mix({{purse(5 * size, 0.25 * size)}, {sparkle(1 + 2 * size, 74), 0.2, 0.5}}); }

// Horn and harp read the same tune at the same 0.14 seconds a beat, which keeps them in step.
// Callers that lay something over a given note count in that beat, so a new tempo would put them
// out.
Sound fanfare(std::string_view tune) { return mix({{phrase(horn, 0.14, tune)}, {phrase(harp, 0.14, tune), 0, 0.6}}); }

void add_taps(Catalogue& catalogue) {
  SoundFolder ui(catalogue, "ui/", dry, Level::subtle);
  ui.effect("click", [] { return knock(720); });
  ui.effect("click2", [] { return mix({{knock(520)}, {latch(1500), 0.035, 0.35}}); });
  ui.effect("select_item", [] { return mix({{knock(640)}, {chime(86, 0.1), 0.02, 0.4}}); });
  ui.effect("army_icon", [] { return mix({{drum(150, 0.25)}, {armour(0.25), 0, 0.5}}); });
  ui.effect("scroll", [] { return mix({{rustle(0.45, 2400)}, {knock(420), 0.38, 0.25}}); });
  ui.effect("swipe_hero", [] { return whoosh(0.3, {500, 1900, 900}); });
  ui.effect("show_inventory", [] { return mix({{latch(1200), 0, 0.7}, {rustle(0.35, 1000), 0.05}}); });
  ui.effect("UI0", [] { return mix({{thud(150), 0, 0.7}, {chime(81, 0.3), 0, 0.6}}); });
  ui.effect("UI2", [] { return mix({{knock(480)}, {chime(86, 0.3), 0.03, 0.6}}); });
}

void add_rewards(Catalogue& catalogue) {
  SoundFolder ui(catalogue, "ui/");
  ui.effect("buy", [] { return mix({{purse(6, 0.25)}, {phrase(harp, 0.1, "A4 D5"), 0.15, 0.6}}); });
  // A higher take is a fuller and longer purse: take 1 has 11 coins in 0.45 seconds, take 3 has 21
  // in 0.85.
  ui.variants("gold_", 3, [](int take) { return purse(6 + 5 * take, 0.25 + 0.2 * take); });
  ui.variants("donate", 3, donation);
  ui.effect("dress", [] { return mix({{rustle(0.35, 900)}, {armour(0.3), 0.15, 0.7}, {latch(1400), 0.45}}); });
  ui.effect("elixir", [] { return mix({{knock(380)}, {bubbles(8, 0.5, 420), 0.1, 0.8}, {sparkle(4, 81), 0.5, 0.4}}); });
  ui.effect("get_item", [] {
    return mix({{rustle(0.18, 1200), 0, 0.5}, {phrase(dulcimer, 0.08, "D5 F#5 A5"), 0.06}});
  });
  // The three blows start at 0, 0.36 and 0.72 seconds, so the hiss at 1.1 comes after the last of
  // them.
  ui.effect("make", [] { return mix({{repeat(3, 0.36, anvil(1050))}, {hiss(0.7), 1.1, 0.2}}); });
  ui.effect("take_gift", [] { return mix({{rustle(0.25, 2600), 0, 0.6}, {sparkle(6, 74), 0.15}}); });
  ui.effect("task_start", [] { return mix({{drum(110, 0.4), 0, 0.6}, {phrase(lute, 0.11, "D4 A4 D5:2")}}); });
  // The three short notes last 3 x 0.14 = 0.42 seconds, so the sparkle enters exactly with the
  // long D5.
  ui.effect("task_complete", [] { return mix({{fanfare("D4 F#4 A4 D5:4")}, {sparkle(5, 86), 0.42, 0.25}}); });
}

void add_signals(Catalogue& catalogue) {
  SoundFolder root(catalogue, "");
  root.effect("kassa", [] {
    return mix({{latch(900), 0, 0.7}, {phrase(chime, 0.08, "A5 E6:3"), 0.06}, {coins(9, 0.4), 0.12, 0.7}});
  });
  root.effect("notification", [] { return phrase(chime, 0.15, "A5 D6:4"); });
  root.effect("fail", [] {
    return mix({{explosion(0.9), 0, 0.7}, {clatter(9, 0.7, 240), 0.05, 0.7}, {rubble(1.2), 0.1}});
  });
  // The three bites begin at 0, 0.24 and 0.48 seconds and are over by about 0.61. The single low
  // bubble at 0.8 therefore stands alone as the swallow.
  root.effect("eat", [] { return mix({{repeat(3, 0.24, rustle(0.13, 1500))}, {bubbles(1, 0.1, 190), 0.8, 0.7}}); });
  // The last note of the fanfare sounds from 0.28 to 0.7 seconds, and the purse at 0.45 falls
  // under it.
  root.effect("came_to_town", [] { return mix({{fanfare("A3 D4 F#4:3")}, {purse(8, 0.4), 0.45, 0.6}}); });
  root.effect("Soldier", [] { return mix({{marching(3)}, {cheer(0.45, 140), 0.95, 0.8}}); });
  // Five notes of 0.09 seconds lead to the long D5, which puts it at 0.45, together with the bell.
  root.effect("logo", [] { return mix({{phrase(harp, 0.09, "D3 A3 D4 F#4 A4 D5:8")}, {bell(74, 1.2), 0.45, 0.5}}); });
  // The fanfare starts at 0.3 and reaches its long D4 one beat later, at 0.44, so the drum at 0.45
  // lands on that note.
  root.effect("logo2", [] {
    return mix({{whoosh(0.6, {300, 2500}), 0, 0.4}, {drum(73, 1), 0.45}, {fanfare("A3 D4:7"), 0.3}});
  });
  // The tune is eight beats of 0.12 seconds, rest included, and ends at 0.96. The laugh waits for
  // it and starts at 1.
  root.effect("eggs/settings", [] {
    return mix({{phrase(shawm, 0.12, "G4 B4 D5 B4 G5:2 r G4")}, {laugh(4, 330), 1, 0.7}});
  });
}

void add_artefacts(Catalogue& catalogue) {
  SoundFolder artefact(catalogue, "artefact/", hall);
  // Wraps a relic's own sound in the shared magic: a choir at 0.4 seconds, twelve semitones under
  // the sparkle that follows at 0.55. The amphora's 77 thus gives a choir on 65. The relic is a
  // plain function pointer, so the lambdas passed in must capture nothing.
  const auto enchanted = [&artefact](const std::string& name, double note, Sound (*relic)()) {
    // Copies the note and the relic, so the recipe does not depend on the parameters of a call
    // that has already returned.
    artefact.effect(name, [=] {
      return mix({{relic()}, {sparkle(6, note), 0.55, 0.35}, {choir(note - 12, 0.9), 0.4, 0.5}});
    });
  };
  enchanted("amphora", 77, [] { return mix({{wave(1.2), 0, 0.5}, {bubbles(12, 0.9, 330)}}); });
  enchanted("cube", 76, [] { return ratchet(8, 800); });
  enchanted("cup", 81, [] { return mix({{bell(81, 0.2)}, {bubbles(6, 0.5, 600), 0.15, 0.5}}); });
  enchanted("gorn", 74, [] { return phrase(horn, 0.2, "D4 A4:5"); });
  enchanted("helmet", 72, [] { return mix({{armour(0.3), 0, 0.6}, {anvil(520), 0.25}}); });
  enchanted("horse", 79, [] { return mix({{gallop(3, 0.36), 0, 0.7}, {neigh(760), 0.2}}); });
  // The clash comes at 0.26, just before the 0.3-second flight of the spear runs out.
  enchanted("spear", 75, [] { return mix({{whoosh(0.3, {500, 2600})}, {sword_clash(1245), 0.26}}); });
}

void add_chest(Catalogue& catalogue) {
  SoundFolder chest(catalogue, "chest_break/", dry);
  chest.effect("start", [] { return mix({{thud(100)}, {coins(4, 0.25), 0.15, 0.4}, {ratchet(2, 1300), 0.5, 0.7}}); });
  chest.effect("locked", [] { return mix({{repeat(2, 0.14, mix({{latch(650)}, {knock(210)}}))}, {thud(90), 0.3}}); });
  chest.effect("finish", [] {
    return mix({{ratchet(2, 900)},
                {creak(0.6, {50, 130}), 0.15, 0.6},
                {sparkle(8, 74), 0.6, 0.7},
                {coins(10, 0.5), 0.7, 0.5}});
  });
  // The remainder varies the clicks without letting them grow with the take: takes 1 to 4 have 3,
  // 4, 2 and 3. Takes 1 and 4 still differ, through the second value, 1140 against 1560.
  chest.variants("moving_lock_0", 4, [](int take) { return ratchet(2 + take % 3, 1000 + 140 * take); });
}

void add_games(Catalogue& catalogue) {
  SoundFolder poker(catalogue, "game/poker/");
  // The cup is shaken at 0, 0.17 and 0.34 seconds, and the dice roll out at 0.75. Take 1 rolls
  // with 17 knocks and take 2 with 20.
  poker.variants("cube_", 2, [](int take) {
    return mix({{repeat(3, 0.17, clatter(3 + take, 0.07, 950)), 0, 0.5}, {dice(14 + 3 * take, 0.75), 0.75}});
  });
  poker.effect("cube_one", [] { return dice(5, 0.45); });
  poker.effect("cube_finish", [] { return mix({{whoosh(0.35, {700, 1100}), 0, 0.3}, {clatter(5, 0.2, 1400), 0.25}}); });

  SoundFolder events(catalogue, "events/");
  // The six harp notes run from 0.2 to 0.62 seconds, and the sparkle answers at 0.7, when the run
  // is over.
  events.effect("Loot", [] {
    return mix({{whoosh(0.65, {400, 2800}), 0, 0.5},
                {phrase(harp, 0.07, "D4 F#4 A4 D5 F#5 A5"), 0.2},
                {sparkle(5, 86), 0.7, 0.4}});
  });
  events.effect("drop/slime", [] {
    return mix({{bubbles(11, 0.6, 240)}, {whoosh(0.45, {900, 300}).fluttering(17, 0.8), 0, 0.5}});
  });
  events.effect("drop/open", [] {
    return mix({{bubbles(1, 0.1, 330)}, {phrase(chime, 0.08, "E5 G5 B5 E6"), 0.08, 0.7}});
  });

  // Fifteen steps up a pentatonic scale, so that any run of them makes a tune.
  SoundFolder mini(catalogue, "mini/", dry);
  // Takes count from 1 and scale steps from 0, hence the subtraction: the fifteen takes use steps
  // 0 to 14.
  mini.variants("", 15, [](int take) { return chime(pentatonic(62, take - 1), 0.3); });
  mini.effect("damage", [] { return mix({{thud(130)}, {grunt(150), 0.03, 0.6}}); });
}

void add_all(Catalogue& catalogue) {
  // A new group of sounds has to be listed here to reach the catalogue. The list deduces a single
  // type, so its functions must share one signature.
  for (const auto add : {add_taps, add_rewards, add_signals, add_artefacts, add_chest, add_games}) add(catalogue);
}

}  // namespace
}  // namespace audio

void declare_sounds_interface(Catalogue& catalogue) { audio::add_all(catalogue); }

}  // namespace brisolt::art
