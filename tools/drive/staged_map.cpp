/*
 * Switches the game from the town to the map, clears it, and then feeds it records made by hand in
 * one message over the client's wire.
 */
#include "drive/staged_map.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/record.h"
#include "panels/svc_down_panel.h"
#include "world/objects/svc_world_draw.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {

StagedMap::StagedMap(Client& player) : player_(player) {
  Game& game = player.game();
  game.SCENES.hide(Scene::TOWN);
  game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  // The server is muted before the map is cleared, or its next message could put its own objects
  // back.
  player.wire.mute_server();
  player.wait(player.pause);
  game.drawWORLD.keep_only({});
  // Read once. Places count from here even if the view moves later.
  centre_ = game.SCENES.get<svcWorld>().global_pos();
}

void StagedMap::add(Point place, const std::string& fields) {
  // `fields` follows a comma, so it must not be empty or the record is no valid JSON.
  records_.push_back(fmt::format(R"({{"d":{},{}}})", point(place), fields));
}

void StagedMap::push() {
  constexpr Millis until_drawn = 100;
  player_.wire.push(message());
  player_.wait(until_drawn);
}

void StagedMap::keep_pushing() {
  // The text is fixed now: what is added later does not join these repeats.
  player_.game().session.every(1000, [&wire = player_.wire, text = message()] { wire.push(text); });
  push();
}

std::string StagedMap::point(Point place) const { return to_json(centre_ + place); }

Point StagedMap::on_screen(Point place) const {
  return player_.game().SCENES.get<svcWorld>().get_screen_pos(centre_ + place);
}

std::string StagedMap::message() const {
  return fmt::format(R"({{"action":"tick","data":[{}]}})", fmt::join(records_, ","));
}

}  // namespace brisolt::drive
