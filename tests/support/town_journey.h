#pragma once

#include <fmt/format.h>

#include "core/state/config.h"
#include "core/svc_loader.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "town/view/svc_town.h"
#include "ui/kit/svc_mini_tips.h"

namespace brisolt {

/// A veteran in the town, with what the town's journeys keep doing.
class TownJourney : public Journey {
 protected:
  using Journey::Journey;

  // Slots of the veteran's town.
  static constexpr int castle_slot = 1, garden_slot = 3, barracks_slot = 6, stables_slot = 7, hospital_slot = 8,
                       military_center_slot = 12, foundry_slot = 14, guild_slot = 15, farm_slot = 19, free_field = 24;

  svcTown& town() const { return game().SCENES.get<svcTown>(); }
  Config& config() const { return game().CONFIG; }
  Building at(int slot) const {
    return config().buildings.at_slot(slot) ? *config().buildings.at_slot(slot) : Building{};
  }
  bool is_loading() const { return static_cast<bool>(game().SCENES.get<svcLoader>().mini_bg); }

  void look_at(int slot) { town().teleport_town({.id = slot}); }

  void tap_slot(int slot) {
    look_at(slot);
    player.tap(town().SLOTS.at(slot).img->screen_bounds().center());
  }

  /// Selects the building, and taps its button in that place.
  void tap_button(int slot, std::string_view place) {
    tap_slot(slot);
    player.tap_node(fmt::format("build_{}_{}", slot, place));
  }

  /// The requests of that template since anyone last asked.
  std::vector<drive::Sent> sent(std::string_view name) {
    auto all = player.sent();
    std::erase_if(all, [&](const drive::Sent& one) { return one.name != name; });
    return all;
  }

  /// Plays `attempt` against a refusal and against silence. Neither may change the building or the player's holdings.
  void expect_harmless_failures(const std::string& request, const std::string& error, int slot, const Action& attempt) {
    const auto holdings = [&] { return to_json(at(slot)) + to_json(config().res) + to_json(config().items); };
    const std::string before = holdings();
    for (const bool answered : {true, false}) {
      SCOPED_TRACE(request + (answered ? ", refused" : ", unanswered"));
      answered ? player.wire.reply(request, R"({"success":0})") : player.wire.drop(request);
      attempt();
      EXPECT_TRUE(player.shows_key("error_server." + (answered ? error : "connect")));
      EXPECT_EQ(holdings(), before);
      EXPECT_FALSE(is_loading());
      // The toast stands over whatever opens meanwhile, and takes the touches that land on it.
      driver.wait_until("the toast to go", [&] { return !game().MINI_TIPS.GR; });
    }
  }
};

}  // namespace brisolt
