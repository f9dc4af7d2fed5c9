/*
 * Draws groups of rebels and walks them on between pushes. `gait_of` sorts the army states into
 * four gaits, and `new_npc_army` makes no drawing for the unseen one. A standing group stands and
 * a long walk sets out once, both from the constructor; a short walk sets out from `update`, one
 * second at a time.
 */
#include "core/game.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/traveller.h"

namespace brisolt {
namespace {

/// The client walks rebels on by itself for this many seconds.
constexpr int long_walk_seconds = 50;
/// More would reach beyond any screen.
constexpr int most_group_marks = 64;

enum class Gait { unseen, standing, long_walk, short_walk };

Gait gait_of(const MapObject& rebel) {
  using enum ArmyState;
  switch (rebel.army_state()) {
    case WALK:
    case WAIT_WALK:
    case MOVE_TO_LAIR:
    case PATROL:
    case MOVE_TO_RALLY:
    case GO_AWAY_FROM_LAIR: return Gait::long_walk;
    case MOVE_TO_ATTACK_ARMY:
    case BACK_TO_LEADER: return Gait::short_walk;
    case IDLE:
    case GATHER_RALLY:
    case REGEN: return Gait::standing;
    default: return Gait::unseen;
  }
}

class Rebels final : public Traveller {
 public:
  Rebels(Field& shared, const MapObject& rebel);

  // The gait is acted on partly in the constructor alone, so a drawing serves only the state it
  // was made for.
  bool can_show(const MapObject& rebel) const override { return rebel.state == state; }
  void update(const MapObject& rebel) override;

 private:
  void show_group(const MapObject& rebel) {
    // A single army gets no dots, a group of 3 gets three, and one of 100 gets 64.
    star_.show(rebel.inside > 1 ? std::min(rebel.inside, most_group_marks) : 0);
  }
  void set_out(const MapObject& rebel, int seconds, Action on_arrival);

  DangerMark danger_;
  GroupMarks star_;
};

Rebels::Rebels(Field& shared, const MapObject& rebel)
    : Traveller(shared, rebel, {.is_walking = gait_of(rebel) != Gait::standing, .has_low_title = true}),
      danger_(game, gr, 0.06 * cell_h),
      star_(gr) {
  title.show(game.TEXTS("npc_army.rebels"));
  create_level(title, rebel.level.value_or(0));
  show_group(rebel);
  set_menu(MenuType::npc_army, rebel);
  if (gait_of(rebel) == Gait::standing) stand();
  // A short walk is not started here; it waits for `update`.
  if (gait_of(rebel) == Gait::long_walk) set_out(rebel, long_walk_seconds, [this] { fade_away(); });
}

void Rebels::update(const MapObject& rebel) {
  danger_.show(rebel.power);
  // A long walk already has its course for 50 seconds, and a standing group has none, so only the
  // danger dot changes for them.
  if (gait_of(rebel) != Gait::short_walk) return;
  show_group(rebel);
  // Puts the group back on the server's point before `set_menu` copies the position and the next
  // second's walk begins.
  gr->set_position(rebel.position);
  set_menu(MenuType::npc_army, rebel);
  // The callback holds the group's handle rather than `this`, so it does not depend on the drawing
  // object.
  set_out(rebel, 1, [group = gr] { group->remove(); });
}

void Rebels::set_out(const MapObject& rebel, int seconds, Action on_arrival) {
  face("army", rebel_facing(get_angle_army(rebel.scalar)));
  play_footsteps();
  // With a scalar of (1, 0) and a speed of 4, 50 seconds lead 200 to the right in 50 000 ms.
  walk_to(rebel.position + rebel.scalar * rebel.speed * seconds, seconds * time_step, std::move(on_arrival));
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_npc_army(Field& field, const MapObject& object, Entrance) {
  if (gait_of(object) == Gait::unseen) return nullptr;
  return std::make_unique<Rebels>(field, object);
}

}  // namespace brisolt
