/*
 * Keeps one drawing per object key while the map is open, and turns pushes and taps into work on
 * those drawings. A push updates the drawing that is there or replaces it through the drawer
 * chosen for the object's kind, and keep_only sweeps out what is no longer carried. A tap goes
 * through pick to one drawing, whose ring menu opens in place or, for a moving object, rides
 * inside its group while the world view tracks it. The drawings share the field in Opening, so
 * pushes and taps find nothing to work on until open has run.
 */
#include "world/objects/svc_world_draw.h"

#include <array>
#include <map>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"
#include "world/objects/drawers.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using enum ObjectLayer;

// A layer listed earlier wins the tap outright: an army under the finger is chosen before a castle
// even if the castle's origin is nearer. Distance decides only within one layer.
constexpr std::array picking_order{NPC_ARMIES, CARAVANS,        MOBS,         ARMY,  CASTLE,
                                   MINI_MINES, TOWER_BIG_MINES, ANCIENT_RUIN, LAIRS, FORTS};

Drawer& drawer_of(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::city: return new_city;
    case ObjectKind::army: return new_army;
    case ObjectKind::mob: return new_mob;
    case ObjectKind::npc_army: return new_npc_army;
    case ObjectKind::mini_mine: return new_mine;
    case ObjectKind::big_mine: return new_big_mine;
    case ObjectKind::tower_big_mine: return new_tower_big_mine;
    case ObjectKind::lair: return new_lair;
    case ObjectKind::ancient_ruin: return new_ancient_ruin;
    case ObjectKind::fort: return new_fort;
    case ObjectKind::caravan: return new_caravan;
    case ObjectKind::battle_mob: return new_battle_mob;
    case ObjectKind::battle_army: return new_battle_army;
    case ObjectKind::battle_city: break;
  }
  return new_battle_city;
}

}  // namespace

// Each drawing keeps a reference to the field, so the field is declared first: members are
// destroyed in reverse order, and the drawings go before it.
struct svcWorldDraw::Opening {
  Field field;
  std::map<ObjectKey, std::unique_ptr<ObjectDrawing>> drawings;
};

svcWorldDraw::svcWorldDraw(Game& owner) : Component(owner) {}

svcWorldDraw::~svcWorldDraw() = default;

void svcWorldDraw::open(const Handle<Group>& parent) {
  // The field reaches its final place on the heap before any drawing exists, so the references
  // that drawings take to it stay valid. A previous opening is destroyed once the new one is
  // stored.
  open_ = std::make_unique<Opening>(Opening{Field(game, parent), {}});
}

void svcWorldDraw::close() { open_.reset(); }

void svcWorldDraw::draw(const MapObject& object) {
  if (!open_) return;
  const ObjectKey key = key_of(object);
  // This comes before the early return for updates, so a followed army's push reaches the camera
  // whether its drawing is updated or replaced.
  if (key.layer == ARMY && is_followed(key)) follow_army(world(), object);

  ObjectDrawing* drawn = find(key);
  if (drawn && drawn->can_show(object)) return drawn->update(object);

  // An entry whose group has been removed is not found, so its object enters as if for the first
  // time; the erase below then clears that leftover entry, without which emplace would keep the
  // old one.
  const Entrance entrance = drawn ? Entrance::replacing : Entrance::first;
  open_->drawings.erase(key);
  auto drawing = drawer_of(object.type)(open_->field, object, entrance);
  // A drawer may give no drawing for this object, and then the camera must not go on tracking it.
  if (!drawing) return stop_following(key);
  drawing->update(object);
  if (is_followed(key) && game.menuWORLD.went_with_carrier()) show_riding_menu(*drawing);
  open_->drawings.emplace(key, std::move(drawing));
}

void svcWorldDraw::keep_only(const std::set<ObjectKey>& carried) {
  if (!open_) return;
  std::erase_if(open_->drawings, [&](const auto& entry) {
    const ObjectKey& key = entry.first;
    if (carried.contains(key)) return false;
    // Following ends while the entry still exists, because the key is a reference into it.
    stop_following(key);
    return true;
  });
  open_->field.forget_absent_armies(carried);
}

bool svcWorldDraw::tap(Point on_screen) {
  const Point point = world().get_pos_from_screen(on_screen);
  const ObjectDrawing* hit = open_ ? pick(point) : nullptr;
  if (!hit) return false;
  std::optional<MenuParams> params = hit->menu();
  // An object without a ring menu still uses up the tap, so it does not count as open ground.
  if (!params) return true;

  params->pos = libWORLD::get_params_pos_seg(point.x, point.y);
  if (hit->is_moving()) {
    world().set_tracking({params->pos.centre.x, params->pos.centre.y, params->object.id});
    show_riding_menu(*hit);
  } else {
    game.menuWORLD.show(*params);
  }
  if (params->type == MenuType::army && params->is_own) game.armyWORLD.select_by_id(params->object.id);
  return true;
}

// Of several objects of one kind under the finger, the nearest is meant.
const ObjectDrawing* svcWorldDraw::pick(Point on_map) const {
  const auto offset = [on_map](const ObjectDrawing& drawing) { return distance(drawing.group()->position(), on_map); };
  for (const ObjectLayer layer : picking_order) {
    const ObjectDrawing* nearest = nullptr;
    for (const auto& [key, drawing] : open_->drawings) {
      if (key.layer != layer || !drawing->is_hit(on_map)) continue;
      // The comparison is strict, so of two equally near drawings the one with the smaller key
      // stays chosen.
      if (!nearest || offset(*drawing) < offset(*nearest)) nearest = drawing.get();
    }
    if (nearest) return nearest;
  }
  return nullptr;
}

// Expects a carrier that has a menu. The menu's group is put at the carrier's origin and inserted
// into its group, so it moves along with it.
void svcWorldDraw::show_riding_menu(const ObjectDrawing& carrier) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): showing the menu works on the map's drawings.
  const Handle<Group> group = carrier.group();
  game.menuWORLD.show(*carrier.menu());
  game.menuWORLD.GR->set_position({});
  group->insert(game.menuWORLD.GR);
  group->to_front();
  game.menuWORLD.refit_titles();
}

svcWorld& svcWorldDraw::world() const { return game.SCENES.get<svcWorld>(); }

// Tracking is asked about by id alone, so can_move first rules out a standing object that has the
// same id.
bool svcWorldDraw::is_followed(const ObjectKey& key) const { return key.can_move() && world().is_tracking(key.id); }

void svcWorldDraw::stop_following(const ObjectKey& key) {
  if (is_followed(key)) world().stop_tracking();
}

ObjectDrawing* svcWorldDraw::find(const ObjectKey& key) const {
  if (!open_) return nullptr;
  const auto found = open_->drawings.find(key);
  return found != open_->drawings.end() && found->second->group() ? found->second.get() : nullptr;
}

Handle<Group> svcWorldDraw::group_of(ObjectKind kind, Id id) const {
  const ObjectDrawing* drawing = find({layer_of(kind), id});
  return drawing ? drawing->group() : Handle<Group>();
}

void svcWorldDraw::remove_army_pointer(Id army) { group_of(ObjectKind::army, army)->find(army_pointer_name)->remove(); }

}  // namespace brisolt
