/*
 * Describes two-legged bodies as Person values, from dress and colours to gear, bulk and length of
 * leg. Most are written out whole, with a few choices derived from the arguments; the lizardman,
 * berserker, lich and imp start from another body and override parts of it. archer() and crowned()
 * adapt a person that is already built, so they come last in a chain of calls.
 */
#include "art/world/monster_folk.h"

namespace brisolt::art::figures {

// The face decides more than the head. A brute gets rough skin, a human a beard of 0.8 and a
// cyclops a single horn; for example, a cyclops has plain skin, no beard and Horns::unicorn.
Person giant(Color skin, Face face, Gear gear) {
  return {.dress = Dress::bare,
          .cloth = 0x7a5230,
          .skin = face == Face::brute ? rough(skin) : skin,
          .head = {.face = face,
                   .hair = 0xa8542a,
                   .beard = face == Face::human ? 0.8 : 0,
                   .horns = face == Face::cyclops ? Horns::unicorn : Horns::none,
                   .size = 1.1},
          .right = gear,
          .bulk = 1.8,
          .legs = 0.95};
}

// `armour` colours the steel, while the cloth is fixed. The accent and the cape share one blue and
// have to be changed together to keep matching.
Person titan(Color skin, Color armour, Gear gear) {
  return {.dress = Dress::armour,
          .cloth = palette::plaster,
          .skin = skin,
          .head = {.hat = Hat::helmet, .hair = palette::snow, .beard = 0.9},
          .right = gear,
          .left = Gear::round_shield,
          .accent = 0x2a6a8a,
          .cape = 0x2a6a8a,
          .steel = armour,
          .bulk = 1.55,
          .legs = 1.2};
}

// The muzzle goes with Face::animal, and the muzzle constants in the header fit this parameter.
Person beastman(Color fur, const Muzzle& muzzle, Gear gear, Tail tail) {
  return {.dress = Dress::bare,
          .cloth = 0x8a3028,
          .skin = rough(fur),
          .head = {.face = Face::animal, .muzzle = muzzle, .size = 1.1},
          .right = gear,
          .bulk = 1.45,
          .tail = tail};
}

Person lizardman(Color scales, Gear gear) {
  Person person =
      beastman(scales, {.length = 1, .ears = Ears::none, .horns = Horns::swept, .fangs = true, .eyes = 0xffd820}, gear,
               Tail::reptile);
  // Slimmer than the 1.45 that beastman() sets. The accent is added here because beastman() leaves
  // it at its default.
  person.bulk = 1.1;
  person.accent = 0x60ffd0;
  return person;
}

// The cape is a darker shade of the cloth, so it follows any colour given. Steel is set whatever
// the dress, which leaves a colour ready for Dress::armour.
Person pumpkin(Dress dress, Color cloth, Gear gear) {
  return {.dress = dress,
          .cloth = cloth,
          .skin = palette::thatch,
          .head = {.face = Face::pumpkin, .size = 1.3},
          .right = gear,
          .cape = cloth.darker(0.3),
          .steel = palette::iron};
}

Person gnome(Color cap, Gear gear) {
  return {.cloth = 0x5a7a44,
          .head = {.hat = Hat::pointed, .hat_color = cap, .hair = palette::snow, .beard = 1, .size = 1.15},
          .right = gear,
          .bulk = 1.2,
          .legs = 0.5};
}

// The beard's colour is stored as the hair colour, so hair and beard can't differ. The staff is
// fixed, unlike the gear of most bodies here.
Person leshy(Color hide, Color beard) {
  return {.dress = Dress::bare,
          .cloth = palette::foliage,
          .skin = rough(hide),
          .head = {.face = Face::brute, .hair = beard, .beard = 1.4, .horns = Horns::antlers, .eyes = 0xc8ff60},
          .right = Gear::staff,
          .accent = 0x9aff50,
          .cape = 0x3a6a2c,
          .bulk = 1.35,
          .legs = 1.1};
}

Person outlaw(Color cloth, Hat hat, Gear gear) {
  // A kerchief is red whatever the clothes; any other hat matches the cloth.
  return {
      .cloth = cloth,
      .head = {.hat = hat, .hat_color = hat == Hat::kerchief ? palette::red : cloth, .hair = 0x34241a, .beard = 0.25},
      .right = gear,
      .bulk = 1.1};
}

// The cloth's colour is also the accent, but the cape keeps its own red.
Person knight(Color cloth, Color steel, Hat hat, Gear gear) {
  return {.dress = Dress::armour,
          .cloth = cloth,
          .head = {.hat = hat},
          .right = gear,
          .left = Gear::shield,
          .accent = cloth,
          .cape = 0x8a2028,
          .steel = steel,
          .bulk = 1.2};
}

Person barbarian(Color hair, Gear gear) {
  return {.dress = Dress::bare,
          .cloth = 0x6a4a30,
          .head = {.hat = Hat::horned_helmet, .hair = hair, .beard = 0.7},
          .right = gear,
          .left = Gear::round_shield,
          .accent = palette::red,
          .bulk = 1.3};
}

// A second axe takes the place of the barbarian's shield, and the bulk grows from 1.3 to 1.7.
Person berserker() {
  Person person = barbarian(0xd8501e, Gear::axe);
  person.left = Gear::axe;
  person.cape = 0x5a4a44;
  person.bulk = 1.7;
  return person;
}

Person goblin(Color skin, Hat hat, Gear gear) {
  return {.cloth = 0x8a5a30,
          .skin = skin,
          .head = {.face = Face::brute, .hat = hat, .size = 1.25},
          .right = gear,
          .accent = 0xff60d0,
          .bulk = 0.9,
          .legs = 0.65};
}

Person orc(Color skin, Hat hat, Gear gear) {
  // The hat decides the dress: an orc without one goes bare, and any hat brings armour with it.
  // The steel colour is set in both cases.
  return {.dress = hat == Hat::none ? Dress::bare : Dress::armour,
          .cloth = 0x7a2a22,
          .skin = skin,
          .head = {.face = Face::brute, .hat = hat, .eyes = 0xff5030, .size = 1.1},
          .right = gear,
          .left = Gear::round_shield,
          .accent = 0x9a2a20,
          .steel = palette::iron,
          .bulk = 1.45};
}

Person skeleton(Hat hat, Gear gear) {
  return {.dress = Dress::bones,
          .cloth = 0x5a4a5a,
          .head = {.face = Face::skull, .hat = hat, .hat_color = 0x4a4058, .eyes = 0x58e8ff},
          .right = gear,
          .left = Gear::round_shield,
          .accent = 0x5a4a3a};
}

Person lich() {
  Person person = sorcerer(0x3a3460, Hat::none, 0x58e8ff);
  // Replaces the whole head, which drops the sorcerer's human face, hair and hat colour. The eyes
  // have to be given again for the same reason; they repeat the magic colour passed above, so
  // change both together.
  person.head = {.face = Face::skull, .eyes = 0x58e8ff};
  person.skin = kBone;
  person.bulk = 1.3;
  return person;
}

// Sets no gear, so both hands keep Person's defaults.
Person ghoul(Color skin) {
  return {.dress = Dress::bare,
          .cloth = 0x54504a,
          .skin = rough(skin),
          .head = {.face = Face::brute, .eyes = 0xf0ffd0},
          .bulk = 1.05,
          .legs = 0.85};
}

// One shroud colour serves cloth, hood and cape, so that the figure reads as a single piece.
Person spirit(Color shroud, Color eyes, Gear gear) {
  return {.dress = Dress::wisp,
          .cloth = shroud,
          .skin = kBone,
          .head = {.face = Face::shadow, .hat = Hat::hood, .hat_color = shroud, .eyes = eyes, .size = 1.15},
          .right = gear,
          .cape = shroud,
          .bulk = 1.15};
}

// A hood puts the face in shadow; with any other hat, or none, it is human. `magic` colours both
// the eyes and the accent.
Person sorcerer(Color robe, Hat hat, Color magic) {
  return {.dress = Dress::robe,
          .cloth = robe,
          .skin = 0xc4c0a0,
          .head = {.face = hat == Hat::hood ? Face::shadow : Face::human,
                   .hat = hat,
                   .hat_color = robe,
                   .hair = 0xb8b8b0,
                   .eyes = magic},
          .right = Gear::staff,
          .accent = magic,
          .cape = robe.darker(0.3)};
}

// Only the skin glows; the hat, eyes and accent take the plain flame colour.
Person elemental(Color body, Color flames) {
  return {.dress = Dress::wisp,
          .cloth = body,
          .skin = glow(flames),
          .head = {.face = Face::shadow, .hat = Hat::flames, .hat_color = flames, .eyes = flames},
          .accent = flames,
          .bulk = 1.6,
          .wings = Wings::feathered};
}

// The wings' colour is stored as the accent, so changing the accent later changes what was passed
// for them.
Person fiend(Color skin, Color wings, Gear gear) {
  return {.dress = Dress::bare,
          .cloth = 0x2c2430,
          .skin = skin,
          .head = {.face = Face::brute, .horns = Horns::bull},
          .right = gear,
          .accent = wings,
          .bulk = 1.5,
          .legs = 1.1,
          .wings = Wings::leather,
          .tail = Tail::reptile};
}

// Keeps the goblin's large head, short legs and accent, and bares the body that goblin() leaves in
// its default dress.
Person imp() {
  Person person = goblin(0xd8482e, Hat::none, Gear::pitchfork);
  person.dress = Dress::bare;
  person.head.horns = Horns::swept;
  person.tail = Tail::reptile;
  return person;
}

Person toadstool() {
  // The hair is emptied explicitly, since leaving it out would give the head's default.
  return {.dress = Dress::robe,
          .cloth = palette::plaster,
          .skin = palette::plaster,
          .head = {.hat = Hat::toadstool, .hair = {}, .size = 1.2},
          .right = Gear::staff,
          .accent = 0xb0ff60,
          .bulk = 1.15,
          .legs = 0.55};
}

// Replaces whatever the left hand held: a skeleton passed through here loses its round shield but
// keeps the gear in its right hand.
Person archer(Person person) {
  person.left = Gear::bow;
  return person;
}

// Changes the hat too late to affect choices already made from it. An orc built with Hat::none
// stays bare under the crown, and a hooded sorcerer keeps the shadowed face.
Person crowned(Person person, Color cape) {
  person.head.hat = Hat::crown;
  person.cape = cape;
  return person;
}

}  // namespace brisolt::art::figures
