/*
 * Takes battle reports in by two ways and keeps them in the list of the current `did`. A pushed
 * report is normalised with `in_chat` false, which also updates the armies, and add() then pays
 * out experience and the level gift, sends the task events and stores it unread. A fetched one,
 * from get_report_by_id() or get_server_list(), is normalised with `in_chat` true and handed to
 * store_fetched(), with no payout here. Storing on either way goes with the attention mark and a
 * save of data and options.
 */
#include "military/reports/lib_battle_reports.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/svc_gift_level.h"
#include "engine/engine.h"
#include "military/reports/rules/norm_battle.h"
#include "military/reports/rules/report_store.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/toast.h"
#include "world/armies/lib_world_army.h"

namespace brisolt {

BattleList& libBattleReports::list() { return game.OPTIONS.battle_list[game.CONFIG.did]; }

int libBattleReports::not_read_server() {
  // get() leaves the options as they are, where list() would make an entry for an account that has
  // none. A missing list counts as 0.
  const BattleList* stored = game.OPTIONS.battle_list.get(game.CONFIG.did);
  return stored ? count_unread(stored->battles) : 0;
}

int libBattleReports::not_read_oper() {
  const BattleList* stored = game.OPTIONS.battle_list.get(game.CONFIG.did);
  return stored ? count_unread(stored->activity) : 0;
}

std::optional<BattleReport> libBattleReports::norm_battle(const Json& message, bool in_chat) {
  // The qualified name picks the free function; inside the class the plain one would find this
  // method.
  auto battle = brisolt::norm_battle(message, game.engine.clock.wall_seconds());
  if (!battle) return {};
  if (!in_chat) {
    game.libARMY.update_load(battle->load);
    game.libARMY.update_wounded(battle->wounded);
  }
  return std::move(battle->report);
}

void libBattleReports::claim_gains(const BattleReport& report) {
  auto& profile = game.CONFIG.user_info.profile;
  profile.exp +=
      report.result.typeaction == ReportKind::raid_boss ? report.result.raid.exp.of(profile.userId) : report.result.exp;
  if (report.user_level) game.GIFT_LEVEL.get_gift(svcGiftLevel::gift_id_base + *report.user_level);
}

// A mine of type 2 that gave 300 food and 50 gold sends three events: one "search_mine" with
// target "2", and two "collect_mine" with counts 300 and 50. A fight between players sends one
// "pvp" event, and other kinds send nothing.
void libBattleReports::report_task_events(const BattleReport& report) {
  const BattleResult& result = report.result;
  if (result.typeaction == ReportKind::mine) {
    game.LOG.dispatch({.action = "map", .result = "search_mine", .target = std::to_string(result.type.value_or(1))});
    for (const auto& [resource, amount] : result.resources) {
      game.LOG.dispatch({.action = "map", .result = "collect_mine", .target = resource, .count = amount});
    }
  } else if (result.is_between_players()) {
    game.LOG.dispatch(
        {.action = "pvp",
         .result = report.you_win ? "win" : "loose",
         .target = result.typeaction == ReportKind::castle_battle ? "castle" : "army",
         .type_of_action = is_attacker(result, game.CONFIG.user_info.profile.nickName) ? "attack" : "defense",
         .count = 1});
  }
}

void libBattleReports::mark_attention() {
  list().is_attenton = true;
  game.SCENES.get<svcDownPanel>().setAttention();
}

void libBattleReports::add(BattleReport report) {
  claim_gains(report);
  const ReportKind kind = report.result.typeaction;
  // The experience and the gift are already claimed at this point, but a mine without yield is not
  // stored, marked or reported to the tasks.
  if (kind == ReportKind::mine && !mine_has_yield(report.result)) return toast_error(game, "mine_free");

  report.not_read = true;
  mark_attention();
  report_task_events(report);
  if (kind == ReportKind::mine) toast_error(game, "mine_busy");

  BattleList& reports = list();
  if (report.result.is_between_players() || report.type == ReportKind::lost_wounded) {
    reports.battles.push_back(std::move(report));
  } else if (kind == ReportKind::npc_fight || kind == ReportKind::mine || kind == ReportKind::raid_boss ||
             kind == ReportKind::lair_loot) {
    reports.activity.push_back(std::move(report));
  }
  keep_newest(reports);
  game.DATA.save();
  game.DATA.save_options();
}

void libBattleReports::get_report_by_id(Id id) {
  auto request = game.cgi.chat.get_report;
  request.url = id;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_report");
    // With no battle in the reply an empty Json goes on, for which norm_battle() gives nothing, so
    // nothing is stored.
    store_fetched_reply(reply.json["battle"].elements().empty() ? Json() : reply.json["battle"].elements().front());
  });
}

void libBattleReports::store_fetched_reply(const Json& message) {
  auto report = norm_battle(message, /*in_chat=*/true);
  if (!report || store_fetched(list(), std::move(*report)) == Shelf::none) return;
  mark_attention();
  game.DATA.save();
  game.DATA.save_options();
}

void libBattleReports::get_server_list(const LoadStep& step) {
  // What was stored by older versions is put into today's form, or dropped; a report keeps the time it was given.
  keep_newest(list());
  std::vector<BattleReport> kept;
  for (BattleReport& stored : list().battles) {
    if (is_misfiled_fight(stored.result)) continue;
    // As `in_chat`, so that the load and wounded of an old battle do not overwrite what the armies
    // have now.
    auto again = norm_battle(Json::parse(to_json(stored)), /*in_chat=*/true);
    if (!again) continue;
    // A result without a time or date is given the device's clock, which would make an old battle
    // look new at every load.
    if (stored.time != 0) again->time = stored.time;
    kept.push_back(std::move(*again));
  }
  list().battles = std::move(kept);

  game.api.cgi_perform(game.cgi.users.get_events, [this, step](const Reply& reply) {
    bool stored_any = false;
    if (reply.succeeded()) {
      for (const Json& message : reply.json["battles"].elements()) {
        auto report = norm_battle(message, /*in_chat=*/true);
        if (report && store_fetched(list(), std::move(*report)) != Shelf::none) stored_any = true;
      }
    }
    if (stored_any) {
      mark_attention();
      game.DATA.save();
      game.DATA.save_options();
    }
    step.success();
  });
}

}  // namespace brisolt
