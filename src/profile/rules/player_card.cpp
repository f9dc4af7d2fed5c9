/*
 * Builds a player card from two server replies and derives what its tabs show from it and the
 * reference tables. Absent values stay absent in the card where it can hold them so, which lets
 * the display tell them from zero. The remaining functions work only on their arguments and return
 * an empty result when nothing fits.
 */
#include "profile/rules/player_card.h"

#include <algorithm>
#include <cctype>

#include "core/state/record.h"
#include "core/state/reference.h"
#include "engine/base/files.h"

namespace brisolt {
namespace {

constexpr std::array<std::string_view, 10> statistic_fields{"power",   "battles",   "victory",  "damage", "siege",
                                                            "robGold", "killedNpc", "produced", "sold",   "gathered"};

/// The profile's value where it has one, else the statistics'.
Json merged(const Json& statistic, const Json& profile, std::string_view field) {
  const Json over = profile[field];
  return over ? over : statistic[field];
}

}  // namespace

std::optional<Amount> PlayerCard::value(std::string_view field) const {
  const auto found = statistic.find(field);
  return found == statistic.end() ? std::nullopt : std::optional(found->second);
}

PlayerCard read_card(const Json& statistic, const Json& profile_reply, std::optional<Id> id, Id own_id) {
  const Json profile = profile_reply["profile"];
  PlayerCard card;
  card.userId = read_as<Id>(merged(statistic, profile, "userId")).value_or(0);
  card.nickName = read_as<std::string>(merged(statistic, profile, "nickName"));
  card.skin = read_as<int>(merged(statistic, profile, "skin"));
  card.exp = read_as<Amount>(merged(statistic, profile, "exp"));
  card.level = read_as<int>(merged(statistic, profile, "level"));
  for (const std::string_view field : statistic_fields) {
    if (const auto amount = read_as<Amount>(merged(statistic, profile, field)))
      card.statistic[std::string(field)] = *amount;
  }
  card.level_castle = read_as<Amount>(profile_reply["castle"]);
  // Comes after the loop on purpose: a power at the top level of the reply replaces the one merged
  // from the profile and the statistics.
  if (const auto power = read_as<Amount>(profile_reply["power"])) card.statistic["power"] = *power;
  card.things = read_as<Things>(profile_reply["things"]);
  read(profile_reply["achievements"], card.achievements);
  card.u_ava = read_as<std::string>(profile_reply["u_ava"]).value_or("");
  // Without an id the alliance fields and is_stranger keep their defaults. An alias of "0" means
  // none, so it isn't copied.
  if (id) {
    const Id clan = read_as<Id>(profile_reply["clan"]).value_or(0);
    if (clan > 0) {
      card.alliance_id = clan;
      card.alliance_flag = read_as<std::string>(profile_reply["flag"]).value_or("");
      const auto alias = read_as<std::string>(profile_reply["alias"]);
      if (alias && *alias != "0") card.alliance_alias = *alias;
    }
    card.is_stranger = *id != own_id;
  }
  return card;
}

// Finds the first threshold above exp, so thresholds must rise with the level. With 0, 100 and 250
// for levels 1 to 3, exp 120 gives level 2, span 150 and into 20; the server's level is
// overridden.
LevelProgress level_progress(const Table<int, LevelRow>& levels, Amount exp, int server_level) {
  const auto threshold = [&levels](int level) -> std::optional<Amount> {
    const auto found = levels.find(level);
    return found == levels.end() ? std::nullopt : std::optional(found->second.exp);
  };
  LevelProgress progress{.level = server_level};
  Amount start = 0;
  const auto above = std::ranges::find_if(levels, [exp](const auto& entry) { return entry.second.exp > exp; });
  if (above != levels.end()) {
    progress.level = above->first - 1;
    start = threshold(progress.level).value_or(0);
    if (const auto end = threshold(progress.level + 1)) progress.span = *end - start;
  } else {
    progress.top = true;
    // Beyond the last threshold the server's level stands. The table's size serves as its highest
    // level, which needs keys running from 1 without gaps.
    start = threshold(static_cast<int>(levels.size())).value_or(0);
  }
  if (threshold(progress.level + 1)) progress.into = exp - start;
  return progress;
}

// Things that the reference lacks are left out, and callers rely on that when they look up the
// rows. A thing may target several slots and is then offered for each.
std::vector<ThingId> slot_candidates(const Reference& reference, const Things& things, int slot) {
  std::vector<ThingId> candidates;
  for (const auto& [id, count] : things.list) {
    if (id == unworn_thing) continue;
    const auto row = reference.things.find(id);
    if (row != reference.things.end() && std::ranges::find(row->second.target, slot) != row->second.target.end()) {
      candidates.push_back(id);
    }
  }
  return candidates;
}

std::optional<std::string> thing_picture(std::string_view name) {
  // The name becomes part of a file path, so anything but a plain name gives no picture.
  if (!files::is_plain_name(name)) return std::nullopt;
  return "things/" + std::string(name) + ".png";
}

std::optional<std::string> medal_picture(std::string_view tournament, bool won) {
  if (!files::is_plain_name(tournament)) return std::nullopt;
  return "interface/achievements/" + std::string(tournament) + (won ? "_top.png" : "_shade.png");
}

// Drops the digits wherever they stand, so "attack2" and "attack10" share the key "attack". The
// cast is needed because isdigit is undefined for negative char values.
std::string bonus_key(std::string_view bonus_kind) {
  std::string key;
  std::ranges::copy_if(bonus_kind, std::back_inserter(key),
                       [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
  return key;
}

}  // namespace brisolt
