#include <gtest/gtest.h>

#include <optional>

#include "server/players/item_effects.h"
#include "server/server_fixture.h"
#include "server/world/homeland.h"
#include "server/world/sites.h"
#include "server/world/terrain.h"
#include "server/world/wilderness.h"
#include "world/rules/area.h"

namespace brisolt::server {
namespace {

/// What the index stands for: every castle and every site looked at for the one cell.
bool is_free_by_scan(const Realm& realm, CellPos cell) {
  if (!is_open_ground(cell) || wild_site(realm.world.seed, cell)) return false;
  const Point centre = centre_of(cell);
  for (const auto& [id, player] : realm.world.players) {
    if (distance(player.castle, centre) < Area::width * 0.75) return false;
  }
  for (const auto& [id, site] : realm.world.sites) {
    if (!roams(site) && site.position == centre) return false;
  }
  return true;
}

class Places : public ServerTest {
 protected:
  Realm& realm() { return server->realm(); }

  /// Every cell near each of the places, as the index and as a scan answer for it; and the nearest free cell to each.
  void expect_index_as_scan(std::string_view when) {
    for (const Point place : watched) {
      const CellPos middle = cell_of(place);
      int differing = 0;
      std::optional<double> nearest_free;
      for (int y = middle.y - 36; y <= middle.y + 36; ++y) {
        for (int x = middle.x - 12; x <= middle.x + 12; ++x) {
          const bool by_scan = is_free_by_scan(realm(), {x, y});
          differing += is_free(realm(), {x, y}) == by_scan ? 0 : 1;
          if (by_scan) nearest_free = std::min(nearest_free.value_or(1e12), distance(centre_of({x, y}), place));
        }
      }
      EXPECT_EQ(differing, 0) << when;
      ASSERT_TRUE(nearest_free) << when;
      const Point found = free_place_near(realm(), place);
      EXPECT_TRUE(is_free_by_scan(realm(), cell_of(found))) << when;
      EXPECT_EQ(distance(found, place), *nearest_free) << when;
    }
  }

  /// The homeland, and a place in the wilderness.
  std::vector<Point> watched = {place_for_a_castle(server->realm()), {30'000, 40'000}};

  Player& signed_up(std::string_view login) {
    const Point place = place_for_a_castle(realm());
    EXPECT_TRUE(is_free_by_scan(realm(), cell_of(place))) << login;
    const Reply reply = sign_up(login);
    Player& player = *world().find_account(&Account::login, login);
    EXPECT_EQ(player.castle, place) << login;
    return player;
  }
};

TEST_F(Places, TheIndexAnswersAsAScanThroughSignUpsMovesRemovalsAndAReload) {
  expect_index_as_scan("at the start");
  std::vector<Id> newcomers;
  for (const char* login : {"ada", "bea", "cid", "dag", "eli", "fay"}) newcomers.push_back(signed_up(login).id);
  expect_index_as_scan("after the sign-ups");

  // A castle that moves away frees its place for the next newcomer.
  Player& ada = world().players.at(newcomers[0]);
  const Point left = ada.castle;
  const Point far = free_place_near(realm(), watched[1]);
  ASSERT_TRUE(teleport_castle(realm(), ada, far));
  EXPECT_FALSE(is_free(realm(), cell_of(far)));
  EXPECT_TRUE(is_free(realm(), cell_of(left)));
  expect_index_as_scan("after a move");
  EXPECT_EQ(signed_up("gus").castle, left);

  // The tutorial's opponents take cells near their pupil, and give them back when beaten.
  provide_tutorial_opponents(realm(), world().players.at(newcomers[1]));
  expect_index_as_scan("with the opponents");
  std::vector<Point> fought;
  for (const auto& [id, site] : world().sites) {
    if (site.pupil == newcomers[1]) fought.push_back(site.position);
  }
  ASSERT_EQ(fought.size(), 2U);
  for (const Point place : fought) EXPECT_FALSE(is_free(realm(), cell_of(place)));
  std::vector<Id> beaten;
  for (const auto& [id, site] : world().sites) {
    if (site.pupil == newcomers[1]) beaten.push_back(id);
  }
  for (const Id id : beaten) remove_site(world(), id);
  expect_index_as_scan("after the opponents are beaten");

  // The wilderness that has recovered is forgotten, and a beaten site made again where it stood.
  const auto wild = sites_in(realm(), {far.x - 3000, far.y - 3000, far.x + 3000, far.y + 3000});
  ASSERT_FALSE(wild.empty());
  ASSERT_TRUE(find_site(realm(), wild.front().id));
  forget_recovered_wilderness(realm());
  EXPECT_FALSE(world().sites.contains(wild.front().id));
  expect_index_as_scan("after the wilderness is forgotten");

  restart();
  expect_index_as_scan("after a restart");
  EXPECT_FALSE(is_free(realm(), cell_of(far)));
  const Point next = place_for_a_castle(realm());
  EXPECT_EQ(signed_up("hal").castle, next);
  expect_index_as_scan("after a sign-up once restarted");
}

TEST_F(Places, NoTwoCastlesShareTheRoomOfOne) {
  for (int count = 0; count < 40; ++count) sign_up("settler" + std::to_string(count));
  std::vector<Point> castles;
  for (const auto& [id, player] : world().players) castles.push_back(player.castle);
  for (std::size_t one = 0; one < castles.size(); ++one) {
    for (std::size_t other = one + 1; other < castles.size(); ++other) {
      EXPECT_GE(distance(castles[one], castles[other]), Area::width * 0.75) << one << " " << other;
    }
  }
}

}  // namespace
}  // namespace brisolt::server
