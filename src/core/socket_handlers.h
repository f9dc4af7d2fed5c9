#pragma once

#include <functional>

#include "core/component.h"
#include "core/net/merged_refresh.h"
#include "core/protocol/reply.h"

namespace brisolt {

struct BattleReport;

/// What each message from the socket does. Most are forwarded to whoever owns the state that they concern.
class SocketHandlers final : public Component {
 public:
  using Component::Component;

  /// Takes every message but the reply to "connect", which the channel deals with itself.
  void handle(const Reply& message);

  /// Reads the player's resources again.
  void update_rss();
  /// Reads the player's alliance again.
  void refresh_alliance();

  /// What plays the faces and fireworks that the server reports on the map. Only the older map screen's opener sets it.
  std::function<void(const Reply&)> on_emotion;

 private:
  // The map and the armies.
  void tick(const Reply& message);
  void new_army_user();
  void army_cs(const Reply& message);
  void moveToHome(const Reply& message);
  void getArmy(const Reply& message);
  void mine_time(const Reply& message);
  void ARMY_IN_CITY(const Reply& message);
  void castle_teleport(const Reply& message);
  void emotion(const Reply& message);
  void army_limit(const Reply& message);
  void gathering(const Reply& message);

  // Battles and scouts.
  void battle(const Reply& message);
  void announce_outcome(const Reply& message, const BattleReport& report);
  void count_tutorial_fight();
  void lost_wounded(const Reply& message);
  void lair_loot(const Reply& message);
  void update_reports();
  void update_scout();
  void scout_msg(const Reply& message);

  // The player and the panels.
  void alarm_army();
  void alarm_city();
  void update_pwr();
  void throne_msg(const Reply& message);
  void new_sys_msg();
  void system_message(const Reply& message);
  void update_builds();
  void new_user_lvl(const Reply& message);
  void newmail(const Reply& message);
  void get_by_name_list(const Reply& message);
  void read_alliance(const MergedRefresh::Ticket& ticket);

  // What a notice asks to read again: one request of each on the wire, and one more at most to follow it.
  MergedRefresh rss_{session(), scope};
  MergedRefresh power_{session(), scope};
  MergedRefresh alliance_{session(), scope};
  MergedRefresh dialogs_{session(), scope};
  MergedRefresh rewards_{session(), scope};
  MergedRefresh reports_{session(), scope};
  MergedRefresh builds_{session(), scope};
  MergedRefresh scouts_{session(), scope};
  MergedRefresh armies_{session(), scope};

  int tutorial_fight_number_ = 0;
  Lifetime tutorial_fights_session_;  ///< The sign-in whose fights are being counted.
};

}  // namespace brisolt
