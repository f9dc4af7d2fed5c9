// The screens that belong to buildings, and where buttons and proposals lead.

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/svc_market.h"
#include "events/svc_game_events.h"
#include "events/svc_tavern.h"
#include "military/svc_exchange_units.h"
#include "military/svc_units.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/town_regulation.h"
#include "town/view/svc_town.h"
#include "town/windows/level_windows.h"
#include "town/windows/svc_create_build.h"
#include "town/windows/svc_guild.h"
#include "town/windows/svc_info_build.h"
#include "town/windows/svc_order_materials.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/toast.h"

namespace brisolt {

void libTown::info_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  game.SCENES.show<svcInfoBuild>(
      {.name = building->name, .type = building->type, .level = building->level, .id = building->id});
}

// Reads the building afresh before its screen opens, so that open_recruiting works on the record
// just stored. If that request fails, nothing opens and no toast appears. The slot is copied
// because the reply ends the life of the `building` pointer.
void libTown::recruiting_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  auto request = game.cgi.building.get;
  request.url = building->id;
  game.api.cgi_perform(request, [this, slot = building->slot](const Reply& reply) {
    if (!reply.succeeded()) return;
    take_building(reply);
    open_recruiting(slot);
  });
}

// Looks the building up again by slot, since the reply handled just before may have changed what
// stands there. An empty slot, or a type without a first unit, ends here before the loader is
// shown.
void libTown::open_recruiting(int slot) {
  const Building* school = building_at(slot);
  const auto first_unit = school ? first_unit_of(school->type) : std::nullopt;
  if (!first_unit) return;

  game.SCENES.get<svcLoader>().mini_load_show();
  auto request = game.cgi.units.getNumbers;
  request.url = *first_unit;
  game.api.cgi_perform(request, [this, slot](const Reply& reply) {
    // Hidden before the outcome is checked, so a failed request does not leave the loader on the
    // screen.
    game.SCENES.get<svcLoader>().mini_load_hide();
    if (!reply.succeeded()) return toast_failure(game, reply, "error_count_units");
    // Another reply may have replaced or removed the building during the wait, so neither `school`
    // nor its existence can be relied on here. If the slot is empty by now, no screen opens.
    if (const Building* stored = building_at(slot)) {
      game.SCENES.show<svcUnits>({.build = *stored, .count = reply.value<Amount>("total")});
    }
  });
}

void libTown::producing_build(Slot slot) {
  if (const Building* building = building_at(slot)) game.SCENES.show<svcOrderMaterials>(*building);
}

// Chooses the screen by the building's name. A kind that is not listed here opens nothing, so a
// new building with a parameters button needs its own line.
void libTown::parameters_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  if (building->name == kinds::militarycenter) return game.SCENES.show<svcMC>(*building);
  if (building->name == kinds::hospital) return game.SCENES.show<svcHospital>(*building);
  if (building->name == kinds::forge) return game.SCENES.show<svcForge>(*building);
  if (building->name == kinds::secretchancery) return game.SCENES.show<svcSecretChancery>(*building);
}

void libTown::guild_build(Slot slot) {
  if (const Building* building = building_at(slot)) game.SCENES.show(&svcGuild::create, *building);
}

void libTown::trade_build() { game.SCENES.get<svcMarket>().start_service(); }

void libTown::tavern_build() { game.SCENES.show<svcTavern>(); }

void libTown::task_build() {
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  game.SCENES.get<svcEventCenter>().set_tasks_server({.tasks = svcEventCenter::Tab::daily, .show_services = true},
                                                     {.failed = [&loader] { loader.mini_load_hide(); }});
}

void libTown::event_build() {
  game.SCENES.get<svcLoader>().mini_load_show();
  // On failure the loader goes away and no screen or toast follows.
  game.api.cgi_perform(game.cgi.game_events, [this](const Reply& reply) {
    game.SCENES.get<svcLoader>().mini_load_hide();
    if (reply.succeeded()) game.SCENES.show<svcGameEvents>({.events = reply.json["events"]});
  });
}

void libTown::event_parade() {
  game.SCENES.get<svcExchangeUnits>().init([this] {
    // Checked inside the callback, so it is the town's state at that moment that counts. Without a
    // military centre, the message carries a proposal for one as its control, next to a button for
    // cancelling.
    if (game.CONFIG.buildings.named(kinds::militarycenter)) return game.SCENES.show<svcExchangeUnits>();
    game.SCENES.show(&svcMessage::no_upgrade_build,
                     {.title = game.TEXTS("gui.control_army.1"),
                      .text = game.TEXTS("gui.create_build_error_3.2"),
                      .control = {propose_military_center(game.CONFIG.buildings, game.REFERENCE)},
                      .btn = {{"canceled", game.TEXTS("gui.control_army.3")}}});
  });
}

// Town-wide screens such as the market or the tavern ignore the slot. There is no default branch,
// which lets a compiler warn when a new event is not handled here.
void libTown::run(BuildingEvent event, int slot) {
  switch (event) {
    case BuildingEvent::info_build: return info_build(slot);
    case BuildingEvent::upgrade_build: return upgrade_build(slot);
    case BuildingEvent::recruiting_build: return recruiting_build(slot);
    case BuildingEvent::parameters_build: return parameters_build(slot);
    case BuildingEvent::producing_build: return producing_build(slot);
    case BuildingEvent::guild_build: return guild_build(slot);
    case BuildingEvent::task_build: return task_build();
    case BuildingEvent::event_build: return event_build();
    case BuildingEvent::trade_build: return trade_build();
    case BuildingEvent::tavern_build: return tavern_build();
    case BuildingEvent::delete_build: return delete_build(slot);
    case BuildingEvent::collect_build: return collect_build(slot);
    case BuildingEvent::collect_farm_build: return collect_farm_build(slot);
    case BuildingEvent::collect_guild_build: return collect_guild_build(slot);
  }
}

void libTown::follow_proposal(const Proposal& proposal) {
  town().select_slot(0);
  // The proposal is captured by value because the callback may run after the caller's object is
  // gone. What it proposes is done only when visit_slot calls back.
  town().visit_slot(proposal.id, [this, proposal] { act_on(proposal); });
}

void libTown::act_on(const Proposal& proposal) {
  // A proposal's `id` is a slot number, not the id of a building. On an empty slot its event is
  // not looked at, and the purchase window opens for the proposed category and name.
  const int slot = proposal.id;
  const Building* building = building_at(slot);
  if (!building) {
    return game.SCENES.get<svcCreateBuild>().show_buy({.type = proposal.category, .name = proposal.name, .slot = slot});
  }

  // A school's order has to be out of the way before anything else can be done with it.
  if (is_unit_building(building->name)) {
    // These two returns take precedence over the proposal's own event. A proposal to upgrade a
    // school that is still training leads to a boost, and one whose units are ready leads to
    // collecting them; the upgrade is not started in the same call.
    if (building->state == BuildingState::IN_PRODUCES) return boost_build(slot);
    if (building->state == BuildingState::END_PRODUCES) return collect_build(slot);
  }
  // On a standing building, events other than these two do nothing.
  if (proposal.event == Proposal::Event::boost) boost_build(slot);
  if (proposal.event == Proposal::Event::upgrade) upgrade_build(slot);
}

}  // namespace brisolt
