/*
 * Opens a ring of buttons on the world map around the tapped cell or object. `show` picks a ring
 * by the type of the target, `open` closes the previous ring and has `draw` build the new one, and
 * then titles of the object that the ring covers are moved below it. `GUI` holds the ring's parts
 * by name, the tutorial's pointer among them under "fire". `lowered_` remembers where the moved
 * titles stood, and `hide` puts them back.
 */
#include "world/armies/svc_world_menu.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "military/reports/svc_info_castle.h"
#include "ui/kit/svc_animation.h"
#include "world/armies/rings/rings.h"
#include "world/objects/marks.h"
#include "world/objects/svc_world_draw.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr Millis blink_period = 800;
constexpr double highlight_bright = 0.3;
constexpr double highlight_dim = 0.2;
constexpr double pointer_scale = 0.008;  ///< For each unit of the button's width.
/// Between the ring's lowest button and a title moved below it, in screen pixels.
constexpr double title_gap = 6;

// A plain cell has no map object, so it gives no kind and `lower_titles` leaves it alone.
std::optional<ObjectKind> kind_of(MenuType type) {
  switch (type) {
    case MenuType::segment: return std::nullopt;
    case MenuType::castle: return ObjectKind::city;
    case MenuType::army: return ObjectKind::army;
    case MenuType::mob: return ObjectKind::mob;
    case MenuType::npc_army: return ObjectKind::npc_army;
    case MenuType::mini_mine: return ObjectKind::mini_mine;
    case MenuType::tower_big_mine: return ObjectKind::tower_big_mine;
    case MenuType::fort: return ObjectKind::fort;
    case MenuType::ancient_ruin: return ObjectKind::ancient_ruin;
    case MenuType::lair: return ObjectKind::lair;
    case MenuType::caravan: return ObjectKind::caravan;
  }
  return std::nullopt;
}

}  // namespace

void svcWorldMenu::show(const MenuParams& params) {
  open_for(params);
  // Set after `open_for`, because opening a ring goes through `hide`, which clears it. The titles
  // come last, since they are measured against the finished ring.
  shown_for_ = params;
  lower_titles(params);
}

void svcWorldMenu::refit_titles() {
  // Titles go back to their own places before they are measured again, so `lowered_` keeps true
  // places and shifts do not add up.
  restore_titles();
  if (showed() && shown_for_) lower_titles(*shown_for_);
}

void svcWorldMenu::lower_titles(const MenuParams& params) {
  const auto kind = kind_of(params.type);
  if (!kind || !face_) return;
  const auto object = game.drawWORLD.group_of(*kind, params.object.id);
  if (!object) return;
  const Bounds ring = face_->screen_bounds();
  const double ring_bottom = ring.bottom + title_gap;
  std::vector<Handle<>> titles;
  collect_titles(*object.get(), titles);
  for (const Handle<>& title : titles) {
    const Bounds seen = title->screen_bounds();
    // Skips titles that are hidden, clear of the ring or already low enough.
    if (!title->visible() || !seen.overlaps(ring) || seen.top >= ring_bottom) continue;
    const auto parent = title->parent();
    // The distance is measured on the screen but moved in the parent's units, so both ends are
    // converted. With the ring's bottom at 400 and a title's top at 380 the move is 26 pixels,
    // which is 13 units in a parent shown at double size.
    const Point from = parent->to_local({seen.center().x, seen.top}),
                to = parent->to_local({seen.center().x, ring_bottom});
    // The place is noted before the move, or `restore_titles` would have nothing to go back to.
    lowered_.emplace_back(title, title->position());
    title->move_by(0, to.y - from.y);
  }
}

void svcWorldMenu::restore_titles() {
  for (const auto& [title, place] : lowered_) title->set_position(place);
  lowered_.clear();
}

void svcWorldMenu::open_for(const MenuParams& params) {
  const TapData& object = params.object;
  switch (params.type) {
    case MenuType::segment: return open(rings::cell(game, params.pos));
    case MenuType::army: return params.is_own ? show_my_army_menu(object) : open(rings::foreign_army(game, object));
    case MenuType::castle:
      return open(params.is_own ? rings::own_castle(game, object) : rings::foreign_castle(game, object));
    case MenuType::mob: return open(rings::mob(game, object));
    case MenuType::npc_army: return open(rings::npc_army(game, object));
    case MenuType::caravan: return open(rings::caravan(game, object));
    case MenuType::ancient_ruin: return open(rings::ancient_ruin(game, object));
    case MenuType::mini_mine: return open(rings::mini_mine(game, object));
    case MenuType::tower_big_mine: return open(rings::tower_big_mine(game, object));
    case MenuType::fort: return open(rings::fort(game, object));
    case MenuType::lair: return open(rings::lair(game, object));
  }
}

void svcWorldMenu::show_my_army_menu(const TapData& army) {
  open(rings::own_army(game, army));
  // The ring takes the tutorial's pointer over from the army.
  const Army* first = game.CONFIG.arms.at_position(1);
  // Asked after `open`, because drawing the ring is what puts "fire" into `GUI`.
  if (first && has_pointer()) game.drawWORLD.remove_army_pointer(first->id);
}

