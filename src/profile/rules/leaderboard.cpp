/*
 * Reads ranked entries from a reply and picks the text, colours and bar for each row.
 */
#include "profile/rules/leaderboard.h"

#include "core/state/record.h"

namespace brisolt {

std::vector<LeaderboardRow> read_leaderboard(const Json& list) {
  std::vector<LeaderboardRow> rows;
  for (const Json& entry : list.elements()) {
    // Stops at the first entry that isn't an object; missing fields in a usable one get defaults
    // instead.
    if (!entry.is_object()) break;
    rows.push_back({.ali = read_as<std::string>(entry["ali"]).value_or(""),
                    .flg = read_as<std::string>(entry["flg"]).value_or("0"),
                    .nam = read_as<std::string>(entry["nam"]).value_or(""),
                    .pwr = read_as<Amount>(entry["pwr"]).value_or(0)});
  }
  return rows;
}

RowName row_name(const LeaderboardRow& row, RaitingTab tab) {
  // Outside the clan tab, a bare name needs both the flag and the tag to be absent; either one
  // alone brings the bracketed form.
  if (tab != RaitingTab::clan_power && row.flg == "0" && row.ali.empty()) return {row.nam, false};
  return {"(" + row.ali + ") " + row.nam, true};
}

Color rank_color(int rank) {
  if (rank <= 15) return rgb(0x4ba53d);
  if (rank <= 23) return rgb(0x587fb8);
  if (rank <= 29) return rgb(0xaf3506);
  return rgb(0xd49900);
}

Color castle_color(Amount level) {
  // Levels below 16 and above 28 share the last colour.
  if (level >= 24 && level <= 28) return rgb(0xe32929);
  if (level >= 16 && level <= 23) return rgb(0x217afc);
  return rgb(0x4ba53d);
}

int bar_of(int rank) { return rank <= 3 ? rank : 4; }

}  // namespace brisolt
