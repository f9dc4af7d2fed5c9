/*
 * Checks that rank in an alliance belongs to a player's id and not to a nickname. The fixture
 * writes an alliance with a leader and a newbie straight into the world. The tests then let the
 * newbie take the leader's former name, and try the leader's rights by real requests for both.
 */
#include "alliance/rules/roles.h"
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

constexpr int rename_potion = 41;

/// Anna leads an alliance of her own, and boris is its newbie.
class Alliances : public ServerTest {
 protected:
  // The membership stands in two places, the alliance's permission table and the player's profile,
  // and both have to be set here. The leader is stored by nickname, the ranks by id.
  Alliances() {
    world().alliances[clan] = {.id = clan,
                               .name = "Hollow Oak",
                               .alias = "HLO",
                               .flag = "0203100105",
                               .leader = player(anna).profile.nickName,
                               .maxQuantity = 30,
                               .gold = 1000,
                               .open = 1,
                               .permission = {{anna.id, codes::leader.value}, {boris.id, codes::newbie.value}}};
    for (const Guest* guest : {&anna, &boris}) player(*guest).profile.alliance = clan;
  }

  /// Which of the leader's rights the alliance grants the player.
  std::string leaders_rights_of(const Guest& guest) {
    // These requests take effect when they are granted. They run in the order written, which is
    // also the order of the words in the result.
    const std::pair<const char*, Reply> tries[] = {
        {"motto", ask(guest.did, cgi.clan.change_motto, {{"motto", "Ours"}})},
        {"tax", ask(guest.did, cgi.clan.change_tax, {{"tax", "1.5"}})},
        {"open", ask(guest.did, cgi.clan.open, {}, 5)},
        {"gold", ask(guest.did, cgi.clan.move_gold, {{"gold", 10}}, guest.id)},
    };
    std::string rights;
    for (const auto& [right, reply] : tries) {
      if (reply.succeeded()) rights.append(rights.empty() ? "" : " ").append(right);
    }
    return rights;
  }

  /// Anna renames, and boris takes the name that she gave up.
  void anna_renames_and_boris_takes_her_name() {
    const std::string name = player(anna).profile.nickName;
    for (const Guest* guest : {&anna, &boris}) player(*guest).items.items[rename_potion] = 1;
    // Anna goes first, because her old name is free for boris only after she has left it.
    ASSERT_TRUE(ask(anna.did, cgi.users.set_name, {}, "Rowena").succeeded());
    ASSERT_TRUE(ask(boris.did, cgi.users.set_name, {}, name).succeeded());
  }

  void expect_anna_alone_leads() {
    // Boris now bears the name under which the alliance was founded, so a check by name would
    // grant him these rights.
    EXPECT_EQ(leaders_rights_of(boris), "");
    EXPECT_EQ(leaders_rights_of(anna), "motto tax open gold");
    const Json card = ask(boris.did, cgi.clan.myinfo).json["clan"];
    EXPECT_EQ(card["leader"].text(), "Rowena");
    EXPECT_EQ(card["permission"][std::to_string(anna.id)].number(), codes::leader.value);
    EXPECT_EQ(card["permission"][std::to_string(boris.id)].number(), codes::newbie.value);
  }

  // Members are set up in this order before the constructor's body runs, so the body can use both
  // guests and the new id.
  Guest& anna = join("anna");
  Guest& boris = join("boris");
  const Id clan = world().new_id();
};

TEST_F(Alliances, ARankStaysWithItsPlayerThroughARenameAndTheNameGivesNone) {
  anna_renames_and_boris_takes_her_name();
  expect_anna_alone_leads();
}

TEST_F(Alliances, AWorldThatNamedItsLeaderAloneGivesTheLeaderTheRankAsItIsRead) {
  world().alliances.at(clan).permission.erase(anna.id);
  // With her entry erased, the leader's nickname is all that points to anna. The restart has to
  // turn it into a rank under her id before the name changes hands.
  restart();
  EXPECT_EQ(world().alliances.at(clan).permission.of(anna.id), codes::leader.value);
  anna_renames_and_boris_takes_her_name();
  expect_anna_alone_leads();
}

}  // namespace
}  // namespace brisolt::server
