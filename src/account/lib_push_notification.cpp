#include "account/lib_push_notification.h"

#include <algorithm>

#include "account/rules/notification_rules.h"
#include "core/game.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace brisolt {
namespace {

constexpr int earliest_bait = 3 * 3600;
constexpr int latest_bait = 6 * 3600;
constexpr const char* baits[] = {"bait_1", "bait_2"};
constexpr std::string_view schools[] = {"barracks", "stables", "butts", "machinefactory"};

}  // namespace

libPushNotification::libPushNotification(Game& owner) : Component(owner) {
  service().register_for_push();
  service().on_tap.listen(scope.lifetime(), [this](const Notification& tapped) { listener(tapped); });
}

void libPushNotification::go_bait() {
  const Seconds delay = game.engine.random.between(earliest_bait, latest_bait);
  start(game.engine.random.pick(baits), delay);
}

void libPushNotification::go_recruting() {
  for (const auto& [id, building] : game.CONFIG.buildings) {
    if (building.state == BuildingState::IN_PRODUCES && std::ranges::count(schools, building.name) > 0) {
      start_at_end_of(building, building.name + "_recrutng");
    }
  }
}

void libPushNotification::go_create_upgrade() {
  for (const auto& [id, building] : game.CONFIG.buildings) {
    if (!building.is_running()) continue;
    const bool is_new = building.state == BuildingState::IN_CONSTRUCTION;
    start_at_end_of(building, is_new ? "create_build" : "upgrade_build", building.name);
  }
}

void libPushNotification::start_at_end_of(const Building& building, const std::string& id,
                                          std::string_view start_alert) {
  if (building.timeFlag > game.now()) start(id, building.timeFlag - game.now(), start_alert);
}

void libPushNotification::start(const std::string& id, Seconds delay, std::string_view start_alert) {
  const Language language = notification_language(game.settings.locale);
  std::string text = game.TEXTS.in(language, "notifications." + id);
  if (!start_alert.empty()) {
    const std::string kind = fmt::format("notifications.building.{}", start_alert);
    text.insert(0, game.TEXTS.in(language, game.TEXTS.find(kind) ? kind : "notifications.some_building"));
  }

  const Clock& clock = game.engine.clock;
  const auto ticket = service().schedule(
      {.time = night_time(clock.wall_seconds() + delay, clock), .text = text, .sound = "notification.mp3", .id = id});
  if (!ticket) return logging::info("The notification {} was not scheduled", id);
  cash[id] = *ticket;
}

void libPushNotification::listener(const Notification& tapped) {
  if (!tapped.id.empty()) cancel(tapped.id);
}

void libPushNotification::cancel(const std::string& id) {
  // Tickets do not outlast a run, so one of an earlier run can only go with all the others.
  const auto kept = cash.extract(id);
  kept ? service().cancel(kept.mapped()) : cancel_all();
}

void libPushNotification::cancel_all() {
  service().cancel_all();
  cash.clear();
}

Notifications& libPushNotification::service() const { return game.engine.device.notifications(); }

}  // namespace brisolt
