#pragma once

#include "server/realm.h"

namespace brisolt::server {

/// Moves on every army whose march, fight or work has come to its end.
void advance_armies(Realm& realm);

}  // namespace brisolt::server
