/*
 * Draws a caravan that walks or stands. The state at construction decides which, and a walking one
 * is turned and moved on by every update, while a standing one only refreshes its menu and danger
 * mark.
 */
#include "core/game.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/traveller.h"

namespace brisolt {
namespace {

class Caravan final : public Traveller {
 public:
  Caravan(Field& shared, const MapObject& caravan, Entrance entrance);

  // Only the very same state will do, so a caravan that stops or sets off needs a new drawing.
  bool can_show(const MapObject& caravan) const override { return caravan.state == state; }
  void update(const MapObject& caravan) override;

 private:
  DangerMark danger_;
};

Caravan::Caravan(Field& shared, const MapObject& caravan, Entrance entrance)
    : Traveller(shared, caravan,
                {.is_walking = caravan.army_state() == ArmyState::WALK, .fades_in = entrance == Entrance::replacing}),
      danger_(game, gr, 0.065 * cell_h) {
  title.show(game.TEXTS("caravan.name"));
  if (is_moving()) {
    // Only a walking caravan shows its level, and a missing one counts as 0.
    create_level(title, caravan.level.value_or(0));
  } else {
    stand();
  }
}

void Caravan::update(const MapObject& caravan) {
  set_menu(MenuType::caravan, caravan);
  danger_.show(caravan.power);
  if (!is_moving()) return;
  face("caravan", caravan_facing(get_angle_army(caravan.scalar)));
  play_footsteps();
  // On arrival the figure fades away without waiting for another push.
  walk_to(caravan.position, time_step, [this] { fade_away(); });
  // Reading the mark clears it, so the caravan fades in once after each battle.
  if (field.take_battle_mark(caravan.id)) fade_in();
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_caravan(Field& field, const MapObject& object, Entrance entrance) {
  if (object.army_state() != ArmyState::WALK && object.army_state() != ArmyState::IDLE) return nullptr;
  return std::make_unique<Caravan>(field, object, entrance);
}

}  // namespace brisolt
