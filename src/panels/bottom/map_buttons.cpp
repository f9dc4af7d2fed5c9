/*
 * Adds the overview and scout buttons that stand above the event button, and opens their screens.
 * The panel keeps both handles, and visibility is switched through them. The overview opens at
 * once, while the scouts' screen waits for a reply from the server.
 */
#include "panels/bottom/map_buttons.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "engine/scene/group.h"
#include "military/reports/svc_scout.h"
#include "panels/bottom/main_buttons.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/view/overview/svc_world_map.h"

namespace brisolt {

MapButtons::MapButtons(Game& owner, svcDownPanel& panel) : Component(owner), panel_(panel) {
  const auto gmap =
      panel.gr->add_image("interface/map_btn.png", {.scale = _H * 0.0006 * size_gui_coef, .name = "gmap"});
  // Measured from the event button, so the main buttons must have been built before this. The
  // scout button is placed from this one in turn.
  gmap->set_position(_W - gmap->shown_width() / 2, panel.gui_btn.event->bounds().top - gmap->shown_height() * 2.1);
  on_touch_down(gmap, [this] { open_overview(); });
  panel.gmap = gmap;

  const auto scout =
      panel.gr->add_image("interface/scouts/scout_btn.png", {.scale = _H * 0.0004 * size_gui_coef, .name = "scout"});
  scout->set_position(FULL_W - scout->shown_width() * 0.65, gmap->bounds().top - scout->shown_height() * 0.8);
  on_touch_down(scout, [this] { open_scouts(); });
  panel.scout = scout;
}

void MapButtons::set_visible(bool visible) {
  panel_.gmap->set_visible(visible);
  panel_.scout->set_visible(visible);
}

void MapButtons::open_overview() {
  game.sound.play({.file = panel_click});
  game.SCENES.show<svcWorldMap>();
}

void MapButtons::open_scouts() {
  // Tests and sets the flag in one step, so touches made before the reply send no second request.
  if (std::exchange(asking_for_scouts_, true)) return;
  game.sound.play({.file = panel_click});
  game.api.cgi_perform(game.cgi.scout.get_scout_params, scope.lifetime().guard([this](const Reply& reply) {
    // Cleared before the reply is checked, so the player can try again after a failure.
    asking_for_scouts_ = false;
    if (!reply.succeeded()) return toast_failure(game, reply, "error_get_scout");
    // The screen is given the reply itself, so it opens with the data already there.
    game.SCENES.show<svcScout>({.response = reply});
  }));
}

}  // namespace brisolt
