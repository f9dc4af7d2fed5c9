/*
 * Drives the ring menu that opens around a map cell or object and checks its buttons, the orders
 * they send and the screens they lead to. Some tests tap the map itself, others use open(), which
 * shows the menu directly for one fixed target id in a given state. A button is then tapped by its
 * node name and the result read from orders(), which hands over what was sent since the last read,
 * so a second read does not see the same order again.
 */
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "support/army_journey.h"
#include "ui/svc_sound.h"
#include "world/rules/unik_builds.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr Id target = 777;
constexpr Id stranger = 888;
constexpr ItemId teleport_potion = 40;
constexpr ItemId salute = 60;

class RingMenus : public ArmyJourney {
 protected:
  // Overwrites id and pos of the object passed in, so callers give just the fields that matter to
  // their case and can compare an order's target with one constant.
  void open(MenuType type, TapData object = {}, bool is_own = false) {
    object.id = target;
    object.pos = castle();
    game().menuWORLD.show({.type = type, .is_own = is_own, .object = object});
  }

  Id my_alliance() const { return config().user_info.profile.alliance; }
  // Searches the history and not the open screens, so a screen that was hidden again still counts.
  // The table test further down therefore checks for false before its tap.
  bool was_opened(Scene screen) const {
    return std::ranges::count(game().SCENES.get_history(), screen, &libScenes::HistoryEntry::scenes) > 0;
  }
};

TEST_F(RingMenus, ACellOffersWhatItsGroundAllows) {
  tap_map(meadow());
  EXPECT_THAT(buttons(), ElementsAre("new_marker", "teleport"));
  EXPECT_TRUE(player.shows_picture("area/access/1111.png"));

  // Held across the next show() to follow the node's life: the handle must turn false once the
  // menu opens for another cell.
  const Handle<> first_highlight = game().menuWORLD.GUI.at("select");
  EXPECT_DOUBLE_EQ(first_highlight->alpha(), 0.3);
  player.wait(400);
  EXPECT_DOUBLE_EQ(first_highlight->alpha(), 0.2);

  game().menuWORLD.show({.pos = {.column = ar_fort[0].x, .row = ar_fort[0].y, .sub = SubPosition::left}});
  EXPECT_FALSE(first_highlight);
  EXPECT_THAT(buttons(), ElementsAre("new_marker"));

  player.drag({300, 600}, {400, 700});
  EXPECT_FALSE(game().menuWORLD.showed());
}

TEST_F(RingMenus, AMarchAimsAtTheWholePixelOfTheTappedQuarter) {
  // Offsets from the meadow's point: where the tap lands and where the march must go. The goals
  // lie one pixel further out to the left and top, -107 against 106 and -62 against 61, as
  // rounding down does: -106.5 becomes -107 while 106.5 becomes 106.
  const std::pair<Point, Point> taps[] = {
      {{-130, 0}, {-107, 0}}, {{0, -80}, {0, -62}}, {{0, 80}, {0, 61}}, {{130, 0}, {106, 0}}};
  for (const auto& [tapped, goal] : taps) {
    Segment cell = libWORLD::get_params_pos_seg(meadow().x + tapped.x, meadow().y + tapped.y);
    map().go_to_cell(cell.column, cell.row);
    game().menuWORLD.show({.pos = cell});
    player.tap_node("goto");

    const drive::Sent order = orders().at(0);
    EXPECT_EQ(order, "move");
    EXPECT_EQ((Point{std::stod(*order.field("x")), std::stod(*order.field("y"))}), meadow() + goal);
    EXPECT_FALSE(game().menuWORLD.showed());
  }
}

