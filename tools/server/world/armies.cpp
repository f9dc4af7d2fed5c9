/*
 * Keeps an army's movement as a start, a goal and two times, and works out its place from the
 * clock whenever asked, so nothing needs updating on the way. march, stay and head_home all go
 * through begin, which makes the present position the new start, replaces the order and announces
 * it. Speed and capacity grow with the owner's bonuses.
 */
#include "server/world/armies.h"

#include <algorithm>
#include <cmath>

#include "server/players/holdings.h"
#include "server/wire/army_messages.h"

namespace brisolt::server {
namespace {

constexpr double marching_speed = 100;
constexpr double load_per_soldier = 10;
// Keeps a march to the spot where the army already stands from getting a duration of 0, which
// begin takes as without end.
constexpr Millis shortest_march = second;

Amount capacity_of(const Realm& realm, const FieldArmy& army) {
  const double factor = bonus_factor(realm, realm.world.owner_of(army), "sizeBackPack");
  return std::llround(static_cast<double>(army.chunk.total()) * load_per_soldier * factor);
}

void begin(Realm& realm, FieldArmy& army, ArmyState state, Point to, Id target, Millis duration) {
  // Must come first, since motion_of reads the state, target, points and times of the old order,
  // which the next lines overwrite.
  army.from = motion_of(realm, army).position;
  army.to = to;
  army.state = state;
  army.target = target;
  army.foe = 0;
  army.began = realm.now();
  army.until = duration > 0 ? army.began + duration : 0;
  announce(realm, army);
}

}  // namespace

Motion motion_of(const Realm& realm, const FieldArmy& army) {
  if (army.state == in_group) {
    // A gathered army is where its leader is. If the leader is gone, its own points decide.
    if (const FieldArmy* leader = realm.world.armies.get(army.target)) return motion_of(realm, *leader);
  }
  // Equal points would make the distance below 0. An army with an until of 0 counts as arrived
  // too.
  if (army.from == army.to || realm.now() >= army.until) return {army.to};
  // Began at 1000, until 5000, now 2000: the share is 0.25, so a way from (0, 0) to (400, 0) has
  // led to (100, 0).
  const double share = static_cast<double>(realm.now() - army.began) / static_cast<double>(army.until - army.began);
  const Point way = army.to - army.from;
  return {army.from + way * std::max(share, 0.0), way / distance(army.from, army.to)};
}

double speed_of(const Realm& realm, const FieldArmy& army) {
  return marching_speed * bonus_factor(realm, realm.world.owner_of(army), "moveArmy");
}

Seconds time_left(const Realm& realm, const FieldArmy& army) {
  // Rounds up, so that 1500 milliseconds left count as 2 seconds. An until of 0 gives 0.
  return std::max<Millis>(army.until - realm.now() + second - 1, 0) / second;
}

Amount free_room(const Realm& realm, const FieldArmy& army) {
  // The load can exceed the capacity once soldiers are lost.
  return std::max<Amount>(capacity_of(realm, army) - army.backPack.total(), 0);
}

double load_percent(const Realm& realm, const FieldArmy& army) {
  // At least 1, so that an army without soldiers does not divide by 0.
  const auto capacity = static_cast<double>(std::max<Amount>(capacity_of(realm, army), 1));
  return std::min(std::ceil(100 * static_cast<double>(army.backPack.total()) / capacity), 100.0);
}

Resources pack(const Realm& realm, FieldArmy& army, const Resources& goods) {
  const Amount total = goods.total();
  const Amount room = std::min(free_room(realm, army), total);
  Resources packed;
  for (const auto& [key, amount] : goods) {
    // With room for 50, goods of 80 and 20 become 40 and 10. Shares below 1 are left out, and
    // rounding down keeps the sum within the room.
    if (amount > 0 && amount * room >= total) packed[key] = amount * room / total;
  }
  add(army.backPack, packed);
  return packed;
}

std::vector<FieldArmy*> group_of(Realm& realm, FieldArmy& army) {
  std::vector<FieldArmy*> group = realm.world.armies_at(army.id, in_group);
  group.insert(group.begin(), &army);
  return group;
}

bool is_in_the_open(const FieldArmy& army) {
  constexpr ArmyState out_of_reach[] = {ArmyState::DEFENSE, ArmyState::REINFORCE_CITY, ArmyState::IN_LAIR,
                                        ArmyState::BATTLE,  ArmyState::ESCAPE,         in_group};
  return std::ranges::count(out_of_reach, army.state) == 0;
}

void march(Realm& realm, FieldArmy& army, ArmyState state, Point to, Id target) {
  const double way = distance(motion_of(realm, army).position, to);
  // At a speed of 100, a way of 250 takes 2500 milliseconds.
  const Millis duration = std::llround(way / speed_of(realm, army) * second);
  begin(realm, army, state, to, target, std::max(duration, shortest_march));
}

void stay(Realm& realm, FieldArmy& army, ArmyState state, Id target, Millis duration) {
  begin(realm, army, state, motion_of(realm, army).position, target, duration);
}

void head_home(Realm& realm, FieldArmy& army, ArmyState state) {
  // The group is listed before the first march, which changes the states and targets that hold it
  // together. The leader goes first, but has only just set off, so the others still start from its
  // place.
  for (FieldArmy* each : group_of(realm, army)) march(realm, *each, state, realm.world.owner_of(*each).castle);
}

}  // namespace brisolt::server
