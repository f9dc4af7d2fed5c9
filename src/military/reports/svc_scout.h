#pragma once

#include "core/net/merged_refresh.h"
#include "core/protocol/reply.h"
#include "engine/time/timer.h"
#include "military/reports/rules/scouts.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The player's scouts, one at a time: what the chosen one is doing, its counter-intelligence, and its skills, which
/// its experience pays to improve.
class svcScout final : public Window {
 public:
  static constexpr Scene key = Scene::SCOUT;
  struct Params {
    Reply response;  ///< To `get_scout_params`, as it came: the screen turns its timers into server times.
    Action enter;    ///< Once the screen is built.
    Action exit;     ///< Once it has closed.
  };
  using Window::Window;

  void show(const Params& params);
  /// Fetches the scouts again and redraws the selected one. The ticket is kept until the answer has been dealt with.
  void sync_server_data(MergedRefresh::Ticket ticket = {});

  /// Selects a scout, by its position from 1; 0 for none.
  void check_scout(int index);
  /// Selects a skill, by its position from 1 in the order of skills.
  void check_skill(int position);

 private:
  void hide() override;
  const ScoutRecord* selected() const;
  void draw_scouts_panel(double top);
  void draw_skills_panel(double top);
  void draw_upgrade_panel(double top);
  void upgrade();
  void request_for_opposition();
  void set_lock(bool enabled);
  /// "---" until the moment, or the time left; at the end, a sync.
  Timer count_to(Seconds moment, const Handle<Text>& label, const std::string& caption);

  ScoutParams params_;
  Action exit_;
  int select_scout_ = 0;
  int select_skill_ = 1;
  int max_scouts_ = 0;
  bool upgrade_enabled_ = false;
  Pane screen_;

  struct {
    std::vector<Handle<Group>> slots;
    Handle<Image> toggle;
    Handle<Text> toggle_caption;
    Handle<Text> assignment, target, state, left, sorties, reloads;
    std::vector<Handle<Rect>> skill_rows;
    std::vector<Handle<Text>> skill_values;
    Handle<Text> exp, skill_name, chance, cost;
    Handle<Image> upgrade_on, upgrade_off;
  } GUI;
  Timer left_timer_;
  Timer ap_timer_;
};

}  // namespace brisolt
