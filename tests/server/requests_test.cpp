/*
 * Drives a running server through its HTTP interface and checks its answers, from the queries that
 * a client loads with to malformed input. A test sends a request of the table cgi through ask,
 * which parses the reply, or through exchange when the raw status matters, and often compares the
 * result with the player's state read straight from the server's world. The constructor starts the
 * server as a beginner's world and signs up anna before a test body runs. restart puts a new
 * server in the place of the old one, so a reference into the old world must not be used after it.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "core/helpers/constants.h"
#include "economy/rules/market_rules.h"
#include "engine/base/files.h"
#include "server/net/port_taken.h"
#include "server/routes.h"
#include "server/server_fixture.h"
#include "server/tables/item_ids.h"

namespace brisolt::server {
namespace {

class Requests : public ServerTest {
 protected:
  // The fixture's own default is a veteran's start; the one test here that needs a veteran sets it
  // for itself and restarts.
  Requests() : ServerTest(Start::beginner) {}

  // Puts the tables together from several replies. The part of a request's name after its first
  // dot is both the key in the reply and the name of the table to replace. A name without a dot
  // would be used whole, since npos + 1 wraps round to 0.
  Reference load_reference() {
    Reference reference;
    for (const Request* request : cgi.group("reference")) {
      const std::string name = request->name.substr(request->name.find('.') + 1);
      EXPECT_TRUE(reference.replace(name, ask(anna.did, *request).json[name])) << name;
    }
    return reference;
  }

  // Initialised after the base class, whose constructor has by then started the server that join
  // needs. The guest lives in a list, so the reference stays good when others join.
  Guest& anna = join("anna");
};

TEST_F(Requests, LoadingAndThePanelsAreAnswered) {
  for (const char* name : {"users.get_tutorial",
                           "vip.get_vip_info",
                           "vip.get_vip_config",
                           "marker.get",
                           "mails.get_premail",
                           "mails.get_number",
                           "users.get_bonuses",
                           "gift.get_gift_list",
                           "tasks.get_hash_daily",
                           "tasks.get_hash_special",
                           "users.get_events",
                           "users.skill_normalize2",
                           "units.getArmyInfo",
                           "users.power_get",
                           "users.get_rss",
                           "users.get_inventory",
                           "users.get_market_price",
                           "scout.get_scout_params",
                           "clan.myinfo",
                           "clan.top",
                           "clan.find",
                           "game_events",
                           "users.get_global_map_mine"}) {
    EXPECT_TRUE(ask(anna.did, *cgi.find(name)).succeeded()) << name;
    // An empty did and a made-up one must both end in the same error, so a request that forgets to
    // check its did shows up here by name.
    for (const char* did : {"", "0123"}) EXPECT_EQ(ask(did, *cgi.find(name)).error(), Routes::bad_did) << name;
  }
}

TEST_F(Requests, ABeginnerCanBuildAllThatTheTutorialAsksFor) {
  const Reference reference = load_reference();
  for (const auto& [kind, rows] : reference.upgrades) EXPECT_EQ(rows.size(), MAX_BUILD_LVL + 2U) << kind;

  // The bill starts with the castle's second level and gathers the first level of the buildings
  // below, so that the last check covers the sum and not merely each price by itself.
  Resources cost = reference.upgrade("castle", 2)->resources;
  // A pair is a slot and how many of its first types get built: {19, 2} takes types 0 and 1 of
  // slot 19. Together that is 2 + 3 + 1 + 4 = 10 buildings. Only the first pair names its type;
  // the others take it over.
  for (const auto& [slot, rows] : {std::pair{19, 2}, {13, 3}, {6, 1}, {8, 4}}) {
    EXPECT_EQ(reference.slots.get(slot)->min_level, 1);
    for (int row = 0; row < rows; ++row) {
      const BuildingRow& kind = reference.building.at(reference.slots.get(slot)->types.at(row));
      const UpgradeRow& first = *reference.upgrade(kind.name, 1);
      EXPECT_EQ(kind.level, 1) << kind.name;
      EXPECT_TRUE(first.upgradeTime >= 30 && first.upgradeTime <= 600) << kind.name;
      for (const auto& [key, amount] : first.resources) cost[key] += amount;
    }
  }
  // Anna has built nothing yet, so this compares the bill with what she was given at the start.
  for (const auto& [key, amount] : cost) EXPECT_GE(player(anna).res.of(key), amount) << key;
}

TEST_F(Requests, AVeteranHasEveryKindOfBuildingOnASlotThatTakesIt) {
  const Reference reference = load_reference();
  // The options are handed over when a server is made, so the new start needs the restart and must
  // be set before it. The reference was loaded by value and outlives the change.
  options.start = Start::veteran;
  restart();
  const Buildings town = sign_up("boris").get<Buildings>("buildings").value();
  for (const auto& [type, kind] : reference.building) EXPECT_TRUE(town.named(kind.name)) << kind.name;
  for (const auto& [id, building] : town) {
    const SlotRow& slot = *reference.slots.get(building.slot);
    // Exactly one, so a type that the slot lists twice fails as well as one that it lacks.
    EXPECT_EQ(std::ranges::count(slot.types, building.type), 1) << building.name;
    // Neither the level that the slot asks for nor the building's own may exceed the castle's: a
    // slot from level 3 with a building of level 5 needs a castle of at least 5.
    EXPECT_LE(std::max(slot.min_level, building.level), town.level_of("castle")) << building.name;
  }
}

TEST_F(Requests, APurchaseIsPaidOrRefusedWhole) {
  // Takes wire values instead of integers, so that fractions and text can be sent too.
  const auto buy = [&](WireValue item, WireValue count) {
    return ask(anna.did, cgi.users.buy, {{"item", item}, {"count", count}});
  };
  // Read before the refused purchases, so the final comparison also proves that none of them took
  // rubies.
  const Amount rubies = player(anna).res.of("ruby");
  const std::pair<WireValue, WireValue> refused[] = {
      {item::salute, 0},      {item::salute, -3},          {item::salute, 1.5}, {item::salute, 999},
      {item::salute, "9e15"}, {item::first_event_item, 1}, {7777, 1},           {"x", 1}};
  for (const auto& [item, count] : refused)
    EXPECT_FALSE(buy(item, count).succeeded()) << item.text() << " " << count.text();

  // The exact count of 2 shows that no refused purchase left an item behind.
  const Reply bought = buy(item::salute, 2);
  EXPECT_EQ(bought.get<Items>("items")->items.of(item::salute), 2);
  EXPECT_EQ(bought.get<Resources>("resources")->of("ruby"),
            rubies - 2 * load_reference().items.at(item::salute).price.ruby);
}

// The amount dialog shows a trade's figures from the prices' reply by the market's own rules; the server settles it by
// the same, so that what arrives is what was shown.
TEST_F(Requests, ATradeSettlesAtTheFiguresThatTheDialogShows) {
  // The prices are asked for again after the clock has moved, so the figures are compared at two
  // moments.
  for (const Millis later : {Millis{0}, 5 * hour}) {
    clock.advance(later);
    MarketPrices market;
    ASSERT_TRUE(read(ask(anna.did, cgi.users.get_market_price).json, market));
    for (const MarketSection& section : market_sections()) {
      for (const std::string_view key : section.rows) {
        for (const Amount quantity : {Amount{1}, Amount{100}, Amount{1234}, Amount{10'000}}) {
          const std::string name(key);
          Player& lord = player(anna);
          // Stock and gold are written straight into the world in each round. The stock equals the
          // quantity, so the sale must leave 0, and the round figure of gold makes the expected
          // sums independent of earlier trades.
          lord.res[name] = quantity;
          lord.res["gold"] = 1'000'000'000;
          const TradeFigures sale =
              trade_figures(unit_price(market.price.of(name), market.coef), quantity, market.taxes);
          ASSERT_TRUE(ask(anna.did, cgi.users.sell_market, {{"quantity", quantity}}, *rss_id(key)).succeeded());
          EXPECT_EQ(player(anna).res.of("gold"), 1'000'000'000 + sale.gold - sale.tax) << key << " " << quantity;
          EXPECT_EQ(player(anna).res.of(name), 0);

          if (is_gem_key(key)) continue;  // Gems are sold, never bought.
          // Buying uses a coefficient of 1 and no taxes, unlike the sale above. If a sale brings
          // 500 with a tax of 25 and the purchase costs 600, the gold goes from 1'000'000'000 to
          // 1'000'000'475 and then to 999'999'875.
          const TradeFigures purchase = trade_figures(unit_price(market.price.of(name), 1), quantity);
          ASSERT_TRUE(ask(anna.did, cgi.users.buy_market, {{"quantity", quantity}}, *rss_id(key)).succeeded());
          EXPECT_EQ(player(anna).res.of("gold"), 1'000'000'000 + sale.gold - sale.tax - purchase.gold)
              << key << " " << quantity;
          // Drops the pending order, so that nothing of this purchase carries over into the next
          // round.
          player(anna).market_order.reset();
        }
      }
    }
  }
}

TEST_F(Requests, AShieldIsSpentAndRunsOut) {
  const auto use = [&] { return ask(anna.did, cgi.users.useItem, {{"id", item::elixir_def_l}}).succeeded(); };
  // Asks the server anew at each call, so the answer follows the clock. The value is a moment on
  // the wall clock, or 0 when there is no shield.
  const auto shield_end = [&] {
    return ask(anna.did, cgi.users.get_bonuses).get<Bonuses>("bonus")->of("def_city").key;
  };
  EXPECT_TRUE(use());
  EXPECT_FALSE(use());
  // Stops one millisecond short of the end, then steps onto it. With an end at 5000 and the clock
  // at 2000 it advances by 2999 to 4999, where the shield still holds; at 5000 it is gone.
  clock.advance(shield_end() - clock.wall() - 1);
  EXPECT_GT(shield_end(), 0);
  clock.advance(1);
  EXPECT_EQ(shield_end(), 0);
}

TEST_F(Requests, BookmarksAreKeyedByNameAndLimited) {
  const auto append = [&](WireValue name, int label = 1) {
    return ask(anna.did, cgi.marker.append, {{"text", name}, {"x", 426}, {"y", 246}, {"label", label}});
  };
  EXPECT_FALSE(append("").succeeded());
  EXPECT_FALSE(append("far", 4).succeeded());
  // The names go out as numbers and are looked up below as text, such as "7".
  for (int name = 0; name < 30; ++name) ASSERT_TRUE(append(name).succeeded());
  // Thirty names fill the list, so a new one is answered with the code 36.
  EXPECT_EQ(append("one more").get<int>("success"), 36);
  // A name already in the list is still accepted when the list is full: its label turns from 1 to
  // 3. The 29 left after one removal show that this replaced the marker and added none.
  EXPECT_EQ(append(7, 3).get<Markers>("markers")->of("7").label, 3);
  EXPECT_EQ(ask(anna.did, cgi.marker.remove, {{"text", 7}}).get<Markers>("markers")->size(), 29U);
}

TEST_F(Requests, ProgressOutlivesARestartAndTheDailyTasksEndWithTheDay) {
  // The reply carries the hash that the server holds, so the same call serves to store one and to
  // read it back.
  const auto daily = [&](const char* hash) {
    return ask(anna.did, cgi.tasks.get_hash_daily, {{"hash", hash}}).json["daily"]["hashDaily"].text();
  };
  EXPECT_EQ(ask(anna.did, cgi.users.get_tutorial).json["tutorial"].dump(), "{}");
  ask(anna.did, cgi.users.set_tutorial, {}, "0090");
  // The refused string must not touch the stored one: after the restart it is still "0090".
  EXPECT_FALSE(ask(anna.did, cgi.users.set_tutorial, {}, "00x").succeeded());
  daily("e30=");
  restart();
  EXPECT_EQ(ask(anna.did, cgi.users.get_tutorial).json["tutorial"]["hash"].text(), "0090");
  EXPECT_EQ(daily(""), "e30=");
  // A whole day crosses midnight whatever the hour at which the test began.
  clock.advance(day);
  EXPECT_EQ(daily(""), "");
}

TEST_F(Requests, TheEndOfTheMapsLessonsBringsTheFirstChestOnce) {
  // Builds a string of 70 zeros in which only two places vary: 31 for the map's lessons and 9 for
  // the chest's. A 9 is stored as the character '9'.
  const auto push = [&](int map_end, int chest) {
    std::string digits(70, '0');
    digits[31] = static_cast<char>('0' + map_end);
    digits[9] = static_cast<char>('0' + chest);
    return ask(anna.did, cgi.users.set_tutorial, {}, digits);
  };
  EXPECT_FALSE(push(1, 0).json["items"]) << "not before the map's end";
  const Reply first = push(9, 0);
  ASSERT_TRUE(first.json["items"]);
  EXPECT_EQ(first.value<ItemCounts>("items").of(70), 1);
  EXPECT_FALSE(push(9, 0).json["items"]) << "the same string again gives nothing";
  // Takes the map's digit back to 1, so that the next push reaches the end anew with the chest's
  // digit at 9.
  push(1, 0);
  EXPECT_FALSE(push(9, 9).json["items"]) << "nor once the chest's lesson is done";
}

TEST_F(Requests, EveryTemplateIsAnsweredButThoseThatNothingSends) {
  // Keeps the table's order, which ElementsAre compares too. A request added to the table without
  // a route makes this list longer and fails the test.
  std::vector<std::string> unanswered;
  for (const Request* request : cgi.all()) {
    const char* method = request->type == Method::GET ? "GET" : "POST";
    // Goes through exchange because ask drops the status. Only a 404 counts as unanswered; a
    // request refused for its values has still been answered.
    const auto [status, text] = exchange({method, request->path(), anna.did, params2uri(request->body)});
    if (status == 404) unanswered.push_back(request->name);
  }
  // Kept in the table for a server that has them; no screen sends them.
  EXPECT_THAT(unanswered, testing::ElementsAre("logout", "recovery", "template", "city.create", "city.upgrade",
                                               "users.skill_reset2"));
}

TEST_F(Requests, MalformedOnesAreRefusedAndEndNothing) {
  EXPECT_EQ(exchange({"GET", "/"}).first, 405);
  for (const char* path :
       {"/nowhere", "/api/mobile/", "/api/mobile/user/resources/a/b", "/api/mobile/user/resourcesx", "/%"}) {
    EXPECT_EQ(exchange({"GET", path, anna.did}).first, 404) << path;
  }
  for (const Request* each : cgi.all()) {
    // A copy, as the junk must not get into the shared table.
    Request request = *each;
    for (const char* junk : {"", "-1", "9e15", "1e999", "%", "\xff\xfe", "../../x", "{\"a\":[", "1"}) {
      // The same junk fills the whole body and the end of the path at once.
      for (auto& [name, value] : request.body) value = junk;
      request.url = junk;
      const char* method = request.type == Method::GET ? "GET" : "POST";
      // The tail adds empty pairs, a pair without a name and percent signs with too few digits
      // after them.
      const int status = exchange({method, request.path(), anna.did, params2uri(request.body) + "&&=%&%4"}).first;
      if (status == 404) break;
      EXPECT_EQ(status, 200) << request.name << " with " << junk;
    }
  }
  // The new server has to load what the junk requests left in the data folder, so a value stored
  // in an unreadable form would show here.
  restart();
  EXPECT_TRUE(ask(anna.did, cgi.users.get_rss).succeeded());
}

TEST_F(Requests, ADamagedWorldIsLeftAsItIs) {
  // Ends the server first, so that no running one holds or rewrites the file while it is being
  // cut.
  server.reset();
  const std::string half = files::read(folder / "world.json")->substr(0, 2000);
  ASSERT_TRUE(files::replace(folder / "world.json", half));
  EXPECT_THROW(restart(), std::runtime_error);
  EXPECT_EQ(files::read(folder / "world.json"), half);
}

TEST_F(Requests, ATakenPortIsAnError) {
  const TemporaryFolder other;
  // One port is taken and the other is left to choice in each case, and the separate folder rules
  // out the world's lock as the cause.
  EXPECT_THROW(Server({{.port = server->http_port(), .socket_port = 0}, other.path()}, clock), PortTaken);
  EXPECT_THROW(Server({{.port = 0, .socket_port = server->socket_port()}, other.path()}, clock), PortTaken);
}

TEST_F(Requests, AWorldIsOpenInOneServerAtATime) {
  // The lock is no file that a removal takes away.
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    if (!file.path().filename().string().starts_with("world.")) std::filesystem::remove(file);
  }
  // Written out instead of EXPECT_THROW because the message matters too. The failure is reached
  // only if the constructor returns.
  try {
    Server second({{.port = 0, .socket_port = 0}, folder.path()}, clock);
    ADD_FAILURE() << "a second server opened the same world";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("is open in another server"));
  }
  // The refused attempt must not have disturbed the server that holds the world.
  EXPECT_TRUE(ask(anna.did, cgi.users.get_rss).succeeded());
  // Once the first has ended, the world is free.
  restart();
  EXPECT_TRUE(ask(anna.did, cgi.users.get_rss).succeeded());
}

}  // namespace
}  // namespace brisolt::server
