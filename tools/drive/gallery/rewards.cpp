#include "app/welcome_window.h"
#include "core/lib_add_load.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/rules/gift_gains.h"
#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_daily_reward.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_event.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_msg_task.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "engine/input/events.h"

namespace brisolt::drive {
namespace {

/// Sends the day with seven tasks done, and opens the window on it.
void open_daily(Client& player, Game& game) {
  int done = 0;
  for (DailyTask& task : game.CONFIG.tasks.daily.task_list) {
    task.progress.cur = done++ < 7 ? task.progress.total : task.progress.total / 3;
  }
  auto& tasks = game.SCENES.get<svcEventCenter>();
  tasks.select_tab = svcEventCenter::Tab::daily;
  game.SCENES.get<svcLoader>().mini_load_show();
  tasks.set_tasks_server({.tasks = svcEventCenter::Tab::daily, .save = true, .show_services = true});
  player.wait_for(Scene::EVENT_CENTER);
}

}  // namespace

void gallery_rewards(Gallery& gallery) {
  constexpr Setup once{.changes_state = true};

  // A task handed out, one done, and one whose long title is set smaller, each in its row. The cards come over the
  // town with nothing to dim it, so they cover whatever names lie under them.
  gallery.scene("task_cards", {.changes_state = true, .overlaps = {"town_map>task card", "DOWN_PANEL>task card"}},
                [](Client& player, Game& game) {
                  const auto title = [&](const char* id) { return game.TEXTS(TASKS().special.at(id).title_key); };
                  game.MSG_TASK.show({.type = svcMsgTask::Type::fresh, .text = title("build_foundry")});
                  game.MSG_TASK.show({.type = svcMsgTask::Type::complete, .text = title("order_rough_metal")});
                  game.MSG_TASK.show({.type = svcMsgTask::Type::complete, .text = title("move_parade_to_army")});
                  player.wait(svcMsgTask::move_time + 200);
                });

  // The castle's first upgrade brings the card its longest title.
  gallery.scene("gift_card", once, [](Client& player, Game& game) {
    game.GIFT.show_msg(game.TEXTS("itutorial.first_upgrade_castle"),
                       {.resources = {{"gold", 5000}, {"ruby", 20}}, .items = {{2, 3}, {-3, 1}}});
    player.wait(800);
  });
  // Like the task cards, the level's card comes over the town with nothing to dim it.
  gallery.scene(
      "level_card", {.changes_state = true, .overlaps = {"town_map>level card"}}, [](Client& player, Game& game) {
        game.GIFT_LEVEL.show_msg(16, {.resources = {{"gold", 3000}, {"food", 9000}, {"ruby", 10}}, .items = {{2, 2}}});
        player.wait(5000);
      });
  // The first level brings four resources, one more than the card's places.
  gallery.scene("level_card_four", {.changes_state = true, .overlaps = {"town_map>level card"}},
                [](Client& player, Game& game) {
                  game.GIFT_LEVEL.show_msg(
                      1, {.resources = {{"food", 300}, {"gold", 150}, {"ruby", 10}, {"wood", 400}}, .items = {{2, 1}}});
                  player.wait(6000);
                });

  // The back key over the card asks whether to leave, and the question stands over the card; so does the welcome of a
  // new player, whose first level's card comes while it is up.
  const auto first_level_card = [](Client& player, Game& game) {
    game.GIFT_LEVEL.show_msg(
        1, {.resources = {{"food", 300}, {"gold", 150}, {"ruby", 10}, {"wood", 400}}, .items = {{2, 1}}});
    player.wait(6000);
  };
  gallery.scene("level_card_quit_question",
                {.changes_state = true, .overlaps = {"town_map>level card", "level card>MSG"}},
                [first_level_card](Client& player, Game& game) {
                  first_level_card(player, game);
                  player.back();
                });
  gallery.scene("level_card_under_welcome",
                {.changes_state = true, .overlaps = {"town_map>level card", "level card>welcome"}, .door = false},
                [first_level_card](Client& player, Game& game) {
                  game.libADDLOAD.GR_TUTORIAL = draw_welcome_window(game);
                  first_level_card(player, game);
                });

  // Three of each kind: the gems among the items, rubies as a heap, and the things with their names.
  gallery.scene("spring_gift_card", once, [](Client& player, Game& game) {
    Gains gains{.resources = {{"gold", 3000}, {"ruby", 20}, {"food", 8000}, {"stone_green", 2}}, .items = {{2, 3}}};
    for (const auto& [id, row] : game.REFERENCE.things) {
      if (gains.things.size() < 3) gains.things[id] = 1;
    }
    game.gift_event.show_msg(game.TEXTS("spring_event.title"), gains);
    player.wait(300);
  });

  // The third day is today's; then the whole week taken but the last day.
  // Today's glow shines over its card, the amount too.
  gallery.scene(
      "daily_reward", {.changes_state = true, .overlaps = {"daily_gifts/anim_fg"}}, [](Client& player, Game& game) {
        game.SCENES.show<svcDailyReward>(
            {.response = Reply{Json::parse(
                 R"({"success":1,"nmb_gift":2,"taken":false,"gifts":{"0":{"gold":2000},"1":{"food":5000},"2":{"wood":5000},)"
                 R"("3":{"2":2},"4":{"ruby":10},"5":{"70":1},"6":{"ruby":50}}})")}});
        player.wait(2800);
      });
  gallery.scene("daily_reward_taken", once, [](Client& player, Game& game) {
    game.SCENES.show<svcDailyReward>(
        {.response = Reply{Json::parse(
             R"({"success":1,"nmb_gift":6,"taken":true,"gifts":{"0":{"gold":2000},"1":{"food":5000},"2":{"wood":5000},)"
             R"("3":{"2":2},"4":{"ruby":10},"5":{"70":1},"6":{"ruby":50}}})")}});
    player.wait(300);
  });

  // Timed bonuses of every sort, the VIP ones together.
  gallery.scene("bonus_list", once, [](Client& player, Game& game) {
    const Millis now = game.now() * 1000;
    game.CONFIG.bonus = {{"attackArmy_50", {.key = now + 3'600'000, .value = 50}},
                         {"def_city", {.key = now + 90'000'000, .value = 1}},
                         {"skin", {.key = now + 600'000, .value = 3}},
                         {"effect101", {.key = now + 86'400'000, .value = 10}},
                         {"vipattackArmy", {.key = now + 7'200'000, .value = 5}},
                         {"viphiringSoldiers", {.key = now + 7'200'000, .value = 10}},
                         {"vipindustry", {.key = now + 7'200'000, .value = 15}}};
    game.CONFIG.things.slots.clear();
    game.SCENES.show(&svcBonus::create);
    player.wait(600);
  });

  // A running artefact over the things worn, each in the first slot that it fits.
  gallery.scene("bonus_list_worn", once, [](Client& player, Game& game) {
    const Millis now = game.now() * 1000;
    game.CONFIG.bonus = {{"effect103", {.key = now + 5'400'000, .value = 10}}};
    game.CONFIG.things.slots.clear();
    for (const auto& [id, row] : game.REFERENCE.things) {
      if (row.target.empty() || game.CONFIG.things.slots.contains(row.target.front())) continue;
      game.CONFIG.things.slots[row.target.front()] = id;
    }
    game.SCENES.show(&svcBonus::create);
    player.wait(600);
  });

  gallery.scene("vip_info", [](Client& player, Game& game) {
    game.api.cgi_perform(game.cgi.vip.get_vip_config,
                         [&game](const Reply& reply) { game.SCENES.show<svcVipInfo>({.response = reply}); });
    player.wait_for(Scene::VIP_INFO);
  });
  gallery.scene("vip_info_next_level", [](Client& player, Game& game) {
    game.api.cgi_perform(game.cgi.vip.get_vip_config,
                         [&game](const Reply& reply) { game.SCENES.show<svcVipInfo>({.response = reply}); });
    player.wait_for(Scene::VIP_INFO);
    player.tap_node("vip_next");
  });
  // A player who has never had VIP: level 0, which the configuration does not list.
  gallery.scene("vip_info_level_0", {.changes_state = true}, [](Client& player, Game& game) {
    game.CONFIG.vip_info = {};
    game.api.cgi_perform(game.cgi.vip.get_vip_config,
                         [&game](const Reply& reply) { game.SCENES.show<svcVipInfo>({.response = reply}); });
    player.wait_for(Scene::VIP_INFO);
  });

  gallery.scene("promocode", [](Client& player, Game& game) {
    game.SCENES.show<svcPromocode>();
    player.wait(1000);
  });
  gallery.scene("promocode_gifts", once, [](Client& player, Game& game) {
    game.SCENES.show<svcPromocode>();
    player.wait(1000);
    player.tap_node("promocode");
    player.type("SPRING");
    player.press(Key::enter);
    player.tap_node("verify");
    player.wait(2000);
  });

  gallery.scene("tasks_daily", once, open_daily);
  // A chest's reward opens under the chest, over the first rows of the list.
  gallery.scene("tasks_daily_chest", {.changes_state = true, .overlaps = {"chest_popup"}},
                [](Client& player, Game& game) {
                  open_daily(player, game);
                  player.tap_node("chest_6");
                });
  gallery.scene("tasks_daily_chest_shut", {.changes_state = true, .overlaps = {"chest_popup"}},
                [](Client& player, Game& game) {
                  open_daily(player, game);
                  player.tap_node("chest_10");
                });

  // Two tasks in hand, one of them done with its reward waiting, and the completed ones below.
  gallery.scene("tasks_special", once, [](Client& player, Game& game) {
    game.SPECIAL_EVENTS.stop_tasks_starter();
    SpecialTasks& chain = game.CONFIG.tasks.special;
    chain.task_list = {{.id = "build_foundry", .p = 1}, {.id = "order_rough_metal", .p = 14}, {.id = "ruby_to_gold"}};
    chain.task_cmpt = {{.id = "build_hospital", .p = 1, .r = true}, {.id = "build_food_farm", .p = 1, .r = true}};
    game.SCENES.get<svcEventCenter>().minimize.complete = true;
    game.SCENES.get<svcEventCenter>().set_tasks_server({.tasks = svcEventCenter::Tab::special, .save = true});
    player.wait(200);
    auto& tasks = game.SCENES.get<svcEventCenter>();
    tasks.select_tab = svcEventCenter::Tab::special;
    tasks.set_tasks_server({.tasks = svcEventCenter::Tab::daily, .show_services = true});
    player.wait_for(Scene::EVENT_CENTER);
  });
}

}  // namespace brisolt::drive
