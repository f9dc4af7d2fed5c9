/*
 * Fills the gallery with scenes of the top and bottom panels: a crowded day, battle banners,
 * seasonal decor and the avatar. A scene first writes to the game's state or plays the server with
 * scripted replies and pushed messages, then calls the panel to show the result. give_task is the
 * step that most of them share.
 */
#include "account/lib_avatar_manager.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "panels/seasonal_decor.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "panels/svc_spring.h"
#include "ui/boxes/svc_salute.h"
#include "ui/boxes/svc_tips_new_msg.h"
#include "ui/boxes/svc_win_lose.h"

namespace brisolt::drive {
namespace {

// Replaces the whole task list rather than adding to it, so the panel has a single task to pick
// from. The list is set before the refresh, which would otherwise work from the old tasks.
void give_task(Game& game, const SpecialTask& task) {
  game.CONFIG.tasks.special.task_list = {task};
  game.SCENES.get<svcDownPanel>().refresh_active_task();
}

/// Everything that the two panels can show at once.
void busy_day(Client& player, Game& game) {
  auto& panel = game.SCENES.get<svcDownPanel>();
  // now() counts seconds and this time is in milliseconds: with now() at 1000 it becomes
  // 4,600,000, an hour ahead.
  game.CONFIG.vip_info = {.lvl = 12, .time = (game.now() + 3600) * 1000};
  game.OPTIONS.battle_list[game.CONFIG.did].is_attenton = true;
  panel.setAttention();
  panel.updateUnread(7);
  // p takes the step value from the task table, so the two are equal. The id must be in that
  // table, as the lookup's result is dereferenced at once.
  give_task(game, {.id = "build_weaving_workshop", .p = TASKS().special.get("build_weaving_workshop")->step});

  player.wire.reply("mails.get_number", R"({"success":1,"nmb":100})");
  player.push(R"({"action":"new_sys_msg"})");
  player.wire.reply("users.get_market_price", R"({"success":1,"purchase":{"time":1,"endTime":1}})");
  panel.check_buy();
  player.push(R"({"action":"throne_msg","flag":"0108030E04","alias":"ЖУК","time":600})");
  player.push(R"({"action":"system_message","message":{"name":"Admin","message":"M01_OAK_22"}})");
  player.wait(10'000);
  player.push(R"({"action":"alarm_city"})");
  game.TIPS_NEW_MSG.show(game.TEXTS("mails.alarm") + " Ярослава");
}

}  // namespace

void gallery_panels(Gallery& gallery) {
  constexpr Setup once{.changes_state = true};
  // A task card is announced over whatever lies on the screen for three and a half seconds, in a row of its own.
  const Setup with_card{.changes_state = true, .overlaps = {"town_map>task card", "DOWN_PANEL>task card"}};

  gallery.scene("busy_day", once, busy_day);
  // The battle's banner stands at 0.18 of the height, over the top panel's power and the ticker, for the two seconds
  // that it shows.
  const Setup with_banner{.changes_state = true, .overlaps = {"battle banner"}};
  gallery.scene("map_victory", with_banner, [](Client& player, Game& game) {
    player.tap_node("btn_map");
    give_task(game, {.id = "build_weaving_workshop"});
    game.WIN_LOSE.show(true);
    game.SALUTE.new_({.gr = game.SCENES.get<svcDownPanel>().gr, .x = game.metrics.centerX, .y = game.metrics.centerY});
  });
  gallery.scene("restart_defeat", with_banner, [](Client& player, Game& game) {
    player.push(R"({"action":"system_message","message":{"name":"Admin","message":"R01"}})");
    player.wait(12'000);
    give_task(game, {.id = "ruby_to_gold"});
    // Raised last, with no wait after it, because the banner is gone in two seconds.
    game.WIN_LOSE.show(false);
  });
  gallery.scene("seasons", with_card, [](Client& player, Game& game) {
    const auto& panel = game.SCENES.get<svcDownPanel>();
    add_new_year_garlands(game, game.SCENES.get<svcRes>().GR);
    add_new_year_snow(game.metrics, panel.gr);
    give_task(game, {.id = "move_parade_to_army"});
    // A named local lives through the wait below; a bare temporary would be destroyed at the end
    // of its own statement.
    const svcSpring spring(game);
    player.wait(300);
  });
  gallery.scene("spring_photo", once, [](Client&, Game& game) {
    const auto& panel = game.SCENES.get<svcDownPanel>();
    add_spring_branches(game.metrics, panel.gr, panel.b_panel->bounds());
    game.CONFIG.avatar = "1_own.jpg";
    const auto photo = libAvatarManager::getBinBase64(game.engine.settings.assets / "images/about/painter.jpg");
    // The photo is stored under the name just given to CONFIG.avatar, so the name is set first and
    // update_avatar comes after both.
    game.avatarMANAGER.setBinBase64(game.CONFIG.avatar, photo);
    game.SCENES.get<svcRes>().update_avatar();
  });
  gallery.scene("first_hunt", with_card, [](Client& player, Game& game) {
    give_task(game, {.id = "kill_npc_1"});
    player.wait(700);
  });
}

}  // namespace brisolt::drive
