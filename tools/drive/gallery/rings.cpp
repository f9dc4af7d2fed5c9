#include "core/state/config.h"
#include "drive/gallery.h"
#include "world/armies/bookmarks/svc_map_mark.h"
#include "world/armies/bookmarks/svc_map_mark_add.h"
#include "world/armies/svc_world_menu.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {
namespace {

constexpr Setup leaves_the_town{.changes_state = true};

/// Opens the map, and gives the cell in the middle of the view: an empty one near the castle.
Segment open_map(Client& player) {
  player.tap_node("btn_map");
  const Point castle = player.game().CONFIG.world.my_castle->position();
  const Segment cell = libWORLD::get_params_pos_seg(castle.x - AREA.width, castle.y);
  player.game().SCENES.get<svcWorld>().go_to_cell(cell.column, cell.row);
  return cell;
}

void open_cell_ring(Client& player, SubPosition place) {
  Segment cell = open_map(player);
  cell.sub = place;
  player.game().menuWORLD.show({.pos = cell});
}

TapData army_in(ArmyState state) { return {.alliance = 1, .state = static_cast<int>(state)}; }

void add_object_rings(Gallery& gallery) {
  struct Sample {
    std::string name;
    MenuType type;
    TapData object;
    bool is_own = false;
  };
  const Sample samples[] = {
      {"own_army", MenuType::army, army_in(ArmyState::IDLE), true},
      {"own_army_fleeing", MenuType::army, army_in(ArmyState::ESCAPE), true},
      {"foreign_army", MenuType::army, army_in(ArmyState::GATHERING)},
      {"own_castle", MenuType::castle, {}, true},
      {"foreign_castle", MenuType::castle, {}},
      {"mob", MenuType::mob, {.kind = 111}},
      {"npc_army", MenuType::npc_army, {}},
      {"caravan", MenuType::caravan, {}},
      {"ancient_ruin", MenuType::ancient_ruin, {}},
      {"free_mine", MenuType::mini_mine, {.kind = 1, .resources = "wood", .res_count = 12'345}},
      {"held_mine", MenuType::mini_mine, {.owner = 1, .kind = 5, .resources = "food", .res_count = 9'999}},
      {"tower", MenuType::tower_big_mine, {}},
      {"fort", MenuType::fort, {}},
      {"lair", MenuType::lair, {}},
  };
  for (const Sample& sample : samples) {
    gallery.scene(sample.name, leaves_the_town, [sample](Client& player, Game& game) {
      MenuParams params{.type = sample.type, .is_own = sample.is_own, .pos = open_map(player), .object = sample.object};
      params.object.pos = params.pos.centre;
      game.menuWORLD.show(params);
    });
  }
  gallery.scene("allied_castle", leaves_the_town, [](Client& player, Game& game) {
    const TapData castle{.pos = open_map(player).centre, .alliance = game.CONFIG.user_info.profile.alliance};
    game.menuWORLD.show({.type = MenuType::castle, .object = castle});
  });
  gallery.scene("own_mine", leaves_the_town, [](Client& player, Game& game) {
    const TapData mine{.pos = open_map(player).centre, .owner = game.CONFIG.user_info.id, .resources = "gold"};
    game.menuWORLD.show({.type = MenuType::mini_mine, .object = mine});
  });
}

void add_bookmarks(Gallery& gallery) {
  gallery.scene("bookmarks", {.changes_state = true}, [](Client&, Game& game) {
    int row = 1041;
    for (const char* name : {"123", "Dragon", "Elowen", "Home", "Iron mine", "WWWWWWWWWW", "Логово", "معدن"}) {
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
  add_object_rings(gallery);
  gallery.scene("ruin_explained", leaves_the_town, [](Client& player, Game& game) {
    game.menuWORLD.show({.type = MenuType::ancient_ruin, .object = {.pos = open_map(player).centre}});
    player.tap_node("info");
  });
  add_bookmarks(gallery);
}

}  // namespace brisolt::drive
