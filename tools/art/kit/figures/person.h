#pragma once

#include "art/kit/figures/gear.h"
#include "art/kit/figures/head.h"

namespace brisolt::art::figures {

enum class Dress {
  tunic,
  robe,    ///< Down to the ground: also a woman's dress.
  armour,  ///< Steel under a surcoat.
  bare,    ///< A loincloth.
  bones,
  wisp,  ///< A robe that trails away above the ground.
};

/// Anybody on two legs.
struct Person {
  Dress dress = Dress::tunic;
  Color cloth = palette::blue;
  Color trousers = 0x5a4634;
  Material skin = palette::skin;
  Head head;
  Gear right = Gear::none;
  Gear left = Gear::none;
  Color accent = palette::blue;  ///< Of the gear and the wings.
  Color cape;                    ///< Transparent for none.
  Color apron;                   ///< Transparent for none.
  Color steel = 0xb9c4d2;
  double bulk = 1;  ///< 1.6 is an ogre.
  double legs = 1;  ///< 0.6 is a dwarf.
  Wings wings = Wings::none;
  Tail tail = Tail::none;
};

/// Standing on the origin, about 2 units tall:
///
///     Model model;
///     add_person(model, {.head = {.hat = Hat::straw}, .right = Gear::hoe}, {Action::walk, frame.phase()});
///     draw(canvas, model, {.at = {32, 58}, .scale = 24, .heading = 135});
void add_person(Model& model, const Person& person, Motion motion);

/// Astride a saddle at the origin, whose mount's barrel has the radius `girth`.
void add_seated(Model& model, const Person& person, Motion motion, double girth);

}  // namespace brisolt::art::figures
