/*
 * Loads the player's selected army from the server and fills the shared army panel with it. Every
 * load clears army_list, asks for all the player's armies and keeps at most one card, that of the
 * selected army, before loaded() is called. The header, list and load methods read that card
 * alone. Each of them copes with an empty army_list, which is its state until the answer comes and
 * also when no army is selected.
 */
#include "military/svc_info_armies.h"

#include <utility>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "military/rules/army_info.h"
#include "military/rules/army_limits.h"
#include "town/rules/building_kinds.h"
#include "ui/kit/toast.h"

namespace brisolt {

void svcInfoArmies::show(const Params& params) {
  params_ = params;
  build(false);
  select_tab(Tab::personnel);
  call(params_.enter);
}

// The exchange empties params_ before the exit action runs, so an action that opens this window
// again does not have its new params wiped afterwards.
void svcInfoArmies::hide() { call(std::exchange(params_, {}).exit); }

Amount svcInfoArmies::get_max() const {
  const Building* centre = game.CONFIG.buildings.named(kinds::militarycenter);
  return brisolt::get_max(centre ? centre->level : 0);
}

void svcInfoArmies::refresh_army_list() {
  army_list.clear();
  game.api.cgi_perform(game.cgi.users.getArmies, [this, opening = opening()](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply, "army");
    if (!reply.succeeded()) {
      toast_failure(game, reply, "army");
      if (opening.alive()) close();
      return;
    }
    if (!opening.alive()) return;
    // Cleared a second time because two loads may be under way at once, and each answer would
    // otherwise add its own card.
    army_list.clear();
    const Army* selected = game.CONFIG.arms.selected();
    for (const Army& army : reply.value<std::vector<Army>>("armies")) {
      if (selected && army.id == selected->id) {
        army_list.push_back({.army = army, .select_formation = army.formation.value_or(0)});
        break;
      }
    }
    loaded();
  });
}

void svcInfoArmies::write_header() {
  const Army* army = army_list.empty() ? nullptr : &army_list.front().army;
  if (cur_tab == Tab::backpack) return set_header({}, {}, {});
  if (!army && cur_tab == Tab::formation) return;
  const Amount units = army ? army->chunk.total() : 0;
  set_header(army ? army->power.value_or(0) : 0, fraction(std::to_string(units), std::to_string(get_max())),
             army ? army->wounded.total() : 0);
}

void svcInfoArmies::draw_personnel(const Pane& list) {
  if (army_list.empty()) return;
  const Army* army = &army_list.front().army;
  double y = 10;
  for (const auto& [unit, count] : army->chunk) {
    if (count > 0) y += unit_row(list, y, unit, count, army->wounded.of(unit)) + 6;
  }
}

std::optional<std::pair<Amount, Amount>> svcInfoArmies::pinned_load() const {
  if (army_list.empty()) return std::nullopt;
  const Army& army = army_list.front().army;
  const Amount load = backpack_load(Weights::army, army.backPack);
  // The second number is the whole room: a load of 300 with 200 free gives {300, 500}.
  return std::pair{load, army.freeBackPack.value_or(0) + load};
}

void svcInfoArmies::draw_backpack(const Pane& list) {
  if (army_list.empty()) return;
  backpack_rows(list, 10, army_list.front().army.backPack);
}

}  // namespace brisolt
