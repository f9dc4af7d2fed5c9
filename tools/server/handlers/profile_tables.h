#pragma once

#include <string>
#include <vector>

namespace brisolt::server {

/// The tournaments of the realm, by achievement id from 1: each names its texts and its medal pictures.
inline std::vector<std::string> tournament_names() { return {"spring_cup", "harvest_siege", "winter_crown"}; }

}  // namespace brisolt::server
