#pragma once

#include <string>

#include "engine/base/named_enum.h"

namespace brisolt {

/// A building that stands in the way of an upgrade, and what the player could do about it.
struct Proposal {
  enum class Event { boost, upgrade, create, complete };

  std::string name;
  Event event = Event::upgrade;
  int id = 0;        ///< The slot; 0 when none is free.
  int category = 0;  ///< The building's type, for `create`.

  friend bool operator==(const Proposal&, const Proposal&) = default;
};

constexpr auto enum_names(Proposal::Event) {
  using enum Proposal::Event;
  return words<Proposal::Event>({{boost, "boost"}, {upgrade, "upgrade"}, {create, "create"}, {complete, "complete"}});
}

}  // namespace brisolt
