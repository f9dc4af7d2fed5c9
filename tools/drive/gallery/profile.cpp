/*
 * Fills the gallery with scenes of the player's card, its settings, the leaderboards, the throne
 * and the avatar editor. Where a scene needs particular data, it scripts the server's reply first,
 * then opens the screen and reaches the wanted view by tapping named nodes. open_own and
 * open_stranger are the common ways in to the card and return once that screen is up, so their
 * callers can tap straight away. The avatar editor's scenes work on a photo file on disk and are
 * the ones marked as changing state.
 */
#include "account/lib_avatar_manager.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "engine/base/files.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_edit_avatar.h"
#include "profile/svc_hall_of_fame.h"
#include "profile/svc_player.h"
#include "profile/svc_player_raiting.h"
#include "profile/svc_throne.h"

namespace brisolt::drive {
namespace {

/// The card of another lord, as the server sends it.
constexpr const char* stranger_reply = R"({"success":1,"profile":{"userId":77,"nickName":"Gwendolyn","skin":4,
  "level":21},"castle":17,"power":184000,"things":{"list":{"9":1},"slots":{"1":7,"2":5,"4":9}},"achievements":{"1":3},
  "clan":5,"flag":"0102030405","alias":"WLF"})";

constexpr const char* stranger_statistic = R"({"success":1,"statistic":{"userId":77,"battles":5230,"victory":4100,
  "damage":91200000,"siege":310,"robGold":8800000,"killedNpc":1200,"produced":45000000,"sold":2000000}})";

// Both replies are scripted before get_scene, so they are in place when the card asks for its
// data. The id 77 passed here is the userId in both of them.
void open_stranger(Client& player, Game& game) {
  player.wire.reply("users.get_info_user", stranger_statistic);
  player.wire.reply("users.getInfoEnemyProfile", stranger_reply);
  game.SCENES.get<svcPlayer>().get_scene(77);
  player.wait_for(Scene::PLAYER);
}

// Scripts no reply itself, which leaves a caller free to script one beforehand, as
// player_own_progress does.
void open_own(Client& player, Game& game) {
  game.SCENES.get<svcPlayer>().get_scene();
  player.wait_for(Scene::PLAYER);
}

void card_scenes(Gallery& gallery) {
  gallery.scene("player_own", [](Client& player, Game& game) { open_own(player, game); });
  gallery.scene("player_own_progress", [](Client& player, Game& game) {
    // Between the thresholds of two levels.
    const LevelRow *five = game.REFERENCE.levels.get(5), *six = game.REFERENCE.levels.get(6);
    // A level that the table does not hold comes back as null, so both rows are checked before
    // their thresholds are read.
    if (!five || !six) throw Failure("the table of levels lacks level 5 or 6");
    // A third of the way up from level 5: thresholds of 900 and 1500 would give 900 + 600 / 3 =
    // 1100.
    const Amount exp = five->exp + (six->exp - five->exp) / 3;
    player.wire.reply("users.getInfoProfile", R"({"success":1,"castle":12,"power":5000,"profile":{"level":5,"exp":)" +
                                                  std::to_string(exp) + "}}");
    open_own(player, game);
  });
  gallery.scene("player_own_medals", [](Client& player, Game& game) {
    open_own(player, game);
    player.tap_node("tab_info");
    // The offset is negative and scales with the screen: an _H of 1000 gives -400. The info tab is
    // tapped first, so that the scroll acts on the tab being shown.
    game.SCENES.get<svcPlayer>().info().scroll()->scroll_to({0, -game.metrics._H * 0.4});
  });
  gallery.scene("player_own_info", [](Client& player, Game& game) {
    open_own(player, game);
    player.tap_node("tab_info");
  });
  gallery.scene("player_slot_buttons", [](Client& player, Game& game) {
    open_own(player, game);
    player.tap_node("slot_1");
  });
  gallery.scene("player_thing_list", [](Client& player, Game& game) {
    open_own(player, game);
    player.tap_node("slot_4");
    player.tap_node("thing_3");
  });
  gallery.scene("player_stranger", [](Client& player, Game& game) { open_stranger(player, game); });
  gallery.scene("player_stranger_info", [](Client& player, Game& game) {
    open_stranger(player, game);
    player.tap_node("tab_info");
  });
}

void profile_settings_scenes(Gallery& gallery) {
  // The other scenes capture this by value, so they hold no reference to a local of this function
  // once it has returned.
  const auto open = [](Client& player, Game& game) {
    open_own(player, game);
    player.tap_node("btn_profile");
  };
  gallery.scene("custom_profile", open);
  gallery.scene("custom_profile_for_sale", [open](Client& player, Game& game) {
    open(player, game);
    player.tap_node("arrow_right");
    player.tap_node("arrow_right");
  });
  gallery.scene("custom_profile_buy_box", [open](Client& player, Game& game) {
    open(player, game);
    player.tap_node("arrow_left");
    player.tap_node("buy");
  });
  gallery.scene("custom_profile_rename_box", [open](Client& player, Game& game) {
    open(player, game);
    player.tap_node("e_name");
    player.type("Rowena");
    // Enter closes the text entry before the rename button is tapped.
    player.press(Key::enter);
    player.tap_node("rename");
  });
}