TEST_F(RingMenus, TheButtonsFollowTheObjectsState) {
  const Id mine = config().user_info.id;
  // Whole lists are compared, so an extra button fails too. For another's army connect_group needs
  // both an alliance and state 40; with state 10, or with no alliance, it is gone. In the rows for
  // one's own army, state 17 brings create_group, state 4 brings morale and state 10 neither.
  const struct {
    MenuType type;
    TapData object;
    bool is_own;
    Names buttons;
  } cases[] = {
      {MenuType::army, {.state = 40}, false, {"attack", "info"}},
      {MenuType::army, {.alliance = 7, .state = 10}, false, {"attack", "info"}},
      {MenuType::army, {.alliance = 7, .state = 40}, false, {"attack", "connect_group", "info"}},
      {MenuType::army, {.state = 10}, true, {"castle", "info", "smile"}},
      {MenuType::army, {.alliance = 7, .state = 17}, true, {"castle", "create_group", "info", "smile"}},
      {MenuType::army, {.alliance = 7, .state = 4}, true, {"castle", "info", "morale", "smile"}},
      {MenuType::castle, {.alliance = 7}, false, {"attack", "info", "scouting"}},
      {MenuType::castle, {.alliance = my_alliance()}, false, {"attack", "info", "reinforce", "scouting"}},
      {MenuType::mini_mine, {}, false, {"loot"}},
      {MenuType::mini_mine, {.owner = stranger}, false, {"loot"}},
      {MenuType::mini_mine, {.owner = mine}, false, {"back_home"}},
  };
  for (const auto& each : cases) {
    open(each.type, each.object, each.is_own);
    // The pointer difference gives the row number, from 0. It needs the loop variable to be a
    // reference into cases; a copy would have an unrelated address.
    EXPECT_EQ(buttons(), each.buttons) << "case " << &each - cases;
  }
}

TEST_F(RingMenus, EachOrderNamesTheSelectedArmyAndItsTarget) {
  // Protection must not hold any of these up.
  me().bonus["def_city"].key = driver.clock().wall() + 3'600'000;
  // Node names count from one and the list from zero, so army_2 is arms.list[1] below. Taking the
  // second army shows that the selection decides, not a default to the first.
  player.tap_node("army_2");
  const struct {
    MenuType type;
    std::string button;
    std::string action;
    std::string field = "attack";
  } cases[] = {
      {MenuType::mob, "attack", "moveToAttack"},
      {MenuType::caravan, "attack", "moveToAttack"},
      {MenuType::fort, "attack", "moveToAttack"},
      {MenuType::lair, "attack", "moveToAttack"},
      {MenuType::tower_big_mine, "attack", "moveToAttack"},
      {MenuType::ancient_ruin, "hide", "moveToAttack"},
      {MenuType::mini_mine, "loot", "moveToAttack"},
      {MenuType::npc_army, "attack", "attackNpcDyn"},
      {MenuType::army, "attack", "moveToAttack"},
      {MenuType::army, "connect_group", "moveToGathering", "gathering"},
  };
  for (const auto& each : cases) {
    open(each.type, {.alliance = 7, .state = 40});
    player.tap_node(each.button);

    const auto sent = orders();
    ASSERT_THAT(sent, ElementsAre(each.action)) << "case " << &each - cases;
    EXPECT_EQ(sent[0].field("army"), std::to_string(config().arms.list[1].id));
    EXPECT_EQ(sent[0].field(each.field), std::to_string(target));
    EXPECT_FALSE(game().menuWORLD.showed());
  }

  // A mine held by another player is where the protection does count: the tap asks for the bonuses
  // and shows a message, and no march goes out.
  open(MenuType::mini_mine, {.owner = stranger});
  player.tap_picture("btn_attack_normal.png");
  EXPECT_TRUE(player.shows_key("army_msg.town_def.1"));
  EXPECT_THAT(orders(), ElementsAre("users.get_bonuses"));
}

TEST_F(RingMenus, AlliesAreNeverAttackedButHavingNoAllianceIsNoBond) {
  for (const MenuType type : {MenuType::army, MenuType::castle}) {
    open(type, {.alliance = my_alliance(), .shield = true});
    player.tap_node("attack");
    EXPECT_TRUE(player.shows_key("error_server.my_aliance"));
    EXPECT_THAT(orders(), IsEmpty());
    // Lets the message go before the second round, which it could otherwise satisfy without a new
    // one.
    player.wait(3000);
  }

  // Zero means no alliance. The army opened here has none set either, and two equal zeros must not
  // pass for a common alliance.
  config().user_info.profile.alliance = 0;
  open(MenuType::army);
  player.tap_node("attack");
  EXPECT_THAT(orders(), ElementsAre("moveToAttack"));
}

