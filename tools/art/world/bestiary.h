#pragma once

#include <variant>

#include "art/kit/figures/beast.h"
#include "art/kit/figures/creatures.h"

namespace brisolt::art {

/// A chief between two of his fellows.
struct Gang {
  figures::Person chief;
  figures::Person fellow;
};

struct Rider {
  figures::Person person;
  figures::Beast mount;
};

using Monster = std::variant<figures::Person, figures::Beast, Gang, Rider, figures::Serpent, figures::Worms,
                             figures::Crawler, figures::Slime, figures::Golem, figures::Treant, figures::Flyer>;

/// Every kind of monster, in the order of their numbers from 1.
const std::vector<Monster>& bestiary();

void add_monster(figures::Model& model, const Monster& monster, figures::Motion motion);

}  // namespace brisolt::art
