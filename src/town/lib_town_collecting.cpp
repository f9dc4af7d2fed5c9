// Collecting what buildings have produced.

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/gains.h"
#include "town/view/svc_town.h"
#include "ui/kit/toast.h"

namespace brisolt {

// Resources and units are handed over before the record is renewed. The slot and type are copied
// into the callback because `asked` is only good until the next reply.
void libTown::collect_build(Slot slot) {
  const Building* asked = building_at(slot);
  if (!asked) return;
  send(game.cgi.building.collect, asked->id, "collect_build",
       [this, slot = asked->slot, type = asked->type](const Reply& reply) {
         take_collected_resources(reply, slot);
         take_units(reply, slot, type);
         take_building(reply);
         town().play_sound(slot, BuildingSound::collect);
       });
}

void libTown::take_collected_resources(const Reply& reply, int slot) {
  const auto resources = reply.get<Resources>("resources");
  if (!resources) return;
  // The exchange stores the new stock and hands back the old one in one step. Were the new stock
  // stored first, there would be nothing left to compare it with and no gain to show.
  const Resources gains = resource_changes(*resources, std::exchange(game.CONFIG.res, *resources));
  take_resources(reply);
  town().anim_res(slot, gains);
}

void libTown::take_units(const Reply& reply, int slot, int school) {
  const auto units = reply.get<UnitCounts>("units");
  if (!units) return;
  const TrainedUnits trained = trained_units(school, *units, std::exchange(game.CONFIG.units, *units));
  town().anim_unit(slot, trained.unit, trained.count);
}

void libTown::collect_farm_build(Slot slot) { collect_family(slot, is_farm, "collect_farm"); }

void libTown::collect_guild_build(Slot slot) {
  const auto is_guild = [](std::string_view kind) { return kind == kinds::guild_of_miners; };
  collect_family(slot, is_guild, "collect_guild");
}

void libTown::collect_family(Slot slot, bool (*belongs)(std::string_view kind), const std::string& task_result) {
  const Building* tapped = building_at(slot);
  if (!tapped) return;

  // The tapped building leads the list without a check of its kind or button. If it has id 7, and
  // 9 and 12 are ready members of the family, the list becomes "7,9,12".
  std::string builds_list = std::to_string(tapped->id);
  for (const auto& [key, other] : game.CONFIG.buildings) {
    const TownBuilding* drawn = town().BUILDS.get(other.slot);
    const bool is_ready = drawn && drawn->button(ButtonPlace::collect);
    if (other.id != tapped->id && belongs(other.name) && is_ready) builds_list += "," + std::to_string(other.id);
  }
  collect_group_build(builds_list);
  // Dispatched outside the request's callback, so it does not depend on whether the reply
  // succeeds.
  game.LOG.dispatch({.action = "build", .result = task_result, .target = "all"});
}

void libTown::collect_group_build(const std::string& builds_list) {
  // A copy, so that the list does not stay behind in the shared request description.
  auto request = game.cgi.building.collect_all;
  request.body["builds_list"] = builds_list;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "collect_build");
    reply.read("resources", game.CONFIG.res);
    take_resources(reply);

    const auto gains = reply.value<Table<Id, Resources>>("list");
    for (const auto& [key, building] : reply.value<Buildings>("buildings")) {
      // Both tables of the reply use the same keys. A building demolished in the meantime is
      // skipped, though its gains are already part of the stock stored above.
      if (renew(building)) town().anim_res(building.slot, gains.of(key));
    }
  });
}

}  // namespace brisolt
