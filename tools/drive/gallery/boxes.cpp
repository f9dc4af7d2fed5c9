/*
 * Registers the scenes for message boxes, notices, toasts, the welcome window and the loader. Many
 * scenes show a box directly with texts looked up by key. Others make the game raise it by its own
 * path: a back press, an api call, a pushed server message or a save that fails. Small local
 * helpers register several scenes that differ only in their data.
 */
#include "app/welcome_window.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "drive/client.h"
#include "drive/gallery.h"
#include "panels/svc_down_panel.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"

namespace brisolt::drive {
namespace {

// The first of each pair is the key of the button and the second its caption in the game's texts.
svcMessage::Choices yes_and_no(const Game& game) {
  return {{"yes", game.TEXTS("heal.msg1.3")}, {"no", game.TEXTS("heal.msg1.4")}};
}

void add_messages(Gallery& gallery) {
  // No box is named here: the scene rests on what the game itself puts up when the player goes
  // back.
  gallery.scene("show", [](Client& player, Game&) { player.back(); });
  gallery.scene("img", [](Client&, Game& game) {
    game.SCENES.show(&svcMessage::img, {.title = game.TEXTS("heal.msg1.1"),
                                        .text = game.TEXTS("heal.cmp1"),
                                        .img = {{.file = "items/potion_morale.png", .scale = 0.7}},
                                        .btn = {{"ok", game.TEXTS("craft.ok")}}});
  });
  gallery.scene("scroll", [](Client&, Game& game) {
    const std::string text = game.TEXTS("desk_first_run.desk_game") + "\n" + game.TEXTS("warning_google.2");
    // These values go by position, unlike the named ones in the neighbouring scenes, so their
    // order must follow the fields of the type. The empty braces keep the field between the colour
    // and the buttons at its default.
    game.SCENES.show(&svcMessage::scroll,
                     {game.TEXTS("warning_google.1"),
                      text,
                      Align::center,
                      black,
                      {},
                      {{"yes", game.TEXTS("warning_google.4")}, {"no", game.TEXTS("warning_google.3")}}});
  });
  gallery.scene("price", {.changes_state = true}, [](Client&, Game& game) {
    // With the stock emptied the player has no boost to use, and army_boost has to deal with that
    // case.
    game.CONFIG.items.items.clear();
    game.api.army_boost();
  });
  gallery.scene("rece_lost", [](Client&, Game& game) {
    game.SCENES.show(&svcMessage::rece_lost,
                     {.title = game.TEXTS("heal.msg1.1"),
                      .rece_lost = {{{.count = signed_figure("-", "20"), .img = "raw/ruby.png", .size = 0.8},
                                     {.count = signed_figure("+", "5000"), .img = "raw/gold.png", .size = 0.8}}},
                      .btn = {{"ok", game.TEXTS("craft.ok")}}});
  });
  gallery.scene("new_show", [](Client&, Game& game) {
    // The two buttons differ in weight: "no" is drawn at 0.8 alpha, while "yes" is enlarged to
    // 1.24.
    game.SCENES.show(&svcMessage::new_show,
                     {.title = game.TEXTS("warning_google.1"),
                      .text = game.TEXTS("warning_google.2"),
                      .btn = {{.key = "no", .title = game.TEXTS("warning_google.3"), .alpha = 0.8},
                              {.key = "yes", .title = game.TEXTS("warning_google.4"), .scale = 1.24}}});
  });
}

void add_building_messages(Gallery& gallery) {
  const auto cost = [&](const char* name, const Resources& res) {
    // The resources are copied into the scene. The parameter refers to a temporary list that is
    // gone once the call to cost ends, so a captured reference would dangle.
    gallery.scene(name, [res](Client&, Game& game) {
      game.SCENES.show(&svcMessage::info_build, {.title = game.TEXTS("town_obj.create_build.upgrade"),
                                                 .text = game.TEXTS("load.tips.1"),
                                                 .build = "castle",
                                                 .res = res,
                                                 .time = "01:20:00",
                                                 .btn = yes_and_no(game)});
    });
  };
  // Wood runs to nine digits beside a cost of 15, so the box has to hold very long and very short
  // figures together.
  cost("info_build_lacking", {{"food", 1200}, {"wood", 950'000'000}, {"metal_1", 40}, {"clouth_1", 15}});
  cost("info_build_ruby", {{"ruby", 5}});

  gallery.scene("no_upgrade_build", [](Client&, Game& game) {
    using enum Proposal::Event;
    // One proposal for each of the three events, upgrade, complete and create, so that all three
    // kinds of line stand in one box.
    game.SCENES.show(&svcMessage::no_upgrade_build,
                     {.title = game.TEXTS("town_obj.create_build.upgrade"),
                      .text = game.TEXTS("load.tips.1"),
                      .build = "castle",
                      .control = {{"barracks", upgrade, 6}, {"market", complete, 8}, {"foundry", create, 0}},
                      .btn = {{"no", game.TEXTS("heal.msg1.4")}}});
  });
}

void add_notices(Gallery& gallery) {
  const auto notice = [&](const char* name, svcNotice::Type type, const char* text) {
    // Copies the pointer to the key and not its characters. That is enough for string literals,
    // which live as long as the program, but a key built at run time would have to be kept as a
    // std::string. The text itself is looked up only when the scene runs, as the game is not at
    // hand before.
    gallery.scene(name, [=](Client&, Game& game) {
      game.SCENES.show<svcNotice>({.msg = game.TEXTS(text), .type = type, .block = true});
    });
  };
  notice("notice_complete", svcNotice::Type::complete, "heal.cmp1");
  notice("notice_warning", svcNotice::Type::warning, "load.tips.5");
  notice("notice_error", svcNotice::Type::error, "error_server.teleport_denied");
  gallery.scene("notice_question", [](Client& player, Game&) {
    // The question is raised by the game's own handling of a server message, so this scene covers
    // that path as well as the look of the notice.
    player.push(R"({"action":"gathering","success":1,"id":5,"name":"Добрыня"})");
  });
  // Without a veil the notice lies over the town, which stays in sight and to hand.
  gallery.scene("notice_question_small", {.overlaps = {"town_map>NOTICE"}}, [](Client&, Game& game) {
    game.SCENES.show(&svcNotice::question,
                     {.txt_c = game.TEXTS("warning_google.1"), .txt_q = game.TEXTS("warning_google.2")});
  });

  // A toast passes over the town for a moment, on a plate of its own.
  const Setup over_town{.overlaps = {"toast"}};
  gallery.scene("toast_unwidened", over_town,
                [](Client&, Game& game) { game.MINI_TIPS.show(game.TEXTS("load.tips.5")); });
  gallery.scene("toast", over_town, [](Client&, Game& game) { toast_error(game, "error_power_get"); });
  // A folder in the place of the player's file stands for a full disk. The town is drawn again after the warning.
  gallery.scene("toast_saves_fail", {.changes_state = true, .overlaps = {"toast"}, .door = false},
                [](Client& player, Game& game) {
                  const auto file = std::filesystem::path(game.settings.data_dir) / (game.settings.DEVICE_ID + ".dat");
                  // The file has to go first, because create_directory fails where a plain file
                  // has the same name. remove does not mind a missing file and also takes away an
                  // empty folder, so the scene can be run again after itself.
                  std::filesystem::remove(file);
                  std::filesystem::create_directory(file);
                  // Saving comes after the folder is in place, since only then can the write fail.
                  game.DATA.save();
                  player.wait(100);
                  game.SCENES.hide(Scene::TOWN);
                  game.SCENES.get<svcDownPanel>().inTown();
                  player.wait_for(Scene::TOWN);
                });
  // Here the toast comes from a refused teleport, with success 0 in the server's message, and not
  // from a direct call.
  gallery.scene("toast_tall", over_town,
                [](Client& player, Game&) { player.push(R"({"action":"castle_teleport","success":0})"); });
  gallery.scene("toast_low", over_town,
                [](Client&, Game& game) { game.MINI_TIPS.show(game.TEXTS("craft.received"), {.down = true}); });
  gallery.scene("toast_two_lines", over_town, [](Client&, Game& game) {
    game.MINI_TIPS.show2line(game.TEXTS("heal.msg1.1"), game.TEXTS("heal.cmp1"));
  });
}

}  // namespace

void gallery_boxes(Gallery& gallery) {
  add_messages(gallery);
  add_building_messages(gallery);
  add_notices(gallery);

  const Setup alone{.from = From::empty_stage, .changes_state = true, .door = false};
  gallery.scene("welcome", alone, [](Client&, Game& game) { draw_welcome_window(game); });
  // Only the loader's small overlay is put up. The start is left at its default, unlike in the
  // welcome scene, which begins on an empty stage.
  gallery.scene("overlay", {.changes_state = true, .door = false},
                [](Client&, Game& game) { game.SCENES.get<svcLoader>().mini_load_show(); });
  gallery.scene("loader", {.from = From::title, .changes_state = true}, [](Client& player, Game& game) {
    player.sign_in();
    // The delay is set after the sign-in and before the loader is shown, so that a marker.get sent
    // from then on is held back and the loader stays in sight.
    player.wire.delay("marker.get", 20'000);
    game.SCENES.show<svcLoader>();
  });
}

}  // namespace brisolt::drive