void throne_scenes(Gallery& gallery) {
  gallery.scene("throne", [](Client&, Game& game) { game.SCENES.show<svcThrone>(); });
  gallery.scene("throne_free", [](Client& player, Game& game) {
    // With no titles given out the field is an empty array, while the next scene sends an object
    // keyed by title number. Whatever reads this reply has to accept both shapes.
    player.wire.reply("throne.get_throne_info", R"({"success":1,"throne":{"flag":"---","time":0,"titles":[]}})");
    game.SCENES.show<svcThrone>();
  });
  gallery.scene("throne_all_titles", [](Client& player, Game& game) {
    player.wire.reply("throne.get_throne_info", R"({"success":1,"throne":{"flag":"010C080F02","time":200000,
      "clan":1,"titles":{"1":{"name":"Elowen","skin":8},"2":{"name":"Rowan","skin":1},"3":{"name":"Gwendolyn",
      "skin":2},"4":{"name":"Osric","skin":6},"5":{"name":"Bartholomew_1","skin":5}}}})");
    game.SCENES.show<svcThrone>();
  });
  gallery.scene("throne_rules", [](Client& player, Game& game) {
    game.SCENES.show<svcThrone>();
    player.tap_node("info");
  });
  gallery.scene("throne_candidates", [](Client& player, Game& game) {
    game.SCENES.show<svcThrone>();
    player.wait(600);
    player.tap_node("title_1");
    // The node's name is built from the player's own id, so the player has to be among the
    // candidates listed.
    player.tap_node("member_" + std::to_string(game.CONFIG.user_info.id));
  });
  gallery.scene("hall_of_fame", [](Client&, Game& game) { game.SCENES.show<svcHallOfFame>({}); });
}

void avatar_editor_scenes(Gallery& gallery) {
  gallery.scene("edit_avatar", {.changes_state = true}, [](Client& player, Game& game) {
    // Without this check a failed copy would go unnoticed, and the editor would open with no photo
    // or with one left from before.
    if (!files::copy(files::program_folder() / "assets/images/skins/skin3.png", game.avatarMANAGER.getPathOriginal())) {
      throw Failure("the photo could not be placed");
    }
    game.SCENES.show<svcEditAvatar>({});
    const Bounds frame = game.SCENES.get<svcEditAvatar>().frame();
    // The drag starts at the frame's centre and covers 0.15 of its height: 60 for a frame 400
    // high.
    player.drag(frame.center(), frame.center() + Point{0, frame.height() * 0.15});
    player.wait(1000);
  });
  gallery.scene("edit_avatar_without_photo", {.changes_state = true}, [](Client&, Game& game) {
    // remove() merely returns false when there is no such file, so the scene works whether or not
    // a photo was left there.
    std::filesystem::remove(game.avatarMANAGER.getPathOriginal());
    game.SCENES.show<svcEditAvatar>({});
  });
}

void leaderboard_scenes(Gallery& gallery) {
  gallery.scene("leaderboard_players", [](Client&, Game& game) { game.SCENES.show<svcRaitingPlayer>(); });
  for (const char* tab : {"damage", "clan_power", "castle"}) {
    // tab is copied into the lambda and points to a string literal, so it stays valid after the
    // loop. For "damage" the scene is leaderboard_damage and the node tab_damage.
    gallery.scene(std::string("leaderboard_") + tab, [tab](Client& player, Game& game) {
      game.SCENES.show<svcRaitingPlayer>();
      player.tap_node(std::string("tab_") + tab);
    });
  }
  gallery.scene("leaderboard_long", [](Client& player, Game& game) {
    std::string rows = R"({"success":1,"user_power":[)";
    for (int rank = 1; rank <= 40; ++rank) {
      // Every third lord has an empty alias and the flag "0", so rows with and without a clan are
      // mixed: rank 2 carries OAK, rank 3 does not. Power falls by 17000 a rank, from 883000 at
      // rank 1 to 220000 at rank 40, so the rows are already in order. The comma goes before each
      // row but the first, which keeps the JSON valid.
      rows += (rank > 1 ? "," : "") + std::string(R"({"ali":")") + (rank % 3 ? "OAK" : "") + R"(","flg":")" +
              (rank % 3 ? "0102030405" : "0") + R"(","nam":"Lord )" + std::to_string(rank) + R"(","pwr":)" +
              std::to_string(900000 - rank * 17000) + "}";
    }
    player.wire.reply("raitings.get_user_power", rows + "]}");
    game.SCENES.show<svcRaitingPlayer>();
  });
}

}  // namespace

void gallery_profile(Gallery& gallery) {
  card_scenes(gallery);
  profile_settings_scenes(gallery);
  leaderboard_scenes(gallery);
  throne_scenes(gallery);
  avatar_editor_scenes(gallery);
}

}  // namespace brisolt::drive