TEST_F(RingMenus, TheInformationButtonsLeadToTheirScreens) {
  const Id owner = config().user_info.id;
  const struct {
    MenuType type;
    TapData object;
    bool is_own;
    Scene screen;
    std::string button = "info";
  } cases[] = {
      {MenuType::army, {}, true, Scene::INFO_ARMIES},
      {MenuType::army, {.armies = 2}, false, Scene::INFO_GROUP_ARMIES},
      {MenuType::castle, {.owner = owner}, true, Scene::MY_INFO_CASTLE},
      {MenuType::castle, {.owner = world().players.begin()->first}, false, Scene::INFO_CASTLE, "scouting"},
      {MenuType::mob, {}, false, Scene::NPC_INFO},
      {MenuType::lair, {}, false, Scene::LAIR_INFO},
      {MenuType::fort, {}, false, Scene::THRONE},
      {MenuType::ancient_ruin, {}, false, Scene::MSG},
  };
  for (const auto& each : cases) {
    EXPECT_FALSE(was_opened(each.screen));
    open(each.type, each.object, each.is_own);
    player.tap_node(each.button);
    EXPECT_TRUE(was_opened(each.screen)) << name_of(each.screen);
    game().SCENES.hide(each.screen);
  }
}

TEST_F(RingMenus, EveryMonsterAndMineHasItsVoiceOrNone) {
  const auto heard = [&](MenuType type, int kind) {
    // Silences the previous clip, which could otherwise be reported for a kind that has no voice,
    // such as mob 15.
    game().sound.stop_all();
    open(type, {.kind = kind});
    return game().engine.audio.playing(static_cast<int>(Channel::other));
  };
  EXPECT_EQ(heard(MenuType::mob, 9), "map/sargels.mp3");
  EXPECT_EQ(heard(MenuType::mob, 15), "");
  EXPECT_THAT(heard(MenuType::mini_mine, 2), testing::MatchesRegex("map/gold_mine_[12].mp3"));

  for (int kind = 0; kind <= 111; ++kind) {
    heard(MenuType::mob, kind);
    heard(MenuType::mini_mine, kind);
  }
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(RingMenus, OnlyAnArmyOfMoreThanThreeHundredCanBeRallied) {
  const auto rally = [&](const std::string& troops) {
    // Wraps the given army in a full reply. It has to be in place before the tap, because the tap
    // is what requests the armies.
    player.wire.reply("users.getArmies", R"({"success":1,"armies":[)" + troops + "]}");
    open(MenuType::army, {.state = 4}, true);
    player.tap_node("morale");
  };

  rally(R"({"id":1})");
  EXPECT_FALSE(player.shows_key("army_msg.army_panic"));
  // 100 + 200 is exactly 300, which is refused with a message. Below, 101 + 200 = 301 passes and
  // the item is used.
  rally(R"({"chunk":{"1":100,"2":200}})");
  EXPECT_TRUE(player.shows_key("army_msg.army_panic"));
  EXPECT_THAT(orders(), ElementsAre("users.getArmies", "users.getArmies"));

  rally(R"({"chunk":{"1":101,"2":200}})");
  EXPECT_THAT(orders(), ElementsAre("users.getArmies", "users.useItem"));
}

TEST_F(RingMenus, WithoutAPotionTheTeleportPointsToTheShop) {
  config().items.items.erase(teleport_potion);
  config().res["ruby"] = 200;
  tap_map(meadow());
  player.tap_node("teleport");
  EXPECT_TRUE(player.shows_key("error_server.error_teleport"));

  // One ruby short of 200 changes the message. The menu is still open, so the button can be tapped
  // again, and tapping the message leads to the store.
  config().res["ruby"] = 199;
  player.tap_node("teleport");
  player.tap_key("error_server.no_200_ruby");

  EXPECT_TRUE(was_opened(Scene::STORE));
  EXPECT_EQ(game().SCENES.get<svcStore>().active_tab, svcStore::Tab::items);
  EXPECT_TRUE(game().menuWORLD.showed());
  EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(RingMenus, ASaluteIsSpentOnlyWhenTheServerAgrees) {
  const Amount held = config().items.items.of(salute);
  const auto fire = [&] {
    open(MenuType::castle, {}, true);
    player.tap_node("salute");
  };

  player.wire.reply("users.useItem", R"({"success":0})");
  fire();
  EXPECT_TRUE(player.shows_key("error_server.using"));
  EXPECT_EQ(config().items.items.of(salute), held);

  fire();
  EXPECT_EQ(config().items.items.of(salute), held - 1);
  EXPECT_EQ(game().LOG.events.back().target, "salute");

  // Drops what the first two salutes sent, so that the empty list below speaks for the third
  // alone.
  orders();
  config().items.items.erase(salute);
  fire();
  EXPECT_TRUE(was_opened(Scene::STORE));
  EXPECT_THAT(orders(), IsEmpty());
}

}  // namespace
}  // namespace brisolt
