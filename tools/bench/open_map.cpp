/*
 * Puts the game on its world map and feeds it pushes written as JSON text. A push describes a
 * crowd laid out in a spiral around a point, with positions, ids and kinds that follow from the
 * index alone, so equal arguments give equal text. Parsing happens when a push is delivered, not
 * when it is composed.
 */
#include "bench/open_map.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "panels/svc_down_panel.h"
#include "world/objects/lib_world_tick.h"
#include "world/view/svc_world.h"

namespace brisolt::bench {
namespace {

/// Nearly all of the crowd stays within the distance at which objects are drawn.
constexpr double crowd_radius = 1000;
// In radians. Turning by this angle from one object to the next spreads them without visible
// spokes.
constexpr double golden_angle = 2.399963;
constexpr double march_speed = 12;

/// The fields that make the crowd's `index`th object what it is.
std::string kind_of(int index, Id id, Point place) {
  if (index % 4 == 0) {
    return fmt::format(R"("a":{},"b":10,"g":0,"i":"Host {}","k":5000,"e":{{"x":{},"y":{}}},"f":{{"x":1,"y":0}})", id,
                       index, place.x + 600, place.y);
  }
  // Runs from 1 to 5 and repeats: index 7 gives 3.
  const int level = index % 5 + 1;
  switch (index % 4) {
    case 1: return fmt::format(R"("a":{},"b":1,"h":{},"i":"Lord {}")", id, level * 5, index);
    case 2: return fmt::format(R"("a":{},"b":10,"n":{},"h":{},"k":900,"hp":7,"mh":9)", -id, index % 12 + 1, level);
    default: return fmt::format(R"("a":{},"b":20,"n":{},"h":{},"nn":4000)", id, index % 3 + 1, level);
  }
}

}  // namespace

OpenMap::OpenMap() {
  game.SCENES.hide(brisolt::Scene::TOWN);
  game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
}

std::string OpenMap::crowd(Point centre, int second, Id first_id) {
  constexpr Id beyond_the_players = 1000;
  std::vector<std::string> records;
  for (int index = 0; index < objects_per_push; ++index) {
    const Point direction{std::cos(index * golden_angle), std::sin(index * golden_angle)};
    // The square root keeps the density even, since area grows with the square of the radius.
    // Index 0 lies about 50 from the centre and index 199 about 999.
    const Point place = centre + direction * (crowd_radius * std::sqrt((index + 0.5) / objects_per_push));
    // Every fourth object moves along x, by 36 at second 3. The place handed to `kind_of` leaves
    // this out, so the target stays put while the object advances.
    const double marched = index % 4 == 0 ? second * march_speed : 0;
    const Id id = beyond_the_players + first_id + index;
    records.push_back(fmt::format(R"({{{},"c":{},"d":{{"x":{:.0f},"y":{:.0f}}}}})", kind_of(index, id, place),
                                  index % 4 == 3 ? 0 : id, place.x + marched, place.y));
  }
  return fmt::format(R"({{"action":"tick","data":[{}]}})", fmt::join(records, ","));
}

void OpenMap::push(const std::string& text) { game.libWTICK.check({.json = Json::parse(text)}); }

Point OpenMap::view() const { return game.SCENES.get<svcWorld>().global_pos(); }

}  // namespace brisolt::bench
