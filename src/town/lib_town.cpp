// Reading, founding, raising, finishing and demolishing a building.

#include "town/lib_town.h"

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/base/log.h"
#include "military/svc_boost_units.h"
#include "panels/svc_res.h"
#include "town/rules/building_costs.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/rules/creation_error.h"
#include "town/rules/town_regulation.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_boost_build.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// A reply without an error code counts as 0. Codes outside the cases below leave the switch and
// get the general message, while the two that share a branch show their number after the text.
void toast_creation_failure(Game& game, const Reply& reply) {
  const int code = reply.error().value_or(0);
  switch (static_cast<CreationError>(code)) {
    case CreationError::limit_reached: return toast_error(game, "lim_build");
    case CreationError::slot_busy: return toast_error(game, "slot_busy");
    case CreationError::not_allowed:
    case CreationError::not_affordable:
      return toast(game, fmt::format("{} {}", game.TEXTS("error_server.unknown"), code));
  }
  toast_failure(game, reply, "unknown2");
}

// The number of the reason picks the block of texts, so the enum values must match the text keys.
// Reason 3 reads gui.upgrade_error_3, with entry 1 as title, 2 as text and 3 as the button.
void explain_refusal(Game& game, const Building& building, const UpgradeRefusal& refusal) {
  const std::string texts = fmt::format("gui.upgrade_error_{}", static_cast<int>(refusal.reason));
  game.SCENES.show(&svcMessage::no_upgrade_build, {.title = game.TEXTS(texts, 1),
                                                   .text = game.TEXTS(texts, 2),
                                                   .build = building.name,
                                                   .control = refusal.proposals,
                                                   .btn = {{"canceled", game.TEXTS(texts, 3)}}});
}

}  // namespace

// A building with id 0 is treated as no building at all.
std::optional<Building> libTown::building_in(const Reply& reply) {
  auto building = reply.get<Building>("building");
  return building && building->id != 0 ? building : std::nullopt;
}

svcTown& libTown::town() const { return game.SCENES.get<svcTown>(); }

// An empty slot stands for the active one, and number 0 means that none is selected. The pointer
// refers to stored data, so callers copy the id or slot they need before waiting for a reply or an
// answer.
const Building* libTown::building_at(Slot slot) const {
  const int number = slot.value_or(town().active_slot);
  return number == 0 ? nullptr : game.CONFIG.buildings.at_slot(number);
}

bool libTown::get_order_free_boost(Slot slot) const {
  const Building* building = building_at(slot);
  return building && can_finish_for_free(*building, game.now());
}

// Stores the building and saves. The key of an entry may differ from the building's id, so the
// entry is sought by its contents. If building 12 in slot 3 is kept under key 7, key 7 is
// overwritten; writing to key 12 would leave two entries for one slot. Without a match, the id
// becomes the key.
void libTown::reload_build(const Building& building) {
  Buildings& buildings = game.CONFIG.buildings;
  const auto stored = std::ranges::find_if(buildings, [&](const auto& entry) {
    return entry.second.id == building.id && entry.second.slot == building.slot;
  });
  buildings[stored == buildings.end() ? building.id : stored->first] = building;
  game.DATA.save();
}

// Gives back the building only if it was also stored, so callers can tie sounds to a real change.
std::optional<Building> libTown::take_building(const Reply& reply) {
  auto building = building_in(reply);
  return building && renew(*building) ? building : std::nullopt;
}

// Accepts the building only while its slot still holds the same id. A reply that comes after a
// demolition therefore does not bring the building back.
bool libTown::renew(const Building& building) {
  const Building* stored = game.CONFIG.buildings.at_slot(building.slot);
  if (!stored || stored->id != building.id) return false;
  reload_build(building);
  town().refresh(building.slot);
  return true;
}

void libTown::normalize_build() {
  for (const Building& dropped : drop_slot_clashes(game.CONFIG.buildings)) {
    logging::warning("{0}\nОБНАРУЖЕНО СЛОМАННОЕ ЗДАНИЕ!\n{1} {2} {3}\n{0}", std::string(32, '-'), dropped.name,
                     dropped.id, dropped.slot);
  }
}

// Fetches the current state of a building. The slot is fixed when the request is sent, so
// selecting another one meanwhile does not matter. The callback holds the ticket without using it,
// which keeps that copy as long as the callback itself.
void libTown::actual_build(Slot slot, MergedRefresh::Ticket ticket) {
  const Building* asked = building_at(slot);
  if (!asked) return;
  send(game.cgi.building.get, asked->id, "error_actual", [this, slot = asked->slot, ticket](const Reply& reply) {
    const Building* stored = building_at(slot);
    // Must be read before take_building() overwrites the stored entry. The finish sound plays only
    // when a running building has stopped, not on each refresh.
    const bool was_running = stored && stored->is_running();
    const auto building = take_building(reply);
    if (building && was_running && !building->is_running()) town().play_sound(slot, BuildingSound::finish);
  });
}

// Does not go through send(), because the url takes the slot number, there being no building id
// yet, and failures have messages of their own.
void libTown::create_build(int slot, int type) {
  auto request = game.cgi.building.create;
  request.url = slot;
  request.body["type"] = type;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_creation_failure(game, reply);
    const auto building = building_in(reply);
    if (!building) return toast_error(game, "unknown2");
    start_work(reply, *building, {.action = "build", .result = "start_build", .target = building->name});
  });
}

void libTown::upgrade_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  if (const auto refusal = check_upgrade(game.CONFIG.buildings, game.REFERENCE, *building)) {
    return explain_refusal(game, *building, *refusal);
  }
  confirm_upgrade(*building);
}

