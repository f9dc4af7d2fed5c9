/*
 * Draws an army on the map, either walking towards its target or standing under a banner. The
 * factory refuses states that are neither, and `can_show` tells whether an existing drawing still
 * suits a new push. `update` then moves a walking army through `march`, which turns the figure,
 * stretches the line to the target and starts the next step, before it refreshes name, flag, marks
 * and selection. Through the shared field it leaves its heading for siege scenes, takes back the
 * mark of a finished battle, and keeps a single selection ring.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/game.h"
#include "core/state/config.h"
#include "tutorial/map_lessons.h"
#include "ui/kit/svc_animation.h"
#include "world/armies/svc_world_menu.h"
#include "world/objects/drawers.h"
#include "world/objects/march_line.h"
#include "world/objects/traveller.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using enum ArmyState;

constexpr int most_group_marks = 6;
/// A target that jumps further than this leaves the figure its old heading for one push.
constexpr double target_jump = 100;
constexpr Millis time_show_way = 500;
/// How near its target, in cell widths, a march's name and selection ring begin to fade, and where they are gone: the
/// name of what stands there lies on the same line.
constexpr double title_fades_from = 0.8;
constexpr double title_gone_at = 0.5;

bool is_one_of(ArmyState state, std::initializer_list<ArmyState> states) {
  return std::ranges::find(states, state) != states.end();
}

bool is_marching(ArmyState state) {
  return is_one_of(state, {WALK, PATROL, BACK_HOME, MOVE_TO_ATTACK, MOVE_TO_ATTACK_CITY, MOVE_TO_GATHERING,
                           MOVE_TO_REINFORCE, MOVE_TO_ATTACK_NPC_DYN, ESCAPE});
}

bool is_standing(ArmyState state) { return is_one_of(state, {IDLE, GATHERING}); }

/// The first armies of a world stand under banners of their own.
const char* idle_sprite(Id army) {
  constexpr std::array variants{"idle1", "idle2", "idle3"};
  constexpr Id armies_each = 3;
  // Integer division puts three ids in a group: 1 to 3 give 0 and "idle1", 7 to 9 give 2 and
  // "idle3", and 10 gives 3, past the table, so it gets the plain "idle".
  const Id group = (army - 1) / armies_each;
  return group < std::ssize(variants) ? variants[static_cast<std::size_t>(group)] : "idle";
}

class MapArmy final : public Traveller {
 public:
  MapArmy(Field& shared, const MapObject& army, Entrance entrance);

  bool can_show(const MapObject& army) const override;
  void update(const MapObject& army) override;

 private:
  bool is_players(const MapObject& army) const { return game.CONFIG.arms.find(army.id) != nullptr; }
  void march(const MapObject& army);
  void turn(const MapObject& army);
  void show_way(const MapObject& army);
  void fade_near_target(bool ends_on_something);
  MarchLine::Side side_of(const MapObject& army) const;
  void show_escape(bool is_fleeing);
  void show_selection(Id army);
  void show_pointer();
  bool is_pointed_at() const;

  // Fixed for the life of the drawing, since the danger mark is made or left out by it. `can_show`
  // turns down a push that would change it.
  bool is_own_;
  AllianceFlag flag_;
  GroupMarks star_;
  std::optional<DangerMark> danger_;
  // Present only while `target_` has a value, which lets the step callback in `march` dereference
  // the target after testing the line alone.
  std::optional<MarchLine> way_;
  Handle<> select_;
  Handle<> f_escape_;
  Handle<> pointer_;
  std::optional<Point> target_;
  Point scalar_;
  // Length of the fade that the next shown line plays, or 0 for none. `show_way` resets it once
  // used, so pushes with an unchanged target do not restart the fade.
  Millis next_way_fade_ = 0;
};

MapArmy::MapArmy(Field& shared, const MapObject& army, Entrance entrance)
    : Traveller(shared, army,
                {.is_walking = is_marching(army.army_state()), .fades_in = entrance == Entrance::replacing}),
      is_own_(is_players(army)),
      flag_(game, gr->add_group(), 0.2 * cell_w),
      star_(gr),
      target_(army.target),
      next_way_fade_(entrance == Entrance::replacing ? time_draw : 0) {
  if (!is_moving()) stand(idle_sprite(army.id));
  if (!is_own_) danger_.emplace(game, gr, 0.06 * cell_h);
  // Adding the arrow once is enough: a standing drawing accepts only its own state, so it cannot
  // outlast the gathering.
  if (army.army_state() == GATHERING) {
    game.libANIMATION.play(gr, "arrow_there", {.x = 0.2 * cell_w, .y = -0.35 * cell_h, .fit_width = 0.15 * cell_w});
  }
}

// The map may carry a new army of the player's before its record has arrived.
bool MapArmy::can_show(const MapObject& army) const {
  if (is_players(army) != is_own_) return false;
  // A walking figure can pass from one marching state to another, for example from patrol to going
  // home. A standing one was built for its exact state and must be replaced when that changes.
  return is_moving() ? is_marching(army.army_state()) : army.state == state;
}

void MapArmy::update(const MapObject& army) {
  set_menu(MenuType::army, army, is_own_);
  if (is_moving()) march(army);
  title.show(tagged_name(army));
  flag_.show(army, {0, -0.4 * cell_h});
  // The count is one more than `armies`, up to the limit: 1 gives 2 marks, 5 gives 6 and 9 still
  // gives 6. Zero hides them.
  star_.show(army.armies > 0 ? std::min(army.armies + 1, most_group_marks) : 0);
  if (danger_) danger_->show(army.power);
  // Must come before the pointer, which takes its place and size from the selection ring.
  show_selection(army.id);
  show_pointer();
}

void MapArmy::march(const MapObject& army) {
  // Has to run before `show_way`, which overwrites `target_`: the jump is measured between the old
  // target and the new one.
  turn(army);
  show_way(army);
  show_escape(army.army_state() == ESCAPE);
  if (is_own_) play_footsteps();

  // These marches end without a further push: in the castle, or in a battle.
  const bool may_end = is_one_of(army.army_state(), {BACK_HOME, ESCAPE, MOVE_TO_ATTACK});
  // Other marches stay where they arrived and wait for a push. The line goes only once the figure
  // has faded.
  const auto arrive = [this, may_end] {
    if (may_end) fade_away([this] { way_.reset(); });
  };
  // A walk or a patrol ends on open ground; every other march ends on what stands at its target.
  const bool ends_on_something = !is_one_of(army.army_state(), {WALK, PATROL});
  walk_to(army.position, time_step, arrive, [this, ends_on_something](double) {
    if (way_) way_->stretch(gr->position(), *target_);
    fade_near_target(ends_on_something);
  });
  // The battle mark is tested first, so it is cleared even when the state has changed as well. The
  // new state is stored only after the comparison.
  if (field.take_battle_mark(army.id) || army.state != state) fade_in();
  state = army.state;
}

void MapArmy::turn(const MapObject& army) {
  const bool has_jumped = target_ && army.target && distance(*target_, *army.target) > target_jump;
  // After a jump the old heading is kept. By the next push `target_` holds the new target, so the
  // distance is small again and the heading catches up.
  if (!has_jumped) scalar_ = army.scalar;
  const Facing facing = army_facing(get_angle_army(scalar_));
  face("army", facing);
  // Kept in the field because a siege scene needs the attacker's heading when this drawing may be
  // gone.
  field.army_list[army.id].march = facing;
}

void MapArmy::show_way(const MapObject& army) {
  if (army.target != target_) next_way_fade_ = time_show_way;
  target_ = army.target;
  if (!target_) return way_.reset();
  if (!way_) way_.emplace(field.layer(ObjectLayer::ARMY));
  way_->set_side(side_of(army));
  way_->stretch(gr->position(), *target_);
  if (next_way_fade_ > 0) way_->fade_in(std::exchange(next_way_fade_, 0));
}

void MapArmy::fade_near_target(bool ends_on_something) {
  double alpha = 1;
  if (ends_on_something && target_) {
    const double left = distance(gr->position(), *target_) / cell_w;
    // Full at 0.8 cells or more and gone at 0.5 or less. At 0.65 cells it is (0.65 - 0.5) / 0.3 =
    // 0.5.
    alpha = std::clamp((left - title_gone_at) / (title_fades_from - title_gone_at), 0.0, 1.0);
  }
  title.set_alpha(alpha);
  if (select_) select_->set_alpha(alpha);
}

MarchLine::Side MapArmy::side_of(const MapObject& army) const {
  if (is_own_) return MarchLine::Side::own;
  // The player's first army stands for the alliance. An empty alias never counts as a match, so
  // armies without one are foreign to each other.
  const Army* first = game.CONFIG.arms.at_position(1);
  return first && !army.alias.empty() && first->alias == army.alias ? MarchLine::Side::allied
                                                                    : MarchLine::Side::foreign;
}

void MapArmy::show_escape(bool is_fleeing) {
  if (!is_fleeing && f_escape_) f_escape_->remove();
  if (!is_fleeing || f_escape_) return;
  f_escape_ = gr->add_image("interface/army/f_escape.png", {.y = -0.3 * cell_h, .scale = 0.0008 * cell_w});
}

void MapArmy::show_selection(Id army) {
  const Army* selected = game.CONFIG.arms.selected();
  const bool is_selected = selected && selected->id == army;
  if (select_ && !is_selected && is_moving()) select_->remove();
  if (select_ || !is_selected) return;
  // The ring may belong to another army's drawing. Removing it through the field before adding a
  // new one keeps one ring on the map.
  field.selection_ring->remove();
  select_ = gr->add_image("animations/army_selection1.png",
                          {.y = 0.045 * cell_h, .scale = 0.0026 * cell_w, .name = "army_selection"});
  select_->to_back();
  field.selection_ring = select_;
}

void MapArmy::show_pointer() {
  if (!is_pointed_at()) {
    if (pointer_) pointer_->remove();
  } else if (!pointer_) {
    pointer_ = game.libANIMATION.play(
        gr, "tutorial_circle",
        {.y = select_->y(), .scale = pointer_scale * select_->shown_width(), .name = army_pointer_name});
  }
}

bool MapArmy::is_pointed_at() const {
  // The ring test comes first because `show_pointer` reads the ring's position and width. The army
  // gets no pointer until a menu has opened once, nor while the open menu shows its own.
  if (!select_ || !game.menuWORLD.has_opened() || game.menuWORLD.has_pointer()) return false;
  return army_hint(game.coreTUTORIAL) != ArmyHint::none;
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_army(Field& field, const MapObject& object, Entrance entrance) {
  // Other states have no drawing on the map, and the caller gets null for them.
  if (!is_marching(object.army_state()) && !is_standing(object.army_state())) return nullptr;
  return std::make_unique<MapArmy>(field, object, entrance);
}

void follow_army(svcWorld& world, const MapObject& army) {
  if (!is_marching(army.army_state())) return world.stop_tracking();
  world.TRACKING_OBJ = {army.position.x, army.position.y, army.id};
}

}  // namespace brisolt
