#pragma once

#include <vector>

#include "core/state/json.h"
#include "engine/scene/nodes_fwd.h"
#include "events/rules/tournaments.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The list of tournaments and seasonal events: running, upcoming and finished, each running or upcoming one with its
/// count-down. Entries move on to the next group as their times pass.
class svcGameEvents final : public Window {
 public:
  static constexpr Scene key = Scene::GAME_EVENTS;
  using Window::Window;

  struct Params {
    Json events;  ///< From the reply to `game_events`.
  };
  void show(const Params& params);

  const EventGroups& groups() const { return groups_; }

 private:
  struct Clock {
    Handle<Text> label;
    EventState state{};
    Seconds moment = 0;
  };

  void build_list();
  void draw_entry(const Handle<Group>& row, const Tournament& tournament, EventState state, Size size);
  void update();
  void rewrite_clocks();
  void open(const Tournament& tournament, EventState state);

  EventGroups groups_;
  Handle<ScrollView> list_;
  std::vector<Clock> clocks_;
};

}  // namespace brisolt
