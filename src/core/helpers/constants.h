#pragma once

namespace brisolt {

inline constexpr int api_version = 170;
inline constexpr int npc_count = 111;
inline constexpr int MAX_BUILD_LVL = 28;
/// How far the older map menu moves the highlight of a monster, in map pixels.
inline constexpr int selectSubSegNPC = 20;

}  // namespace brisolt
