/*
 * Turns the state's bonus tables into rows for display, made of text keys, pictures and values,
 * without looking up the texts themselves. Timed bonuses go through a chain of rules on their
 * keys, while the VIP ones are gathered as lines of one shared row. The things worn give rows of
 * their own, without an end. A timed row's `id` leads back to the keys in the table through
 * `keys_behind`, so apart from "vip" it must stay equal to the bonus's key.
 */
#include "economy/rewards/rules/bonus_rows.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/state/items.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

constexpr std::string_view texts = "playerInfo.bonus.";

bool contains(std::string_view key, std::string_view word) { return key.find(word) != std::string_view::npos; }

std::string text(std::string_view key) { return std::string(texts) + std::string(key); }

// 25.0 gives "25", while 2.5 keeps the six decimals of `std::to_string` and gives "2.500000".
std::string whole_or_not(double value) {
  const auto whole = static_cast<long long>(value);
  return whole == value ? std::to_string(whole) : std::to_string(value);
}

/// The rules of the list, tried in order; a later one that fits overwrites an earlier.
std::optional<BonusRow> timed_row(const std::string& key, const Bonus& bonus) {
  std::optional<BonusRow> row;
  // Replaces whatever an earlier rule put in `row`. With `with_value` false the line is bare text,
  // without a figure.
  const auto set = [&](std::string image, std::string name, std::string description, std::string joiner = {},
                       bool with_value = true) {
    row = BonusRow{
        .id = key,
        .image = std::move(image),
        .name_key = std::move(name),
        .lines = {{std::move(description), with_value ? std::optional(bonus.value) : std::nullopt, std::move(joiner)}},
        .ends = bonus.key};
  };
  const bool vip = contains(key, "vip");
  // Keeps sized keys out of the general army rules: "attackArmy_25" has an underscore, so just the
  // exact comparison below can fit it, and "attackArmy_30" fits nothing and counts as unknown.
  const bool plain = !vip && !contains(key, "_");
  if (key == "skin") {
    set("items/skin" + whole_or_not(bonus.value) + ".png", text("skin_name" + whole_or_not(bonus.value)),
        text("skin_desk"), {}, false);
  }
  if (plain && contains(key, "attackArmy")) set("bonus/attack.png", text("attackArmy_name"), text("attackArmy"));
  if (plain && contains(key, "attackNpc")) set("bonus/attacknpc.png", text("attackNpc_name"), text("attackNpc"));
  for (const char* size : {"25", "50", "100"}) {
    if (key == std::string("attackArmy_") + size)
      set(std::string("items/attack") + size + ".png", text("attackArmy_name"), text("attackArmy"));
  }
  if (plain && contains(key, "protectedArmy"))
    set("bonus/defense.png", text("protectedArmy_name"), text("protectedArmy"));
  for (const char* size : {"25", "50", "100"}) {
    if (key == std::string("protectedArmy_") + size)
      set(std::string("items/defence") + size + ".png", text("protectedArmy_name"), text("protectedArmy"));
  }
  // From here on an underscore no longer matters; "def_city" has one itself, so `plain` would shut
  // it out.
  if (!vip && contains(key, "hiringSoldiers"))
    set("bonus/recruitment.png", text("hiringSoldiers_name"), text("hiringSoldiers"));
  if (!vip && contains(key, "foodProduction"))
    set("bonus/res_collect.png", text("foodProduction_name"), text("foodProduction"));
  if (!vip && contains(key, "moveArmy")) set("bonus/move_army.png", text("moveArmy_name"), text("moveArmy"));
  if (!vip && contains(key, "def_city")) set("bonus/def_city.png", text("def_city"), text("def_city_desc"), {}, false);
  if (!vip && contains(key, "conversionLosses"))
    set("bonus/conversion_losse.png", text("conversion_losse"), text("conversion_losse_desc"));
  if (!vip && contains(key, "resourceCollection"))
    set("bonus/resource_collect.png", text("resource_collect"), text("resource_collect_desc"));
  // Leads from an effect's key to its texts. The key also names the picture, so the two must stay
  // in step.
  struct Title {
    const char* key;
    const char* name;
    const char* description;
    const char* joiner;
  };
  constexpr std::array titles{
      Title{"effect101", "imperator", "attack_defense", " +"}, Title{"effect102", "general", "attackArmy", ""},
      Title{"effect103", "hunter", "attackNpc", ""}, Title{"effect104", "agronomist", "farm_yield", " +"},
      Title{"effect105", "master", "industry", ""}};
  for (const Title& title : titles) {
    if (key == title.key)
      set(std::string("building/effects/") + title.key + ".png", std::string("playerInfo.bonus_throne.") + title.name,
          text(title.description), title.joiner);
  }
  return row;
}

