/*
 * Holds the table of all monster kinds and draws any one of them into a model at a given moment of
 * its motion. The table is made of ready bodies: single persons, beasts, riders on mounts and
 * gangs of three, put together by helpers from colours, headgear and gear. `add_monster` looks at
 * which body an entry holds and hands it to the matching `add_creature` overload, which passes the
 * motion on to the figure code. A new look for an existing body therefore needs only a table
 * entry, while a new type of body also needs an overload that accepts it.
 */
#include "art/world/bestiary.h"

#include "art/world/monster_beasts.h"
#include "art/world/monster_folk.h"

namespace brisolt::art {

using namespace figures;

namespace {

// Makes the fellow by copying the finished chief, then changes only what the right hand holds and
// darkens the cloth. Everything else carries over, hat and skin included, so anything meant for
// the chief alone must not be on him yet. That is why the ringleader in the table is written as a
// plain `Gang`: passing a crowned outlaw through here would crown his fellows too. The bandits
// show the usual case: a chief with a sword, and fellows in the same kerchief with axes.
Gang gang(const Person& chief, Gear fellows_gear) {
  Person fellow = chief;
  fellow.right = fellows_gear;
  fellow.cloth = chief.cloth.darker(0.2);
  return {chief, fellow};
}

// These overloads give the figure functions one common name, so that `add_monster` can call them
// without knowing the body's type. They must stay declared above it, where its lambda can find
// them.
void add_creature(Model& model, const Person& person, Motion motion) { add_person(model, person, motion); }
void add_creature(Model& model, const Beast& beast, Motion motion) { add_beast(model, beast, motion); }
// Person and mount go through a single call with the same motion, so that the rider keeps time
// with the animal.
void add_creature(Model& model, const Rider& rider, Motion motion) {
  add_rider(model, rider.person, rider.mount, motion);
}

// Draws three figures from two descriptions: the chief once, and the fellow once on either side.
// The chief stands 0.8 apart from the fellows in y and is a tenth larger, which marks him out even
// where the gear is alike, as with the sargel hunters, who all carry spears. Coordinates are
// relative to the placement the model already has, so a gang can be put anywhere as one creature.
void add_creature(Model& model, const Gang& gang, Motion motion) {
  model.on({.at = {0, 0.45, 0}, .scale = 1.1}, [&] { add_person(model, gang.chief, motion); });
  // `side` takes opposite signs for the two fellows, which mirrors their places: they stand at x
  // -1.25 and 1.25, on either side of the chief at 0.
  both_sides([&](double side) {
    model.on({{1.25 * side, -0.35, 0}}, [&] {
      // Shifts each fellow a third of a cycle from the chief, one behind and one ahead, so the
      // three do not move in step. With the chief at phase 0.5 the others are at about 0.17 and
      // 0.83. The sum is not wrapped: from 0.9 they get about 0.57 and 1.23, so phases outside 0
      // to 1 do reach `add_person`.
      add_person(model, gang.fellow, {motion.action, motion.phase + side / 3});
    });
  });
}

}  // namespace

// Builds the table on the first call and hands out the same one from then on, so calling this
// repeatedly costs nothing more. The order carries meaning, as the notes beside the entries number
// the kinds from 1 while the vector counts from 0: the dragon numbered 8 is at index 7. An entry
// put in the middle moves all later ones by one place, and entries found by position would then
// change their look. Adding at the end leaves the others where they are.
const std::vector<Monster>& bestiary() {
  // Entries of different types stand side by side because each converts to `Monster`. Fields left
  // out keep their struct's defaults, so `Crawler{}` is the plain form and the crab changes only
  // what it names. Named fields must follow the order of their declaration. Golems, flyers, slimes
  // and the sandworms are given by position instead, so swapping two colour fields in such a
  // struct would still compile and quietly recolour them. Helpers such as `crowned`, `archer` and
  // `with_patches` take a finished body and return it altered, which lets them wrap others.
  static const std::vector<Monster> kinds{
      giant(0xd9a074, Face::human, Gear::club),                                         // 1 giant
      titan(0x9db4c4, palette::bronze, Gear::hammer),                                   // 2 atlas
      titan(0xc9a070, palette::gold, Gear::mace),                                       // 3 elder atlas
      wolf(0x7c7f88),                                                                   // 4 dire wolf
      beastman(0x5e5660, kWolfHead, Gear::none, Tail::bushy),                           // 5 werewolf
      bear(0x6e4628),                                                                   // 6 cave bear
      Serpent{.scales = 0x4f9a3c, .hood = true},                                        // 7 great serpent
      dragon(0xc2402e, 0xf0a040),                                                       // 8 dragon
      gang(lizardman(0x5a9e48, Gear::spear), Gear::spear),                              // 9 sargel hunters
      gang(lizardman(0x3a8e9a, Gear::sword), Gear::axe),                                // 10 sargel warriors
      gang(lizardman(0xc2702e, Gear::staff), Gear::club),                               // 11 sargel shamans
      pumpkin(Dress::tunic, 0x7a5a34, Gear::pitchfork),                                 // 12 pumpkin scarecrow
      pumpkin(Dress::wisp, 0x3c3048, Gear::scythe),                                     // 13 pumpkin reaper
      Rider{pumpkin(Dress::armour, 0x5a2a6a, Gear::sword), horse(0x34303a, 0xee8420)},  // 14 pumpkin horseman
      boar(0x6a4c3a),                                                                   // 15 wild boar
      gang(gnome(palette::red, Gear::pick), Gear::hammer),                              // 16 gnome miners
      leshy(0x6f8a48, 0xb9c890),                                                        // 17 leshy
      Treant{.leaves = 0x4f8f36},                                                       // 18 walking oak
      gang(gnome(palette::blue, Gear::axe), Gear::axe),                                 // 19 gnome raiders
      leshy(0x7a6444, 0xe8e4d0),                                                        // 20 ancient leshy
      Worms{},                                                                          // 21 giant worms
      leshy(0x4a7a6e, 0x6a8a3a),                                                        // 22 swamp leshy
      Crawler{},                                                                        // 23 creeper
      gang(outlaw(0x4a5a7c, Hat::kerchief, Gear::sword), Gear::axe),                    // 24 bandits
      rhino(0x8e8a90),                                                                  // 25 rhino
      gang(goblin(0x7fae3e, Hat::none, Gear::club), Gear::spear),                       // 26 goblins
      goblin(0x6aa04a, Hat::feathered, Gear::staff),                                    // 27 goblin shaman
      Rider{goblin(0x7fae3e, Hat::kettle, Gear::spear), wolf(0x5a504c)},                // 28 wolf rider
      orc(0x5f9440, Hat::none, Gear::axe),                                              // 29 orc
      orc(0x6a8a5a, Hat::horned_helmet, Gear::mace),                                    // 30 orc guard
      Rider{orc(0x5f9440, Hat::helmet, Gear::axe), boar(0x4a3c38)},                     // 31 boar rider
      giant(0x6f9a8a, Face::brute, Gear::club),                                         // 32 troll
      giant(0xc2a050, Face::brute, Gear::mace),                                         // 33 ogre
      giant(0xc98a66, Face::cyclops, Gear::hammer),                                     // 34 cyclops
      beastman(0x7a4a2c, kBullHead, Gear::axe, Tail::tuft),                             // 35 minotaur
      gang(skeleton(Hat::none, Gear::sword), Gear::spear),                              // 36 skeletons
      archer(skeleton(Hat::hood, Gear::none)),                                          // 37 skeleton archer
      Rider{skeleton(Hat::horned_helmet, Gear::spear), horse(0xd8d0bc, 0x58c8b0)},      // 38 bone horseman
      gang(ghoul(0x8fa08a), Gear::none),                                                // 39 ghouls
      spirit(0xcfe6ee, 0x58d8ff, Gear::none),                                           // 40 ghost
      spirit(0x3a3648, 0x7dff9a, Gear::scythe),                                         // 41 wraith
      sorcerer(0x3c2c4c, Hat::hood, 0x7dff6a),                                          // 42 necromancer
      sorcerer(0x4a5a34, Hat::pointed, 0xd070ff),                                       // 43 bog witch
      Flyer{},                                                                          // 44 vampire bat
      Slime{0x62b83a},                                                                  // 45 green slime
      Golem{},                                                                          // 46 stone golem
      Crawler{.shell = 0xb8782e,
              .marks = 0x6a2a1a,
              .leg_pairs = 3,
              .abdomen = 0.42,
              .pincers = true,
              .sting = true},  // 47 giant scorpion
      Crawler{.shell = 0xd0523a, .marks = 0xf0c090, .leg_pairs = 3, .abdomen = 0.5, .pincers = true},  // 48 lake crab
      Crawler{.shell = 0x2e7a6a,
              .marks = palette::gold,
              .leg_pairs = 3,
              .abdomen = 0.75,
              .horns = Horns::nose},                                                          // 49 horned beetle
      gang(outlaw(0x9a6230, Hat::hood, Gear::club), Gear::pitchfork),                         // 50 highwaymen
      archer(outlaw(0x2f6a5a, Hat::feathered, Gear::none)),                                   // 51 poacher
      gang(knight(0x8a7a4a, palette::steel, Hat::kettle, Gear::sword), Gear::spear),          // 52 deserters
      knight(0x2c2a34, 0x5a6070, Hat::great_helm, Gear::sword),                               // 53 black knight
      Rider{knight(0x7a1f2a, palette::steel, Hat::great_helm, Gear::mace), horse(0x3c3438)},  // 54 robber baron
      gang(barbarian(0xc8702a, Gear::axe), Gear::sword),                                      // 55 barbarians
      gang(sorcerer(0x8a2430, Hat::hood, 0xff5a3a), Gear::torch),                             // 56 cultists
      Rider{outlaw(0xe0d0a8, Hat::turban, Gear::sword), camel()},                             // 57 desert raider
      lion(0xd6a24c, 0x8a4a22, Wings::none),                                                  // 58 lion
      cat(0xd98a3a, 0x4a2c1a),                                                                // 59 sabre cat
      cat(0x3a3644, 0x2a2632),                                                                // 60 black panther
      with_patches(wolf(0xb89a62), 0x5a4230),                                                 // 61 hyena
      stag(0x9a6434, Horns::antlers),                                                         // 62 great stag
      stag(0xd8cdb8, Horns::ram),                                                             // 63 mountain ram
      bull(0x4a342c),                                                                         // 64 aurochs
      unicorn(),                                                                              // 65 wild unicorn
      griffin(0xc99a52, 0xf2ead8),                                                            // 66 griffin
      lion(0xb8502e, 0x4a2430, Wings::leather),                                               // 67 manticore
      lizard(0x5a8a3a, 0xd8b030),                                                             // 68 basilisk
      lizard(0x4a6644, 0x34482e),                                                             // 69 crocodile
      lizard(0xd8522a, 0xffc83a),                                                             // 70 fire salamander
      Serpent{.scales = 0x3a8a7a, .heads = 3},                                                // 71 hydra
      Serpent{.scales = 0xc89a48, .belly = 0xf6e8c0, .hood = true},                           // 72 sand cobra
      Serpent{.scales = 0x7a4ab0,
              .belly = 0xf0b050,
              .horns = Horns::swept,
              .wings = Wings::feathered},                                        // 73 winged serpent
      Worms{0xd8b070, palette::sand},                                            // 74 sandworms
      Flyer{0x7a5230, 0xb88a54, Wings::feathered},                               // 75 roc
      Flyer{0xe0482a, 0xffb030, Wings::feathered},                               // 76 firebird
      fiend(0x8a8e98, 0x6a6e7c, Gear::none),                                     // 77 gargoyle
      gang(imp(), Gear::torch),                                                  // 78 imps
      hound(0x4a2a2c, 1),                                                        // 79 hellhound
      elemental(0xf06a20, 0xffb830),                                             // 80 fire elemental
      elemental(0x4a8ae0, 0xaee6ff),                                             // 81 storm elemental
      Golem{0x4a3c3e, 0xff7a20, 0xff5a1a},                                       // 82 lava golem
      Golem{0xa9cfe6, 0x2a7aff, 0xbfeaff},                                       // 83 ice golem
      Golem{0x7a7090, 0xff8aff, 0xc060f0},                                       // 84 crystal golem
      Golem{0xd0a868, 0x40e0c0},                                                 // 85 sand golem
      Slime{0xe8602a},                                                           // 86 lava slime
      Slime{0x8a52b8},                                                           // 87 bog slime
      giant(0xe2ecf2, Face::brute, Gear::none),                                  // 88 yeti
      giant(0x8ab8dc, Face::human, Gear::axe),                                   // 89 frost giant
      wolf(0xe4eaf0),                                                            // 90 snow wolf
      bear(0xeeeadc),                                                            // 91 white bear
      Crawler{.shell = 0x9cc4e0, .marks = 0x2a5ab8},                             // 92 frost spider
      Treant{.bark = 0x5a4c48, .eyes = 0xff5030},                                // 93 dead tree
      Treant{.leaves = 0xd8782a, .eyes = 0x9aff70},                              // 94 autumn warden
      gang(toadstool(), Gear::spear),                                            // 95 toadstool folk
      gang(beastman(0x8a7a6e, kRatHead, Gear::sword, Tail::tuft), Gear::spear),  // 96 ratmen
      beastman(0xa8743e, kGoatHead, Gear::spear, Tail::tuft),                    // 97 satyr
      dragon(0x4a9040, 0xc8d060),                                                // 98 forest drake
      dragon(0x6aa8d8, 0xdff2ff),                                                // 99 frost drake
      crowned(giant(0xb0904a, Face::brute, Gear::club), palette::red),           // 100 ogre king
      Gang{crowned(outlaw(0x8a2a2a, Hat::none, Gear::sword), 0x2c2a34),
           outlaw(0x5a4a3a, Hat::kerchief, Gear::axe)},                                      // 101 ringleader
      Rider{orc(0x4f8438, Hat::horned_helmet, Gear::banner), rhino(0x6a5a56)},               // 102 orc chieftain
      Golem{0x7a7468, 0xffc030, palette::gold},                                              // 103 mountain colossus
      crowned(lich(), 0x2a2440),                                                             // 104 lich king
      Crawler{.shell = 0x4a2458, .marks = 0x9aff4a, .abdomen = 0.9, .horns = Horns::swept},  // 105 spider queen
      Serpent{.scales = 0x8a2e4a, .heads = 5, .horns = Horns::swept},                        // 106 elder hydra
      hound(0x34303a, 3),                                                                    // 107 three-headed hound
      dragon(0x3a3448, 0x9a3ac0),                                                            // 108 black dragon
      dragon(0xe0a830, 0xd0482a),                                                            // 109 golden dragon
      berserker(),                                                                           // 110 berserker
      fiend(0xc0342a, 0x4a1c28, Gear::sword),                                                // 111 demon
  };
  // The reference stays good until the program ends, since the vector is static and const. Callers
  // may keep pointers to its entries.
  return kinds;
}

// Adds to the model without clearing it, so the caller decides where the creature stands and what
// else shares the picture.
void add_monster(Model& model, const Monster& monster, Motion motion) {
  // The lambda is compiled once for each type a `Monster` can hold, and overload resolution picks
  // the function. A type that no overload accepts therefore stops the build instead of going
  // undrawn.
  std::visit([&](const auto& body) { add_creature(model, body, motion); }, monster);
}

}  // namespace brisolt::art
