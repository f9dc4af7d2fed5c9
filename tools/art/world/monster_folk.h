/*
 * Declares functions that return each body as an independent Person, together with ready-made
 * animal heads. The heads are meant for beastman(), which takes a Muzzle; the other functions
 * choose their own faces.
 */
#pragma once

// The bodies that two-legged monsters share.

#include "art/kit/figures/person.h"

namespace brisolt::art::figures {

// Has the same values as the muzzle in wolf(), so a change to one should be made to the other.
inline constexpr Muzzle kWolfHead{.length = 1, .width = 0.45, .fangs = true, .eyes = 0xffd820};
inline constexpr Muzzle kBullHead{
    .length = 0.55, .width = 0.68, .ears = Ears::drooping, .horns = Horns::bull, .eyes = 0xd02818};
inline constexpr Muzzle kRatHead{.length = 1.1, .width = 0.3, .ears = Ears::round, .fangs = true, .eyes = 0xff4030};
// Gives no eye colour, unlike the three above, so Muzzle's default applies.
inline constexpr Muzzle kGoatHead{.length = 0.6, .width = 0.45, .ears = Ears::drooping, .horns = Horns::ram};

Person giant(Color skin, Face face, Gear gear);
Person titan(Color skin, Color armour, Gear gear);
Person beastman(Color fur, const Muzzle& muzzle, Gear gear, Tail tail);
Person lizardman(Color scales, Gear gear);
Person pumpkin(Dress dress, Color cloth, Gear gear);
Person gnome(Color cap, Gear gear);
Person leshy(Color hide, Color beard);
Person outlaw(Color cloth, Hat hat, Gear gear);
Person knight(Color cloth, Color steel, Hat hat, Gear gear);
Person barbarian(Color hair, Gear gear);
Person berserker();
Person goblin(Color skin, Hat hat, Gear gear);
Person orc(Color skin, Hat hat, Gear gear);
Person skeleton(Hat hat, Gear gear);
Person lich();
Person ghoul(Color skin);
Person spirit(Color shroud, Color eyes, Gear gear);
Person sorcerer(Color robe, Hat hat, Color magic);
Person elemental(Color body, Color flames);
Person fiend(Color skin, Color wings, Gear gear);
Person imp();
Person toadstool();
// This and crowned() touch different fields, so they can be nested in either order.
Person archer(Person person);
Person crowned(Person person, Color cape);

}  // namespace brisolt::art::figures
