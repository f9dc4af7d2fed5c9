#pragma once

#include <array>
#include <map>

#include "core/state/json.h"
#include "engine/scene/nodes_fwd.h"
#include "events/rules/tournaments.h"
#include "ui/kit/window.h"

namespace brisolt {

/// One tournament: how long it still runs, its description, the player's points, and two tabs, the rewards for point
/// levels and the prizes by place, which give way to the winners once the server has them. A change of the
/// tournament's state fetches it again.
class svcGameEventInfo final : public Window {
 public:
  static constexpr Scene key = Scene::GAME_EVENT_INFO;
  using Window::Window;

  enum class Tab { points, rank };
  enum class Column { position, position_point, points, reward, status, winner };

  struct Params {
    EventState type = EventState::active;  ///< As the list had it.
    Tournament common;
    Json info;  ///< The reply to `game_event_info`.
  };
  void show(const Params& params);

  EventState state() const { return state_; }
  const TournamentInfo& info() const { return info_; }
  Tab tab() const { return tab_; }

 private:
  void draw_head();
  void draw_tables(double top);
  void fill_tables();
  void fill_table(Tab tab);
  void draw_row(const Handle<Group>& row, const RewardRow& reward, int number, Column column, Size cell);
  void select(Tab tab);
  void update();
  void refetch();
  void draw_duration();
  std::string remaining(Seconds time) const;

  Tournament common_;
  EventState state_{};
  TournamentInfo info_;
  Tab tab_ = Tab::points;

  Handle<Group> duration_;
  Handle<Text> points_;
  Handle<Image> points_panel_;
  std::array<Handle<Image>, 2> stars_;
  Size field_;
  double field_top_ = 0;
  std::map<Tab, Handle<Group>> tables_;
  std::map<Tab, Handle<Image>> tab_on_, tab_off_;
  std::map<Tab, Handle<ShadowedText>> tab_label_;
};

}  // namespace brisolt
