/*
 * Registers the scenes that bring up the menu around a place on the world map, with the bookmark
 * windows after them. One group opens the map from the town, moves the view and taps what the
 * server's world holds at that point. The other opens an empty cell near the player's castle and
 * gives the menu its data directly, so that no march or battle has to come first. Both start from
 * the town, since the map is reached by tapping its button there.
 */
#include <algorithm>
#include <utility>

#include "core/state/config.h"
#include "data/db_items.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/world/sites.h"
#include "world/armies/bookmarks/svc_map_mark.h"
#include "world/armies/bookmarks/svc_map_mark_add.h"
#include "world/armies/svc_world_menu.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {
namespace {

constexpr Setup leaves_the_town{.changes_state = true};
// Milliseconds between moving the view and tapping. tap_site looks ahead by the same amount, so
// both must go on using this one constant.
constexpr Millis time_to_appear = 1500;

/// Where the player's castle stands, which a spoilt reply may have left the world without.
Point own_castle(const Game& game) {
  // Tested before the dereference, so that a missing castle ends the scene with a message.
  if (!game.CONFIG.world.my_castle) throw Failure("the world holds no castle of the player's");
  return game.CONFIG.world.my_castle->position();
}

/// Opens the map, and gives the cell in the middle of the view: an empty one near the castle.
Segment open_map(Client& player) {
  player.tap_node("btn_map");
  const Point castle = own_castle(player.game());
  // One AREA.width aside from the castle in x and level with it in y, so the view centres on a
  // cell near the castle and not on the castle itself.
  const Segment cell = libWORLD::get_params_pos_seg(castle.x - AREA.width, castle.y);
  player.game().SCENES.get<svcWorld>().go_to_cell(cell.column, cell.row);
  return cell;
}

// Shows the menu directly, with no tap, so nothing has to appear on the map first. The part of the
// cell asked for replaces the one that the segment came with.
void open_cell_ring(Client& player, SubPosition place) {
  Segment cell = open_map(player);
  cell.sub = place;
  player.game().menuWORLD.show({.pos = cell});
}

// The server's own world and not the client's picture of it, so places can be looked up before the
// map has been opened.
server::World& world_of(Client& player) { return player.driver.server().realm().world; }

/// Opens the map, looks at the place, and taps what stands there.
void tap_on_map(Client& player, Point place) {
  player.tap_node("btn_map");
  auto& map = player.game().SCENES.get<svcWorld>();
  map.teleport({.x = place.x, .y = place.y, .is_refresh = true});
  player.wait(time_to_appear);
  // The screen position is asked for after the move and the wait, because it depends on where the
  // view has come to stand.
  player.tap(map.get_screen_pos(place));
}

// Taps the first site of that type in the server's world, which has to hold at least one.
void tap_site(Client& player, server::SiteType type) {
  const auto is_it = [type](const auto& entry) { return entry.second.type == type; };
  const server::Site& site = std::ranges::find_if(world_of(player).sites, is_it)->second;
  // The place is worked out for 1500 ms from now, because tap_on_map waits that long before it
  // taps. With the present position, a moving site would be gone from the spot.
  tap_on_map(player, server::motion_of(site, player.driver.clock().wall() + time_to_appear).position);
}

// Finds a player by nickname and returns a reference into the server's world, not a copy. The name
// has to be that of a player who is there.
const server::Player& neighbour(Client& player, std::string_view name) {
  const auto is_it = [name](const auto& entry) { return entry.second.profile.nickName == name; };
  return std::ranges::find_if(world_of(player).players, is_it)->second;
}

void add_site_rings(Gallery& gallery) {
  using enum server::SiteType;
  const std::pair<const char*, server::SiteType> sites[] = {
      {"mob", monster},    {"npc_army", rebels}, {"caravan", caravan}, {"ancient_ruin", ruin},
      {"free_mine", mine}, {"tower", tower},     {"fort", fort},       {"lair", lair},
  };
  for (const auto& [name, type] : sites) {
    // The type is copied into the lambda, which so keeps no hold on the local array.
    gallery.scene(name, leaves_the_town, [type = type](Client& player, Game&) { tap_site(player, type); });
  }
  gallery.scene("ruin_explained", leaves_the_town, [](Client& player, Game&) {
    tap_site(player, ruin);
    player.tap_node("info");
  });
}

void add_player_rings(Gallery& gallery) {
  gallery.scene("own_castle", leaves_the_town,
                [](Client& player, Game& game) { tap_on_map(player, own_castle(game)); });
  gallery.scene("foreign_castle", leaves_the_town,
                [](Client& player, Game&) { tap_on_map(player, neighbour(player, "Mordrek").castle); });
  gallery.scene("allied_castle", leaves_the_town,
                [](Client& player, Game&) { tap_on_map(player, neighbour(player, "Elowen").castle); });
  // Aims at the point that Elowen's first army is bound for, read from the server when the scene
  // runs.
  gallery.scene("foreign_army", leaves_the_town, [](Client& player, Game&) {
    tap_on_map(player, world_of(player).armies_of(neighbour(player, "Elowen").id).at(0)->to);
  });
}

// The position in `params` is overwritten with the centre of the cell that open_map gives, so
// callers leave it out.
void open_on_empty_cell(Client& player, MenuParams params) {
  params.object.pos = open_map(player).centre;
  player.game().menuWORLD.show(params);
}

/// Those that it would take a march or a battle to come by.
void add_staged_rings(Gallery& gallery) {
  // The two scenes differ in the army's state alone.
  for (const auto& [name, state] : {std::pair{"own_army", ArmyState::IDLE}, {"own_army_fleeing", ArmyState::ESCAPE}}) {
    const TapData army{.alliance = 1, .state = static_cast<int>(state)};
    gallery.scene(name, leaves_the_town, [army](Client& player, Game&) {
      open_on_empty_cell(player, {.type = MenuType::army, .is_own = true, .object = army});
    });
  }
  gallery.scene("held_mine", leaves_the_town, [](Client& player, Game&) {
    const TapData mine{.owner = 1, .resources = "food", .res_count = 888'800};
    open_on_empty_cell(player, {.type = MenuType::mini_mine, .object = mine});
  });
  gallery.scene("own_mine", leaves_the_town, [](Client& player, Game& game) {
    // The player's own id as the owner is what sets this mine apart from the held one, whose owner
    // is 1.
    const TapData mine{.owner = game.CONFIG.user_info.id, .resources = "gold"};
    open_on_empty_cell(player, {.type = MenuType::mini_mine, .object = mine});
  });
}

void add_bookmarks(Gallery& gallery) {
  gallery.scene("bookmarks", {.changes_state = true}, [](Client&, Game& game) {
    int row = 1041;
    for (const char* name : {"123", "Dragon", "Elowen", "Home", "Iron mine", "WWWWWWWWWW", "Логово", "معدن"}) {
      // The eight names take rows 1041 to 1048 of column 258, one cell each. Among them are
      // digits, a run of wide letters, Cyrillic and Arabic, so the list is seen with text of
      // differing width and direction.
      const Point place = libWORLD::get_global_pos_seg(258, row++);
      game.CONFIG.markers[name] = {.label = 1, .x = place.x, .y = place.y};
    }
    game.SCENES.show<svcMapMark>();
  });
  gallery.scene("new_bookmark", [](Client&, Game& game) { game.SCENES.show<svcMapMarkAdd>(); });
}

}  // namespace

void gallery_rings(Gallery& gallery) {
  gallery.scene("cell_side", leaves_the_town,
                [](Client& player, Game&) { open_cell_ring(player, SubPosition::right); });
  gallery.scene("cell_centre", leaves_the_town,
                [](Client& player, Game&) { open_cell_ring(player, SubPosition::centre); });
  gallery.scene("teleport", leaves_the_town, [](Client& player, Game&) {
    open_cell_ring(player, SubPosition::centre);
    player.tap_node("teleport");
  });
  gallery.scene("teleport_without_rubies", leaves_the_town, [](Client& player, Game& game) {
    open_cell_ring(player, SubPosition::centre);
    // The potion and the rubies go once the ring is open and before the tap, so the teleport finds
    // neither to pay with.
    game.CONFIG.items.items.erase(item_ids::potion_teleport);
    game.CONFIG.res["ruby"] = 0;
    player.tap_node("teleport");
  });
  add_site_rings(gallery);
  add_player_rings(gallery);
  add_staged_rings(gallery);
  add_bookmarks(gallery);
}

}  // namespace brisolt::drive
