/*
 * Builds the small scenes of a fight with a monster, between armies or at a castle. Each factory
 * makes a `Battle` and then calls the one show method that fills it. Later pushes do not touch the
 * picture: `update` only marks the fighters in the field's notes, and the drawing of an army or
 * caravan takes that mark when it fades in again.
 */
#include <fmt/format.h>

#include <numbers>

#include "core/game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "ui/kit/svc_animation.h"
#include "world/objects/drawers.h"
#include "world/objects/svc_world_draw.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

constexpr double fighter_scale = 0.6;
constexpr int battles_to_a_fanfare = 13;
constexpr int dragon = 8;

/// Some monsters are shown larger when they fight.
double monster_shrink(int kind) {
  // The result divides the scale in `show_monster`, so a smaller number means a larger monster:
  // 0.8 makes it 1 / 0.8 = 1.25 times as large.
  if (is_sargel(kind)) return 0.85;
  if (kind == 2 || kind == 3) return 0.8;
  return kind == 13 ? 0.88 : 1;
}

void mark_fighters(Field& field, const MapObject& battle) {
  field.army_list[battle.attack].is_battle = true;
  // The defender gets a note only when it is an army. In a siege `defence` is the id of a city,
  // which must not be entered among the armies.
  if (battle.type == ObjectKind::battle_army) field.army_list[battle.defence].is_battle = true;
}

/// A small scene that never changes while the pushes report it.
class Battle final : public ObjectDrawing {
 public:
  Battle(Field& shared, const MapObject& battle) : ObjectDrawing(shared, battle) { fade_in(); }

  void update(const MapObject& battle) override { mark_fighters(field, battle); }

  void show_monster(int kind);
  void show_armies();
  void show_siege(Id attacker, double castle_width);

 private:
  Random& random() const { return game.engine.random; }
  int random_side() const { return random().between(0, 1) == 0 ? 1 : -1; }
  Handle<Sprite> add_fighter(std::string_view sprite, Point place, int mirror);
  void sound(const std::string& attack) const;
  void sound_of_arms() const { sound(random_side() > 0 ? "map/giants_attack.mp3" : "map/sargels_attack.mp3"); }
};

void Battle::show_monster(int kind) {
  // One-sided kinds keep a fixed side and get no separate fighter. For the others the side is
  // drawn at random: 1 puts the fighter left of the centre, -1 right.
  const int side = is_one_sided(kind) ? 1 : random_side();
  if (!is_one_sided(kind)) add_fighter("a90", {(kind == dragon ? -0.28 : -0.21) * cell_w * side, 0}, side);
  const auto monster = game.libANIMATION.play(gr, monster_animation(kind, "battle"));
  const double scale = monster->width() / (cell_w * monster_shrink(kind));
  // The sign is opposite to the fighter's mirror, so the two are always flipped against each
  // other.
  monster->set_scale({-side * scale, scale});
  sound(monster_battle_sound(kind, random()));
}

void Battle::show_armies() {
  const int side = random_side();
  const auto fighters = add_fighter("pvp", {-0.28 * cell_w * side, 0}, side);
  // Shifts the whole scene against the fighters' offset by half their width. With side 1 they
  // stand at -0.28 cells and the group moves right.
  gr->move_by(side * fighters->shown_width() / 2, 0);
  sound_of_arms();
}

// The attacker stands on the side from which it marched in.
void Battle::show_siege(Id attacker, double castle_width) {
  // Without a recorded march the side of the attack is unknown, so no attacker is drawn and only
  // the sound plays.
  if (const auto march = field.army_list[attacker].march) {
    // The quarter turn puts the attacker behind its own heading. Heading 0 gives 90 degrees and
    // the place (0, 0.35 of the castle's width), below the centre since y grows downwards.
    const double angle = (march->heading + 90) * std::numbers::pi / 180;
    const Point place = Point{std::cos(angle), std::sin(angle)} * (0.35 * castle_width);
    add_fighter(fmt::format("a{}", march->sprite_angle), place, march->mirror)->set_rotation(march->tilt);
  }
  sound_of_arms();
}

Handle<Sprite> Battle::add_fighter(std::string_view sprite, Point place, int mirror) {
  return game.libANIMATION.play(gr, fmt::format("battle.army.{}", sprite),
                                {.x = place.x, .y = place.y, .scale = {fighter_scale * mirror, fighter_scale}});
}

void Battle::sound(const std::string& attack) const {
  field.play(attack, Channel::other);
  // Both bounds can come up, so on average one attack in 13 also gets the music.
  if (random().between(1, battles_to_a_fanfare) == 1) field.play("map/battle_music.mp3", Channel::effect);
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_battle_mob(Field& field, const MapObject& object, Entrance) {
  auto battle = std::make_unique<Battle>(field, object);
  battle->show_monster(object.kind);
  return battle;
}

std::unique_ptr<ObjectDrawing> new_battle_army(Field& field, const MapObject& object, Entrance) {
  auto battle = std::make_unique<Battle>(field, object);
  battle->show_armies();
  return battle;
}

std::unique_ptr<ObjectDrawing> new_battle_city(Field& field, const MapObject& object, Entrance) {
  const auto castle = field.game.drawWORLD.group_of(ObjectKind::city, object.defence);
  // The scene is measured by the castle's shown width, so it needs the castle drawn first. Without
  // it the attacker is still marked here, as no `Battle` exists to do it in `update`.
  if (!castle) {
    mark_fighters(field, object);
    return nullptr;
  }
  auto battle = std::make_unique<Battle>(field, object);
  battle->show_siege(object.attack, castle->shown_width());
  return battle;
}

}  // namespace brisolt
