#pragma once

#include <string>
#include <vector>

#include "core/state/config.h"
#include "engine/scene/group.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "world/armies/svc_world_menu.h"
#include "world/view/svc_world.h"

namespace brisolt {

/// A veteran who looks at the world map.
class ArmyJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.tap_node("btn_map");
    player.sent();
  }

  svcWorld& map() const { return game().SCENES.get<svcWorld>(); }
  Config& config() const { return game().CONFIG; }
  Point castle() const { return config().world.my_castle->position(); }
  /// The centre of a cell that holds nothing.
  Point meadow() const { return castle() - Point{AREA.width, 0}; }
  const Army& army() const { return *config().arms.selected(); }

  server::World& world() { return driver.server().realm().world; }
  server::Player& me() { return world().players.at(config().user_info.id); }

  /// Brings the place into the view, waits for what stands there, and taps it.
  void tap_map(Point place) {
    map().teleport({.x = place.x, .y = place.y, .is_refresh = true});
    player.wait(1500);
    player.tap(map().get_screen_pos(place));
  }

  /// Of the open ring, in the order of the alphabet.
  std::vector<std::string> buttons() const {
    std::vector<std::string> names;
    for (const auto& [name, node] : game().menuWORLD.GUI) {
      if (node && name != "ring" && name != "select") names.push_back(name);
    }
    return names;
  }

  /// Since the last look, without those that only move the view.
  std::vector<drive::Sent> orders() {
    auto sent = player.sent();
    std::erase(sent, "scrollTo");
    return sent;
  }
};

}  // namespace brisolt
