/*
 * Draws the big mines and the towers that go with them. The constructors add what stays the same,
 * and `update` passes each push on to the countdown plates and the alliance mark, which hold the
 * changing part.
 */
#include "core/game.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

constexpr double flag_width = 0.28 * cell_w;

class BigMine final : public ObjectDrawing {
 public:
  BigMine(Field& shared, const MapObject& mine)
      : ObjectDrawing(shared, mine),
        siege_(game, gr, CountdownPlate::Kind::siege, plate_place),
        freeze_(game, gr, CountdownPlate::Kind::freeze, plate_place),
        mark_(game, gr, {{0.35 * cell_w, -0.65 * cell_h}, {0.35 * cell_w, -0.3 * cell_h}, flag_width}),
        title_(gr, {0, 0.45 * cell_h}, game.TEXTS(fmt::format("big_build.big_sh_{}", mine.kind))) {
    // A kind without a picture gets an empty name instead of failing. The picture goes to the back
    // because plates, mark and title were added by the initialiser list.
    add_building(gr, big_mine_picture(mine.kind).value_or(""))->to_back();
    fade_in();
  }

  void update(const MapObject& mine) override {
    // Both plates stand at the same place, and each is given its own time from the push.
    siege_.show(mine.siege_time, mine.alias);
    freeze_.show(mine.freeze_time, mine.alias);
    mark_.show(mine);
  }

 private:
  static constexpr Point plate_place{-0.01 * cell_w, -0.7 * cell_h};

  CountdownPlate siege_;
  CountdownPlate freeze_;
  AllianceMark mark_;
  Title title_;
};

class Tower final : public ObjectDrawing {
 public:
  Tower(Field& shared, const MapObject& tower)
      : ObjectDrawing(shared, tower),
        mark_(game, gr, {{0.2 * cell_w, -0.5 * cell_h}, {0.2 * cell_w, -0.15 * cell_h}, flag_width}) {
    add_building(gr, tower_picture)->to_back();
    // Both sides are measured in cell widths, which makes the area a square around the tower.
    set_hit_area({0.5 * cell_w, 0.5 * cell_w});
    fade_in();
  }

  void update(const MapObject& tower) override {
    // Set again with every push, so that the menu is given the object's latest data.
    set_menu(MenuType::tower_big_mine, tower);
    mark_.show(tower);
  }

 private:
  AllianceMark mark_;
};

}  // namespace

std::unique_ptr<ObjectDrawing> new_big_mine(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<BigMine>(field, object);
}

std::unique_ptr<ObjectDrawing> new_tower_big_mine(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<Tower>(field, object);
}

}  // namespace brisolt
