/*
 * Draws a fort as a keep with four towers around it. The constructor builds the fixed pictures,
 * and `update` switches between the freeze and siege plates and refreshes the alliance mark,
 * except for scenic forts, which it leaves as they are.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "panels/svc_res.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

/// Forts up to this id are scenery: nobody can hold them.
constexpr Id last_scenic_fort = 200000;
constexpr int frozen = 30;
/// From the keep to each tower, in cells.
constexpr double tower_distance = 2.5;

class Fort final : public ObjectDrawing {
 public:
  Fort(Field& shared, const MapObject& fort);

  void update(const MapObject& fort) override;

 private:
  CountdownPlate freeze_;
  CountdownPlate siege_;
  AllianceMark mark_;
};

Fort::Fort(Field& shared, const MapObject& fort)
    : ObjectDrawing(shared, fort),
      freeze_(game, gr, CountdownPlate::Kind::freeze, {0.015 * cell_w, -1.3 * cell_h}),
      siege_(game, gr, CountdownPlate::Kind::siege, {0.01 * cell_w, -1.3 * cell_h}),
      mark_(game, gr, {{0.47 * cell_w, -0.85 * cell_h}, {0.47 * cell_w, -0.55 * cell_h}, 0.28 * cell_w}) {
  add_building(gr, "building/castles/fort.png", {.y = -0.5 * cell_h, .scale = 1.2})->to_back();
  // One tower on each side: {-1, 0} becomes {-2.5, 0} cells, then is scaled by the cell's width
  // and height. Each goes behind the keep, which was added before.
  for (const Point side : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
    const Point cells = side * tower_distance;
    add_building(gr, tower_picture, {.x = cells.x * cell_w, .y = cells.y * cell_h})->to_back();
  }
  // Covers one cell around the keep, so the towers lie outside it.
  set_hit_area({cell_w, cell_h});
  fade_in();
}

void Fort::update(const MapObject& fort) {
  // Id 200000 itself is still scenery. Such a fort gets no menu, plates or mark from a push.
  if (fort.id <= last_scenic_fort) return;
  set_menu(MenuType::fort, fort);

  // Has to be read before the plate is updated, so that the end of a freeze is noticed once and
  // the throne message is hidden just then.
  const bool was_frozen = freeze_.is_shown();
  freeze_.show(fort.state == frozen ? fort.freeze_time : 0, fort.alias);
  if (was_frozen && !freeze_.is_shown()) game.SCENES.get<svcRes>().hide_throne_msg();
  // A time of 0 is passed to the plate whose turn it is not, so a frozen fort never shows its
  // siege time.
  siege_.show(fort.state == frozen ? 0 : fort.siege_time, fort.alias);
  mark_.show(fort);
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_fort(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<Fort>(field, object);
}

}  // namespace brisolt
