/*
 * Turns the socket's messages about fights, losses, loot and scouting into reports, result windows
 * and toasts. A battle message is first normalised into a BattleReport, which is filed as unread.
 * Then the outcome may be announced, and fights of the tutorial's kind move its chapter forward.
 * The tutorial's count is kept in this object and belongs to one session.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/rules/norm_battle.h"
#include "military/reports/svc_battle_events.h"
#include "military/reports/svc_info_castle.h"
#include "military/reports/svc_scout.h"
#include "panels/svc_down_panel.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_win_lose.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "world/armies/lib_world_army.h"

namespace brisolt {
namespace {

constexpr int tutorial_opponent = 50;
constexpr int fights_chapter = 30;

// The player wins if the winner is one of his armies or himself, if the server says you_win, or if
// a fight against the computer has a winner with a positive id. In such a fight winner 812 is a
// victory, while -3 or 0 is a defeat; a missing winner is read as -1 and so is a defeat too.
bool is_victory(const Config& config, const Reply& message, const BattleReport& report) {
  if (report.winner && (config.arms.find(*report.winner) || *report.winner == config.user_info.id)) return true;
  // The computer's armies have ids of 0 and below.
  const bool player_won = read_as<Id>(message.json["data"]["winner"]).value_or(-1) > 0;
  return message.value<bool>("you_win") || (report.result.typeaction == ReportKind::npc_fight && player_won);
}

// Works on its own copy, so the caller's report keeps its state. The list is refreshed after the
// report is added, so that it can show it.
void file_report(Game& game, BattleReport report) {
  report.not_read = true;
  game.REPORTS.add(std::move(report));
  game.SCENES.get<svcBattleEvents>().refresh();
}

}  // namespace

void SocketHandlers::battle(const Reply& message) {
  const auto report = game.REPORTS.norm_battle(message.json);
  // A message that yields no report has no further effect: no window, no loot and no tutorial
  // step.
  if (!report) return;
  file_report(game, *report);

  // A fight at a mine is filed without a result window, and its loot is not counted here either,
  // since both belong to announce_outcome.
  if (message.get<std::string>("action") != "battle_at_mine") announce_outcome(message, *report);
  if (report->result.kind == tutorial_opponent) count_tutorial_fight();
}

void SocketHandlers::announce_outcome(const Reply& message, const BattleReport& report) {
  const bool won = is_victory(game.CONFIG, message, report);
  if (won) {
    game.LOG.dispatch({.action = message.value<std::string>("action"),
                       .result = "victory",
                       .kind = report.result.kind,
                       .level = report.result.level});
    // Each entry is one piece, so an id listed twice adds two to the stock.
    for (const ItemId item : report.result.item) ++game.CONFIG.items.items[item];
  }
  game.WIN_LOSE.show(won);
}

void SocketHandlers::count_tutorial_fight() {
  // The count begins again at every sign-in, which the logout before it ends the last session for.
  if (const Lifetime session = game.session.lifetime(); !tutorial_fights_session_.same(session)) {
    // A different session lifetime means a new sign-in, so the count starts at 0 and the fight in
    // hand becomes the first.
    tutorial_fights_session_ = session;
    tutorial_fight_number_ = 0;
  }
  const int fight = ++tutorial_fight_number_;
  // Only the first and third fights count. The first sets the chapter to 3, the third sets it to 5
  // and pushes it; the second, and the fourth onwards, change nothing. Once the chapter stands at
  // 5 it is not set back, even though the count starts again with each session.
  if ((fight != 1 && fight != 3) || game.coreTUTORIAL.get_bit(fights_chapter) >= 5) return;

  const bool is_last = fight == 3;
  game.coreTUTORIAL.set_bit(fights_chapter, is_last ? 5 : 3, /*push=*/is_last);
  game.mapTUTORIAL.check_events();
}

// Filed like a battle, but with no result window and no tutorial step.
void SocketHandlers::lost_wounded(const Reply& message) {
  if (const auto notice = lost_wounded_notice(message.json)) file_report(game, *notice);
}

void SocketHandlers::lair_loot(const Reply& message) {
  game.libARMY.update_load(message.value<Table<Id, double>>("load"));
  // The load is updated even if the message names no report, and the attention mark is set either
  // way.
  if (const auto id = message.get<Id>("msgId")) game.REPORTS.get_report_by_id(*id);
  game.REPORTS.list().is_attenton = true;
  game.SCENES.get<svcDownPanel>().setAttention();
}

void SocketHandlers::update_reports() {
  reports_.ask([this](MergedRefresh::Ticket ticket) {
    // The empty callback is there to hold the ticket while the list is fetched.
    game.REPORTS.get_server_list({.success = [ticket = std::move(ticket)] {}});
  });
}

void SocketHandlers::update_scout() {
  scouts_.ask([this](const MergedRefresh::Ticket& ticket) {
    // Both screens may be open at once, so each is checked on its own and gets the same ticket.
    // With neither open nothing is requested.
    if (auto& castle = game.SCENES.get<svcInfo_castle>(); castle.showed()) castle.refresh_data(ticket);
    if (auto& scouts = game.SCENES.get<svcScout>(); scouts.showed()) scouts.sync_server_data(ticket);
  });
}

void SocketHandlers::scout_msg(const Reply& message) {
  const auto result = message.value<std::string>("result");
  // A result without a text of its own is passed over in silence.
  const auto text = game.TEXTS.find("sockets_scouts_event", result);
  if (!text) return;
  toast(game, *text);

  const std::size_t two_lines = game.lang() == Language::international ? 39 : 36;
  // Long texts need a larger box. One of 37 characters widens it in most languages, where the
  // limit is 36, but not in the international one, where it is 39.
  if (!game.right_to_left() && result != "suffer" && utf8::length(*text) >= two_lines) game.MINI_TIPS.widen(0, 0.0004);
}

}  // namespace brisolt
