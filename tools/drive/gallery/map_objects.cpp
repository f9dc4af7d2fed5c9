/*
 * Fills the world map with made-up things for pictures. A fill function places pieces of JSON on a
 * StagedMap, with cell turning a column and row into a point; gallery_map_objects wraps every such
 * function in the same steps of clearing the view, filling, pushing and waiting. Moments in the
 * entries are counted from the game's clock.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/state/config.h"
#include "drive/gallery.h"
#include "drive/staged_map.h"
#include "engine/scene/group.h"
#include "world/armies/svc_world_army.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {
namespace {

constexpr Setup leaves_the_town{.changes_state = true};
// Fields without the enclosing braces, to be spliced in at the end of another entry's text.
constexpr auto oak = R"("al":"OAK","fl":"0203050103")";
constexpr auto wolves = R"("al":"WOLF","fl":"0108030E04")";

/// The places of a picture with two or three things to a row.
Point cell(double column, double row) { return {column * 300, row * 270}; }

/// Far enough out for three things to a row and the rows above the special task's line, and without the controls that
/// lie over the middle of the map.
void clear_the_view(Game& game) {
  auto& world = game.SCENES.get<svcWorld>();
  // The smaller ratio is taken, so that 1000 by 1750 units of the map fit both ways: a screen of
  // 1080 by 1920 gives 1.08, not 1.097.
  const double zoom = std::min(game.metrics._W / 1000, game.metrics._H / 1750);
  // Goes to where the view already is, so the zoom alone changes.
  world.teleport({.x = world.global_pos().x, .y = world.global_pos().y, .zoom = zoom});
  world.GR_GUI->set_visible(false);
  game.armyWORLD.hide();
}

void castles(StagedMap& map, Game&) {
  map.add(cell(-0.75, -1.6), R"("a":1,"b":1,"h":1,"i":"Newcomer")");
  map.add(cell(0.75, -1.6), fmt::format(R"("a":2,"b":1,"h":7,"i":"Elowen","p":1,{})", oak));
  map.add(cell(-0.75, -0.2), fmt::format(R"("a":3,"b":1,"h":16,"i":"Mordrek","w":1,"rn":[1],{})", wolves));
  map.add(cell(0.75, -0.2), R"("a":4,"b":1,"h":28,"i":"Osric the Magnificent","p":1)");
  map.add(cell(-0.75, 1.5), R"("a":5,"b":1,"h":12,"i":"Sahar","sk":2,"ef":103)");
  map.add(cell(0.75, 1.5), fmt::format(R"("a":6,"b":1,"h":22,"i":"Isolde","sk":6,"s":1,{})", oak));
}

void skins(StagedMap& map, Game&) {
  for (int skin = 1; skin <= 8; ++skin) {
    const int row = (skin - 1) / 2;
    // Odd skins go left and even ones right: skin 5 has row 2 and lands at column -0.9, row 0.3.
    // The number serves for the id, the skin and the name alike.
    map.add(cell(skin % 2 == 1 ? -0.9 : 0.5, row * 0.95 - 1.6),
            fmt::format(R"("a":{0},"b":1,"h":12,"sk":{0},"i":"Skin {0}")", skin));
  }
}

void travellers(StagedMap& map, Game& game) {
  // The directions given are unit vectors, so a march ends 240 units from its place: {0.8, 0.6}
  // puts the end 192 and 144 away.
  const auto march = [&map](Point place, Point direction, const std::string& fields) {
    map.add(place,
            fmt::format(R"("b":10,"e":{},"f":{},{})", map.point(place + direction * 240), to_json(direction), fields));
  };
  // The id of the player's selected army is used, so that this march belongs to the player and not
  // to a stranger.
  const Id own = army_at(game, game.CONFIG.arms.select).id;
  march(cell(-1, -1.6), {0.8, 0.6}, fmt::format(R"("a":{},"g":0,"i":"Vanguard",{})", own, oak));
  march(cell(0.2, -1.6), {0.6, -0.8}, fmt::format(R"("a":9001,"g":60,"i":"Elowen","k":10,{})", oak));
  march(cell(1.1, -1.3), {-0.6, 0.8}, R"("a":9002,"g":4,"i":"Mordrek","k":9000000)");
  map.add(cell(-1, -0.2), fmt::format(R"("a":9003,"b":10,"g":40,"i":"Rally","q":[1,2],{})", wolves));
  map.add(cell(0, -0.2), R"("a":9004,"b":10,"g":10,"i":"Watch")");
  map.add(cell(-1, 0.8), R"("a":9005,"b":16,"g":-2,"h":4,"m":3,"f":{"x":-1,"y":0},"z":5,"k":9000000)");
  map.add(cell(0, 0.8), R"("a":9006,"b":16,"g":-1,"h":12)");
  map.add(cell(1, 0.8), R"("a":9007,"b":80,"g":0,"h":3,"f":{"x":1,"y":0.5})");
  map.add(cell(0, 1.5), R"("a":9008,"b":80,"g":10,"h":3)");
}

/// Armies at the end of their marches, on a monster and into a castle, and one still on its way.
void arrivals(StagedMap& map, Game& game) {
  const Id own = army_at(game, game.CONFIG.arms.select).id;
  const Point monster = cell(-0.5, -1), castle = cell(0.5, 0.9);
  map.add(monster, R"("a":-1,"b":10,"n":50,"h":1)");
  map.add(castle, R"("a":9101,"b":1,"h":12,"i":"Mordrek")");
  // Here the offset runs from the target to the army. Dividing by its length and turning the sign
  // gives a unit vector back to the target: {40, -15} is about 42.7 long and becomes {-0.94,
  // 0.35}. The offset must not be zero, which has no direction.
  const auto march = [&map](Point target, Point from, const std::string& fields) {
    map.add(target + from, fmt::format(R"("b":10,"e":{},"f":{},{})", map.point(target),
                                       to_json(from * (-1 / std::hypot(from.x, from.y))), fields));
  };
  march(monster, {40, -15}, fmt::format(R"("a":{},"g":5,"i":"Vanguard",{})", own, oak));
  march(castle, {-60, 25}, R"("a":9102,"g":3,"i":"Elowen")");
  march(castle, {-150, -330}, R"("a":9103,"g":15,"i":"Osric")");
}

void monsters(StagedMap& map, Game&) {
  int index = 0;
  for (const int kind : {1, 4, 8, 9, 16, 18, 24, 36, 66, 101, 108, 111}) {
    const int row = index / 3;
    // Three to a row: index 7 stands in the middle column of row 2. The square of the index is
    // taken modulo 12, so that value stays below the 12 written after it: 49 % 12 is 1.
    map.add(cell(index % 3 - 1, row * 0.95 - 1.7),
            fmt::format(R"("a":{},"b":10,"n":{},"h":{},"hp":{},"mh":12)", -index, kind, index + 1, index * index % 12));
    ++index;
  }
}

void mines(StagedMap& map, Game& game) {
  const Profile& player = game.CONFIG.user_info.profile;
  // Indexed by kind % 4, so kinds 1 to 6 take entries 1, 2, 3, 0, 1, 2. The player's id and
  // alliance are read from the profile, for the map to tell the player's mines and the alliance's
  // from a stranger's.
  const std::string holders[] = {R"("c":0)", fmt::format(R"("c":{})", player.userId),
                                 fmt::format(R"("c":9001,"j":{})", player.alliance), R"("c":9002)"};
  for (int kind = 1; kind <= 6; ++kind) {
    const int row = (kind - 1) / 3;
    map.add(cell((kind - 1) % 3 - 0.9, row - 1.6),
            fmt::format(R"("a":{0},"b":20,"n":{0},"h":{0},{1})", kind, holders[kind % 4]));
  }
  map.add(cell(0, 1), R"("a":7,"b":60)");
}

void lairs(StagedMap& map, Game& game) {
  map.add(cell(0, -1.3), R"("a":1,"b":40,"g":10,"h":1)");
  // The moment is 95 seconds ahead of the game's clock, so the picture does not depend on when it
  // is taken.
  map.add(cell(-0.7, 0.3), fmt::format(R"("a":2,"b":40,"g":20,"h":3,"ca":{},{})", game.now() + 95, oak));
  map.add(cell(0.7, 0.3), fmt::format(R"("a":3,"b":40,"g":30,"h":5,{})", wolves));
}

void big_mines(StagedMap& map, Game& game) {
  map.add(cell(-0.45, -1.2), fmt::format(R"("a":1,"b":30,"n":1,"ca":{},{})", game.now() + 4000, oak));
  map.add(cell(0.45, 1.1), fmt::format(R"("a":2,"b":30,"n":3,"fr":{},{})", game.now() + 600, wolves));
  map.add(cell(1, -1), fmt::format(R"("a":3,"b":50,{})", oak));
  map.add(cell(-1, 1), R"("a":4,"b":50)");
}

void fort(StagedMap& map, Game& game) {
  map.add(cell(0, 0.6), fmt::format(R"("a":200001,"b":70,"g":10,"ca":{},{})", game.now() + 7300, wolves));
}

void battles(StagedMap& map, Game&) {
  const Point castle = cell(0, 1.2);
  map.add(castle, R"("a":9001,"b":10,"g":15,"f":{"x":0.9,"y":-0.4})");
  // Sent on its own first, so that the client already has 9001 when the last entry names it. After
  // clear the list holds the castle, 7, but not 9001 itself.
  map.push();
  map.clear();
  map.add(cell(-0.7, -1.6), R"("b":100,"o":1,"u":-1,"n":4)");
  map.add(cell(0.7, -1.6), R"("b":100,"o":2,"u":-2,"n":8)");
  map.add(cell(-0.7, -0.4), R"("b":100,"o":3,"u":4)");
  map.add(cell(0.7, -0.4), R"("b":100,"o":5,"u":-3,"n":102)");
  map.add(castle, R"("a":7,"b":1,"h":12,"i":"Mordrek")");
  map.add(castle, R"("b":101,"o":9001,"u":7)");
}

}  // namespace

void gallery_map_objects(Gallery& gallery) {
  const std::pair<const char*, void (*)(StagedMap&, Game&)> scenes[] = {
      {"castles", castles},   {"skins", skins},    {"travellers", travellers}, {"arrivals", arrivals},
      {"monsters", monsters}, {"mines", mines},    {"lairs", lairs},           {"big_mines", big_mines},
      {"fort", fort},         {"battles", battles}};
  for (const auto& [name, fill] : scenes) {
    gallery.scene(name, leaves_the_town, [fill = fill](Client& player, Game& game) {
      StagedMap map(player);
      clear_the_view(game);
      fill(map, game);
      // Pushing starts after everything is placed, and the wait leaves the client time to show it.
      map.keep_pushing();
      player.wait(1500);
    });
  }
}

}  // namespace brisolt::drive
