#include "military/reports/rules/battle_detail.h"

#include <cctype>
#include <limits>

namespace brisolt {
namespace {

constexpr Amount spy_ratio = 20;
constexpr Amount wounded_share = 4;

}  // namespace

Id report_link_id(const BattleReport& report, const std::vector<BattleReport>& stored) {
  if (report.result.id.value_or(0) != 0) return *report.result.id;
  if (report.id.value_or(0) != 0) return *report.id;
  if (!report.date) return 0;
  Id id = 0;
  for (const BattleReport& other : stored) {
    if (other.date == report.date && other.id.value_or(0) != 0) id = *other.id;
  }
  return id;
}

std::string report_link(Id id) { return std::string(report_link_prefix) + std::to_string(id); }

std::optional<Id> linked_report(std::string_view message) {
  const auto link = message.find(report_link_prefix);
  if (link == std::string_view::npos) return {};
  std::size_t at = link;
  while (at < message.size() && !std::isdigit(static_cast<unsigned char>(message[at]))) ++at;
  Id id = 0;
  bool any = false;
  for (; at < message.size() && std::isdigit(static_cast<unsigned char>(message[at])); ++at) {
    const int digit = message[at] - '0';
    if (id > (std::numeric_limits<Id>::max() - digit) / 10) return {};
    id = id * 10 + digit;
    any = true;
  }
  if (!any) return {};
  return id;
}

UnitCounts troops_of(const std::optional<UnitCounts>& total, const UnitCounts& wounded) {
  if (total) return *total;
  UnitCounts troops;
  for (const auto& [unit, count] : wounded) troops[unit] = count * wounded_share;
  return troops;
}

bool is_spy_view(const UnitCounts& attackers, const UnitCounts& defenders) {
  const Amount defence = defenders.total();
  return defence > 0 && defence > spy_ratio * attackers.total();
}

}  // namespace brisolt
