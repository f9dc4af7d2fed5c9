/*
 * Draws a monster with its name, level badge and, for a boss, a health bar, and rings it while a
 * task or lesson points at it. The constructor builds the figure first, since the title's place
 * and the rings' size are measured from it. `update` takes rings off once their task or lesson
 * step is past, adds a lesson ring that has become due, and passes the health on. The state of
 * task and lesson is read afresh from the game rather than kept here.
 */
#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/time/scheduler.h"
#include "panels/svc_down_panel.h"
#include "tutorial/map_lessons.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/task_ring.h"
#include "world/objects/drawers.h"
#include "world/objects/health_bar.h"
#include "world/objects/marks.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

/// How far above its point a monster is drawn.
constexpr double select_sub_seg = 20;

/// The step of the monster lesson at which the monster has been found.
constexpr int monster_found = 5;

// The two tags differ so that ending the tweens of one ring leaves those of the other running.
constexpr auto task_hint_tag = "anim_zone_tutorial";
constexpr auto lesson_hint_tag = "anim_zone_tutorial2";

class Mob final : public ObjectDrawing {
 public:
  Mob(Field& shared, const MapObject& mob);

  void update(const MapObject& mob) override;

 private:
  Handle<Sprite> add_figure(int kind);
  bool is_hunt_the_task() const { return game.SCENES.get<svcDownPanel>().active_task.id == "kill_npc_1"; }
  int lesson_step() const { return game.coreTUTORIAL.get_bit(monster_lesson); }
  bool is_lesson_opponent(const MapObject& mob) const;
  Handle<> add_pointer(const char* tag);
  void remove_pointer(const Handle<>& pointer, const char* tag);

  // Declared before `title_`, and so built before it: the title's place is worked out from the
  // figure's height.
  Handle<Sprite> figure_;
  Title title_;
  std::optional<HealthBar> health_;
  Handle<> task_pointer_;
  Handle<> lesson_pointer_;
};

Mob::Mob(Field& shared, const MapObject& mob)
    : ObjectDrawing(shared, mob),
      figure_(add_figure(mob.kind)),
      title_(gr, {0, (figure_->shown_height() + font_size_title) / 2}, game.TEXTS.find("npc", mob.kind).value_or("")) {
  create_level(title_, mob.level.value_or(0));
  // Has to come before `set_menu`, which copies the group's position into the menu.
  if (!is_sargel(mob.kind)) gr->move_by(0, -select_sub_seg);
  if (is_boss(mob.kind)) health_.emplace(gr);
  set_hit_area({0.3 * cell_w, 0.3 * cell_w});
  set_menu(MenuType::mob, mob);
  fade_in();

  if (mob.level == 1 && is_hunt_the_task()) task_pointer_ = add_pointer(task_hint_tag);
  if (is_lesson_opponent(mob)) lesson_pointer_ = add_pointer(lesson_hint_tag);
}

bool Mob::is_lesson_opponent(const MapObject& mob) const {
  // True for steps 1 to 4: at 0 the lesson has not begun, and at 5 the monster has been found.
  return mob.kind == tutorial_monster && lesson_step() >= 1 && lesson_step() < monster_found;
}

Handle<Sprite> Mob::add_figure(int kind) {
  const auto figure = game.libANIMATION.play(gr, monster_animation(kind, "idle"));
  const double scale = figure->width() / cell_w;
  // One-sided kinds are always mirrored; the others are on the toss of a coin, so that a crowd
  // does not all face one way.
  const bool is_mirrored = is_one_sided(kind) || game.engine.random.between(0, 1) == 1;
  figure->set_scale({is_mirrored ? -scale : scale, scale});
  return figure;
}

void Mob::update(const MapObject& mob) {
  if (task_pointer_ && !is_hunt_the_task()) remove_pointer(task_pointer_, task_hint_tag);
  if (lesson_pointer_ && lesson_step() >= monster_found) remove_pointer(lesson_pointer_, lesson_hint_tag);
  // Drawn before the lesson began, as the map opened.
  if (!lesson_pointer_ && is_lesson_opponent(mob)) lesson_pointer_ = add_pointer(lesson_hint_tag);
  if (health_) health_->show(mob.health, mob.max_health);
}

Handle<> Mob::add_pointer(const char* tag) {
  // Around the figure, and no lower: the name below it stays in sight.
  const double size = std::min(figure_->shown_width(), figure_->shown_height() * 0.8);
  // A figure shown 100 wide and 90 high gives a size of 72, the smaller of 100 and 72, and so a
  // scale of 0.432.
  return add_task_ring(game, gr, {.scale = pointer_scale * size}, tag);
}

void Mob::remove_pointer(const Handle<>& pointer, const char* tag) {
  pointer->remove();
  // The ring's tweens are filed under its tag in the scheduler, so they are cancelled there as
  // well as the node being removed.
  game.engine.scheduler.cancel_tweens(tag);
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_mob(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<Mob>(field, object);
}

}  // namespace brisolt
