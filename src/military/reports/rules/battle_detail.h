#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/battle_report.h"

namespace brisolt {

/// A battle report posted in the chat: these three characters and the report's id.
inline constexpr std::string_view report_link_prefix = "BR#";

/// The id of a report as others can fetch it: that of its result, or its own, or that of the stored battle of the
/// same moment. 0 when none is known.
Id report_link_id(const BattleReport& report, const std::vector<BattleReport>& stored);
std::string report_link(Id id);

/// The troops of a side: as the report counts them, or, when it does not, four times the wounded.
UnitCounts troops_of(const std::optional<UnitCounts>& total, const UnitCounts& wounded);

/// An attacker who came with a twentieth or less of the defender's might sees nothing of the defence.
bool is_spy_view(const UnitCounts& attackers, const UnitCounts& defenders);

}  // namespace brisolt