// Shows price and time before an upgrade. If resources fall short, the same window opens with the
// texts of refusal 3 and "yes" gets an empty action, so nothing is sent.
void libTown::confirm_upgrade(const Building& building) {
  const UpgradeRow* goal = next_level(game.REFERENCE, building);
  if (!goal) return toast_error(game, "update_build");

  const bool affordable = can_afford(game.CONFIG.res, goal->resources);
  const auto texts = affordable ? "gui.build_upgrade" : "gui.upgrade_error_3";
  const Action upgrade = [this, slot = building.slot] { pull_upgrade_server(slot); };
  game.SCENES.show(&svcMessage::info_build,
                   {.title = game.TEXTS(texts, 1),
                    .text = game.TEXTS(texts, 2),
                    .build = building.name,
                    .res = goal->resources,
                    .time = time2str(upgrade_time(game.CONFIG, game.REFERENCE, building)),
                    .btn = {{"yes", game.TEXTS("gui.create_build.3"), affordable ? upgrade : Action()},
                            {"no", game.TEXTS("gui.create_build.4")}}});
}

// Runs after the player has answered, so the building and its next level are looked up again.
void libTown::pull_upgrade_server(Slot slot) {
  const Building* asked = building_at(slot);
  if (!asked || !next_level(game.REFERENCE, *asked)) return;
  // Names the level being built: a building at level 4 reports 5. It is put together before the
  // request, while the stored level is still the old one.
  const TaskEvent deed{.action = "build", .result = "start_upgrade", .target = asked->name, .level = asked->level + 1};
  send(game.cgi.building.upgrade, asked->id, "update_build", [this, deed](const Reply& reply) {
    const auto building = building_in(reply);
    // Work starts only if the reply holds both the building and the resources; otherwise the
    // stored data stays as it is.
    if (building && reply.get<Resources>("resources")) start_work(reply, *building, deed);
  });
}

// Common end of founding and upgrading. The building has to be stored before refresh(), which is
// given only a slot number. A hospital plays the finish sound instead of the building one.
void libTown::start_work(const Reply& reply, const Building& building, const TaskEvent& deed) {
  take_resources(reply);
  reload_build(building);
  // The slot is drawn after the deed is reported, since the task in hand decides which hints it shows.
  game.LOG.dispatch(deed);
  town().refresh(building.slot);
  town().play_sound(building.slot, building.name == kinds::hospital ? BuildingSound::finish : BuildingSound::build);
}

void libTown::boost_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  const TownBuilding* drawn = town().BUILDS.get(building->slot);
  // A slot drawn with a timer not marked is_order_boost takes no boost. Without a drawn building
  // or timer the checks below decide.
  if (drawn && drawn->timer && !drawn->timer->is_order_boost) return;

  // Tested first, so a building that can be finished for free never opens a boost window. After
  // that, a unit building in production gets the units window, other running ones the building
  // window, and an idle one nothing.
  if (can_finish_for_free(*building, game.now())) {
    send(game.cgi.building.force, building->id, "force_build", [this](const Reply& reply) {
      take_resources(reply);
      if (const auto finished = take_building(reply)) town().play_sound(finished->slot, BuildingSound::finish);
    });
  } else if (is_unit_building(building->name) && building->state == BuildingState::IN_PRODUCES) {
    game.SCENES.show<svcBoostUnits>(*building);
  } else if (building->is_running()) {
    game.SCENES.show<svcBoostBuild>(*building);
  }
}

void libTown::delete_build(Slot slot) {
  const Building* building = building_at(slot);
  if (!building) return;
  if (!can_demolish(game.CONFIG.buildings, *building)) return toast(game, game.TEXTS("gui.delete_build_error_1.2"));

  // Id and slot are copied, since the pointer may no longer be valid when the player answers.
  const Action demolish = [this, id = building->id, slot = building->slot] { destroy(id, slot); };
  game.SCENES.show(&svcMessage::img, {.title = game.TEXTS("gui.build_delete.1"),
                                      .text = game.TEXTS("gui.build_delete.2"),
                                      .img = {{.file = building_picture(building->name), .build_name = building->name}},
                                      .btn = {{.key = "yes",
                                               .title = game.TEXTS("gui.build_delete.3"),
                                               .event = demolish,
                                               .meaning = ButtonMeaning::destructive},
                                              {"no", game.TEXTS("gui.build_delete.4")}}});
}

// Entries are removed by the building's id and not by key, as the two can differ. This comes
// before the redraw, so the slot is drawn without the building. Selecting slot 0 leaves none
// active, and building_at() then returns null for an empty slot.
void libTown::destroy(Id id, int slot) {
  send(game.cgi.building.destroy, id, "destroy_build", [this, id, slot](const Reply&) {
    std::erase_if(game.CONFIG.buildings, [id](const auto& entry) { return entry.second.id == id; });
    town().refresh(slot);
    town().select_slot(0);
    game.sound.play({.file = "fail.mp3"});
    game.DATA.save();
  });
}

// Sends a request about an existing building, whose id becomes the url. On failure error_key picks
// the message and on_success is not called. Both are moved into the callback, since they must
// outlive this call.
void libTown::send(Request request, Id building, std::string error_key, std::function<void(const Reply&)> on_success) {
  request.url = building;
  game.api.cgi_perform(request, [this, key = std::move(error_key), next = std::move(on_success)](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, key);
    next(reply);
  });
}

// A reply without resources leaves the shown amounts untouched.
void libTown::take_resources(const Reply& reply) {
  if (const auto resources = reply.get<Resources>("resources")) game.SCENES.get<svcRes>().update(*resources);
}

}  // namespace brisolt
