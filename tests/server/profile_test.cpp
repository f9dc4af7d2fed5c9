/*
 * Checks what players may change about themselves: titles of the throne, names and worn things.
 * Each test joins its guests, often sets up their alliance, rubies or things directly in the
 * world, and then compares the replies with the state of the player. The order of requests
 * matters, since a title, a name or a potion used up by one step decides the answer to the next.
 */
#include <gmock/gmock.h>

#include "server/players/new_player.h"
#include "server/server_fixture.h"
#include "server/world/homeland.h"

namespace brisolt::server {
namespace {

class Profiles : public ServerTest {};

TEST_F(Profiles, TitlesNeedTheSendersOwnTokenAndTheEmperorFirst) {
  const Guest& anna = join("anna");
  const Guest& boris = join("boris");
  // Newcomers belong to the home alliance, which holds the throne, so Boris has to be taken out of
  // it to stand for an outsider.
  player(boris).profile.alliance = 0;
  // The sender and the token in the body are given apart, so that a test can make them disagree.
  // Title 1 is the emperor's and is not sent as a field.
  const auto assign = [&](const Guest& by, std::string_view did, const Request& request, Id to, int title) {
    FormFields body{{"did", std::string(did)}, {"userId", to}};
    if (title > 1) body["title"] = title;
    return ask(by.did, request, body);
  };

  EXPECT_EQ(ask(anna.did, cgi.throne.get_throne_info).json["throne"]["clan"].number(), home_alliance);
  EXPECT_FALSE(assign(anna, anna.did, cgi.throne.set_throne_dignity, anna.id, 3).succeeded());  // No emperor yet.
  EXPECT_FALSE(assign(anna, boris.did, cgi.throne.set_throne_king, anna.id, 1).succeeded());    // Another's token.
  EXPECT_FALSE(assign(boris, boris.did, cgi.throne.set_throne_king, boris.id, 1).succeeded());  // Not of the holders.
  EXPECT_FALSE(ask(boris.did, cgi.throne.get_list_clan, {{"clan", home_alliance}}).succeeded());

  EXPECT_TRUE(assign(anna, anna.did, cgi.throne.set_throne_king, anna.id, 1).succeeded());
  // The same request as the first one above, refused for another reason: there is an emperor now,
  // but she already bears a title.
  EXPECT_FALSE(assign(anna, anna.did, cgi.throne.set_throne_dignity, anna.id, 3).succeeded());  // One title each.
  const auto bonus = ask(anna.did, cgi.users.get_bonuses).json["bonus"];
  EXPECT_TRUE(bonus["effect101"]);
  const auto history = ask(anna.did, cgi.throne.get_list_history).json["throne"].elements();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.back()["kingId"].number(), anna.id);
}

TEST_F(Profiles, ARenameTakesThePotionFirstAndThenRubies) {
  const Guest& anna = join("anna");
  // Item 41 is the potion for a new name. It pays for the first rename and leaves the rubies
  // alone; the second costs 500 rubies. The error 41 further down is unrelated and rejects a name
  // that is too short, while 35 means taken.
  player(anna).items.items[41] = 1;
  const Amount rubies = player(anna).res.of("ruby");
  EXPECT_TRUE(ask(anna.did, cgi.users.set_name, {}, "Rowena").succeeded());
  EXPECT_EQ(player(anna).items.items.of(41), 0);
  EXPECT_EQ(player(anna).res.of("ruby"), rubies);
  EXPECT_TRUE(ask(anna.did, cgi.users.set_name, {}, "Rowan_2").succeeded());
  EXPECT_EQ(player(anna).res.of("ruby"), rubies - 500);

  const Guest& boris = join("boris");
  EXPECT_EQ(ask(boris.did, cgi.users.set_name, {}, "Rowan_2").error(), 35);
  EXPECT_EQ(ask(boris.did, cgi.users.set_name, {}, "ab").error(), 41);
}

TEST_F(Profiles, ANameTakenInAnotherCaseIsTakenButTheOwnersOwn) {
  const Guest& anna = join("anna");
  const Guest& boris = join("boris");
  // Enough rubies for every rename, so that a refusal is due to the name and not to the price.
  for (const Guest* guest : {&anna, &boris}) player(*guest).res["ruby"] = 10'000;
  // Gives 0 for success, else the error code, or -1 for a refusal without one.
  const auto rename = [&](const Guest& guest, std::string_view name) {
    const Reply reply = ask(guest.did, cgi.users.set_name, {}, std::string(name));
    return reply.succeeded() ? 0 : reply.error().value_or(-1);
  };
  ASSERT_EQ(rename(anna, "Dragon"), 0);
  for (const char* name : {"Dragon", "dragon", "DRAGON", "dRaGoN"}) EXPECT_EQ(rename(boris, name), 35) << name;
  EXPECT_EQ(rename(anna, "DRAGON"), 0) << "her own, in another case";
  EXPECT_EQ(player(anna).profile.nickName, "DRAGON");

  // A name that differs from another only in case since before stands, and so does a letter beyond the Latin ones.
  player(boris).profile.nickName = "dragon";
  // With the Kelvin sign, which folds to "k".
  found_castle(server->realm(), "\u212aelvin", place_for_a_castle(server->realm()), 3);
  // The names were set past the check on renaming. Loading must keep both as they are, and still
  // know whose each one is.
  restart();
  EXPECT_EQ(player(anna).profile.nickName, "DRAGON");
  EXPECT_EQ(player(boris).profile.nickName, "dragon");
  EXPECT_EQ(rename(boris, "Dragon"), 35) << "Anna's still";
  EXPECT_EQ(rename(boris, "KELVIN"), 35);
  EXPECT_EQ(rename(boris, "Kelvin2"), 0);
}

TEST_F(Profiles, AThingIsWornNoMoreOftenThanItIsOwned) {
  const Guest& anna = join("anna");
  Player& lord = player(anna);
  // One piece of thing 3 is owned, and it is worn in slot 3. Putting it into slot 4 must therefore
  // empty slot 3, shown as 0, and taking it off there is refused afterwards.
  lord.things = {.list = {{3, 1}}, .slots = {{3, 3}}};
  const auto worn = ask(anna.did, cgi.users.toSlot, {{"slot", 4}, {"idThing", 3}}).get<Things>("things");
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->slots.at(4), 3);
  EXPECT_EQ(worn->slots.at(3), 0);
  EXPECT_FALSE(ask(anna.did, cgi.users.toSlot, {{"slot", 1}, {"idThing", 3}}).succeeded());  // A ring is no crown.
  EXPECT_FALSE(ask(anna.did, cgi.users.removeFromSlot, {{"slot", 3}}).succeeded());
}

}  // namespace
}  // namespace brisolt::server
