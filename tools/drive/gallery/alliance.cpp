/*
 * Registers the alliance screens as named gallery scenes, each a callback that gets the Client,
 * which taps and waits like a player, and the Game with its state and screens. A scene reaches its
 * screen in one of two ways. Either it walks there through the game, mostly from the player's own
 * card by way of open_from_card, or it hands the screen a prepared card or list from
 * sample_alliances and shows it directly. The walking scenes depend on the order of open, wait and
 * tap, because a node can be tapped only once its screen stands.
 */
#include "alliance/svc_alliance_create.h"
#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_members.h"
#include "alliance/svc_alliance_select.h"
#include "alliance/svc_alliance_settings.h"
#include "alliance/svc_alliance_top.h"
#include "alliance/svc_flag_constructor.h"
#include "core/state/config.h"
#include "drive/gallery.h"
#include "panels/bottom/doors.h"

namespace brisolt::drive {
namespace {

// Goes with each scene here that writes to CONFIG, such as card_for_outsider, which empties the
// player's alliance. A new scene that does so needs it as well.
constexpr Setup changes{.changes_state = true};

/// The player's own alliance, as the server gives it, and its card.
void open_own_card(Client& player, Game& game) {
  // The card does not have to be up when open_alliance returns. The wait lets callers tap its
  // buttons, or hide it, right away.
  open_alliance(game);
  player.wait_for(Scene::ALLIANCE_MAIN);
}

/// A screen that a button of the own card opens.
void open_from_card(Client& player, Game& game, std::string_view button, Scene screen) {
  open_own_card(player, game);
  player.tap_node(button);
  player.wait_for(screen);
}

// Five alliances chosen for their extremes: one with 12 of 30 members, one with a motto and a
// leader, one with a long name, an empty alias and its single place taken, and one with zero power
// and no members. Scenes pick them by index, and join_32 by id, so a change of order or ids
// changes what those scenes show.
std::vector<Alliance> sample_alliances() {
  // Twelve default Json values: they give the first alliance a count of members but no data about
  // any of them.
  const std::vector<Json> members(12);
  return {{.id = 31,
           .name = "Golden Oak",
           .alias = "OAK",
           .flag = "010C080F02",
           .power = 1'250'000,
           .maxQuantity = 30,
           .members = members},
          {.id = 32,
           .name = "Iron Wolves",
           .alias = "IRW",
           .flag = "020B050902",
           .motto = "We hunt together, or not at all.",
           .leader = "Mordrek",
           .power = 864'000,
           .maxQuantity = 30,
           .members = {Json(), Json()}},
          {.id = 33, .name = "Silent Vale", .alias = "SVL", .flag = "0203100105", .power = 12'400, .maxQuantity = 20},
          {.id = 34,
           .name = "The Brotherhood of the Long Winter Night",
           .alias = "",
           .flag = "010E160403",
           .power = 950,
           .maxQuantity = 1,
           .members = {Json()}},
          {.id = 35, .name = "Ash", .alias = "ASH", .flag = "0201010F04", .power = 0, .maxQuantity = 10}};
}

void card_scenes(Gallery& gallery) {
  gallery.scene("card_own", open_own_card);
  gallery.scene("card_leader", changes, [](Client& player, Game& game) {
    open_own_card(player, game);
    // The card that the game opened is hidden first, so that the one built here does not stand on
    // top of it.
    game.SCENES.hide(Scene::ALLIANCE_MAIN);
    AllianceCard card = own_card(game.CONFIG);
    // Only this local card gets the leader's right. The permissions in CONFIG stay as they were,
    // so code that asks CONFIG still finds the player's real rank.
    card.right = codes::leader;
    game.SCENES.show(&svcAllianceMain::create, card);
  });
  gallery.scene("card_motto_editing", changes, [](Client& player, Game& game) {
    open_own_card(player, game);
    game.SCENES.hide(Scene::ALLIANCE_MAIN);
    AllianceCard card = own_card(game.CONFIG);
    card.right = codes::leader;
    game.SCENES.show(&svcAllianceMain::create, card);
    player.tap_node("motto_edit");
  });
  gallery.scene("card_of_enemy", [](Client&, Game& game) {
    // Index 1 is the alliance with id 32, the one sample that has a motto and a leader of its own.
    // The player's own alliance stays in CONFIG, so the viewer is a member of another one.
    game.SCENES.show(&svcAllianceMain::create, card_of(sample_alliances()[1], codes::outsider));
  });
  gallery.scene("card_for_outsider", changes, [](Client&, Game& game) {
    // With the alliance emptied the viewer belongs to none, unlike in card_of_enemy. The leader is
    // set by hand below, since the sample at index 0 names none.
    game.CONFIG.alliance = {};
    AllianceCard card = card_of(sample_alliances()[0], codes::outsider);
    card.leader = "Elowen";
    game.SCENES.show(&svcAllianceMain::create, card);
  });
  gallery.scene("card_windowed", [](Client&, Game& game) {
    AllianceCard card = card_of(sample_alliances()[1], codes::outsider);
    card.type = AllianceCard::Type::windowed;
    card.leader = "Mordrek";
    game.SCENES.show(&svcAllianceMain::create, card);
  });
}

void member_scenes(Gallery& gallery) {
  gallery.scene("members",
                [](Client& player, Game& game) { open_from_card(player, game, "members", Scene::ALLIANCE_MEMBERS); });
  gallery.scene("members_open", changes, [](Client& player, Game& game) {
    open_from_card(player, game, "members", Scene::ALLIANCE_MEMBERS);
    // All five blocks are tapped before the row, so the scene need not know in which of them the
    // player is listed. The row's node carries the player's id: an id of 7 gives member_7.
    for (const char* block : {"block_1", "block_2", "block_3", "block_4", "block_5"}) player.tap_node(block);
    player.tap_node("member_" + std::to_string(game.CONFIG.user_info.id));
  });
}

void browser_scenes(Gallery& gallery) {
  gallery.scene("browser", [](Client&, Game& game) {
    game.SCENES.show(&svcAllianceSelect::create, {.list = sample_alliances()});
  });
  gallery.scene("browser_join_question", [](Client& player, Game& game) {
    game.SCENES.show(&svcAllianceSelect::create, {.list = sample_alliances()});
    // The number is the alliance's id and not its place in the list: 32 is the second sample,
    // which has 2 of its 30 places taken.
    player.tap_node("join_32");
  });
  gallery.scene("browser_empty", [](Client&, Game& game) { game.SCENES.show(&svcAllianceSelect::create, {}); });
}

void battle_log_scenes(Gallery& gallery) {
  gallery.scene("battle_log", [](Client& player, Game& game) {
    open_from_card(player, game, "battle_log", Scene::ALLIANCE_BATTLELOG);
  });
}

void settings_scenes(Gallery& gallery) {
  // Captures nothing, so settings_transfer can hold its own copy and does not depend on this
  // function's local variable.
  const auto open_settings = [](Client& player, Game& game) {
    open_from_card(player, game, "settings", Scene::ALLIANCE_SETTINGS);
    player.wait(500);
  };
  gallery.scene("settings", open_settings);
  // Only a card opened from the top list is a window, and only the player's own has the settings.
  gallery.scene("settings_popup", [](Client& player, Game&) {
    open_top_alliances(player.game());
    player.wait_for(Scene::ALLIANCE_RAITING);
    // This needs the player's own alliance in the first row, since another alliance's card would
    // have no settings button to tap.
    player.tap_node("row_1");
    player.tap_node("info");
    player.tap_node("settings");
    player.wait_for(Scene::ALLIANCE_SETTINGS);
    player.wait(500);
  });
  gallery.scene("settings_transfer", changes, [open_settings](Client& player, Game& game) {
    open_settings(player, game);
    // The map holds the bare number, hence .value, while a card's right takes the code itself. It
    // is written once the settings are open and before the taps that follow.
    game.CONFIG.alliance.permission[game.CONFIG.user_info.id] = codes::leader.value;
    player.tap_node("tax_plus");
    player.tap_node("transfer");
    player.wait(1000);
    // Taps the first member in the map's order who is not the player. With entries 5, 7, 9 and the
    // player as 5, that is receiver_7. If the player is the only entry, nothing is tapped.
    for (const auto& [id, code] : game.CONFIG.alliance.permission) {
      if (id != game.CONFIG.user_info.id) {
        player.tap_node("receiver_" + std::to_string(id));
        break;
      }
    }
  });
}

void store_scenes(Gallery& gallery) {
  gallery.scene("store",
                [](Client& player, Game& game) { open_from_card(player, game, "store", Scene::ALLIANCE_STORE); });
  gallery.scene("store_bought", changes, [](Client& player, Game& game) {
    open_from_card(player, game, "store", Scene::ALLIANCE_STORE);
    player.tap_node("buy_1");
    player.wait(150);
  });
}

void science_scenes(Gallery& gallery) {
  const auto open_science = [](Client& player, Game& game) {
    open_from_card(player, game, "science", Scene::ALLIANCE_SCIENCE);
  };
  gallery.scene("science", [open_science](Client& player, Game& game) {
    open_science(player, game);
    player.tap_node("science_2");
  });
  gallery.scene("science_study", [open_science](Client& player, Game& game) {
    open_science(player, game);
    player.tap_node("study_2");
    player.wait(300);
  });
  gallery.scene("science_donation", changes, [open_science](Client& player, Game& game) {
    open_science(player, game);
    player.tap_node("contribute");
    // The pause gives what contribute opens time to appear before donate_1 is looked for in it.
    player.wait(300);
    player.tap_node("donate_1");
    player.wait(150);
  });
  gallery.scene("science_donors", [open_science](Client& player, Game& game) {
    open_science(player, game);
    player.tap_node("donors");
    player.wait(300);
  });
  gallery.scene("science_of_enemy", [](Client& player, Game& game) {
    open_top_alliances(game);
    player.wait_for(Scene::ALLIANCE_RAITING);
    // Looks for an alliance other than the player's own. If the own one is in row_1, its card is
    // hidden and the card from row_2 stays up for the science tap below. One of the first four
    // rows must therefore belong to another alliance.
    for (const char* row : {"row_1", "row_2", "row_3", "row_4"}) {
      player.tap_node(row);
      player.tap_node("info");
      if (game.SCENES.get<svcAllianceMain>().card()->id != game.CONFIG.alliance.id) break;
      game.SCENES.hide(Scene::ALLIANCE_MAIN);
    }
    player.tap_node("science");
    player.wait_for(Scene::ALLIANCE_SCIENCE);
  });
}

void founding_scenes(Gallery& gallery) {
  gallery.scene("flag_editor", changes, [](Client& player, Game& game) {
    open_own_card(player, game);
    game.SCENES.hide(Scene::ALLIANCE_MAIN);
    AllianceCard card = own_card(game.CONFIG);
    card.right = codes::leader;
    // The editor works on a shared card made here, a copy of the local one, so what it changes in
    // that card does not reach this one.
    game.SCENES.show(&svcFlagConstructor::create, std::make_shared<AllianceCard>(card));
  });
  gallery.scene("flag_editor_changed", changes, [](Client& player, Game& game) {
    // Unlike flag_editor, this does not open the own card first: the flag comes from the alliance
    // as CONFIG holds it at the start, and the right is left as it is.
    game.SCENES.show(&svcFlagConstructor::create, std::make_shared<AllianceCard>(own_card(game.CONFIG)));
    player.tap_node("arrow_2_next");
    player.tap_node("arrow_3_back");
  });
  gallery.scene("creation", changes, [](Client&, Game& game) {
    game.CONFIG.alliance = {};
    game.SCENES.show(&svcAllianceCreate::create, {});
  });
  gallery.scene("creation_refused", changes, [](Client& player, Game& game) {
    game.CONFIG.alliance = {};
    game.SCENES.show(&svcAllianceCreate::create, {});
    // The form is left untouched before the tap, so the founding is tried without a name having
    // been typed.
    player.tap_node("found");
  });
}

void top_scenes(Gallery& gallery) {
  gallery.scene("top", [](Client& player, Game& game) {
    open_top_alliances(game);
    player.wait_for(Scene::ALLIANCE_RAITING);
  });
  gallery.scene("top_info", [](Client& player, Game& game) {
    game.SCENES.show(&svcAllianceTop::create, {.list = sample_alliances()});
    player.tap_node("row_4");
  });
  gallery.scene("top_card", [](Client& player, Game& game) {
    game.SCENES.show(&svcAllianceTop::create, {.list = sample_alliances()});
    // The row comes before info because the chosen row decides whose card info opens.
    player.tap_node("row_2");
    player.tap_node("info");
  });
}

}  // namespace

void gallery_alliance(Gallery& gallery) {
  card_scenes(gallery);
  member_scenes(gallery);
  browser_scenes(gallery);
  founding_scenes(gallery);
  top_scenes(gallery);
  battle_log_scenes(gallery);
  settings_scenes(gallery);
  store_scenes(gallery);
  science_scenes(gallery);
}

}  // namespace brisolt::drive
