/*
 * Describes four-legged bodies as plain values: colours, proportions and choices of mane, tail,
 * wings and muzzle. Some are written out in full, while others take a related body and override
 * what differs, so the hound follows the wolf, the griffin follows the lion and through it the
 * cat, and the dragon follows the lizard. A change to a base body therefore reaches those built on
 * it, except in the fields they set again.
 */
#include "art/world/monster_beasts.h"

namespace brisolt::art::figures {

Beast wolf(Color fur) {
  // Designated initialisers must keep the order in which Beast declares its fields; those left out
  // take its defaults.
  return {.coat = rough(fur),
          .hair = fur.darker(0.15),
          .length = 0.9,
          .girth = 0.33,
          .legs = 0.68,
          .stoutness = 1.1,
          .neck = 0.45,
          .carriage = 0.55,
          .skull = 0.28,
          .muzzle = {.length = 1, .width = 0.45, .fangs = true, .eyes = 0xffd820},
          .mane = Mane::ruff,
          .tail = Tail::bushy,
          .claws = true};
}

// Keeps the wolf's coat, legs, muzzle, tail and claws. The hair colour is fixed, replacing the
// shade the wolf derives from its fur.
Beast hound(Color fur, int heads) {
  Beast beast = wolf(fur);
  beast.hair = 0xf0601e;
  beast.girth = 0.4;
  beast.neck = 0.62;
  beast.heads = heads;
  beast.mane = Mane::spines;
  return beast;
}

Beast bear(Color fur) {
  return {.coat = rough(fur),
          .length = 0.85,
          .girth = 0.56,
          .legs = 0.62,
          .stoutness = 2.2,
          .neck = 0.55,
          .carriage = 0.35,
          .skull = 0.35,
          .muzzle = {.length = 0.6, .width = 0.5, .ears = Ears::round, .fangs = true, .eyes = 0xffb030},
          .tail = Tail::none,
          .hump = 0.42,
          .claws = true};
}

// The tusks take the muzzle's one `horns` value, so a boar can't be given other horns beside them.
Beast boar(Color fur) {
  return {.coat = rough(fur),
          .belly = 0xc89080,
          .length = 0.8,
          .girth = 0.5,
          .legs = 0.5,
          .stoutness = 1.2,
          .neck = 0.42,
          .carriage = 0.15,
          .skull = 0.36,
          .muzzle = {.length = 0.8, .width = 0.48, .horns = Horns::tusks, .eyes = 0xd02818},
          .mane = Mane::spines,
          .hump = 0.35};
}

// The belly has the same colour as the coat but without rough(), unlike the boar's, which has a
// colour of its own.
Beast rhino(Color hide) {
  return {.coat = rough(hide),
          .belly = hide,
          .length = 1.1,
          .girth = 0.6,
          .legs = 0.6,
          .stoutness = 2.3,
          .neck = 0.6,
          .carriage = 0.15,
          .skull = 0.37,
          .muzzle = {.length = 0.9, .width = 0.68, .ears = Ears::round, .horns = Horns::nose},
          .hump = 0.4};
}

Beast bull(Color coat) {
  Beast beast = cow();
  beast.coat = rough(coat);
  // Resets both, so that no markings carry over from the cow. Use with_patches() on the result to
  // add some again.
  beast.patches = beast.belly = {};
  beast.muzzle.eyes = 0xd02818;
  beast.skull = 0.32;
  beast.stoutness = 1.5;
  beast.hump = 0.45;
  return beast;
}

// `spots` colours both the hair and the patches, which matters to the lion built on it.
Beast cat(Color fur, Color spots) {
  return {.coat = fur,
          .hair = spots,
          .patches = spots,
          .length = 1.05,
          .girth = 0.33,
          .legs = 0.6,
          .stoutness = 1.4,
          .neck = 0.42,
          .carriage = 0.5,
          .skull = 0.29,
          .muzzle = {.length = 0.35, .width = 0.58, .ears = Ears::round, .fangs = true, .eyes = 0xb8ff40},
          .claws = true};
}

Beast lion(Color fur, Color mane, Wings wings) {
  Beast beast = cat(fur, mane);
  // The mane's colour came in as the cat's spots; clearing the patches leaves it in the hair
  // alone.
  beast.patches = {};
  beast.girth = 0.38;
  beast.skull = 0.33;
  beast.mane = Mane::ruff;
  beast.wings = wings;
  return beast;
}

// The feathers pass down as the lion's mane colour and end up in the hair. The cat's fangs stay
// set beside the beak.
Beast griffin(Color fur, Color feathers) {
  Beast beast = lion(fur, feathers, Wings::feathered);
  beast.muzzle.beak = true;
  beast.neck = 0.6;
  beast.carriage = 0.9;
  beast.skull = 0.26;
  return beast;
}

Beast stag(Color coat, Horns horns) {
  Beast beast = horse(coat);
  // Replaces the whole muzzle, so nothing the horse set there survives; the unicorn below changes
  // only the horns and keeps the rest.
  beast.muzzle = {.length = 0.9, .width = 0.45, .ears = Ears::drooping, .horns = horns};
  beast.mane = Mane::none;
  beast.tail = Tail::none;
  beast.skull = 0.25;
  return beast;
}

Beast unicorn() {
  Beast beast = horse(0xf6f2ee, 0xb08ae0);
  beast.muzzle.horns = Horns::unicorn;
  return beast;
}

Beast camel() {
  return {.coat = 0xcfa562,
          .legs = 1.05,
          .neck = 0.95,
          .carriage = 0.8,
          .muzzle = {.ears = Ears::round},
          .hump = 0.4,
          .trapping = palette::red};
}

Beast lizard(Color scales, Color spines) {
  return {.coat = rough(scales),
          .hair = spines,
          .belly = 0xe8d890,
          .length = 1.1,
          .girth = 0.34,
          .legs = 0.34,
          .stoutness = 1.4,
          .neck = 0.45,
          .carriage = 0.35,
          .skull = 0.27,
          .muzzle = {.length = 1.5, .ears = Ears::none, .fangs = true, .eyes = 0xffd820},
          .mane = Mane::spines,
          .tail = Tail::reptile,
          .claws = true};
}

// The wings' colour goes in as the lizard's spines and is stored only as the hair colour, so
// changing the hair afterwards loses it.
Beast dragon(Color scales, Color wings) {
  Beast beast = lizard(scales, wings);
  beast.length = 0.85;
  beast.girth = 0.4;
  beast.legs = 0.6;
  beast.stoutness = 1.7;
  beast.neck = 1.05;
  beast.skull = 0.3;
  beast.carriage = 1.05;
  // Single fields are changed here so that the lizard's fangs, eyes and lack of ears remain.
  beast.muzzle.length = 1.1;
  beast.muzzle.horns = Horns::swept;
  beast.wings = Wings::leather;
  return beast;
}

// Works on its own copy, so the beast passed in by a caller stays as it was.
Beast with_patches(Beast beast, Color patches) {
  beast.patches = patches;
  return beast;
}

}  // namespace brisolt::art::figures
