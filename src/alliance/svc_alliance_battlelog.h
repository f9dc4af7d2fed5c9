#pragma once

#include "alliance/rules/battle_log.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The alliance's battles of late, newest at the bottom: who won, who fought whom, how long ago, and a way to the place
/// on the map.
class svcAllianceBattleLog final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_BATTLELOG;
  using Params = BattleLog;
  using Window::Window;

  void show(const Params& params);

 private:
  void draw_row(const Handle<Group>& row, const AllianceBattle& battle);
  void go_to(const AllianceBattle& battle);
};

}  // namespace brisolt
