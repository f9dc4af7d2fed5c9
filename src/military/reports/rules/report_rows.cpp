/*
 * Works out what the report list and its popups show, without drawing anything or changing the
 * report. Kinds, levels and mine types that are absent or out of range are replaced by ones that
 * can be shown. The resource functions build on each other: badge_resources() picks at most two
 * for the badges, and small_resources() gathers gems and a leftover ruby for the strip that
 * strip_place() lays out.
 */
#include "military/reports/rules/report_rows.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/state/config.h"

namespace brisolt {
namespace {

constexpr std::array<const char*, 5> mine_pictures{"sawmill", "silver", "iron", "pyramid", "food"};
constexpr std::array<const char*, 16> popup_order{
    "gold",    "food",    "wood",    "cotton", "ore_1",       "clouth_1",   "clouth_2",  "clouth_3",
    "metal_1", "metal_2", "metal_3", "ruby",   "stone_green", "stone_blue", "stone_red", "stone_viol"};

constexpr double strip_left = -240;  ///< Clear of a long name under the row's picture.
constexpr double strip_pitch = 76;
constexpr int strip_places = 4;
/// From the first picture to the last when there are more: as far as four reach, short of the badges' plates.
constexpr double crowded_strip = strip_pitch * (strip_places - 1);

bool is_gem(const std::string& resource) { return resource.find("stone") != std::string::npos; }

// A winner may be given as the id of one of the player's armies or as the player's own id.
bool is_players(const Config& config, Id id) { return config.arms.find(id) || id == config.user_info.id; }

}  // namespace

BattleSides battle_sides(const Config& config, const BattleReport& report) {
  const bool win = report.winner && is_players(config, *report.winner);
  const std::string& nick = config.user_info.profile.nickName;
  // True when the side of `nik` won, as seen by the player: he is `nik` and won, or he is `nik_b`
  // and lost. If his nickname is neither, `res` is 1.
  const bool resources_first = (report.result.nik == nick && win) || (report.result.nik_b == nick && !win);
  return {.win = win, .res = resources_first ? 0 : 1};
}

bool names_both_sides(const BattleResult& result) {
  return result.nik && result.nik_b && *result.nik != "no nik 1" && *result.nik_b != "no nik 2";
}

int shown_npc_kind(const BattleResult& result) {
  const int kind = result.kind.value_or(result.enemy.value_or(1));
  return kind >= 1 && kind <= npc_kinds ? kind : 1;
}

bool is_large_npc(int kind) {
  return kind == 20 || kind == 101 || kind == 102 || kind == 103 || kind == 110 || kind == 111;
}

int shown_level(const BattleResult& result) { return std::max(result.level.value_or(1), 1); }

int shown_mine_type(const BattleResult& result) {
  const int type = result.type.value_or(1);
  // Keeps the index in mine_picture() inside the array: type 5 gives "food", while 0 and 6 fall
  // back to 1, "sawmill".
  return type >= 1 && type <= std::ssize(mine_pictures) ? type : 1;
}

std::string mine_picture(const BattleResult& result) {
  return std::string("building/mini_mine/") + mine_pictures[shown_mine_type(result) - 1] + ".png";
}

Amount experience_of(const BattleResult& result, Id user_id) {
  return result.typeaction == ReportKind::raid_boss ? result.raid.exp.of(user_id) : result.exp;
}

Amount wounded_sum(const BattleResult& result) {
  // A raid's wounded are counted by army, in another table than those of the other fights.
  if (result.typeaction == ReportKind::raid_boss) return result.army_wound.total();
  return result.wounded.total();
}

std::pair<std::string, std::optional<std::string>> badge_resources(const BattleResult& result) {
  const auto& resources = result.resources;
  // Ruby leads only when there is no gold. With neither of them the first badge is still "gold".
  std::string first = resources.contains("ruby") && !resources.contains("gold") ? "ruby" : "gold";
  std::optional<std::string> second;
  for (const auto& [resource, amount] : resources) {
    // The second badge is the first other resource in the table's own order, gems left out; if
    // there is none it stays empty.
    if (resource != first && resource != "gold" && !is_gem(resource)) {
      second = resource;
      break;
    }
  }
  return {std::move(first), std::move(second)};
}

std::vector<std::string> small_resources(const BattleResult& result) {
  std::vector<std::string> pictures;
  for (const auto& [resource, amount] : result.resources) {
    if (is_gem(resource)) pictures.push_back(resource);
  }
  const auto [first, second] = badge_resources(result);
  // Ruby joins the strip when both badges went to others, as with gold and food, and the npc kind
  // is below 100.
  if (result.resources.contains("ruby") && first != "ruby" && second != "ruby" && shown_npc_kind(result) < 100) {
    pictures.emplace_back("ruby");
  }
  return pictures;
}

StripPlace strip_place(int place, int count) {
  // Seven pictures get scale 228 / (76 * 6) = 0.5 and stand 38 apart, so the last is at -12, just
  // where the fourth of four stands. Up to four keep full size, which also spares a count of 1 the
  // division by zero.
  const double scale = count <= strip_places ? 1.0 : crowded_strip / (strip_pitch * (count - 1));
  return {.x = strip_left + strip_pitch * scale * place, .scale = scale};
}

std::vector<std::pair<std::string, Amount>> listed_resources(const Resources& resources) {
  std::vector<std::pair<std::string, Amount>> listed;
  for (const char* resource : popup_order) {
    // A resource that is present with amount 0 is listed; one that `popup_order` lacks is not.
    if (const Amount* amount = resources.get(std::string_view(resource))) listed.emplace_back(resource, *amount);
  }
  return listed;
}

std::vector<Id> raid_participants(const BattleResult& result) {
  // The set takes each id once, however many tables name it, and gives the members in ascending
  // order of id.
  std::set<Id> ids;
  const auto& raid = result.raid;
  for (const auto& entry : raid.exp) ids.insert(entry.first);
  for (const auto& entry : raid.flag) ids.insert(entry.first);
  for (const auto& entry : raid.name) ids.insert(entry.first);
  for (const auto& entry : raid.skin) ids.insert(entry.first);
  for (const auto& entry : raid.thing) ids.insert(entry.first);
  return {ids.begin(), ids.end()};
}

}  // namespace brisolt
