/*
 * Places the coordinates, the bookmarks button and the bonus button over the map, and keeps the
 * interface groups in front of it. The controls take their positions from `gmap`, the overview's
 * button in the bottom panel, or from fixed shares of the screen if that handle is empty. The
 * frame has to come first, since the bookmarks button is placed by its bounds. `keep_panels_above`
 * works on its own and only reorders siblings.
 */
#include "world/view/map_hud.h"

#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/settings.h"
#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_gift_level.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"
#include "world/armies/bookmarks/svc_map_mark.h"
#include "world/view/svc_world_pos_control.h"

namespace brisolt {
namespace {

/// Where the controls stand, as a share of the screen's height, when there is no bottom panel to go by.
constexpr double lone_height = 0.845;

Handle<Group> add_coordinates(Game& game, const Handle<Group>& parent, const Handle<Image>& gmap) {
  const Metrics& screen = game.metrics;
  // `MapRefresh` reports the cell to this same `posControlWORLD` through `setPos`.
  auto frame = game.posControlWORLD.new_({.gr = parent});
  frame->set_scale(screen._H * 0.0006);
  frame->set_position(screen.FULL_W / 2, gmap ? gmap->y() - screen._H * 0.03 : screen.FULL_H * lone_height);
  return frame;
}

Handle<Image> add_bookmarks_button(Game& game, const Handle<Group>& parent, const Handle<Group>& frame) {
  auto button =
      parent->add_image("interface/marker/mngr_markers.png", {.x = frame->bounds().right + frame->shown_width() * 0.05,
                                                              .y = frame->y(),
                                                              .scale = game.metrics._H * 0.00048 * size_gui_coef,
                                                              .anchor = anchor::left,
                                                              .name = "markers"});
  on_touch_down(button, [&game] {
    game.sound.click();
    game.SCENES.show<svcMapMark>();
  });
  return button;
}

Handle<Image> add_bonus_button(Game& game, const Handle<Group>& parent, const Handle<Image>& gmap) {
  const Metrics& screen = game.metrics;
  auto button =
      parent->add_image("interface/bonuses_btn.png", {.scale = screen._H * 0.0006 * size_gui_coef, .name = "bonus"});
  // The button is created without a position because its own shown size is needed here. With
  // `gmap` 100 high and the button 40, their centres end up 25 + 40 = 65 apart.
  button->set_position(gmap ? gmap->position() + Point{0, gmap->shown_height() / 4 + button->shown_height()}
                            : Point{screen._W - button->shown_width() / 2, screen.FULL_H * lone_height});
  // Above the fir branch there is room only beside the overview's button.
  if (game.settings.new_year_decor) button->move_by(-button->shown_width(), -screen._H * 0.05);
  on_touch_down(button, [&game] {
    game.sound.click();
    // The scene opens from the success callback, so it does not appear before the bonuses have
    // been updated.
    game.api.update_bonuses({.success = [&game] { game.SCENES.show(&svcBonus::create); }});
  });
  return button;
}

// The index of the group among its parent's nodes; a higher one lies further in front. The group
// must have a parent.
std::ptrdiff_t depth_of(const Handle<Group>& group) {
  const auto siblings = group->parent()->nodes();
  return std::ranges::find(siblings, group.get(), &std::unique_ptr<Node>::get) - siblings.begin();
}

}  // namespace

MapControls add_map_controls(Game& game, const Handle<Group>& parent) {
  const Handle<Image> gmap = game.SCENES.get<svcDownPanel>().gmap;
  const auto frame = add_coordinates(game, parent, gmap);
  return {frame, add_bookmarks_button(game, parent, frame), add_bonus_button(game, parent, gmap)};
}

void keep_panels_above(Game& game, const Handle<Group>& map) {
  // `below` is the last group known to be in place. With the order res, map, down panel, res is
  // behind the map and goes to the front; the down panel is then behind res and follows it. Groups
  // already handled keep their relative order.
  Handle<Group> below = map;
  for (const Handle<Group>& group : {game.SCENES.get<svcRes>().GR, game.SCENES.get<svcDownPanel>().GR, game.chat.GR,
                                     game.coreTUTORIAL.GR, game.coreTUTORIAL.GR_BTN, game.GIFT_LEVEL.GR}) {
    // Depths can be compared only among siblings, so a group that is empty or hangs elsewhere is
    // passed over and `below` stays as it was.
    if (!group || group->parent() != map->parent()) continue;
    if (depth_of(group) < depth_of(below)) group->to_front();
    below = group;
  }
}

}  // namespace brisolt
