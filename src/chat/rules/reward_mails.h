#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/table.h"

namespace brisolt {

/// A system mail that pays out a tournament's reward, or tells of an achievement.
struct RewardMail {
  std::int64_t id = 0;
  std::string message;                       ///< The key that `parse_reward_mail_key` reads.
  Table<std::string, std::int64_t> rss_map;  ///< `gold` and `ruby` are shown; the rest is not.
  bool taken = false;
  Table<std::int64_t, std::int64_t> ach_map;  ///< Achievement mails: the achievement's id, to its value.
  std::string tourName;                       ///< Achievement mails: the tournament's key.

  void fields(auto& field) {
    field("id", id);
    field("message", message);
    field("rss_map", rss_map);
    field("taken", taken);
    field("ach_map", ach_map);
    field("tourName", tourName);
  }
};

/// What a reward mail's message key says: whose tournament, which one, and the level reached or the place won.
struct RewardMailKey {
  enum class Kind { personal, clan };
  Kind kind = Kind::personal;
  std::string name;  ///< The tournament's key, or the whole key of an achievement.
  /// The level reached, or the place when `final`; none when the key's last piece is no number.
  std::optional<std::int64_t> number;
  bool final = false;
  bool achievement = false;
};

/// Reads keys such as "builder-3", "builder-final-2", "clan_war_day-4" and "clan_war_day-final-1"; a key that holds
/// "achievement" anywhere is a first place of its own.
RewardMailKey parse_reward_mail_key(std::string_view key);

/// Clan mails stand on another background.
inline bool is_clan_mail(std::string_view key) { return key.find("clan") != std::string_view::npos; }

}  // namespace brisolt
