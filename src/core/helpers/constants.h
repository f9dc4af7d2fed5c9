#pragma once

namespace brisolt {

inline constexpr int api_version = 170;
inline constexpr int npc_count = 111;
inline constexpr int MAX_BUILD_LVL = 28;

}  // namespace brisolt
