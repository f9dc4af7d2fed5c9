#pragma once

#include <optional>

#include "server/realm.h"

namespace brisolt::server {

/// The life outside the homeland follows from the seed and the cell. A site enters the saved world only when an army
/// has to do with it, and leaves it again once it has recovered.
std::optional<Site> wild_site(std::uint32_t seed, CellPos cell);
std::optional<Site> wild_site(std::uint32_t seed, Id id);

void forget_recovered_wilderness(Realm& realm);

}  // namespace brisolt::server
