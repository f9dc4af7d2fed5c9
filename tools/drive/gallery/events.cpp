#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/gallery.h"
#include "events/svc_game_event_info.h"
#include "events/svc_game_events.h"
#include "town/lib_town.h"

namespace brisolt::drive {
namespace {

void open_list(Client& player, Game& game) {
  game.libTOWN.event_build();
  player.wait_for(Scene::GAME_EVENTS);
  player.wait(300);
}

void open_tournament(Client& player, Game& game, const std::string& name) {
  open_list(player, game);
  player.tap_node("event_" + name);
  player.wait_for(Scene::GAME_EVENT_INFO);
  player.wait(300);
}

void add_event_list(Gallery& gallery) {
  gallery.scene("events_list", open_list);
  gallery.scene("event_points", [](Client& player, Game& game) { open_tournament(player, game, "tour_builder"); });
  gallery.scene("event_prizes", [](Client& player, Game& game) {
    open_tournament(player, game, "tour_builder");
    player.tap_node("tab_rank");
  });
  gallery.scene("event_alliance_future",
                [](Client& player, Game& game) { open_tournament(player, game, "tour_hunter"); });
  gallery.scene("event_winners", [](Client& player, Game& game) {
    open_tournament(player, game, "tour_merchant");
    player.tap_node("tab_rank");
  });
}

}  // namespace

void gallery_events(Gallery& gallery) { add_event_list(gallery); }

}  // namespace brisolt::drive