// Each pattern is also the middle of its text key: "vipindustry" leads to
// "svc_bonus.vipindustry_desc".
constexpr std::array vip_patterns{"vipworldMining", "vipfarmProduction", "vipresourceCollection", "vipprotectedArmy",
                                  "vipmoveArmy",    "vipindustry",       "viphiringSoldiers",     "vipattackArmy"};

}  // namespace

// VIP keys get no row of their own from `timed_row`, as its rules either exclude them or ask for
// an exact key without "vip". They reach the shared row through the patterns.
std::vector<BonusRow> timed_rows(const Bonuses& bonuses, std::vector<std::string>* unknown) {
  std::vector<BonusRow> rows;
  BonusRow vip{.id = "vip", .image = "bonus/vip_bonus.png", .name_key = "svc_bonus.bonus_vip"};
  for (const auto& [key, bonus] : bonuses) {
    // A bonus's `key` is its end time; at 0 or less it is left out and not reported as unknown
    // either.
    if (bonus.key <= 0) continue;
    for (const std::string_view pattern : vip_patterns) {
      if (!contains(key, pattern)) continue;
      vip.lines.push_back({"svc_bonus." + std::string(pattern) + "_desc", bonus.value, ""});
      // One end stands for the whole row: that of the last match in table order.
      vip.ends = bonus.key;
    }
    // A VIP key that fits no pattern gives neither a line nor an entry in `unknown`.
    if (auto row = timed_row(key, bonus)) {
      rows.push_back(std::move(*row));
    } else if (unknown && !contains(key, "vip")) {
      unknown->push_back(key);
    }
  }
  if (!vip.lines.empty()) rows.push_back(std::move(vip));
  // Ids compare as text, so "vip" comes before "skin", and "effect105" before "effect101".
  std::ranges::sort(rows, std::ranges::greater(), &BonusRow::id);
  return rows;
}

std::vector<BonusRow> permanent_rows(const Things& things, const Reference& reference) {
  std::vector<BonusRow> rows;
  for (const auto& [slot, thing] : things.slots) {
    // 0 marks an empty slot; a thing that the reference lacks gets no row either.
    const ThingRow* row = thing == 0 ? nullptr : reference.things.get(thing);
    if (!row) continue;
    // A copy, since the digits are cut out of it: "attackArmy2" would lead to
    // "playerInfo.bonus.attackArmy".
    std::string kind = row->bonusStr;
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    rows.push_back({.id = std::to_string(slot),
                    .image = "things/" + row->name + ".png",
                    .name_key = "things." + row->name,
                    .lines = {{text(kind), row->bonus, ""}}});
  }
  return rows;
}

// The VIP row's id is no key of the table, so every key with "vip" in it is gathered, including
// those that gave no line. This is meant for rows of `timed_rows`: a permanent row would give back
// its slot number.
std::vector<std::string> keys_behind(const BonusRow& row, const Bonuses& bonuses) {
  if (row.id != "vip") return {row.id};
  std::vector<std::string> keys;
  for (const auto& [key, bonus] : bonuses) {
    if (contains(key, "vip")) keys.push_back(key);
  }
  return keys;
}

}  // namespace brisolt