void svcWorldMenu::open(const Ring& ring) {
  // Runs before the check for the map's layer, so the old ring closes even if no new one can be
  // drawn.
  hide();
  const auto& world = game.SCENES.get<svcWorld>();
  if (!world.GR_MENU) return;

  has_opened_ = true;
  draw(ring, world.GR_MENU, world.cur_zoom());
  game.sound.play({.file = ring.sound, .channel = Channel::other});
}

void svcWorldMenu::hide() {
  restore_titles();
  shown_for_.reset();
  GR->remove();
  GUI.clear();
}

// "fire" is stored by `point_at`, so this is true when the open ring points at one of its buttons.
bool svcWorldMenu::has_pointer() const { return showed() && GUI.contains("fire"); }

void svcWorldMenu::show_info_castle(Id url, int level) {
  rings::explore_castle(game, url, level, [this, url](CastleIntelligence found) {
    // The answer gets its id here, before the panel sees it. A panel that is already open is
    // refreshed in place.
    found.url = url;
    auto& panel = game.SCENES.get<svcInfo_castle>();
    panel.showed() ? panel.refresh(found) : game.SCENES.show<svcInfo_castle>(found);
  });
}

void svcWorldMenu::draw(const Ring& ring, const Handle<Group>& layer, double zoom) {
  const double side = _H * ring.size;
  // `raise` counts in ring sides, which are screen units, while the layer uses the map's. A side
  // of 300, a raise of 0.5 and a zoom of 2 give 75 map units, or 150 on the screen. The highlight
  // goes straight into this group, so it scales with the map's cells.
  GR = layer->add_group({.x = ring.origin.x, .y = ring.origin.y - ring.raise * side / zoom, .name = "ring_menu"});
  if (!ring.highlight.empty()) add_highlight(ring.highlight);

  // Undoes the map's zoom: inside, the units are the screen's.
  const auto face = GR->add_group({.x = ring.offset.x, .y = ring.offset.y, .scale = 1 / zoom});
  face_ = face;
  GUI["ring"] = face->add_image("interface/marker/ring.png", {.width = side, .height = side});
  for (const RingButton& button : ring.buttons) {
    if (button.shown) add_button(face, button, side);
  }
  if (ring.stock) add_badge(face, ring.stock->resource, ring.stock->amount, side);
  // Looked up after the buttons are added; a name whose button was not shown finds nothing, and
  // the ring has no pointer.
  if (const auto pointed = GUI.find(ring.pointer); pointed != GUI.end()) point_at(pointed->second);
}

void svcWorldMenu::point_at(const Handle<>& button) {
  // Goes into the button's parent, so the button's own coordinates fit. A button 100 wide gives a
  // scale of 0.8.
  GUI["fire"] =
      game.libANIMATION.play(button->parent(), "tutorial_circle",
                             {.x = button->x(), .y = button->y(), .scale = button->shown_width() * pointer_scale});
}

void svcWorldMenu::add_highlight(const std::string& picture) {
  const auto cell = GR->add_image(picture, {.width = AREA.width, .height = AREA.height, .alpha = highlight_bright});
  // The blink runs on the cell's own scope, not on the menu's. Even ticks are bright and odd ones
  // dim.
  cell->scope().repeat(blink_period, endless,
                       [cell](int tick) { cell->set_alpha(tick % 2 == 0 ? highlight_bright : highlight_dim); });
  GUI["select"] = cell;
}

void svcWorldMenu::add_button(const Handle<Group>& face, const RingButton& button, double ring_side) {
  const std::string stem = "interface/menu_world/" + button.stem;
  const double side = button.side * ring_side;
  // Copies what it needs, because the ring is a temporary that is gone by the time of a press.
  // `hide` follows the action, so a button whose action opens another ring must not have `closes`
  // set, or the new ring would be closed at once.
  const auto act = [this, action = button.action, closes = button.closes] {
    call(action);
    if (closes) hide();
  };
  // Buttons share this table with "ring", "select" and "fire", so a button must not use one of
  // those names.
  GUI[button.name] =
      face->add<Button>({.picture = stem + button.normal_ending,
                         .pressed_picture = stem + "_hit.png",
                         .size = Size{side, side},
                         .on_press = [this, sound = button.press_sound] { game.sound.play(sound); },
                         .on_release = act},
                        {.x = button.slot.x * ring_side, .y = button.slot.y * ring_side, .name = button.name});
}

void svcWorldMenu::add_badge(const Handle<Group>& face, const std::string& resource, Amount amount, double ring_side) {
  const auto badge = face->add_group({.y = ring_side * 0.35, .name = "stock"});
  // The width is read back from the drawn background, so the picture on the left and the amount on
  // the right follow its real size.
  const double width = badge->add_image("markers/background.png", {.scale = ring_side * 0.0045})->shown_width();
  badge->add_image("raw/" + resource + ".png", {.x = -width * 0.29, .scale = ring_side * 0.0016});
  badge->add_text(ci_norm(amount), {.font = "ubuntu", .size = ring_side * 0.15, .color = black}, {.x = width * 0.13});
}

}  // namespace brisolt
