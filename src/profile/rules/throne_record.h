#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"
#include "core/state/table.h"

namespace brisolt {

/// A holder of a title, or a member who may become one.
struct ThroneMember {
  std::string name;
  int skin = 1;
};
using ThroneMembers = Table<Id, ThroneMember>;

/// The throne as the server tells it.
struct ThroneRecord {
  std::string flag = "---";  ///< The holding alliance's flag; "---" while the throne is free.
  Seconds time = 0;          ///< Seconds left of the holding.
  Table<int, ThroneMember> titles;
  Id clan = 0;

  bool is_free() const { return flag == "---"; }
};

ThroneRecord read_throne(const Json& throne);
/// The members as the server lists them, by user id.
ThroneMembers read_members(const Json& list);

/// One taking of the throne, as the hall of fame lists it.
struct ThroneTaking {
  Seconds time = 0;  ///< On the server's clock.
  std::string flag;
  std::string alias;
  std::string clan;  ///< The alliance's name.
  Id clanId = 0;
  std::string king;
  Id kingId = 0;
  Seconds age = 0;  ///< How long ago, at the reply.
};
/// The rows of the reply, newest first.
std::vector<ThroneTaking> read_history(const Json& list, Seconds now);
/// The text of an alliance's plate, and whether it needs the wide plate: more than 22 bytes.
std::string alliance_text(const ThroneTaking& taking);
bool needs_wide_plate(std::string_view text);

/// The five titles, the emperor first.
inline constexpr int title_count = 5;
struct TitleInfo {
  int id;
  std::string_view key;  ///< Of its caption among the throne's texts.
  std::uint32_t color;   ///< Of its caption and its holder's name.
};
inline constexpr std::array<TitleInfo, title_count> titles{{{1, "imperator", 0xdbd666},
                                                            {2, "warrior", 0xb5e6e6},
                                                            {3, "hunter", 0xb5e6e6},
                                                            {4, "agronom", 0xffffff},
                                                            {5, "master", 0xffffff}}};

/// Why a touch on a title's slot does nothing, or asks for the candidates.
enum class SlotTouch { ignored, emperor_first, ask };
SlotTouch touch_on(const ThroneRecord& record, int title, bool panel_open);

/// The members who may still be named: none whose nickname a title holder bears.
std::vector<Id> open_candidates(const ThroneMembers& members, const ThroneRecord& record);

}  // namespace brisolt
