/*
 * Shows all the armies of one group in the shared army panel, stacked one under another, with
 * their sums in the header. A single answer brings the armies, and their names and wounded totals
 * as separate tables keyed by army id; these are joined into the cards of army_list, from which
 * everything is drawn. The first army of the answer is taken as the leader, and its id goes with
 * every request to send an army out.
 */
#include "military/svc_info_group_armies.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "military/rules/army_info.h"
#include "ui/kit/look.h"
#include "ui/kit/toast.h"

namespace brisolt {

void svcInfoGroupArmies::show(const Params& opening) {
  params = opening;
  leader_id = 0;
  build(true);
  select_tab(Tab::personnel);
}

void svcInfoGroupArmies::refresh_army_list() {
  army_list.clear();
  auto request = game.cgi.units.getGroupArmyInfo;
  request.body["army_id"] = params.id;
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    if (!reply.ok()) return toast_failure(game, reply, "army");
    if (!reply.succeeded()) {
      toast_failure(game, reply, "army");
      if (opening.alive()) close();
      return;
    }
    if (!opening.alive()) return;
    const auto names = reply.value<Table<Id, std::string>>("names");
    const auto wounded = reply.value<Table<Id, Amount>>("wounded");
    army_list.clear();
    for (const Army& army : reply.value<std::vector<Army>>("armies")) {
      army_list.push_back({.army = army,
                           .name = names.of(army.id),
                           .total_wounded = wounded.of(army.id),
                           .select_formation = army.formation.value_or(0)});
    }
    leader_id = army_list.empty() ? 0 : army_list.front().army.id;
    loaded();
  });
}

void svcInfoGroupArmies::write_header() {
  Amount power = 0, units = 0, wounded = 0;
  for (const ArmyCard& card : army_list) {
    power += card.army.power.value_or(0);
    units += card.army.chunk.total();
    wounded += card.total_wounded;
  }
  set_header(power, std::to_string(units), wounded);
}

void svcInfoGroupArmies::draw_personnel(const Pane& list) {
  double y = 10;
  for (const ArmyCard& card : army_list) {
    y += army_stripe(list, y, card, [this, id = card.army.id] { dismiss(id); }) + 8;
    // Unit cards stand two in a row, and y moves down only after the right one. With three units
    // of card height 100, y grows by 106 after the second card and, since the third stands alone
    // on the left, by 106 again after the loop.
    bool right = false;
    double line = 0;
    for (const auto& [unit, count] : card.army.chunk) {
      if (count <= 0) continue;
      line = unit_card(list, y, right, unit, count, card.army.wounded.of(unit));
      if (right) y += line + 6;
      right = !right;
    }
    if (right) y += line + 6;
    y += 12;
  }
}

void svcInfoGroupArmies::draw_backpack(const Pane& list) {
  const double bonus = game.REFERENCE.worn_bonus(game.CONFIG.things, "sizeBackPack");
  double y = 10;
  for (const ArmyCard& card : army_list) {
    y += army_stripe(list, y, card, {}) + 8;
    const Amount load = backpack_load(Weights::group, card.army.backPack);
    if (load > 0) {
      y += load_bar(list, y, load, group_capacity(card.army.chunk.total(), bonus)) + 6;
    } else {
      list.label(game.TEXTS("res.empty"), {.y = y + 30, .size = 32, .color = colors::gold});
      y += 66;
    }
    y += backpack_rows(list, y, card.army.backPack) + 12;
  }
}

bool svcInfoGroupArmies::can_choose(std::size_t index) const {
  const Army* selected = game.CONFIG.arms.selected();
  // Armies are matched by id, so the selected one may be at any index; with no selected army,
  // nothing can be chosen.
  return selected && index < army_list.size() && army_list[index].army.id == selected->id;
}

void svcInfoGroupArmies::dismiss(Id army) {
  auto request = game.cgi.units.getGroupArmyDismiss;
  request.body["leader"] = leader_id;
  request.body["army_id"] = army;
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    // If the request itself fails, the window stays open. An answer closes it even when it is a
    // refusal, because the cards are not reloaded here.
    if (!reply.ok()) return toast_failure(game, reply, "army");
    if (!reply.succeeded()) toast_failure(game, reply, "army");
    if (opening.alive()) close();
  });
}

}  // namespace brisolt
